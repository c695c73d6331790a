// What a windowing system must offer the game.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "controls.h"
#include "form_spec.h"

namespace toolkit {

// Message box styles and results, as the callers know them.
inline constexpr int kMsgBoxOkOnly = 0;
inline constexpr int kMsgBoxOkCancel = 1;
inline constexpr int kMsgBoxInformation = 64;
inline constexpr int kMsgBoxOk = 1;
inline constexpr int kMsgBoxCancel = 2;

class Backend {
 public:
  virtual ~Backend() = default;

  // Builds the form's window and controls, hidden. `closeControl` runs when the player uses
  // the title bar's close control; the window itself stays until it is destroyed.
  virtual std::unique_ptr<Window> MakeWindow(const FormSpec& spec,
                                             std::function<void()> closeControl) = 0;
  // A modal message box; returns kMsgBoxOk or kMsgBoxCancel (Escape and closing the box too).
  virtual int MsgBox(std::string_view text, std::string_view title, int style) = 0;
  // Handles events until Quit.
  virtual int Run() = 0;
  virtual void Quit() = 0;
};

}  // namespace toolkit
