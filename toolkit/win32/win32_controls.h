// Labels and one-character boxes on standard STATIC and EDIT controls.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/controls.h"
#include "toolkit/form_design.h"
#include "toolkit/one_character_box.h"

namespace toolkit::win32 {

// A STATIC control: "&" marks its access key natively, or it shows its caption literally.
class Win32Label final : public toolkit::Label {
 public:
  Win32Label(HWND window, const ControlDesign& design);

  void SetCaption(std::string_view caption) override;
  std::string Caption() const override { return caption_; }
  void SetVisible(bool visible) override;
  bool Visible() const override;
  void SetBorderStyle(toolkit::BorderStyle style) override;
  toolkit::BorderStyle BorderStyle() const override;
  void SetAccessibleDescription(std::string_view description) override;
  const std::string& AccessibleDescription() const { return description_; }
  // The controls standing below this label that its rectangle overlaps, found when first asked
  // for once the form is on the screen: controls never move, and their stacking is settled when
  // the form is built.
  const std::vector<HWND>& OverlappedBelow();

 private:
  HWND window_;
  std::string caption_;
  std::string description_;
  std::optional<std::vector<HWND>> overlappedBelow_;
};

// An EDIT control that holds at most one character as the player sees it, however text arrives:
// typed (an emoji comes as two UTF-16 units, one message each), pasted, or set.
class Win32TextBox final : public toolkit::TextBox {
 public:
  Win32TextBox(HWND window, const ControlDesign& design);
  ~Win32TextBox();
  Win32TextBox(const Win32TextBox&) = delete;
  Win32TextBox& operator=(const Win32TextBox&) = delete;

  void SetText(std::string_view text) override;
  std::string Text() const override;
  void SetVisible(bool visible) override;
  bool Visible() const override;
  void SetAccessibleName(std::string_view name) override;
  void OnChange(std::function<void()> handler) override { changed_ = std::move(handler); }
  const std::string& AccessibleName() const { return accessibleName_; }

  // After any change the control reports: text that came some other way is cut to one character,
  // then the change is passed on.
  void Changed();

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  // Whether a typed UTF-16 unit goes on to the control; surrogates are joined here first.
  bool Typed(wchar_t unit);
  BoxState State() const;
  void Apply(const BoxState& state);
  void Paste();

  HWND window_;
  WNDPROC original_;
  wchar_t pendingHighSurrogate_ = 0;
  std::string accessibleName_;
  std::function<void()> changed_;
};

}  // namespace toolkit::win32
