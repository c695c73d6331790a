/*
 * Describes the instructions form as data: a panel that holds a text label and an OK button, built
 * on the first request and shared by later ones.
 */
#include "instructions_layout.h"

#include "board/look.h"

namespace app {
namespace {

toolkit::FormDesign MakeInstructionsLayout() {
  using toolkit::Kind;
  // The label and the button name Frame1 as their parent and end at the same right edge, 120 +
  // 6255 = 5640 + 735 = 6375. The label has no caption here because Form_Load sets it.
  toolkit::FormDesign form{.name = "FrmInstructions",
                           .caption = "Velmora's Wordlooms - Instructions",
                           .width = 6495,
                           .height = 4095,
                           .back = look::kLightBlue};
  // The panel reaches below the client area, so the window's own background never shows.
  form.controls = {
      {.name = "Frame1",
       .kind = Kind::Panel,
       .width = 6495,
       .height = 4695,
       .back = look::kLightBlue,
       .tabIndex = 0},
      {.name = "lblInstructions",
       .kind = Kind::Label,
       .parent = "Frame1",
       .left = 120,
       .top = 240,
       .width = 6255,
       .height = 3495,
       .font = look::Serif(12),
       .wordWrap = true,
       .tabIndex = 1},
      {.name = "cmdOK",
       .kind = Kind::Button,
       .parent = "Frame1",
       .left = 5640,
       .top = 3480,
       .width = 735,
       .height = 495,
       .caption = "&OK",
       .tabIndex = 2},
  };
  return form;
}

}  // namespace

const toolkit::FormDesign& InstructionsLayout() {
  static const toolkit::FormDesign layout = MakeInstructionsLayout();
  return layout;
}

}  // namespace app
