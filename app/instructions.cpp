/*
 * Fills in the instructions form when it loads and closes it on OK, unloading this form first and
 * then showing the menu it was given again.
 */
#include "instructions.h"

#include "instructions_layout.h"

namespace app {

Instructions::Instructions(toolkit::Program& program, toolkit::Form& menu)
    : Form(program, InstructionsLayout()), menu_(menu) {}

void Instructions::Bind() {
  OnClick("cmdOK", [this] { cmdOK_Click(); });
}

void Instructions::Form_Load() {
  Me().SetTop(kInstructionsTop);
  Me().SetLeft(kInstructionsLeft);
  Me().LabelNamed("lblInstructions").SetCaption(kInstructionText);
}

void Instructions::cmdOK_Click() {
  Unload();
  menu_.Show();
}

}  // namespace app
