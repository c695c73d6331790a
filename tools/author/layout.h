// Sets a saying into the quote grid: whole words, one blank apart, each line centred.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace wordloom_author {

inline constexpr int kLineWidth = 21;
inline constexpr int kGridLines = 3;

using GridLines = std::array<std::string, kGridLines>;

// A saying that the grid cannot show: lower-case letters, stray characters, doubled blanks or a
// mark out of its place.
class SayingError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The saying's words as they stand in the grid, marks included ("DON'T", "STABLE-DOOR",
// "WATER,"). Words are separated by single blanks. Throws SayingError for a malformed saying.
std::vector<std::string> SplitSaying(std::string_view saying);

// The saying's letters in reading order, marks and blanks left out.
std::string LettersOf(std::string_view text);

// `text` padded to a full line, the spare blanks shared out with the odd one on the left.
std::string Centre(std::string_view text);

// Lays the saying out over `lineCount` lines (2 or 3); with two lines the third stays blank.
// Of all ways to break between words, takes the one whose longest line is shortest, then the
// one whose lines differ least, then the one with the longer first lines. Returns nothing when
// the saying does not fit.
std::optional<GridLines> LayOut(std::string_view saying, int lineCount);

// Lays the saying out with the given breaks: `lineStarts` holds the index of the first word of
// every line after the first. Returns nothing when a line would be empty or too long.
std::optional<GridLines> LayOutWithBreaks(std::string_view saying,
                                          const std::vector<int>& lineStarts);

}  // namespace wordloom_author
