// What a windowing system must offer the game.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "controls.h"
#include "form_design.h"

namespace toolkit {

// The message boxes the game shows, valued as the forms' original toolkit numbered them.
enum class MsgBoxStyle {
  OkOnly = 0,                // OK alone, no icon
  OkCancelInformation = 65,  // OK (the default) and Cancel, with the information icon
};
enum class MsgBoxResult { Ok = 1, Cancel = 2 };

class Backend {
 public:
  virtual ~Backend() = default;

  // Builds the form's window and controls, hidden. `closeControl` runs when the player uses
  // the title bar's close control; the window itself stays until it is destroyed.
  virtual std::unique_ptr<Window> MakeWindow(const FormDesign& design,
                                             std::function<void()> closeControl) = 0;
  // The form's window may be made later: a backend may make it ahead, while the program waits for
  // the player, and give it to MakeWindow as if made then, so that it opens at once.
  virtual void Prepare(const FormDesign&) {}
  // A modal message box: Cancel, Escape and closing the box answer Cancel. It belongs to
  // `owner`, the window that shows it, if any: that window is active again once it is answered.
  virtual MsgBoxResult MsgBox(std::string_view text, std::string_view title, MsgBoxStyle style,
                              const Window* owner) = 0;
  // Handles events until Quit.
  virtual int Run() = 0;
  virtual void Quit() = 0;
};

}  // namespace toolkit
