/*
 * Ties a form to its window, which exists only between Load and Unload, and tells the program and
 * keyboard of each change. Clicks are checked for input when they happen, not when they are bound.
 */
#include "form.h"

#include "key_rules.h"

namespace toolkit {

void Form::Load() {
  if (IsLoaded()) return;
  window_ = program_.backend().MakeWindow(layout_, [this] {
    if (TakesInput()) CloseControl();
  });
  ++loads_;
  program_.FormLoaded();
  Bind();
  Form_Load();
}

void Form::Unload() {
  if (!IsLoaded()) return;
  // Comes before the reset, while the window still exists.
  TheKeyboard().WindowClosed(layout_, Keyboard::Clock::now());
  window_.reset();
  program_.FormUnloaded();
}

void Form::Show() {
  Load();
  window_->Show();
}

void Form::ShowModal() {
  Load();
  program_.ModalShown(*this);
  // The window may be unloaded before this returns; touch nothing of it afterwards.
  window_->ShowModal();
  program_.ModalClosed(*this);
}

void Form::Hide() {
  if (!IsLoaded()) return;
  TheKeyboard().WindowClosed(layout_, Keyboard::Clock::now());
  window_->Hide();
}

void Form::OnClick(std::string_view control, std::function<void()> handler) {
  Me().OnClick(control, [this, handler = std::move(handler)] {
    if (TakesInput()) handler();
  });
}

MsgBoxResult Form::MsgBox(std::string_view text, std::string_view title, MsgBoxStyle style) {
  // If the form is unloaded and loaded again while the box waits, IsLoaded is true but the count
  // has gone from 1 to 2, so the answer is Cancel.
  const int load = loads_;
  const MsgBoxResult answer = program_.MsgBox(text, title, style, window_.get());
  return IsLoaded() && loads_ == load ? answer : MsgBoxResult::Cancel;
}

}  // namespace toolkit
