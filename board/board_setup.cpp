// Bringing the board into the start state of the current puzzle.
#include <string>

#include "board.h"
#include "catalogue/catalogue.h"
#include "control_names.h"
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

// What a screen reader calls a box: its clue, where it stands in the answer, and the square its
// letter belongs to, e.g. "clue 1, 'string instrument', letter 3 of 6, square 17".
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

// What a screen reader says of a square besides the letter or mark it shows.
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

}  // namespace

void Board::ResetBoard() {
  ForEachBoxPosition([&](int row, int column) { Box(row, column).SetText(""); });
  for (int square = 1; square <= catalogue::kCellCount; ++square)
    SquareNumber(square).SetCaption("");
  for (int square = 1; square <= catalogue::kCellCount; ++square) Letter(square).SetCaption("");
}

void Board::SetUpPuzzle() {
  ResetBoard();

  // One default state for every puzzle; clue captions and square visibility are left alone.
  for (int row = 1; row <= catalogue::kRowCount; ++row) Clue(row).SetVisible(true);
  ForEachBoxPosition([&](int row, int column) {
    Box(row, column).SetVisible(false);
    BoxNumber(row, column).SetVisible(false);
  });
  for (int square = 1; square <= catalogue::kCellCount; ++square) {
    SquareNumber(square).SetVisible(false);
    Letter(square).SetBorderStyle(0);
  }

  const catalogue::Puzzle* puzzle = catalogue::FindPuzzle(PuzzleNum);
  if (!puzzle) return;

  Me().SetCaption(puzzle->Title());
  int clueNumber = 0;  // the clues in use are counted from the top, as the player sees them
  for (int row = 1; row <= catalogue::kRowCount; ++row) {
    const catalogue::ClueRow& clueRow = puzzle->Row(row);
    if (clueRow.Boxes().empty()) {
      Clue(row).SetVisible(false);
      continue;
    }
    ++clueNumber;
    Clue(row).SetCaption(clueRow.ClueText);
    Clue(row).SetAccessibleDescription("clue " + std::to_string(clueNumber));
    for (const catalogue::ClueBox& box : clueRow.Boxes()) {
      Box(row, box.Column).SetVisible(true);
      Box(row, box.Column).SetAccessibleName(BoxAccessibleName(clueRow, clueNumber, box));
      BoxNumber(row, box.Column).SetVisible(true);
      BoxNumber(row, box.Column).SetCaption(TwoCharacterNumber(box.Number));
    }
  }
  SetUpQuoteGrid();
}

void Board::SetUpQuoteGrid() {
  const catalogue::Puzzle* puzzle = catalogue::FindPuzzle(PuzzleNum);
  if (!puzzle) return;
  for (int square = 1; square <= catalogue::kCellCount; ++square) {
    const catalogue::QuoteCell& cell = puzzle->Cell(square);
    Letter(square).SetAccessibleDescription(SquareAccessibleDescription(cell));
    if (cell.Kind == CellKind::Letter) {
      Letter(square).SetBorderStyle(1);
      SquareNumber(square).SetVisible(true);
      SquareNumber(square).SetCaption(std::to_string(cell.Number));
    } else if (cell.Kind == CellKind::Punctuation) {
      Letter(square).SetCaption(std::string(1, cell.Mark));
    }
  }
}

}  // namespace board
