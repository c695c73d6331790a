// The running program: its backend, and the rule that it ends when its last form unloads.
#pragma once

#include "backend.h"

namespace toolkit {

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

  // Kept by Form: the unload of the last loaded form ends the program.
  void FormLoaded() { ++loadedForms_; }
  void FormUnloaded();

 private:
  Backend& backend_;
  int loadedForms_ = 0;
  bool ended_ = false;
};

}  // namespace toolkit
