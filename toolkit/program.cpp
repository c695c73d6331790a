/*
 * Counts loaded forms and tracks open modal windows and message boxes, leaving the event loop and
 * the boxes themselves to the backend.
 */
#include "program.h"

#include <algorithm>

namespace toolkit {

int Program::Run() {
  // The flag covers an End that came before the loop started.
  return loadedForms_ == 0 || ended_ ? 0 : backend_.Run();
}

void Program::End() {
  ended_ = true;
  backend_.Quit();
}

void Program::FormUnloaded() {
  if (--loadedForms_ == 0) End();
}

MsgBoxResult Program::MsgBox(std::string_view text, std::string_view title, MsgBoxStyle style,
                             const Window* owner) {
  ++messageBoxes_;
  const MsgBoxResult result = backend_.MsgBox(text, title, style, owner);
  --messageBoxes_;
  return result;
}

bool Program::TakesInput(const Form& form) const {
  return messageBoxes_ == 0 && (modal_.empty() || modal_.back() == &form);
}

void Program::ModalClosed(const Form& form) {
  const auto found = std::find(modal_.rbegin(), modal_.rend(), &form);
  // A reverse iterator's base() lies one past its element, hence the next.
  if (found != modal_.rend()) modal_.erase(std::next(found).base());
}

}  // namespace toolkit
