// Box numbers: which letter square each answer box feeds. Where a letter repeats, the choice of
// square is drawn at random from a seed, and drawn again while some answer has two neighbouring
// boxes feeding neighbouring squares, which would spell out a piece of the saying.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wordloom_author {

// A small generator (splitmix64) that gives the same sequence everywhere, so that a seed stored
// beside a puzzle always reproduces its numbers.
class SeededDraw {
 public:
  explicit SeededDraw(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  // A value in 0..bound-1 (bound > 0).
  std::uint64_t Below(std::uint64_t bound) { return Next() % bound; }

 private:
  std::uint64_t state_;
};

using BoxNumbers = std::vector<std::vector<int>>;  // per answer, one number per letter

// True when two neighbouring boxes of the answer carry numbers that differ by one.
bool FeedsNeighbouringSquares(const std::vector<int>& numbers);

// Numbers the answers' boxes against the saying's letters (numbered 1..N in reading order).
// Throws std::invalid_argument when the answers do not use the letters exactly; returns nothing
// when no draw within `draws` attempts keeps neighbouring boxes off neighbouring squares.
std::optional<BoxNumbers> NumberBoxes(std::string_view sayingLetters,
                                      const std::vector<std::string>& answers, std::uint64_t seed,
                                      int draws = 200000);

}  // namespace wordloom_author
