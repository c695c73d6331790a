/*
 * Splits a saying into checked words and sets them on centred lines. LayOut tries every choice of
 * breaks and keeps the best, LayOutWithBreaks takes the caller's; both leave it to Fill to reject
 * a line that is empty or too wide. A malformed saying throws from SplitSaying, while one that
 * merely does not fit gives nullopt.
 */
#include "layout.h"

#include <algorithm>
#include <tuple>

namespace wordloom_author {
namespace {

bool IsCapital(char c) {
  return c >= 'A' && c <= 'Z';
}

// Checks that every mark in `word` stands where the grid allows it: an apostrophe or a hyphen
// between two letters, a comma straight after the last letter.
void CheckWord(const std::string& word) {
  // A leading, trailing or doubled blank leaves an empty word, and so does an empty saying, since
  // SplitSaying starts with one empty word.
  if (word.empty()) throw SayingError("words are separated by single blanks");
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    if (IsCapital(c)) continue;
    const bool letterBefore = i > 0 && IsCapital(word[i - 1]);
    const bool letterAfter = i + 1 < word.size() && IsCapital(word[i + 1]);
    const bool last = i + 1 == word.size();
    if ((c == '\'' || c == '-') && letterBefore && letterAfter) continue;
    if (c == ',' && letterBefore && last) continue;
    throw SayingError("\"" + word + "\": only capitals, and a mark between letters or a comma " +
                      "after its word");
  }
}

std::string JoinWords(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t i = from; i < to; ++i) {
    if (i > from) text += ' ';
    text += words[i];
  }
  return text;
}

// Starts {2, 4} with six words give the word ranges 0-1, 2-3 and 4-5. There must be fewer starts
// than kGridLines, because each one adds a line to the fixed array.
std::optional<GridLines> Fill(const std::vector<std::string>& words,
                              const std::vector<int>& lineStarts) {
  GridLines lines;
  std::size_t from = 0;
  for (std::size_t line = 0; line <= lineStarts.size(); ++line) {
    const std::size_t to = line < lineStarts.size() ? std::size_t(lineStarts[line]) : words.size();
    // Starts that do not increase fail the first test. A negative start becomes a huge value in
    // the cast and fails the second.
    if (to <= from || to > words.size()) return std::nullopt;
    const std::string text = JoinWords(words, from, to);
    if (text.size() > std::size_t(kLineWidth)) return std::nullopt;
    lines[line] = Centre(text);
    from = to;
  }
  for (std::size_t line = lineStarts.size() + 1; line < kGridLines; ++line)
    lines[line] = std::string(kLineWidth, ' ');
  return lines;
}

}  // namespace

std::vector<std::string> SplitSaying(std::string_view saying) {
  std::vector<std::string> words(1);
  for (char c : saying) {
    if (c == ' ') {
      words.emplace_back();
    } else {
      words.back() += c;
    }
  }
  for (const std::string& word : words) CheckWord(word);
  return words;
}

std::string LettersOf(std::string_view text) {
  std::string letters;
  for (char c : text)
    if (IsCapital(c)) letters += c;
  return letters;
}

std::string Centre(std::string_view text) {
  // The min keeps the unsigned subtraction from wrapping; a longer text comes back unpadded. For
  // "WATER," 15 blanks are spare, 8 on the left and 7 on the right.
  const std::size_t spare = kLineWidth - std::min(text.size(), std::size_t(kLineWidth));
  const std::size_t left = (spare + 1) / 2;
  return std::string(left, ' ') + std::string(text) + std::string(spare - left, ' ');
}

std::optional<GridLines> LayOut(std::string_view saying, int lineCount) {
  if (lineCount < 2 || lineCount > kGridLines) return std::nullopt;
  const std::vector<std::string> words = SplitSaying(saying);
  const int count = int(words.size());

  std::optional<GridLines> best;
  std::tuple<std::size_t, std::size_t, std::vector<int>> bestKey;
  // Every choice of break positions 0 < b1 < b2 < count (b2 only for three lines).
  for (int first = 1; first < count; ++first) {
    // With two lines, second starts at count and the body runs once; with three, it must stay
    // below count so that the last line gets a word.
    for (int second = lineCount == 3 ? first + 1 : count; second <= count; ++second) {
      if (lineCount == 3 && second == count) break;
      std::vector<int> starts = {first};
      if (lineCount == 3) starts.push_back(second);
      const std::optional<GridLines> lines = Fill(words, starts);
      if (!lines) continue;
      std::size_t longest = 0;
      std::size_t shortest = kLineWidth;
      for (int line = 0; line < lineCount; ++line) {
        // Fill lets no line be empty, so both searches find a character.
        const std::size_t used =
            (*lines)[line].find_last_not_of(' ') - (*lines)[line].find_first_not_of(' ') + 1;
        longest = std::max(longest, used);
        shortest = std::min(shortest, used);
      }
      // Later breaks mean longer first lines; negate them so that the smaller key wins.
      std::vector<int> negated;
      for (int start : starts) negated.push_back(-start);
      // Tuples compare from the left: the longest line decides, then the spread, then the breaks.
      // Between single breaks at 3 and 2 with equal widths, -3 is smaller, so the break at 3 wins.
      auto key = std::make_tuple(longest, longest - shortest, negated);
      if (!best || key < bestKey) {
        best = lines;
        bestKey = std::move(key);
      }
    }
  }
  return best;
}

std::optional<GridLines> LayOutWithBreaks(std::string_view saying,
                                          const std::vector<int>& lineStarts) {
  if (lineStarts.empty() || lineStarts.size() >= std::size_t(kGridLines)) return std::nullopt;
  return Fill(SplitSaying(saying), lineStarts);
}

}  // namespace wordloom_author
