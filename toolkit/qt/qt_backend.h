// The toolkit on Qt 6 Widgets.
#pragma once

#include <memory>

#include "toolkit/backend.h"

class QApplication;

namespace toolkit::qt {

// The resource folder the windows' icon is taken from, in each size it holds: the program links it
// in (data/icon.qrc); without it the windows have the system's default icon.
inline constexpr char kIconResourceFolder[] = ":/application-icon";

// Chooses Qt's own event loop rather than GLib's for the QApplication made after it: GLib's writes
// to its wake-up pipe for every event posted (each control made posts one), Qt's once until the
// loop runs again. A setting of the player's own stands.
void UseQtEventLoop();

class QtBackend final : public Backend {
 public:
  // Uses the running QApplication, or starts one that is given no arguments but the program's name.
  explicit QtBackend(char* programName);
  ~QtBackend() override;

  std::unique_ptr<Window> MakeWindow(const FormDesign& design,
                                     std::function<void()> closeControl) override;
  MsgBoxResult MsgBox(std::string_view text, std::string_view title, MsgBoxStyle style,
                      const Window* owner) override;
  int Run() override;
  void Quit() override;

 private:
  int argc_ = 1;
  char* argv_[2];
  std::unique_ptr<QApplication> application_;
  bool running_ = false;
};

}  // namespace toolkit::qt
