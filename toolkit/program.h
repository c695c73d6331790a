// The running program: its backend, the rule that it ends when its last form unloads, and which
// form takes input while modal windows and message boxes are up.
#pragma once

#include <vector>

#include "backend.h"

namespace toolkit {

class Form;

class Program {
 public:
  explicit Program(Backend& backend) : backend_(backend) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Backend& backend() { return backend_; }

  // Handles events until the program ends; returns at once if no form is loaded.
  int Run();
  // Stops the program at once: no further event is handled.
  void End();
  bool Ended() const { return ended_; }

  // A modal message box over every form: none takes input until it is answered.
  MsgBoxResult MsgBox(std::string_view text, std::string_view title, MsgBoxStyle style,
                      const Window* owner = nullptr);
  // Whether the form's controls take input now: no message box waits, and no other form is
  // shown modally over it. Backends block input to such windows too; this holds for every
  // channel, a screen reader's actions included.
  bool TakesInput(const Form& form) const;

  // Kept by Form: the unload of the last loaded form ends the program.
  void FormLoaded() { ++loadedForms_; }
  void FormUnloaded();
  void ModalShown(const Form& form) { modal_.push_back(&form); }
  void ModalClosed(const Form& form);

 private:
  Backend& backend_;
  int loadedForms_ = 0;
  bool ended_ = false;
  std::vector<const Form*> modal_;  // innermost last
  int messageBoxes_ = 0;
};

}  // namespace toolkit
