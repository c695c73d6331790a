/*
 * Works out everything the board shows as plain data, without touching a control. The state starts
 * from the design table's captions; SetUpPuzzle then clears it, hides what varies between puzzles
 * and shows what the current one uses. EditBox and Hint write to boxes only, so Update has to run
 * after them before the squares follow, while GetTheAnswers fills boxes and squares itself. The
 * procedures that need the puzzle ask Current() afresh and stop when it gives none.
 */
#include "board_model.h"

#include <map>

#include "accessible_names.h"
#include "board_layout.h"
#include "catalogue/catalogue.h"
#include "control_names.h"
#include "toolkit/graphemes.h"

namespace board {

using catalogue::CellKind;

BoardState DesignState() {
  const toolkit::FormDesign& layout = BoardLayout();
  std::map<std::string_view, const toolkit::ControlDesign*> byName;
  for (const toolkit::ControlDesign& control : layout.controls)
    byName.emplace(control.name, &control);
  // at() throws std::out_of_range for a name the design lacks, so the names built in
  // control_names.cpp and those in the layout have to match exactly.
  const auto caption = [&](const std::string& name) { return byName.at(name)->caption; };

  BoardState state;
  state.title = layout.caption;
  for (int row = 1; row <= catalogue::kRowCount; ++row)
    state.clues[row - 1].caption = caption(ClueLabelName(row));
  ForEachBoxPosition([&](int row, int column) {
    state.Box(row, column).text = caption(BoxName(row, column));
    state.BoxNumber(row, column).caption = caption(BoxNumberName(row, column));
  });
  for (int square = 1; square <= catalogue::kCellCount; ++square) {
    state.Square(square).letter.caption = caption(LetterLabelName(square));
    state.Square(square).number.caption = caption(SquareNumberName(square));
  }
  return state;
}

// After the fixed prefix there are four cases: title T and maker M give "T, by M", a title alone
// "T", a maker alone "A wordloom by M", and neither "A shared wordloom".
std::string LinkedCaption(std::string_view title, std::string_view maker) {
  std::string caption = "Velmora's Wordlooms - ";
  caption += title.empty() ? (maker.empty() ? "A shared wordloom" : "A wordloom") : title;
  if (!maker.empty()) caption += std::string(title.empty() ? " by " : ", by ") + std::string(maker);
  return caption;
}

void BoardModel::EditBox(int row, int column, std::string_view text) {
  state_.Box(row, column).text = toolkit::FirstGrapheme(text);
}

// Clears texts and captions only; visibility, frames and the box numbers are left to SetUpPuzzle.
void BoardModel::ResetBoard() {
  ForEachBoxPosition([&](int row, int column) { state_.Box(row, column).text.clear(); });
  for (SquareState& square : state_.squares) {
    square.number.caption.clear();
    square.letter.caption.clear();
  }
}

void BoardModel::SetUpPuzzle() {
  ResetBoard();
  for (LabelState& clue : state_.clues) clue.visible = true;
  ForEachBoxPosition([&](int row, int column) {
    state_.Box(row, column).visible = false;
    state_.BoxNumber(row, column).visible = false;
  });
  // The letter label itself stays visible on every square; a blank square just has an empty
  // caption.
  for (SquareState& square : state_.squares) {
    square.number.visible = false;
    square.framed = false;
  }

  const catalogue::Puzzle* puzzle = Current();
  if (!puzzle) return;
  state_.title = linked_ ? LinkedCaption(linked_->Wordloom().title, linked_->Wordloom().maker)
                         : std::string(puzzle->Title());
  int clueNumber = 0;  // the clues in use are counted from the top, as the player sees them
  for (int row = 1; row <= catalogue::kRowCount; ++row) {
    const catalogue::ClueRow& clueRow = puzzle->Row(row);
    LabelState& clue = state_.clues[row - 1];
    if (clueRow.Boxes().empty()) {
      clue.visible = false;
      continue;
    }
    // Empty rows are not counted: when row 1 is empty, row 2 is announced as "clue 1".
    ++clueNumber;
    clue.caption = clueRow.ClueText;
    clue.description = "clue " + std::to_string(clueNumber);
    for (const catalogue::ClueBox& box : clueRow.Boxes()) {
      BoxState& shown = state_.Box(row, box.Column);
      shown.visible = true;
      shown.accessibleName = BoxAccessibleName(clueRow, clueNumber, box);
      LabelState& number = state_.BoxNumber(row, box.Column);
      number.visible = true;
      number.caption = TwoCharacterNumber(box.Number);
    }
  }
  // Has to come after ResetBoard, which would wipe the punctuation marks written here.
  SetUpQuoteGrid();
}

// A linked puzzle wins over whatever PuzzleNum says; without one, a number outside the catalogue
// gives nullptr.
const catalogue::Puzzle* BoardModel::Current() const {
  return linked_ ? &linked_->Record() : catalogue::FindPuzzle(PuzzleNum);
}

void BoardModel::SetUpQuoteGrid() {
  const catalogue::Puzzle* puzzle = Current();
  if (!puzzle) return;
  for (int square = 1; square <= catalogue::kCellCount; ++square) {
    const catalogue::QuoteCell& cell = puzzle->Cell(square);
    SquareState& shown = state_.Square(square);
    shown.letter.description = SquareAccessibleDescription(cell);
    if (cell.Kind == CellKind::Letter) {
      shown.framed = true;
      shown.number.visible = true;
      shown.number.caption = std::to_string(cell.Number);
    } else if (cell.Kind == CellKind::Punctuation) {
      // Written once per set-up: Update goes through letter numbers only, so the mark stays in
      // place.
      shown.letter.caption = std::string(1, cell.Mark);
    }
  }
}

void BoardModel::Update() {
  const catalogue::Puzzle* puzzle = Current();
  if (!puzzle) return;
  // Verbatim: whatever a box holds, its square shows.
  for (int number = 1; number <= puzzle->LetterCount; ++number) {
    // In puzzle 1, number 10 belongs to the box at row 1, column 1 and to square 15, so that box's
    // text lands on the V of LIVING.
    const catalogue::BoxPosition box = puzzle->BoxOf(number);
    state_.Square(puzzle->CellIndexOf(number)).letter.caption =
        state_.Box(box.row, box.column).text;
  }
}

void BoardModel::GetTheAnswers() {
  const catalogue::Puzzle* puzzle = Current();
  if (!puzzle) return;
  for (int square = 1; square <= catalogue::kCellCount; ++square) {
    const catalogue::QuoteCell& cell = puzzle->Cell(square);
    if (cell.Kind == CellKind::Letter)
      state_.Square(square).letter.caption = std::string(1, cell.Letter);
  }
  for (int row = 1; row <= catalogue::kRowCount; ++row)
    for (const catalogue::ClueBox& box : puzzle->Row(row).Boxes())
      state_.Box(row, box.Column).text = std::string(1, box.Letter);
}

void BoardModel::Hint() {
  const catalogue::Puzzle* puzzle = Current();
  if (!puzzle) return;
  for (int row = 1; row <= catalogue::kRowCount; ++row) {
    const catalogue::ClueRow& clueRow = puzzle->Row(row);
    // Replaces whatever the box held. The first answer starts in column 1, and a zero letter means
    // there is no hint to give.
    if (clueRow.HintLetter) state_.Box(row, 1).text = std::string(1, clueRow.HintLetter);
    // The test also guards the index: a row without a second answer has column 0, which would
    // reach before the array.
    if (clueRow.SecondHintLetter)
      state_.Box(row, clueRow.SecondAnswerColumn).text = std::string(1, clueRow.SecondHintLetter);
  }
}

}  // namespace board
