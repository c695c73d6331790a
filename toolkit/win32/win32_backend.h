// The toolkit on the plain Windows API.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "toolkit/backend.h"

namespace toolkit::win32 {

class Win32Backend final : public Backend {
 public:
  // Lays the forms out at `dpi` dots per inch; 0 takes the screen's.
  explicit Win32Backend(int dpi = 0);
  ~Win32Backend() override;
  Win32Backend(const Win32Backend&) = delete;
  Win32Backend& operator=(const Win32Backend&) = delete;

  std::unique_ptr<Window> MakeWindow(const FormDesign& design,
                                     std::function<void()> closeControl) override;
  MsgBoxResult MsgBox(std::string_view text, std::string_view title, MsgBoxStyle style,
                      const Window* owner) override;
  int Run() override;
  void Quit() override;

  // One message through the forms' keyboard handling (Tab, access keys) and on to its window:
  // what every message loop of the program, a modal form's included, does with each message.
  static void Dispatch(MSG& message);

  // Twips to pixels across and down, at the forms' resolution.
  int PixelsAcross(int twips) const { return MulDiv(twips, dpiX_, 1440); }
  int PixelsDown(int twips) const { return MulDiv(twips, dpiY_, 1440); }
  int DpiX() const { return dpiX_; }
  int DpiY() const { return dpiY_; }

  // One font per distinct font of the tables, and the dialog font for controls that name none.
  HFONT FontFor(const Font& font);
  HFONT DialogFont() const { return dialogFont_; }
  // One solid brush per colour.
  HBRUSH BrushFor(Color color);

 private:
  int dpiX_;
  int dpiY_;
  HFONT dialogFont_ = nullptr;
  std::map<std::tuple<std::string, double, bool, bool>, HFONT> fonts_;
  std::map<std::tuple<int, int, int>, HBRUSH> brushes_;
  bool running_ = false;
  bool comStarted_ = false;
};

}  // namespace toolkit::win32
