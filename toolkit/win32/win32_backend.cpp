#include "win32_backend.h"

#include <objbase.h>

#include <cmath>

#include "win32_text.h"
#include "win32_window.h"

namespace toolkit::win32 {
namespace {

int ScreenDpi(int index) {
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, index);
  ReleaseDC(nullptr, screen);
  return dpi;
}

}  // namespace

Win32Backend::Win32Backend(int dpi)
    : dpiX_(dpi > 0 ? dpi : ScreenDpi(LOGPIXELSX)), dpiY_(dpi > 0 ? dpi : ScreenDpi(LOGPIXELSY)) {
  // Screen readers reach the controls' accessible objects through COM.
  comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  Win32Window::RegisterClasses();
  // The dialog font is the system's message font, at the forms' resolution.
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
  LOGFONTW font = metrics.lfMessageFont;
  font.lfHeight = MulDiv(font.lfHeight, dpiY_, ScreenDpi(LOGPIXELSY));
  dialogFont_ = CreateFontIndirectW(&font);
}

Win32Backend::~Win32Backend() {
  for (const auto& [key, font] : fonts_) DeleteObject(font);
  for (const auto& [key, brush] : brushes_) DeleteObject(brush);
  DeleteObject(dialogFont_);
  if (comStarted_) CoUninitialize();
}

std::unique_ptr<Window> Win32Backend::MakeWindow(const FormDesign& design,
                                                 std::function<void()> closeControl) {
  return std::make_unique<Win32Window>(*this, design, std::move(closeControl));
}

HFONT Win32Backend::FontFor(const Font& font) {
  const auto key = std::make_tuple(std::string(font.family), font.points, font.bold, font.italic);
  if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  LOGFONTW description{};
  description.lfHeight = -MulDiv(int(std::lround(font.points * 100)), dpiY_, 7200);
  description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  description.lfItalic = font.italic ? TRUE : FALSE;
  description.lfCharSet = DEFAULT_CHARSET;
  description.lfOutPrecision = OUT_TT_PRECIS;
  description.lfQuality = DEFAULT_QUALITY;
  description.lfPitchAndFamily = DEFAULT_PITCH | FF_ROMAN;
  const std::wstring face = Wide(font.family).substr(0, LF_FACESIZE - 1);
  face.copy(description.lfFaceName, face.size());
  const HFONT made = CreateFontIndirectW(&description);
  fonts_.emplace(key, made);
  return made;
}

HBRUSH Win32Backend::BrushFor(Color color) {
  const auto key = std::make_tuple(int(color.red), int(color.green), int(color.blue));
  if (const auto found = brushes_.find(key); found != brushes_.end()) return found->second;
  const HBRUSH made = CreateSolidBrush(RGB(color.red, color.green, color.blue));
  brushes_.emplace(key, made);
  return made;
}

MsgBoxResult Win32Backend::MsgBox(std::string_view text, std::string_view title, MsgBoxStyle style,
                                  const Window* owner) {
  const UINT buttons =
      style == MsgBoxStyle::OkCancelInformation ? MB_OKCANCEL | MB_ICONINFORMATION : MB_OK;
  // Owned by the window that shows it, which no input can unload while it waits: when it is
  // answered, the system makes that window active again, and the window puts the focus back
  // where it was. The other windows are blocked by that window's own modal showing; a box of
  // no window blocks every window of the program.
  const auto* form = dynamic_cast<const Win32Window*>(owner);
  const HWND ownerWindow = form && IsWindowVisible(form->Handle()) ? form->Handle() : nullptr;
  const int answer = MessageBoxW(ownerWindow, Wide(text).c_str(), Wide(title).c_str(),
                                 buttons | (ownerWindow ? MB_APPLMODAL : MB_TASKMODAL));
  // A box with OK alone has one answer, however it is closed.
  if (style == MsgBoxStyle::OkOnly) return MsgBoxResult::Ok;
  return answer == IDOK ? MsgBoxResult::Ok : MsgBoxResult::Cancel;
}

void Win32Backend::Dispatch(MSG& message) {
  const HWND form = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  if (Win32Window* window = Win32Window::FromHandle(form)) {
    // The shared rule decides the keys first: the dialog manager would take a plain letter at a
    // button for its access key. It keeps the rest (the arrows, showing the access keys' marks).
    if (window->KeyMessage(message) || IsDialogMessageW(form, &message)) return;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

int Win32Backend::Run() {
  running_ = true;
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) Dispatch(message);
  running_ = false;
  return int(message.wParam);
}

void Win32Backend::Quit() {
  // A quit message with no loop to end would end the next modal loop at once.
  if (running_) PostQuitMessage(0);
}

}  // namespace toolkit::win32
