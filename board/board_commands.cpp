// The board's buttons and the question mark.
#include "board.h"
#include "catalogue/catalogue.h"

namespace board {

void Board::cmdUpdate_Click() {
  model_->Update();
  ShowModel();
}

void Board::CmdAnswer_Click() {
  model_->GetTheAnswers();
  ShowModel();
}

void Board::ImgQmark_Click() {
  model_->Hint();
  ShowModel();
}

void Board::cmdStartOver_Click() {
  const toolkit::MsgBoxResult answer = MsgBox(
      "Are you sure you want to erase everything and start this wordloom over again from the "
      "beginning?",
      "Velmora's Wordlooms - Warning", toolkit::MsgBoxStyle::OkCancelInformation);
  if (answer == toolkit::MsgBoxResult::Ok) SetUpPuzzle();
}

void Board::CmdNext_Click() {
  // A wordloom from a link has no next: the player goes back to the menu.
  if (linked_) {
    Unload();
    return;
  }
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
