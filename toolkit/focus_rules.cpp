#include "focus_rules.h"

#include "tab_order.h"

namespace toolkit {

bool SelectsLetter(FocusedBy by) {
  switch (by) {
    case FocusedBy::Tab:
      return true;
    // A click or a tap puts the cursor where it lands, as in any text field: the player chose
    // that place, to delete there or to select by dragging.
    case FocusedBy::Click:
    case FocusedBy::Tap:
      break;
  }
  return false;
}

ClickFocus FocusAfterClick(const ControlDesign& control, bool blocked) {
  // A window behind a modal one takes no input: the click must not take the focus out of the
  // box that waits for an answer. Labels, squares, the picture and panels never take the focus:
  // the box the player was typing in keeps it.
  return !blocked && TakesFocus(control) ? ClickFocus::Moves : ClickFocus::Stays;
}

FocusReturn FocusAfterModal(bool openerShown) {
  // The opener may have gone with its window while the box waited (a form unloaded by a posted
  // task): the window left on top gets the focus back then, never the page or the desktop.
  return openerShown ? FocusReturn::Opener : FocusReturn::WindowBeneath;
}

}  // namespace toolkit
