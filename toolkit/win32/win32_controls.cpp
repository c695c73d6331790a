#include "win32_controls.h"

#include "toolkit/graphemes.h"
#include "win32_accessible.h"
#include "win32_text.h"

namespace toolkit::win32 {
namespace {

bool IsHighSurrogate(wchar_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(wchar_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

void Show(HWND window, bool visible) {
  ShowWindow(window, visible ? SW_SHOWNA : SW_HIDE);
}

bool Shown(HWND window) {
  return (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) != 0;
}

// A single-line frame in the window-text colour around the window's outer edge, as the design's
// flat frames are drawn; the system would draw it in the window-frame colour.
void PaintFrame(HWND window) {
  const HDC dc = GetWindowDC(window);
  RECT outer;
  GetWindowRect(window, &outer);
  OffsetRect(&outer, -outer.left, -outer.top);
  FrameRect(dc, &outer, GetSysColorBrush(COLOR_WINDOWTEXT));
  ReleaseDC(window, dc);
}

bool PaintBorder(HWND window) {
  if (!(GetWindowLongPtrW(window, GWL_STYLE) & WS_BORDER)) return false;
  PaintFrame(window);
  return true;
}

// Neighbouring framed labels overlap by one line, and the one standing higher paints its whole
// rectangle over the other's edge: it draws that edge again, so that the two share one line.
void RedrawFramesBelow(HWND window, const std::vector<HWND>& below) {
  const HDC dc = GetDC(window);
  for (HWND neighbour : below) {
    if (!(GetWindowLongPtrW(neighbour, GWL_STYLE) & WS_BORDER) || !IsWindowVisible(neighbour))
      continue;
    RECT theirs;
    GetWindowRect(neighbour, &theirs);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&theirs), 2);
    FrameRect(dc, &theirs, GetSysColorBrush(COLOR_WINDOWTEXT));
  }
  ReleaseDC(window, dc);
}

// Paints the label's rectangle again, together with the neighbours overlapping it: one standing
// higher drew the label's edge as its own (above), and draws it again as it now is, or not at all.
void RepaintWithNeighbours(HWND window) {
  RECT rectangle;
  GetWindowRect(window, &rectangle);
  const HWND parent = GetParent(window);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rectangle), 2);
  RedrawWindow(parent, &rectangle, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

WNDPROC staticProcedure = nullptr;

LRESULT CALLBACK LabelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCPAINT && PaintBorder(window)) return 0;
  if (message == WM_GETOBJECT)
    if (const LRESULT object = AccessibleObject(window, wParam, lParam)) return object;
  if (message == kAccessibleFacts) {
    const auto* label =
        reinterpret_cast<const Win32Label*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!label) return FALSE;
    reinterpret_cast<AccessibleFacts*>(wParam)->description = Wide(label->AccessibleDescription());
    return TRUE;
  }
  const LRESULT result = CallWindowProcW(staticProcedure, window, message, wParam, lParam);
  // The control paints its whole rectangle on WM_PAINT, and also at once, not through WM_PAINT,
  // when its text changes (a mark giving way to a blank square on Next): each time over the edge
  // of a framed neighbour below.
  if ((message == WM_PAINT || message == WM_SETTEXT) && IsWindowVisible(window))
    if (auto* label = reinterpret_cast<Win32Label*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
      RedrawFramesBelow(window, label->OverlappedBelow());
  return result;
}

}  // namespace

Win32Label::Win32Label(HWND window, const ControlDesign& design) : window_(window) {
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  const auto original = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&LabelProcedure)));
  if (original != &LabelProcedure) staticProcedure = original;  // the STATIC class's, shared
  SetCaption(design.caption);
}

const std::vector<HWND>& Win32Label::OverlappedBelow() {
  if (overlappedBelow_) return *overlappedBelow_;
  overlappedBelow_.emplace();
  RECT mine;
  GetWindowRect(window_, &mine);
  for (HWND below = GetWindow(window_, GW_HWNDNEXT); below; below = GetWindow(below, GW_HWNDNEXT)) {
    RECT theirs;
    RECT overlap;
    GetWindowRect(below, &theirs);
    if (IntersectRect(&overlap, &mine, &theirs)) overlappedBelow_->push_back(below);
  }
  return *overlappedBelow_;
}

void Win32Label::SetCaption(std::string_view caption) {
  if (caption == caption_ && !caption_.empty()) return;
  caption_ = caption;
  SetWindowTextW(window_, Wide(caption).c_str());
}

void Win32Label::SetVisible(bool visible) {
  if (visible == Shown(window_)) return;
  Show(window_, visible);
  if (GetWindowLongPtrW(window_, GWL_STYLE) & WS_BORDER) RepaintWithNeighbours(window_);
}

bool Win32Label::Visible() const {
  return Shown(window_);
}

