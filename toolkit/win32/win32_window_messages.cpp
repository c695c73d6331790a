// What forms and panels do with the messages of the controls they hold: clicks and changes
// passed to the handlers, colours, and the coloured buttons' drawing.
#include "toolkit/text_lines.h"
#include "win32_backend.h"
#include "win32_classes.h"
#include "win32_controls.h"
#include "win32_text.h"
#include "win32_window.h"

namespace toolkit::win32 {

void Win32Window::RunClick(Control& control) {
  // The handler may unload the form, and this window and control with it: run a copy, and touch
  // nothing afterwards.
  if (const auto handler = control.click) handler();
}

bool Win32Window::ContainerMessage(HWND container, UINT message, WPARAM wParam, LPARAM lParam,
                                   LRESULT& result) {
  result = 0;
  switch (message) {
    case WM_COMMAND: {
      // The dialog keys' commands of no control (Enter and Escape) press nothing: the key rule
      // has decided those keys already (Win32Window::KeyMessage).
      Control* control = lParam ? ControlOf(reinterpret_cast<HWND>(lParam)) : nullptr;
      if (!control) return true;
      const WORD code = HIWORD(wParam);
      switch (control->kind) {
        case Kind::Button:
          // An owner-drawn button reports a quick second click as a double click.
          if (code == BN_CLICKED || (code == BN_DOUBLECLICKED && control->back)) RunClick(*control);
          break;
        case Kind::Label:
          if (code == STN_CLICKED || code == STN_DBLCLK) RunClick(*control);
          break;
        case Kind::TextBox:
          if (const auto box = textBoxes_.find(control->name);
              code == EN_CHANGE && box != textBoxes_.end())
            box->second->Changed();
          break;
        default:
          break;
      }
      return true;
    }
    case WM_CTLCOLORSTATIC: {
      const auto dc = reinterpret_cast<HDC>(wParam);
      const Control* control = ControlOf(reinterpret_cast<HWND>(lParam));
      SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
      if (control && control->kind == Kind::Label && control->back) {
        SetBkColor(dc, ToColorRef(*control->back));
        result = reinterpret_cast<LRESULT>(backend_.BrushFor(*control->back));
      } else {
        // Transparent: the panel's colour shows around the text.
        SetBkMode(dc, TRANSPARENT);
        result = reinterpret_cast<LRESULT>(backend_.BrushFor(ContainerColor(container)));
      }
      return true;
    }
    case WM_CTLCOLORBTN:
      result = reinterpret_cast<LRESULT>(backend_.BrushFor(ContainerColor(container)));
      return true;
    case WM_ERASEBKGND: {
      RECT area;
      GetClientRect(container, &area);
      FillRect(reinterpret_cast<HDC>(wParam), &area, backend_.BrushFor(ContainerColor(container)));
      result = 1;
      return true;
    }
    case WM_PRINTCLIENT:
      // Painted by WM_ERASEBKGND alone.
      return true;
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      const Control* control = ControlOf(item.hwndItem);
      if (!control || !control->back) return false;
      DrawColouredButton(item, *control->back);
      result = TRUE;
      return true;
    }
    default:
      return false;
  }
}

// A coloured face filled flat in its own colour, with a plain raised edge, the caption centred.
void Win32Window::DrawColouredButton(const DRAWITEMSTRUCT& item, Color face) {
  const HDC dc = item.hDC;
  RECT area = item.rcItem;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  FillRect(dc, &area, backend_.BrushFor(face));
  DrawEdge(dc, &area, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);

  const std::wstring caption = WindowText(item.hwndItem);
  const auto font = reinterpret_cast<HFONT>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0));
  const HGDIOBJ oldFont = SelectObject(dc, font ? font : backend_.DialogFont());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  UINT format = DT_CENTER | DT_WORDBREAK;
  if (item.itemState & ODS_NOACCEL) format |= DT_HIDEPREFIX;
  RECT text = area;
  InflateRect(&text, -kButtonEdge, -kButtonEdge);
  RECT measured = text;
  DrawTextW(dc, caption.c_str(), int(caption.size()), &measured, format | DT_CALCRECT);
  const int spare = (text.bottom - text.top) - (measured.bottom - measured.top);
  if (spare > 0) text.top += spare / 2;
  if (pressed) OffsetRect(&text, 1, 1);
  DrawTextW(dc, caption.c_str(), int(caption.size()), &text, format);
  SelectObject(dc, oldFont);

  if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
    RECT focus = area;
    InflateRect(&focus, -4, -4);
    DrawFocusRect(dc, &focus);
  }
}

LRESULT Win32Window::FormMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (ContainerMessage(window_, message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_CLOSE:
      // Reported, not obeyed: the form decides. The handler may unload it; run a copy.
      if (const auto handler = closeControl_) handler();
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus && IsChild(window_, focus)) lastFocus_ = focus;
      } else if (!IsIconic(window_) && !IsChild(window_, GetFocus())) {
        // Activation may come late (from the window system): a focus already inside stays.
        if (lastFocus_ && IsWindow(lastFocus_) && IsWindowVisible(lastFocus_))
          SetFocus(lastFocus_);
        else
          FocusFirstControl();
      }
      return 0;
    default:
      return DefWindowProcW(window_, message, wParam, lParam);
  }
}

LRESULT CALLBACK Win32Window::FormProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<Win32Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  if (!self || self->window_ != window) return DefWindowProcW(window, message, wParam, lParam);
  return self->FormMessage(message, wParam, lParam);
}

LRESULT CALLBACK Win32Window::PanelProcedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
  if (message == WM_NCCREATE)
    SetWindowLongPtrW(
        window, GWLP_USERDATA,
        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
  auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  LRESULT result = 0;
  if (self && self->ContainerMessage(window, message, wParam, lParam, result)) return result;
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace toolkit::win32
