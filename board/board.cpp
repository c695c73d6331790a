/*
 * Connects the form's named controls to a BoardModel. Bind must run before the rest: it creates
 * the model and stores the control pointers that the handlers use. Button clicks go to the command
 * handlers, while typing goes through BoxChanged into the model and back to the box.
 */
#include "board.h"

#include "board_layout.h"
#include "control_names.h"

namespace board {

Board::Board(toolkit::Program& program, std::int16_t& puzzleNum)
    : Form(program, BoardLayout()), PuzzleNum(puzzleNum) {}

void Board::Bind() {
  model_.emplace(PuzzleNum, linked_);
  shown_ = model_->State();  // the controls stand as the design table made them
  toolkit::Window& me = Me();
  // Rows and columns count from 1, the arrays from 0; positions not visited here are not assigned.
  ForEachBoxPosition([&](int row, int column) {
    boxes_[row - 1][column - 1] = &me.TextBoxNamed(BoxName(row, column));
    boxes_[row - 1][column - 1]->OnChange([this, row, column] { BoxChanged(row, column); });
    boxNumbers_[row - 1][column - 1] = &me.LabelNamed(BoxNumberName(row, column));
  });
  for (int row = 1; row <= catalogue::kRowCount; ++row)
    clues_[row - 1] = &me.LabelNamed(ClueLabelName(row));
  for (int square = 1; square <= catalogue::kCellCount; ++square) {
    letters_[square - 1] = &me.LabelNamed(LetterLabelName(square));
    squareNumbers_[square - 1] = &me.LabelNamed(SquareNumberName(square));
  }
  OnClick("cmdUpdate", [this] { cmdUpdate_Click(); });
  OnClick("CmdAnswer", [this] { CmdAnswer_Click(); });
  OnClick("ImgQmark", [this] { ImgQmark_Click(); });
  OnClick("cmdStartOver", [this] { cmdStartOver_Click(); });
  OnClick("CmdNext", [this] { CmdNext_Click(); });
  OnClick("CmdExit", [this] { CmdExit_Click(); });
}

void Board::Form_Load() {
  Me().SetTop(kBoardTop);
  Me().SetLeft(kBoardLeft);
  SetUpPuzzle();
}

void Board::SetUpPuzzle() {
  model_->SetUpPuzzle();
  ShowModel();
}

void Board::BoxChanged(int row, int column) {
  // ShowBox may set the box's text and so raise this change again; showing_ stops that second call
  // before it reaches the model.
  if (showing_ || !IsLoaded()) return;
  if (TakesInput()) model_->EditBox(row, column, boxes_[row - 1][column - 1]->Text());
  showing_ = true;
  ShowBox(row, column, model_->State().Box(row, column));
  showing_ = false;
}

}  // namespace board
