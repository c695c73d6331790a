/*
 * Gives each answer letter its own square holding the same letter, by shuffling every letter's
 * squares and dealing them out in answer order. NumberBoxes keeps the first deal in which
 * FeedsNeighbouringSquares finds nothing in any row. All attempts share one SeededDraw whose state
 * runs on, so the same inputs and seed repeat the result.
 */
#include "numbering.h"

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace wordloom_author {

std::uint64_t SeededDraw::Next() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

bool FeedsNeighbouringSquares(const std::vector<int>& numbers) {
  for (std::size_t i = 1; i < numbers.size(); ++i)
    if (std::abs(numbers[i] - numbers[i - 1]) == 1) return true;
  return false;
}

std::optional<BoxNumbers> NumberBoxes(std::string_view sayingLetters,
                                      const std::vector<std::string>& answers, std::uint64_t seed,
                                      int draws) {
  // The squares (numbers) of each letter, in reading order.
  std::array<std::vector<int>, 26> squares;
  for (std::size_t i = 0; i < sayingLetters.size(); ++i) {
    const char c = sayingLetters[i];
    if (c < 'A' || c > 'Z') throw std::invalid_argument("the saying's letters are capitals");
    squares[c - 'A'].push_back(int(i) + 1);
  }
  // Equal counts for each letter mean the deal below uses every square once and never reads past a
  // list's end.
  std::array<std::size_t, 26> needed{};
  for (const std::string& answer : answers)
    for (char c : answer) {
      if (c < 'A' || c > 'Z') throw std::invalid_argument("answers are capitals");
      ++needed[c - 'A'];
    }
  for (int i = 0; i < 26; ++i)
    if (needed[i] != squares[i].size())
      throw std::invalid_argument("the answers do not use the saying's letters exactly");

  SeededDraw draw(seed);
  for (int attempt = 0; attempt < draws; ++attempt) {
    std::array<std::vector<int>, 26> order = squares;
    for (std::vector<int>& list : order)  // Fisher-Yates
      for (std::size_t i = list.size(); i > 1; --i) std::swap(list[i - 1], list[draw.Below(i)]);
    // Squares of each letter already dealt: with E on 3 and 9 shuffled to 9, 3, the first E gets
    // 9, the second 3.
    std::array<std::size_t, 26> next{};
    BoxNumbers numbers;
    bool clear = true;
    for (const std::string& answer : answers) {
      std::vector<int>& row = numbers.emplace_back();
      for (char c : answer) row.push_back(order[c - 'A'][next[c - 'A']++]);
      clear = clear && !FeedsNeighbouringSquares(row);
    }
    if (clear) return numbers;
  }
  // Also reached at once when draws is zero or negative.
  return std::nullopt;
}

}  // namespace wordloom_author
