// The instructions screen, FrmInstructions: one paragraph on how to play, and OK.
#pragma once

#include "toolkit/form.h"

namespace app {

class Instructions final : public toolkit::Form {
 public:
  // `menu` is shown again when the instructions close.
  Instructions(toolkit::Program& program, toolkit::Form& menu);

  void cmdOK_Click();

 private:
  void Bind() override;
  void Form_Load() override;
  // Closing from the title bar does what OK does, so the menu always comes back.
  void CloseControl() override { cmdOK_Click(); }

  toolkit::Form& menu_;
};

}  // namespace app
