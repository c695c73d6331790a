// Where the keyboard focus goes after a click and when a modal window or message box closes, and
// whether a box's letter is selected as it takes the focus: decided once for every backend. A
// backend reports the click or the closing, applies the answer, and keeps its own widgets (a
// browser's focus change at a mouse press, a dialog manager's) from moving the focus otherwise.
#pragma once

#include "form_design.h"

namespace toolkit {

// How a box comes to have the focus.
enum class FocusedBy {
  Tab,    // Tab or Shift+Tab
  Click,  // a press of the mouse on it
  Tap,    // a touch on it
};

// Whether the box's letter is selected as it takes the focus `by`: so that a letter typed next
// replaces it, where the box would otherwise refuse a second character.
bool SelectsLetter(FocusedBy by);

// What a click (or a tap) on a control of a window does to the focus.
enum class ClickFocus {
  Stays,  // it stays on whatever had it, in this window or another
  Moves,  // it moves to the control clicked
};

// A click on `control`; `blocked`: its window is behind a modal window or message box. A click on
// a window's own empty area, title bar or close control counts as one on a panel.
ClickFocus FocusAfterClick(const ControlDesign& control, bool blocked);

// Where the focus goes when a modal window or message box closes.
enum class FocusReturn {
  Opener,         // the control that had it when the window opened
  WindowBeneath,  // the control that last had it in the window now on top
};

// `openerShown`: the opener is still there, shown, and in a window that takes input again.
FocusReturn FocusAfterModal(bool openerShown);

}  // namespace toolkit
