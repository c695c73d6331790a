// Bringing the board into the start state of the current puzzle.
#include <string>

#include "board.h"
#include "catalogue/catalogue.h"
#include "control_names.h"

namespace board {

using catalogue::CellKind;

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
  for (int row = 1; row <= catalogue::kRowCount; ++row) {
    const catalogue::ClueRow& clueRow = puzzle->Row(row);
    if (clueRow.Boxes().empty()) {
      Clue(row).SetVisible(false);
      continue;
    }
    Clue(row).SetCaption(clueRow.ClueText);
    for (const catalogue::ClueBox& box : clueRow.Boxes()) {
      Box(row, box.Column).SetVisible(true);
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
