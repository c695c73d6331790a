#include "accessible_names.h"

#include "toolkit/captions.h"

namespace board {

using catalogue::CellKind;

namespace {

// The clue of the answer in the first or second box run of a row. Two answers in one row share
// a clue written "first | second"; a clue without the bar stands for both.
std::string ClueOfAnswer(const catalogue::ClueRow& row, bool second) {
  const std::string clue = toolkit::ShownCaption(row.ClueText);
  const auto bar = clue.find('|');
  if (row.SecondAnswerColumn == 0 || bar == std::string::npos) return clue;
  std::string part = second ? clue.substr(bar + 1) : clue.substr(0, bar);
  const auto first = part.find_first_not_of(' ');
  const auto last = part.find_last_not_of(' ');
  return first == std::string::npos ? clue : part.substr(first, last - first + 1);
}

}  // namespace

std::string BoxAccessibleName(const catalogue::ClueRow& row, int clueNumber,
                              const catalogue::ClueBox& box) {
  const bool second = row.SecondAnswerColumn != 0 && box.Column >= row.SecondAnswerColumn;
  int firstColumn = 0;
  int length = 0;
  for (const catalogue::ClueBox& other : row.Boxes()) {
    if ((row.SecondAnswerColumn != 0 && other.Column >= row.SecondAnswerColumn) != second) continue;
    if (length++ == 0) firstColumn = other.Column;
  }
  return "clue " + std::to_string(clueNumber) + ", '" + ClueOfAnswer(row, second) + "', letter " +
         std::to_string(box.Column - firstColumn + 1) + " of " + std::to_string(length) +
         ", square " + std::to_string(box.Number);
}

std::string SquareAccessibleDescription(const catalogue::QuoteCell& cell) {
  switch (cell.Kind) {
    case CellKind::Letter:
      return "square " + std::to_string(cell.Number);
    case CellKind::Punctuation:
      return "punctuation";
    case CellKind::Blank:
      break;
  }
  return "space";
}

}  // namespace board
