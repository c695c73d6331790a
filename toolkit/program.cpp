#include "program.h"

namespace toolkit {

int Program::Run() {
  return loadedForms_ == 0 || ended_ ? 0 : backend_.Run();
}

void Program::End() {
  ended_ = true;
  backend_.Quit();
}

void Program::FormUnloaded() {
  if (--loadedForms_ == 0) End();
}

}  // namespace toolkit
