#include "board.h"

#include "board_layout.h"
#include "control_names.h"

namespace board {

Board::Board(toolkit::Program& program, std::int16_t& puzzleNum)
    : Form(program, BoardLayout()), PuzzleNum(puzzleNum) {}

void Board::Bind() {
  toolkit::Window& me = Me();
  ForEachBoxPosition([&](int row, int column) {
    boxes_[row - 1][column - 1] = &me.TextBoxNamed(BoxName(row, column));
    boxNumbers_[row - 1][column - 1] = &me.LabelNamed(BoxNumberName(row, column));
  });
  for (int row = 1; row <= catalogue::kRowCount; ++row)
    clues_[row - 1] = &me.LabelNamed(ClueLabelName(row));
  for (int square = 1; square <= catalogue::kCellCount; ++square) {
    letters_[square - 1] = &me.LabelNamed(LetterLabelName(square));
    squareNumbers_[square - 1] = &me.LabelNamed(SquareNumberName(square));
  }
  me.OnClick("cmdUpdate", [this] { cmdUpdate_Click(); });
  me.OnClick("CmdAnswer", [this] { CmdAnswer_Click(); });
  me.OnClick("ImgQmark", [this] { ImgQmark_Click(); });
  me.OnClick("cmdStartOver", [this] { cmdStartOver_Click(); });
  me.OnClick("CmdNext", [this] { CmdNext_Click(); });
  me.OnClick("CmdExit", [this] { CmdExit_Click(); });
}

void Board::Form_Load() {
  Me().SetTop(kBoardTop);
  Me().SetLeft(kBoardLeft);
  SetUpPuzzle();
}

}  // namespace board
