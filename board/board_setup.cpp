// Bringing the board into the start state of the current puzzle.
#include <string>

#include "accessible_names.h"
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

  // One default state for every puzzle (all clues shown; no box, box number or square number
  // shown; no square framed), then the puzzle's own. Worked out in full and applied once: showing
  // a control that was just hidden costs a round trip to the window system.
  Shown shown;
  shown.clues.fill(true);
  const catalogue::Puzzle* puzzle = catalogue::FindPuzzle(PuzzleNum);
  if (puzzle) {
    SetUpClues(*puzzle, shown);
    SetUpQuoteGrid(shown);
  }
  ApplyShown(shown);
}

void Board::SetUpClues(const catalogue::Puzzle& puzzle, Shown& shown) {
  Me().SetCaption(puzzle.Title());
  int clueNumber = 0;  // the clues in use are counted from the top, as the player sees them
  for (int row = 1; row <= catalogue::kRowCount; ++row) {
    const catalogue::ClueRow& clueRow = puzzle.Row(row);
    if (clueRow.Boxes().empty()) {
      shown.clues[row - 1] = false;
      continue;
    }
    ++clueNumber;
    Clue(row).SetCaption(clueRow.ClueText);
    Clue(row).SetAccessibleDescription("clue " + std::to_string(clueNumber));
    for (const catalogue::ClueBox& box : clueRow.Boxes()) {
      shown.boxes[row - 1][box.Column - 1] = true;
      Box(row, box.Column).SetAccessibleName(BoxAccessibleName(clueRow, clueNumber, box));
      BoxNumber(row, box.Column).SetCaption(TwoCharacterNumber(box.Number));
    }
  }
}

void Board::SetUpQuoteGrid(Shown& shown) {
  const catalogue::Puzzle* puzzle = catalogue::FindPuzzle(PuzzleNum);
  if (!puzzle) return;
  for (int square = 1; square <= catalogue::kCellCount; ++square) {
    const catalogue::QuoteCell& cell = puzzle->Cell(square);
    Letter(square).SetAccessibleDescription(SquareAccessibleDescription(cell));
    if (cell.Kind == CellKind::Letter) {
      shown.framedSquares[square - 1] = true;
      SquareNumber(square).SetCaption(std::to_string(cell.Number));
    } else if (cell.Kind == CellKind::Punctuation) {
      Letter(square).SetCaption(std::string(1, cell.Mark));
    }
  }
}

void Board::ApplyShown(const Shown& shown) {
  for (int row = 1; row <= catalogue::kRowCount; ++row) Clue(row).SetVisible(shown.clues[row - 1]);
  ForEachBoxPosition([&](int row, int column) {
    Box(row, column).SetVisible(shown.boxes[row - 1][column - 1]);
    BoxNumber(row, column).SetVisible(shown.boxes[row - 1][column - 1]);
  });
  for (int square = 1; square <= catalogue::kCellCount; ++square) {
    // A letter square is framed and numbered; punctuation and blank squares are neither.
    SquareNumber(square).SetVisible(shown.framedSquares[square - 1]);
    Letter(square).SetBorderStyle(shown.framedSquares[square - 1] ? 1 : 0);
  }
}

}  // namespace board
