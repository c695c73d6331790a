/*
 * Builds the main menu's design once and hands out the same object from then on. The puzzle
 * buttons come from a table of columns, and the other controls are placed around them by hand.
 * PuzzleButtonName names the buttons here and finds them again when the menu binds its clicks, so
 * both sides agree.
 */
#include "main_menu_layout.h"

#include "board/look.h"

namespace app {
namespace {

using toolkit::ControlDesign;
using toolkit::Kind;

// The puzzle buttons stand in three columns of 8, 10 and 7; the first starts lower, below the
// instructions button.
struct ButtonColumn {
  int first;
  int last;
  int left;
  int top;
};
// The ranges must run on without gaps and end at kPuzzleButtons, because Bind looks up a button
// for each number from 1 to 25. Button 8 lands at 1080 + 480 * 7 = 4440 and button 18 at 120 + 480
// * 9 = 4440, so the first two columns end level.
constexpr ButtonColumn kColumns[] = {{1, 8, 120, 1080}, {9, 18, 2400, 120}, {19, 25, 4680, 120}};
constexpr int kButtonPitch = 480;

toolkit::FormDesign MakeMainMenuLayout() {
  toolkit::FormDesign form{.name = "FrmMain",
                           .caption = "Velmora's Wordlooms",
                           .width = 6825,
                           .height = 4905,
                           .back = look::kLightBlue};
  auto& controls = form.controls;
  controls.push_back({.name = "CmdInstructions",
                      .kind = Kind::Button,
                      .left = 120,
                      .top = 120,
                      .width = 2055,
                      .height = 855,
                      .caption = "&Instructions on How to Solve Wordlooms",
                      .font = look::Serif(11.25, true),
                      .back = look::kPink,
                      .tabIndex = 0});
  // The puzzle number doubles as the tab index, which fits between 0 for the instructions button
  // and 26 for Exit.
  for (const ButtonColumn& column : kColumns)
    for (int puzzle = column.first; puzzle <= column.last; ++puzzle)
      controls.push_back({.name = PuzzleButtonName(puzzle),
                          .kind = Kind::Button,
                          .left = column.left,
                          .top = column.top + kButtonPitch * (puzzle - column.first),
                          .width = 2055,
                          .height = 375,
                          .caption = "Wordloom #" + std::to_string(puzzle),
                          .tabIndex = puzzle});
  controls.push_back({.name = "CmdExit",
                      .kind = Kind::Button,
                      .left = 5880,
                      .top = 4320,
                      .width = 855,
                      .height = 495,
                      .caption = "E&xit",
                      .tabIndex = 26});
  controls.push_back({.name = "lblMe",
                      .kind = Kind::Label,
                      .left = 4680,
                      .top = 3480,
                      .width = 2055,
                      // Taller than the design's 615, down to the Exit button: the author's name
                      // is longer than the one the label was sized for, and needs a third line.
                      .height = 840,
                      .caption = std::string(kCredit),
                      .font = look::Serif(12, true, true),
                      .back = look::kPink,
                      .align = toolkit::Align::Center,
                      .wordWrap = true,
                      .tabIndex = 27});
  return form;
}

}  // namespace

std::string PuzzleButtonName(int puzzle) {
  // Two digits with a leading zero: 7 gives CmdPuz07 and 25 gives CmdPuz25. Numbers outside 0 to
  // 99 have no such name.
  return std::string("CmdPuz") + char('0' + puzzle / 10) + char('0' + puzzle % 10);
}

const toolkit::FormDesign& MainMenuLayout() {
  static const toolkit::FormDesign layout = MakeMainMenuLayout();
  return layout;
}

}  // namespace app
