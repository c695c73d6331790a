// The image control: a small picture stretched pixel for pixel, that reports a click.
#include <oleacc.h>

#include "win32_accessible.h"
#include "win32_text.h"
#include "win32_window.h"

namespace toolkit::win32 {
namespace {

void PaintPicture(HDC dc, HWND window, const Control& control) {
  RECT area;
  GetClientRect(window, &area);
  // An image whose design has no picture keeps an empty pixel list and draws nothing.
  if (control.pixels.empty()) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = control.pictureWidth;
  info.bmiHeader.biHeight = -control.pictureHeight;  // top row first
  info.bmiHeader.biPlanes = 1;
  // At 32 bits a pixel, rows need no padding to a four-byte boundary, so the packed vector can be
  // handed over as it is: a row 3 pixels wide takes 12 bytes.
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  // No smoothing: the picture's pixels are stretched into crisp blocks.
  SetStretchBltMode(dc, COLORONCOLOR);
  StretchDIBits(dc, 0, 0, area.right, area.bottom, 0, 0, control.pictureWidth,
                control.pictureHeight, control.pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace

LRESULT CALLBACK Win32Window::PictureProcedure(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
  if (message == WM_NCCREATE)
    SetWindowLongPtrW(
        window, GWLP_USERDATA,
        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
  auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  // Build enters the control in byWindow_ only after MakeControl returns, so messages sent during
  // creation find none and get the default handling.
  Control* control = self ? self->ControlOf(window) : nullptr;
  if (!control) return DefWindowProcW(window, message, wParam, lParam);
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(window, &paint);
      PaintPicture(dc, window, *control);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_PRINTCLIENT:
      PaintPicture(reinterpret_cast<HDC>(wParam), window, *control);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the picture covers it all
    case WM_LBUTTONDOWN:
      if (!control->click) break;
      control->pressed = true;
      // With the capture, the button's release arrives here even when the mouse has left the
      // picture.
      SetCapture(window);
      return 0;
    case WM_LBUTTONUP: {
      if (!control->pressed) break;
      control->pressed = false;
      ReleaseCapture();
      RECT area;
      GetClientRect(window, &area);
      // Under capture the coordinates can be negative, hence the signed casts: 0xFFFB must read as
      // -5, not 65531, for the hit test to reject it.
      const POINT at{short(LOWORD(lParam)), short(HIWORD(lParam))};
      // The handler may unload the form, so neither self nor control may be used after this call.
      if (PtInRect(&area, at)) self->RunClick(*control);
      return 0;
    }
    // Losing the capture to another window cancels the press, so a later release does not click.
    // ReleaseCapture above also leads here, when pressed is already false.
    case WM_CAPTURECHANGED:
      control->pressed = false;
      return 0;
    case WM_GETOBJECT:
      // A zero result means the request was not answered here, and the default procedure takes it.
      if (const LRESULT object = AccessibleObject(window, wParam, lParam)) return object;
      break;
    case kAccessibleFacts: {
      // A picture that can be clicked is a button to a screen reader, pressed by its action.
      auto& facts = *reinterpret_cast<AccessibleFacts*>(wParam);
      facts.name = Wide(control->accessibleName);
      facts.role = control->click ? ROLE_SYSTEM_PUSHBUTTON : ROLE_SYSTEM_GRAPHIC;
      facts.pressable = bool(control->click);
      return TRUE;
    }
    case kAccessiblePress:
      // Without a click handler RunClick does nothing.
      self->RunClick(*control);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace toolkit::win32
