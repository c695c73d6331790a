// The keyboard on a form: each key message the program's loops take is first put to the toolkit's
// key rule, so that neither the dialog manager nor a control decides otherwise.
#include <algorithm>
#include <optional>

#include "toolkit/key_rules.h"
#include "win32_window.h"

namespace toolkit::win32 {
namespace {

bool Held(int key) {
  return GetKeyState(key) < 0;
}

// The key a message reports, if it is one the rule decides.
std::optional<KeyPress> PressOf(const MSG& message) {
  // Set on a message of a key that was already down: the keyboard's auto-repeat.
  const bool repeat = (message.lParam & (LPARAM(1) << 30)) != 0;
  switch (message.message) {
    case WM_KEYDOWN:
      if (Held(VK_CONTROL)) return std::nullopt;
      switch (message.wParam) {
        case VK_TAB:
          return KeyPress{Held(VK_SHIFT) ? KeyInput::BackTab : KeyInput::Tab, 0, repeat};
        case VK_RETURN:
          return KeyPress{KeyInput::Enter, 0, repeat};
        case VK_ESCAPE:
          return KeyPress{KeyInput::Escape, 0, repeat};
        case VK_SPACE:
          return KeyPress{KeyInput::Space, 0, repeat};
        default:
          return std::nullopt;
      }
    case WM_CHAR:
      if (message.wParam == 0x1A) return KeyPress{KeyInput::Undo, 0, repeat};  // Ctrl+Z
      // Backspace, Ctrl+Backspace and the other control characters are the box's own edits.
      if (message.wParam < 0x20 || message.wParam == 0x7F) return std::nullopt;
      return KeyPress{KeyInput::Character, 0, repeat};
    case WM_SYSCHAR: {
      const auto letter = char(message.wParam < 0x80 ? message.wParam : 0);
      if (!((letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z')))
        return std::nullopt;
      return KeyPress{KeyInput::AccessKey, letter, repeat};
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

bool Win32Window::KeyMessage(const MSG& message) {
  const std::optional<KeyPress> press = PressOf(message);
  if (!press) return false;
  const auto at = std::find_if(controls_.begin(), controls_.end(), [&](const auto& control) {
    return control->window == message.hwnd;
  });
  const std::optional<std::size_t> focused =
      at == controls_.end() ? std::nullopt : std::optional(std::size_t(at - controls_.begin()));
  const KeyOutcome outcome = TheKeyboard().Outcome(
      design_, [this](std::size_t i) { return IsWindowVisible(controls_[i]->window) != FALSE; },
      focused, *press, Keyboard::Clock::now());
  if (outcome.effect == KeyEffect::Type) return false;
  ApplyKey(outcome);
  return true;
}

void Win32Window::ApplyKey(const KeyOutcome& outcome) {
  if (outcome.effect == KeyEffect::Nothing || outcome.effect == KeyEffect::Type) return;
  Control& control = *controls_[outcome.control];
  switch (outcome.effect) {
    case KeyEffect::Press:
      SetFocus(control.window);
      RunClick(control);  // it may unload the form
      TheKeyboard().PressDone();
      break;
    case KeyEffect::MoveFocus:
      SetFocus(control.window);
      if (control.kind == Kind::TextBox) SendMessageW(control.window, EM_SETSEL, 0, -1);
      break;
    case KeyEffect::Nothing:
    case KeyEffect::Type:
      break;
  }
}

}  // namespace toolkit::win32
