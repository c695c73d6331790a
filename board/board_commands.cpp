// The board's buttons and the question mark.
#include <string>

#include "board.h"
#include "catalogue/catalogue.h"
#include "toolkit/backend.h"

namespace board {

void Board::cmdUpdate_Click() {
  const catalogue::Puzzle* puzzle = catalogue::FindPuzzle(PuzzleNum);
  if (!puzzle) return;
  // Verbatim: whatever a box holds, its square shows.
  for (int number = 1; number <= puzzle->LetterCount; ++number)
    Letter(puzzle->CellIndexOf(number)).SetCaption(Box(puzzle->BoxOf(number)).Text());
}

void Board::CmdAnswer_Click() {
  const catalogue::Puzzle* puzzle = catalogue::FindPuzzle(PuzzleNum);
  if (!puzzle) return;
  for (int square = 1; square <= catalogue::kCellCount; ++square) {
    const catalogue::QuoteCell& cell = puzzle->Cell(square);
    if (cell.Kind == catalogue::CellKind::Letter)
      Letter(square).SetCaption(std::string(1, cell.Letter));
  }
  for (int row = 1; row <= catalogue::kRowCount; ++row)
    for (const catalogue::ClueBox& box : puzzle->Row(row).Boxes())
      Box(row, box.Column).SetText(std::string(1, box.Letter));
}

void Board::ImgQmark_Click() {
  const catalogue::Puzzle* puzzle = catalogue::FindPuzzle(PuzzleNum);
  if (!puzzle) return;
  for (int row = 1; row <= catalogue::kRowCount; ++row) {
    const catalogue::ClueRow& clueRow = puzzle->Row(row);
    if (clueRow.HintLetter) Box(row, 1).SetText(std::string(1, clueRow.HintLetter));
    if (clueRow.SecondHintLetter)
      Box(row, clueRow.SecondAnswerColumn).SetText(std::string(1, clueRow.SecondHintLetter));
  }
}

void Board::cmdStartOver_Click() {
  constexpr int kOkCancelInformation = toolkit::kMsgBoxOkCancel | toolkit::kMsgBoxInformation;
  const int answer = program().backend().MsgBox(
      "Are you sure you want to erase everything and start this wordloom over again from the "
      "beginning?",
      "Velmora's Wordlooms - Warning", kOkCancelInformation);
  if (answer == toolkit::kMsgBoxOk) SetUpPuzzle();
}

void Board::CmdNext_Click() {
  ++PuzzleNum;
  if (PuzzleNum <= std::int16_t(catalogue::PuzzleCatalogue().size())) {
    SetUpPuzzle();
    return;
  }
  PuzzleNum = 1;
  Unload();  // last: the board's controls are gone from here on
}

void Board::CmdExit_Click() {
  Unload();
}

}  // namespace board