void Win32Label::SetBorderStyle(toolkit::BorderStyle style) {
  // A single flat line inside the label's rectangle, so that neighbours overlapping by one pixel
  // share it.
  const LONG_PTR old = GetWindowLongPtrW(window_, GWL_STYLE);
  const LONG_PTR wanted =
      style == toolkit::BorderStyle::None ? old & ~LONG_PTR(WS_BORDER) : old | WS_BORDER;
  if (wanted == old) return;
  SetWindowLongPtrW(window_, GWL_STYLE, wanted);
  SetWindowPos(window_, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  RepaintWithNeighbours(window_);
}

toolkit::BorderStyle Win32Label::BorderStyle() const {
  return (GetWindowLongPtrW(window_, GWL_STYLE) & WS_BORDER) != 0
             ? toolkit::BorderStyle::FixedSingle
             : toolkit::BorderStyle::None;
}

void Win32Label::SetAccessibleDescription(std::string_view description) {
  description_ = description;
}

Win32TextBox::Win32TextBox(HWND window, const ControlDesign& design)
    : window_(window), accessibleName_(design.accessibleName) {
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  original_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
  // The frame takes its place outside the client area (WM_NCCALCSIZE below).
  SetWindowPos(window_, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  SetText(design.caption);
}

Win32TextBox::~Win32TextBox() {
  if (!IsWindow(window_)) return;
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
}

void Win32TextBox::SetText(std::string_view text) {
  // Set directly, text bypasses the typing rules: hold it to the same one character here.
  const std::wstring wanted = FromUnits(BoxTextFrom(Units(Wide(text))));
  if (WindowText(window_) != wanted) SetWindowTextW(window_, wanted.c_str());
}

std::string Win32TextBox::Text() const {
  return Narrow(WindowText(window_));
}

void Win32TextBox::SetVisible(bool visible) {
  Show(window_, visible);
}

bool Win32TextBox::Visible() const {
  return Shown(window_);
}

void Win32TextBox::SetAccessibleName(std::string_view name) {
  accessibleName_ = name;
}

void Win32TextBox::Changed() {
  const std::wstring text = WindowText(window_);
  if (GraphemeCount(Units(text)) > 1) {
    SetWindowTextW(window_, FromUnits(BoxTextFrom(Units(text))).c_str());  // reports its own change
    return;
  }
  if (const auto handler = changed_) handler();
}

LRESULT CALLBACK Win32TextBox::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* box = reinterpret_cast<Win32TextBox*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return box->Handle(message, wParam, lParam);
}

LRESULT Win32TextBox::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CHAR:
    case WM_IME_CHAR:
      if (!Typed(wchar_t(wParam))) return 0;
      break;
    // An input method's composition is left to the system's own composition window: the edit
    // control would write it into the box's text, where the one-character rule cuts it short, and
    // insert the commit itself, past the rule. The system turns the commit into WM_IME_CHARs.
    case WM_IME_STARTCOMPOSITION:
    case WM_IME_COMPOSITION:
    case WM_IME_ENDCOMPOSITION:
      return DefWindowProcW(window_, message, wParam, lParam);
    case WM_KEYDOWN:
      if (wParam == VK_DELETE) {
        const bool word = GetKeyState(VK_CONTROL) < 0;
        Apply(PressInBox(State(), word ? EditKey::WordDelete : EditKey::Delete));
        return 0;
      }
      break;
    case WM_PASTE:
      Paste();
      return 0;
    // The context menu's Undo: refused as Ctrl+Z is, since a box holds one character; greyed too.
    case WM_UNDO:
    case EM_UNDO:
    case EM_CANUNDO:
      return FALSE;
    case WM_GETOBJECT:
      if (const LRESULT object = AccessibleObject(window_, wParam, lParam)) return object;
      break;
    case kAccessibleFacts:
      // The box's own name: the system would take the number label beside it for one.
      reinterpret_cast<AccessibleFacts*>(wParam)->name = Wide(accessibleName_);
      return TRUE;
    case WM_NCCALCSIZE: {
      // The box's frame, a single line in the window-text colour (left to itself, the control
      // frames itself in its own grey), is its own non-client edge, one pixel wide. Inside the
      // client area the control's own drawing would cover it: it paints itself at once, not
      // through WM_PAINT, on taking the focus, and its caret inverts the pixels it crosses.
      RECT& client = wParam ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                            : *reinterpret_cast<RECT*>(lParam);
      InflateRect(&client, -1, -1);
      return 0;
    }
    case WM_NCPAINT:
      PaintFrame(window_);
      return 0;
    case WM_NCHITTEST:
      return HTCLIENT;  // a click on the frame is a click in the box
    default:
      break;
  }
  return CallWindowProcW(original_, window_, message, wParam, lParam);
}

bool Win32TextBox::Typed(wchar_t unit) {
  // Backspace comes as its control character, Ctrl+Backspace as DEL: both delete.
  if (unit == L'\b' || unit == 0x7F) {
    Apply(PressInBox(State(), unit == 0x7F ? EditKey::WordBackspace : EditKey::Backspace));
    return false;
  }
  if (unit < 0x20) return true;  // Ctrl+V and the like: the control's own commands
  if (IsHighSurrogate(unit)) {
    pendingHighSurrogate_ = unit;  // half a character: wait for the other half
    return false;
  }
  std::u16string typed;
  if (IsLowSurrogate(unit)) {
    if (pendingHighSurrogate_ == 0) return false;  // a lone low half is never shown
    typed = {char16_t(pendingHighSurrogate_), char16_t(unit)};
  } else {
    typed = {char16_t(unit)};
  }
  pendingHighSurrogate_ = 0;
  Apply(InsertIntoBox(State(), typed));
  return false;
}

BoxState Win32TextBox::State() const {
  const std::wstring text = WindowText(window_);
  DWORD start = 0;
  DWORD end = 0;
  CallWindowProcW(original_, window_, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                  reinterpret_cast<LPARAM>(&end));
  return {std::u16string(Units(text)), start, end};
}

void Win32TextBox::Apply(const BoxState& state) {
  const std::wstring text = FromUnits(state.text);
  if (WindowText(window_) != text) SetWindowTextW(window_, text.c_str());
  CallWindowProcW(original_, window_, EM_SETSEL, WPARAM(state.selectionStart),
                  LPARAM(state.selectionEnd));
}

void Win32TextBox::Paste() {
  if (!OpenClipboard(window_)) return;
  std::wstring text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* units = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = units;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  Apply(InsertIntoBox(State(), Units(text)));
}

}  // namespace toolkit::win32
