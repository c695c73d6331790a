// The test driver on the Win32 backend: forms found among the windows of the test's own thread,
// controls by the names their form keeps; input arrives as the messages Windows would post.
#pragma once

#include <windows.h>

#include "driver.h"
#include "toolkit/win32/win32_backend.h"

namespace driver {

// Lets a test act on and read real windows through the Driver interface, naming forms and controls
// by string instead of by handle. FormHandle and ControlHandle turn such names into window
// handles, and a null handle is how the existence checks report absence. The driver holds its
// backend by value, so the two share one lifetime. Calls that open a modal window are handed over
// as callbacks, because such a call does not return while its window is up.
class Win32Driver final : public Driver {
 public:
  // Lays the forms out at `dpi` dots per inch; 0 takes the screen's.
  explicit Win32Driver(int dpi = 0);
  // The body runs while backend_ is still alive, since members are destroyed only after it.
  ~Win32Driver() override;

  // Narrows the base's return type to the Win32 backend. The reference points into this object and
  // dangles once the driver is gone.
  toolkit::win32::Win32Backend& Backend() override { return backend_; }

  // The windows themselves, for what only this backend does.
  HWND FormHandle(std::string_view form);
  HWND ControlHandle(std::string_view form, std::string_view control);

  // Being found is enough here; whether the form is showing is a separate question for
  // FormVisible.
  bool FormExists(std::string_view form) override { return FormHandle(form) != nullptr; }
  bool FormVisible(std::string_view form) override;
  std::vector<std::string> VisibleForms() override;
  std::string FormCaption(std::string_view form) override;
  Size ClientSize(std::string_view form) override;
  Point FormPosition(std::string_view form) override;
  void MoveForm(std::string_view form, Point to) override;
  bool IsModal(std::string_view form) override;

  bool HasControl(std::string_view form, std::string_view control) override {
    return ControlHandle(form, control) != nullptr;
  }
  std::string ShownText(std::string_view form, std::string_view control) override;
  char AccessKey(std::string_view form, std::string_view control) override;
  bool Visible(std::string_view form, std::string_view control) override;
  Rect Geometry(std::string_view form, std::string_view control) override;
  std::string ContainerName(std::string_view form, std::string_view control) override;
  Border BorderOf(std::string_view form, std::string_view control) override;
  FontSeen FontOf(std::string_view form, std::string_view control) override;
  bool UsesDialogFont(std::string_view form, std::string_view control) override;
  TextRoom TextRoomOf(std::string_view form, std::string_view control) override;
  std::vector<std::string> LinesOf(std::string_view form, std::string_view control) override;
  bool Centred(std::string_view form, std::string_view control) override;
  // An empty result is distinct from any colour, black included, so test it before reading the
  // value.
  std::optional<toolkit::Color> Background(std::string_view form,
                                           std::string_view control) override;
  bool TakesFocus(std::string_view form, std::string_view control) override;
  bool IsDefaultButton(std::string_view form, std::string_view control) override;
  // The compiler cannot catch swapped names, as both are string views: ("a", "b") asks about a
  // over b, ("b", "a") the reverse.
  bool DrawnOver(std::string_view form, std::string_view upper, std::string_view lower) override;
  int TextBoxCount(std::string_view form) override;
  std::string FocusedControl(std::string_view form) override;
  std::vector<std::string> WindowsUp() override;

  void Click(std::string_view form, std::string_view control) override;
  void ClickAsPlayer(std::string_view form, std::string_view control) override;
  void Type(std::string_view form, std::string_view box, std::string_view text) override;
  void Paste(std::string_view form, std::string_view box, std::string_view text) override;
  void PressKey(std::string_view form, std::string_view control, Key key) override;
  void PressAccessKey(std::string_view form, char letter) override;
  void SendKeystroke(std::string_view form, const Keystroke& stroke) override;
  bool CommitComposition(std::string_view form, std::string_view text) override;
  void Focus(std::string_view form, std::string_view control) override;
  void SelectAll(std::string_view form, std::string_view box) override;
  void Select(std::string_view form, std::string_view box, int start, int end) override;
  void Activate(std::string_view form, std::string_view control) override;
  void SetBoxText(std::string_view form, std::string_view box, std::string_view text) override;
  void Close(std::string_view form) override;

  bool WaitUntil(const std::function<bool()>& condition) override;
  void Pause(int milliseconds) override;
  void Settle() override;
  using Driver::AnswerMessageBox;
  SeenMessageBox AnswerMessageBox(const std::function<void()>& open, Answer answer,
                                  const std::function<void()>& whileUp) override;
  // `inside` has to run from within `open`, during the modal window's message loop; after `open`
  // returns there is no window left to work on.
  void WhileModal(const std::function<void()>& open, const std::function<void()>& inside) override;

 private:
  toolkit::win32::Win32Backend backend_;
  // Starts at zero, in the integer type Win32 uses for timer ids.
  UINT_PTR unaskedTick_ = 0;
};

}  // namespace driver
