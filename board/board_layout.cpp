/*
 * Builds the table of control records that describes the board form: positions, sizes, fonts,
 * captions and tab order. BoardLayout makes it once through MakeBoardLayout, which adds a panel
 * before the controls that name it as parent. List order counts, because later controls are drawn
 * over earlier ones where they overlap. Row, box and square names come from the same functions
 * Board::Bind uses to look the controls up.
 */
#include "board_layout.h"

#include "catalogue/puzzle.h"
#include "control_names.h"
#include "look.h"
#include "question_mark.h"

namespace board {
namespace {

using catalogue::kCellCount;
using catalogue::kRowCount;
using catalogue::RowCapacity;
using toolkit::Align;
using toolkit::ControlDesign;
using toolkit::Kind;

constexpr int kRowPitch = 480;
constexpr int kBoxPitch = 360;
constexpr int kSquarePitch = 360;  // 15 twips less than a square: neighbours share a border line
// A square is 375 high, which leaves 345 above the next line's square; that square's number label
// uses 240 of it.
constexpr int kLinePitch = 720;

// Holds what the board's labels have in common; callers change the returned record for the rest,
// as AddQuoteGrid does for the letters.
ControlDesign BoardLabel(std::string name, std::string parent, int left, int top, int width,
                         int height, std::string caption, toolkit::Font font) {
  return {.name = std::move(name),
          .kind = Kind::Label,
          .parent = std::move(parent),
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .caption = std::move(caption),
          .font = font,
          .wordWrap = true};
}

void AddClueRows(std::vector<ControlDesign>& controls) {
  // Runs on across the rows from 0, while the number label shows one more: the first box has tab
  // index 0 and number 1. It goes up in the box record, after the label has read it, so swapping
  // the two would shift the numbers.
  int tabIndex = 0;
  for (int row = 1; row <= kRowCount; ++row) {
    const int top = kRowPitch * (row - 1);
    controls.push_back(BoardLabel(ClueLabelName(row), "Frame2", 120, top, 2655, 435,
                                  "xxxxxxxxxxxxxxx", look::Serif(12)));
    for (int column = 1; column <= RowCapacity(row); ++column) {
      // Boxes are 255 wide, so a pitch of 360 leaves 105 between them; column 4 starts at 2880 +
      // 360 * 3 = 3960.
      const int left = 2880 + kBoxPitch * (column - 1);
      // The number label goes first so that its box is drawn over it.
      controls.push_back(BoardLabel(BoxNumberName(row, column), "Frame2", left, top + 240, 255, 255,
                                    TwoCharacterNumber(tabIndex + 1), look::Serif(12)));
      controls.push_back({.name = BoxName(row, column),
                          .kind = Kind::TextBox,
                          .parent = "Frame2",
                          .left = left,
                          .top = top,
                          .width = 255,
                          .height = 285,
                          .caption = " ",
                          .font = look::Serif(9.75),
                          .align = Align::Center,
                          .tabIndex = tabIndex++});
    }
  }
}

void AddButtons(std::vector<ControlDesign>& controls) {
  struct Button {
    const char* name;
    int left, top, width;
    const char* caption;
  };
  constexpr Button kButtons[] = {
      {"cmdUpdate", 6600, 120, 735, "&Update"},
      {"CmdAnswer", 6240, 840, 1455, "Get the &Answers"},
      {"cmdStartOver", 6240, 1440, 1455, "&Start this Wordloom Over"},
      {"CmdNext", 6240, 2040, 1455, "&Next Wordloom"},
      {"CmdExit", 6960, 2760, 735, "E&xit"},
  };
  // The buttons take 56 to 60 in table order. They follow the boxes as long as the row capacities
  // add up to no more than 56.
  int tabIndex = 56;
  for (const Button& button : kButtons)
    controls.push_back({.name = button.name,
                        .kind = Kind::Button,
                        .parent = "Frame2",
                        .left = button.left,
                        .top = button.top,
                        .width = button.width,
                        .height = 495,
                        .caption = button.caption,
                        .tabIndex = tabIndex++});
  // The record keeps a pointer to the picture, so the picture must outlive the table.
  controls.push_back({.name = "ImgQmark",
                      .kind = Kind::Image,
                      .parent = "Frame2",
                      .left = 6360,
                      .top = 2880,
                      .width = 180,
                      .height = 240,
                      .picture = &kQuestionMark,
                      .accessibleName = "Hint"});
}

void AddQuoteGrid(std::vector<ControlDesign>& controls) {
  // Number labels first: the squares below them are drawn over their lower edge.
  for (int square = 1; square <= kCellCount; ++square) {
    const int left = 120 + kSquarePitch * catalogue::GridColumnOf(square);
    // For a line index of 1 the square starts at 1080 and its number label runs from 840 to 1095,
    // so 15 of it lie under the square.
    const int top = 360 + kLinePitch * catalogue::GridLineOf(square);
    controls.push_back(BoardLabel(SquareNumberName(square), "Frame1", left, top - 240, 375, 255,
                                  std::to_string(square), look::Serif(12)));
  }
  for (int square = 1; square <= kCellCount; ++square) {
    const int left = 120 + kSquarePitch * catalogue::GridColumnOf(square);
    const int top = 360 + kLinePitch * catalogue::GridLineOf(square);
    ControlDesign letter = BoardLabel(LetterLabelName(square), "Frame1", left, top, 375, 375, "A",
                                      look::Serif(14.25, true));
    letter.align = Align::Center;
    // A square shows what was typed into its box, an "&" included.
    letter.accessKeys = false;
    controls.push_back(std::move(letter));
  }
}

toolkit::FormDesign MakeBoardLayout() {
  toolkit::FormDesign form{.name = "frmQuote",
                           .caption = "Velmora's Wordloom #--",
                           .width = 7785,
                           .height = 5625,
                           .back = look::kLightBlue};
  auto& controls = form.controls;
  controls.push_back({.name = "Frame2",
                      .kind = Kind::Panel,
                      .width = 7815,
                      .height = 3375,
                      .caption = " ",
                      .back = look::kPink});
  AddClueRows(controls);
  AddButtons(controls);
  // Ends at 3360 + 2295 = 5655, 30 past the form's height of 5625, just as its width is 30 more
  // than the form's.
  controls.push_back({.name = "Frame1",
                      .kind = Kind::Panel,
                      .top = 3360,
                      .width = 7815,
                      .height = 2295,
                      .caption = " ",
                      .back = look::kLightBlue});
  AddQuoteGrid(controls);
  return form;
}

}  // namespace

const toolkit::FormDesign& BoardLayout() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and later boards share the table.
  static const toolkit::FormDesign layout = MakeBoardLayout();
  return layout;
}

}  // namespace board
