// Labels and one-character boxes on standard STATIC and EDIT controls.
#pragma once

#include <windows.h>

#include <string>

#include "toolkit/controls.h"
#include "toolkit/form_spec.h"

namespace toolkit::win32 {

// A STATIC control: "&" marks its access key natively, or it shows its caption literally.
class Win32Label final : public toolkit::Label {
 public:
  Win32Label(HWND window, const ControlSpec& spec);

  void SetCaption(std::string_view caption) override;
  std::string Caption() const override { return caption_; }
  void SetVisible(bool visible) override;
  bool Visible() const override;
  void SetBorderStyle(int style) override;
  int BorderStyle() const override;
  void SetAccessibleDescription(std::string_view description) override;
  const std::string& AccessibleDescription() const { return description_; }

 private:
  HWND window_;
  std::string caption_;
  std::string description_;
};

// An EDIT control that holds at most one character as the player sees it, however text arrives:
// typed (an emoji comes as two UTF-16 units, one message each), pasted, or set.
class Win32TextBox final : public toolkit::TextBox {
 public:
  Win32TextBox(HWND window, const ControlSpec& spec);
  ~Win32TextBox();
  Win32TextBox(const Win32TextBox&) = delete;
  Win32TextBox& operator=(const Win32TextBox&) = delete;

  void SetText(std::string_view text) override;
  std::string Text() const override;
  void SetVisible(bool visible) override;
  bool Visible() const override;
  void SetAccessibleName(std::string_view name) override;
  const std::string& AccessibleName() const { return accessibleName_; }

  // After any change the control reports: text that came some other way is cut to one character.
  void KeepOneCharacter();

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  // Whether a typed UTF-16 unit goes on to the control; surrogates are joined here first.
  bool Typed(wchar_t unit);
  void Insert(std::wstring_view text);
  void Paste();

  HWND window_;
  WNDPROC original_;
  wchar_t pendingHighSurrogate_ = 0;
  std::string accessibleName_;
};

}  // namespace toolkit::win32
