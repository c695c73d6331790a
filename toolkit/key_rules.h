// What a key does on a form, decided once for every backend: which control it acts on and how.
// A backend reports the key and the control that has the focus, applies the outcome, and keeps
// its own widgets from acting on the key otherwise.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>

#include "form_design.h"

namespace toolkit {

enum class KeyInput {
  Character,  // a key that types a character, Shift or none held
  AccessKey,  // Alt+letter
  Enter,
  Space,
  Escape,
  Tab,
  BackTab,  // Shift+Tab
  Undo,     // Ctrl+Z
};

struct KeyPress {
  KeyInput input = KeyInput::Character;
  char letter = 0;      // of an access key, either case
  bool repeat = false;  // the auto-repeat of a key held down
};

enum class KeyEffect {
  Nothing,
  Type,       // the focused box takes the character by its own editing rule
  Press,      // the focus moves to the control, which is then pressed
  MoveFocus,  // the focus moves to the control; a box's letter is selected
};

struct KeyOutcome {
  KeyEffect effect = KeyEffect::Nothing;
  std::size_t control = 0;  // the control's position in the form's table, for Press and MoveFocus
  bool operator==(const KeyOutcome&) const = default;
};

// What `key` does on `form`, whose control at `focused` has the focus (none: the window itself);
// `shown` tells whether the control at a position is visible, its panel included.
KeyOutcome OutcomeOfKey(const FormDesign& form, const std::function<bool(std::size_t)>& shown,
                        std::optional<std::size_t> focused, const KeyPress& key);

// The program's keyboard: the outcome of each key, as above, except that a key that closed its
// window, pressed again in the same burst (each press within kBurst of the one before, the first
// counted from its window's closing), presses nothing on the window beneath. A player's double
// press of Alt+X closes the board, and the second press, meant for the board, must not end the
// game from the menu; nobody reads a new window and answers it that fast.
class Keyboard {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kBurst{500};

  // After a Press, the backend presses the button and then calls PressDone.
  KeyOutcome Outcome(const FormDesign& form, const std::function<bool(std::size_t)>& shown,
                     std::optional<std::size_t> focused, const KeyPress& key,
                     Clock::time_point now);
  // Told by the backend once the button that a key pressed has done its work (which may have
  // shown a modal window for as long as it was up).
  void PressDone() { --pressing_; }
  // Told by every form that is hidden or unloaded, by a key or otherwise.
  void WindowClosed(const FormDesign& form, Clock::time_point now);

 private:
  struct Press {
    KeyPress key;
    const FormDesign* form;
    Clock::time_point at;
    int depth;  // how many presses were at work, this one included, when it began
    bool closedItsWindow;
  };
  std::optional<Press> last_;
  int pressing_ = 0;
};

// The one keyboard that every window of the program shares.
Keyboard& TheKeyboard();

}  // namespace toolkit
