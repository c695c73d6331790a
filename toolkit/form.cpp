#include "form.h"

namespace toolkit {

void Form::Load() {
  if (IsLoaded()) return;
  window_ = program_.backend().MakeWindow(layout_, [this] { CloseControl(); });
  program_.FormLoaded();
  Bind();
  Form_Load();
}

void Form::Unload() {
  if (!IsLoaded()) return;
  window_.reset();
  program_.FormUnloaded();
}

void Form::Show() {
  Load();
  window_->Show();
}

void Form::ShowModal() {
  Load();
  // The window may be unloaded before this returns; touch nothing of it afterwards.
  window_->ShowModal();
}

void Form::Hide() {
  if (IsLoaded()) window_->Hide();
}

}  // namespace toolkit
