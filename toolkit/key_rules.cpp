#include "key_rules.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "captions.h"
#include "tab_order.h"

namespace toolkit {
namespace {

char Lower(char letter) {
  return letter >= 'A' && letter <= 'Z' ? char(letter - 'A' + 'a') : letter;
}

KeyOutcome AccessKeyOutcome(const FormDesign& form, const std::function<bool(std::size_t)>& shown,
                            char letter) {
  for (std::size_t i = 0; i < form.controls.size(); ++i) {
    const ControlDesign& control = form.controls[i];
    if (control.kind == Kind::Button && AccessKeyOf(control.caption) == Lower(letter) && shown(i))
      return {KeyEffect::Press, i};
  }
  return {};
}

// The next shown control in tab order, round from the last to the first.
KeyOutcome TabOutcome(const FormDesign& form, const std::function<bool(std::size_t)>& shown,
                      std::optional<std::size_t> focused, bool backwards) {
  std::vector<std::size_t> order = TabOrder(form);
  std::erase_if(order, [&](std::size_t i) { return !shown(i); });
  if (order.empty()) return {};
  if (backwards) std::reverse(order.begin(), order.end());
  const auto at = focused ? std::find(order.begin(), order.end(), *focused) : order.end();
  if (at == order.end() || std::next(at) == order.end()) return {KeyEffect::MoveFocus, order[0]};
  return {KeyEffect::MoveFocus, *std::next(at)};
}

bool SameKey(const KeyPress& a, const KeyPress& b) {
  return a.input == b.input && Lower(a.letter) == Lower(b.letter);
}

}  // namespace

KeyOutcome OutcomeOfKey(const FormDesign& form, const std::function<bool(std::size_t)>& shown,
                        std::optional<std::size_t> focused, const KeyPress& key) {
  const Kind focusedKind = focused ? form.controls[*focused].kind : Kind::Panel;
  // A held key presses its button once: its repeats cannot tell whether the window they were
  // meant for is still there, and after one closed they would press a button of the window
  // beneath.
  const bool presses = !key.repeat && focusedKind == Kind::Button;
  switch (key.input) {
    case KeyInput::Character:
      // Access keys need Alt: a letter typed at a button, meant for a box, must lose no work.
      return focusedKind == Kind::TextBox ? KeyOutcome{KeyEffect::Type} : KeyOutcome{};
    case KeyInput::Space:
      if (focusedKind == Kind::TextBox) return {KeyEffect::Type};
      return presses ? KeyOutcome{KeyEffect::Press, *focused} : KeyOutcome{};
    case KeyInput::Enter:
      // No button is a window's default: Enter presses only the one that has the focus.
      return presses ? KeyOutcome{KeyEffect::Press, *focused} : KeyOutcome{};
    case KeyInput::AccessKey:
      return key.repeat ? KeyOutcome{} : AccessKeyOutcome(form, shown, key.letter);
    case KeyInput::Tab:
    case KeyInput::BackTab:
      return TabOutcome(form, shown, focused, key.input == KeyInput::BackTab);
    case KeyInput::Escape:  // no window has a cancel button
    case KeyInput::Undo:    // a box holds one character: there is nothing worth undoing
      break;
  }
  return {};
}

KeyOutcome Keyboard::Outcome(const FormDesign& form, const std::function<bool(std::size_t)>& shown,
                             std::optional<std::size_t> focused, const KeyPress& key,
                             Clock::time_point now) {
  const KeyOutcome outcome = OutcomeOfKey(form, shown, focused, key);
  if (outcome.effect != KeyEffect::Press) return outcome;
  if (last_ && last_->closedItsWindow && last_->form != &form && SameKey(last_->key, key) &&
      now - last_->at < kBurst) {
    last_->at = now;  // the burst goes on while the presses keep coming
    return {};
  }
  last_ = Press{key, &form, now, ++pressing_, false};
  return outcome;
}

void Keyboard::WindowClosed(const FormDesign& form, Clock::time_point now) {
  // Only while the last press is still at work: a window closed later was closed by something else.
  if (!last_ || last_->form != &form || last_->depth != pressing_) return;
  last_->closedItsWindow = true;
  last_->at = now;
}

Keyboard& TheKeyboard() {
  static Keyboard keyboard;
  return keyboard;
}

}  // namespace toolkit
