/*
 * Turns the key events of a form and its focusable controls into the toolkit's KeyPress values,
 * asks the shared keyboard rule what each should do, and carries out the answer on the widgets. A
 * key goes from eventFilter through PressOf to the rule and then to Apply; one that PressOf does
 * not name, or that the rule lets type, goes on to Qt. A control is known by its index, the same
 * in controls_ as in the design's table.
 */
#include "qt_keys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace toolkit::qt {

QtKeys::QtKeys(const FormDesign& design, std::vector<QWidget*> controls, QWidget* form)
    : QObject(form), design_(design), controls_(std::move(controls)), form_(form) {
  form_->installEventFilter(this);
  for (QWidget* control : controls_)
    if (control->focusPolicy() != Qt::NoFocus) control->installEventFilter(this);
}

std::optional<KeyPress> QtKeys::PressOf(const QKeyEvent& event) const {
  // Qt marks the number pad's keys with a modifier of their own; left in, it would make the pad's
  // Enter fail the modifier test below.
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  const bool repeat = event.isAutoRepeat();
  // Redo is refused with undo: with nothing undone there is nothing to redo.
  if (event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo))
    return KeyPress{KeyInput::Undo, 0, repeat};
  const int key = event.key();
  // Alt+D is three keys past Key_A, so it gives 'a' + 3 = 'd'.
  if (modifiers == Qt::AltModifier && key >= Qt::Key_A && key <= Qt::Key_Z)
    return KeyPress{KeyInput::AccessKey, char('a' + (key - Qt::Key_A)), repeat};
  // Tested before the switch, because Shift passes the modifier test and Shift+Tab would otherwise
  // count as a plain Tab.
  if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && modifiers == Qt::ShiftModifier))
    return KeyPress{KeyInput::BackTab, 0, repeat};
  if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier) return std::nullopt;
  switch (key) {
    case Qt::Key_Tab:
      return KeyPress{KeyInput::Tab, 0, repeat};
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return KeyPress{KeyInput::Enter, 0, repeat};
    case Qt::Key_Escape:
      return KeyPress{KeyInput::Escape, 0, repeat};
    case Qt::Key_Space:
      return KeyPress{KeyInput::Space, 0, repeat};
    default:
      break;
  }
  const QString text = event.text();
  // Only the fact that something printable was typed is passed on, not which character.
  if (!text.isEmpty() && text.at(0).isPrint()) return KeyPress{KeyInput::Character, 0, repeat};
  return std::nullopt;  // Backspace, Delete, the arrows: the box's own editing
}

bool QtKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
  const auto& keyEvent = *static_cast<QKeyEvent*>(event);
  const std::optional<KeyPress> press = PressOf(keyEvent);
  if (!press) return false;
  if (event->type() == QEvent::ShortcutOverride) {
    // Claimed as the focused control's own key, so that no shortcut of Qt's acts on it first.
    event->accept();
    return true;
  }
  // The form itself is watched but is not in controls_, so a key that reaches it is judged with no
  // focused control.
  const auto found = std::ranges::find(controls_, watched);
  const std::optional<std::size_t> focused =
      found == controls_.end() ? std::nullopt
                               : std::optional(std::size_t(found - controls_.begin()));
  const KeyOutcome outcome = TheKeyboard().Outcome(
      design_, [this](std::size_t i) { return controls_[i]->isVisibleTo(form_); }, focused, *press,
      Keyboard::Clock::now());
  // Returning false lets the control receive the key; after any other outcome, Nothing included,
  // the key is swallowed.
  if (outcome.effect == KeyEffect::Type) return false;
  Apply(outcome, press->input == KeyInput::BackTab);
  return true;
}

void QtKeys::Apply(const KeyOutcome& outcome, bool backwards) {
  QWidget* control = controls_[outcome.control];
  switch (outcome.effect) {
    case KeyEffect::Press:
      control->setFocus(Qt::ShortcutFocusReason);
      // At once, not animated: a key typed after it finds the press done. It may unload the form.
      static_cast<QAbstractButton*>(control)->click();
      // click() returns only when its handlers have, so the press counts as under way for as long
      // as they run.
      TheKeyboard().PressDone();
      break;
    case KeyEffect::MoveFocus:
      control->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
      // With the old text selected, the next character typed replaces it.
      if (auto* box = qobject_cast<QLineEdit*>(control)) box->selectAll();
      break;
    case KeyEffect::Nothing:
    case KeyEffect::Type:
      break;
  }
}

}  // namespace toolkit::qt
