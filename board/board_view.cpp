// Showing the board model on the form's controls.
#include "board.h"

namespace board {
namespace {

// Here shown records what the label was last given. Only the parts that differ are sent, then the
// record catches up; without that last step the same changes would be sent again at every call.
void ShowLabel(toolkit::Label& label, LabelState& shown, const LabelState& wanted) {
  if (shown.caption != wanted.caption) label.SetCaption(wanted.caption);
  if (shown.visible != wanted.visible) label.SetVisible(wanted.visible);
  if (shown.description != wanted.description) label.SetAccessibleDescription(wanted.description);
  shown = wanted;
}

}  // namespace

void Board::ShowBox(int row, int column, const BoxState& box) {
  toolkit::TextBox& control = *boxes_[row - 1][column - 1];
  BoxState& shown = shown_.Box(row, column);
  // Compared with the control and not with shown, because the player types straight into it. If
  // the box reads "AB" while the model and shown both hold "A", a comparison with shown would
  // leave "AB" standing.
  if (control.Text() != box.text) control.SetText(box.text);
  if (shown.visible != box.visible) control.SetVisible(box.visible);
  if (shown.accessibleName != box.accessibleName) control.SetAccessibleName(box.accessibleName);
  shown = box;
}

void Board::ShowModel() {
  if (!IsLoaded()) return;  // a handler that outlived its form touches nothing
  const BoardState& state = model_->State();
  // Marks the writes below as the form's own. The early return stands before it, so that path
  // cannot leave the flag set.
  showing_ = true;
  if (shown_.title != state.title) Me().SetCaption(state.title);
  shown_.title = state.title;
  for (int row = 1; row <= catalogue::kRowCount; ++row)
    ShowLabel(*clues_[row - 1], shown_.clues[row - 1], state.clues[row - 1]);
  ForEachBoxPosition([&](int row, int column) {
    ShowBox(row, column, state.Box(row, column));
    ShowLabel(*boxNumbers_[row - 1][column - 1], shown_.BoxNumber(row, column),
              state.BoxNumber(row, column));
  });
  for (int square = 1; square <= catalogue::kCellCount; ++square) {
    SquareState& shown = shown_.Square(square);
    const SquareState& wanted = state.Square(square);
    ShowLabel(*letters_[square - 1], shown.letter, wanted.letter);
    ShowLabel(*squareNumbers_[square - 1], shown.number, wanted.number);
    // The frame is kept on the square but drawn by its letter label, so ShowLabel does not cover
    // it.
    if (shown.framed != wanted.framed)
      letters_[square - 1]->SetBorderStyle(wanted.framed ? toolkit::BorderStyle::FixedSingle
                                                         : toolkit::BorderStyle::None);
    shown.framed = wanted.framed;
  }
  showing_ = false;
}

}  // namespace board
