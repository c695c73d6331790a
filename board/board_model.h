// The board's state and its procedures, apart from any window: what every box holds, what every
// square shows, which boxes, numbers and clues are shown and which squares are framed, and the
// title. The board form feeds the player's edits in and shows what the model holds.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/puzzle.h"
#include "catalogue/wordloom_link.h"

namespace board {

// One label: its caption, whether it is shown, and what a screen reader is told besides.
struct LabelState {
  std::string caption;
  bool visible = true;
  std::string description;
  bool operator==(const LabelState&) const = default;
};

struct BoxState {
  std::string text;
  bool visible = true;
  std::string accessibleName;
  bool operator==(const BoxState&) const = default;
};

struct SquareState {
  LabelState letter;
  bool framed = false;
  LabelState number;
  bool operator==(const SquareState&) const = default;
};

template <typename T>
using ByBoxPosition = std::array<std::array<T, catalogue::kMaxColumns>, catalogue::kRowCount>;

struct BoardState {
  std::string title;
  std::array<LabelState, catalogue::kRowCount> clues;
  ByBoxPosition<BoxState> boxes;
  ByBoxPosition<LabelState> boxNumbers;
  std::array<SquareState, catalogue::kCellCount> squares;
  bool operator==(const BoardState&) const = default;

  // Row r, column c; square k (all counted from 1).
  BoxState& Box(int row, int column) { return boxes[row - 1][column - 1]; }
  const BoxState& Box(int row, int column) const { return boxes[row - 1][column - 1]; }
  LabelState& BoxNumber(int row, int column) { return boxNumbers[row - 1][column - 1]; }
  const LabelState& BoxNumber(int row, int column) const { return boxNumbers[row - 1][column - 1]; }
  SquareState& Square(int square) { return squares[square - 1]; }
  const SquareState& Square(int square) const { return squares[square - 1]; }
};

// The board as its design table lays it out, before any set-up.
BoardState DesignState();

// The caption of a wordloom that came in a link, where a shipped one shows its number.
std::string LinkedCaption(std::string_view title, std::string_view maker);

class BoardModel {
 public:
  // `puzzleNum` is the main menu's current puzzle number, read afresh by every procedure; a
  // `linked` puzzle, which must outlive the model, is played instead of the one it numbers.
  explicit BoardModel(const std::int16_t& puzzleNum,
                      const catalogue::LinkedPuzzle* linked = nullptr)
      : PuzzleNum(puzzleNum), linked_(linked) {}

  const BoardState& State() const { return state_; }

  // The player's edit of a box: it holds the first whole character of what it was given.
  void EditBox(int row, int column, std::string_view text);

  // The start state of the current puzzle; a number outside 1 to 25 leaves only the default
  // state (every box, number and frame hidden or blank, the clues shown).
  void SetUpPuzzle();
  // Every box of the puzzle into the square of its number, verbatim.
  void Update();
  // Every box and letter square shows its answer letter.
  void GetTheAnswers();
  // The first letter of every answer of two or more letters, into its first box.
  void Hint();

 private:
  void ResetBoard();
  void SetUpQuoteGrid();
  const catalogue::Puzzle* Current() const;

  const std::int16_t& PuzzleNum;
  const catalogue::LinkedPuzzle* linked_;
  BoardState state_ = DesignState();
};

// For each box position of the board, row by row.
template <typename Action>
void ForEachBoxPosition(Action action) {
  for (int row = 1; row <= catalogue::kRowCount; ++row)
    for (int column = 1; column <= catalogue::RowCapacity(row); ++column) action(row, column);
}

}  // namespace board
