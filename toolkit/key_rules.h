// What a key does on a form, decided once for every backend: which control it acts on and how.
// A backend reports the key and the control that has the focus, applies the outcome, and keeps
// its own widgets from acting on the key otherwise.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "form_spec.h"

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
KeyOutcome OutcomeOfKey(const FormSpec& form, const std::function<bool(std::size_t)>& shown,
                        std::optional<std::size_t> focused, const KeyPress& key);

}  // namespace toolkit
