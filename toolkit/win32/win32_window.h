// A loaded form on the Windows API: a top-level window with the controls of its table.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/controls.h"
#include "toolkit/form_design.h"
#include "toolkit/key_rules.h"

namespace toolkit::win32 {

class Win32Backend;
class Win32Label;
class Win32TextBox;

// What the window keeps of each control of its table.
struct Control {
  std::string name;
  Kind kind = Kind::Label;
  std::string accessibleName;  // what a screen reader calls a control with no caption
  HWND window = nullptr;
  HWND container = nullptr;   // the panel or form that holds it
  std::optional<Color> back;  // a panel's colour, an opaque label's, a coloured button's face
  std::function<void()> click;
  // An image's picture, as 32-bit pixels from the top row down.
  std::vector<std::uint32_t> pixels;
  int pictureWidth = 0;
  int pictureHeight = 0;
  bool pressed = false;
};

class Win32Window final : public toolkit::Window {
 public:
  Win32Window(Win32Backend& backend, const FormDesign& design, std::function<void()> closeControl);
  ~Win32Window() override;
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;

  toolkit::Label& LabelNamed(std::string_view name) override;
  toolkit::TextBox& TextBoxNamed(std::string_view name) override;
  void OnClick(std::string_view control, std::function<void()> handler) override;

  void SetCaption(std::string_view caption) override;
  std::string Caption() const override;
  void SetTop(int twips) override;
  void SetLeft(int twips) override;

  void Show() override;
  void ShowModal() override;
  void Hide() override;
  bool Visible() const override;

  // The window classes of forms, panels and images; registered once per process.
  static void RegisterClasses();

  // Finding forms and controls from their window handles, for tools and tests that look at the
  // windows from outside: nullptr for a window that is no toolkit form.
  static Win32Window* FromHandle(HWND window);
  HWND Handle() const { return window_; }
  const std::string& Name() const { return name_; }
  // The control of this name (a panel's too), or nullptr.
  HWND ControlNamed(std::string_view name) const;
  // The name of one of this form's controls, or empty.
  std::string NameOf(HWND control) const;
  // A keyboard message decided by the toolkit's key rule, before any of the system's own
  // handling: false for one the rule leaves to the control (a character typed into a box, keys
  // that edit). The message may unload the form.
  bool KeyMessage(const MSG& message);
  const Win32Label* Label(std::string_view name) const;
  const Win32TextBox* TextBox(std::string_view name) const;

 private:
  static LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK PanelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK PictureProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // What forms and panels do alike for the controls they hold; false when `message` is not one.
  bool ContainerMessage(HWND container, UINT message, WPARAM wParam, LPARAM lParam,
                        LRESULT& result);
  LRESULT FormMessage(UINT message, WPARAM wParam, LPARAM lParam);

  void Build(const FormDesign& design);
  HWND MakeControl(const ControlDesign& design, Control& control, int id);
  void StackControls();
  void FocusFirstControl();
  void RunClick(Control& control);
  void ApplyKey(const KeyOutcome& outcome);
  void DrawColouredButton(const DRAWITEMSTRUCT& item, Color face);
  Control* ControlOf(HWND window) const;
  Color ContainerColor(HWND container) const;
  void EndModal();

  Win32Backend& backend_;
  const FormDesign& design_;
  std::string name_;
  Color back_;
  HWND window_ = nullptr;
  std::function<void()> closeControl_;
  std::vector<std::unique_ptr<Control>> controls_;  // a control's id is 1000 + its index
  std::map<std::string, Control*, std::less<>> byName_;
  std::map<HWND, Control*> byWindow_;
  std::map<std::string, std::unique_ptr<Win32Label>, std::less<>> labels_;
  std::map<std::string, std::unique_ptr<Win32TextBox>, std::less<>> textBoxes_;
  std::vector<HWND> tabOrder_;
  HWND lastFocus_ = nullptr;

  // A modal showing: the windows it disabled, and whether it is over.
  struct ModalRun {
    bool over = false;
    bool destroyed = false;
  };
  std::shared_ptr<ModalRun> modal_;
  std::vector<HWND> disabled_;
};

}  // namespace toolkit::win32
