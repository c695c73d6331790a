// The shape of a puzzle's clue rows: how many answers each row holds, how long they are and
// where a second answer starts.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace wordloom_author {

inline constexpr int kRows = 7;
inline constexpr std::array<int, kRows> kRowCapacity = {8, 9, 8, 8, 8, 8, 7};

struct AnswerSlot {
  int row = 0;     // 1..7
  int column = 0;  // column of the answer's first box
  int length = 0;
};

using Shape = std::vector<AnswerSlot>;  // in row order, a row's first answer before its second

// Parses seven comma-separated rows: "-" for an empty row, "6" for one answer, "5+2@7" for two
// answers, the second starting in column 7. Throws std::invalid_argument when a row is
// malformed or overflows its capacity.
Shape ParseShape(std::string_view text);

int LetterTotal(const Shape& shape);

}  // namespace wordloom_author
