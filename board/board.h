// The board form, frmQuote: a wordloom being solved.
#pragma once

#include <array>
#include <cstdint>

#include "catalogue/puzzle.h"
#include "toolkit/form.h"

namespace board {

class Board final : public toolkit::Form {
 public:
  // `puzzleNum` is the main menu's current puzzle number, read afresh by every operation.
  Board(toolkit::Program& program, std::int16_t& puzzleNum);

  void cmdUpdate_Click();
  void CmdAnswer_Click();
  void ImgQmark_Click();
  void cmdStartOver_Click();
  void CmdNext_Click();
  void CmdExit_Click();

 private:
  void Bind() override;
  void Form_Load() override;

  // What the set-up shows and frames, decided before any of it is applied.
  struct Shown {
    std::array<bool, catalogue::kRowCount> clues{};
    std::array<std::array<bool, catalogue::kMaxColumns>, catalogue::kRowCount> boxes{};
    std::array<bool, catalogue::kCellCount> framedSquares{};
  };

  void ResetBoard();
  void SetUpPuzzle();
  void SetUpClues(const catalogue::Puzzle& puzzle, Shown& shown);
  void SetUpQuoteGrid(Shown& shown);
  void ApplyShown(const Shown& shown);

  toolkit::TextBox& Box(int row, int column) { return *boxes_[row - 1][column - 1]; }
  toolkit::TextBox& Box(catalogue::BoxPosition at) { return Box(at.row, at.column); }
  toolkit::Label& BoxNumber(int row, int column) { return *boxNumbers_[row - 1][column - 1]; }
  toolkit::Label& Clue(int row) { return *clues_[row - 1]; }
  toolkit::Label& Letter(int square) { return *letters_[square - 1]; }
  toolkit::Label& SquareNumber(int square) { return *squareNumbers_[square - 1]; }

  template <typename Action>
  void ForEachBoxPosition(Action action) {
    for (int row = 1; row <= catalogue::kRowCount; ++row)
      for (int column = 1; column <= catalogue::RowCapacity(row); ++column) action(row, column);
  }

  std::int16_t& PuzzleNum;
  // The control arrays of the loaded form, bound afresh at every load.
  using RowOf = std::array<toolkit::TextBox*, catalogue::kMaxColumns>;
  std::array<RowOf, catalogue::kRowCount> boxes_{};
  std::array<std::array<toolkit::Label*, catalogue::kMaxColumns>, catalogue::kRowCount>
      boxNumbers_{};
  std::array<toolkit::Label*, catalogue::kRowCount> clues_{};
  std::array<toolkit::Label*, catalogue::kCellCount> letters_{};
  std::array<toolkit::Label*, catalogue::kCellCount> squareNumbers_{};
};

}  // namespace board
