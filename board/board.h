// The board form, frmQuote: a wordloom being solved. Its rules live in the board model; the form
// feeds the player's edits into it and shows what it holds.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "board_model.h"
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

  // The wordloom from a link that the next load plays instead of the numbered one; none: the
  // numbered one. It must stay while the board is loaded.
  void PlayLinked(const catalogue::LinkedPuzzle* linked) { linked_ = linked; }

  // The loaded board's model; only while loaded.
  const BoardModel& Model() const { return *model_; }

 private:
  void Bind() override;
  void Form_Load() override;

  void SetUpPuzzle();
  // A box's text changed: the edit goes into the model if the board takes input, and the box
  // shows what the model holds, so that an edit refused is undone.
  void BoxChanged(int row, int column);
  // Brings the controls to what the model holds, touching only those that differ.
  void ShowModel();
  void ShowBox(int row, int column, const BoxState& box);

  std::int16_t& PuzzleNum;
  const catalogue::LinkedPuzzle* linked_ = nullptr;
  std::optional<BoardModel> model_;  // one for each load
  BoardState shown_;                 // what the controls show
  bool showing_ = false;

  // The control arrays of the loaded form, bound afresh at every load.
  ByBoxPosition<toolkit::TextBox*> boxes_{};
  ByBoxPosition<toolkit::Label*> boxNumbers_{};
  std::array<toolkit::Label*, catalogue::kRowCount> clues_{};
  std::array<toolkit::Label*, catalogue::kCellCount> letters_{};
  std::array<toolkit::Label*, catalogue::kCellCount> squareNumbers_{};
};

}  // namespace board
