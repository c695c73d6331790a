#include "win32_driver.h"

#include <imm.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <utility>

#include "stall.h"
#include "toolkit/captions.h"
#include "toolkit/text_lines.h"
#include "toolkit/win32/win32_text.h"
#include "toolkit/win32/win32_window.h"

namespace driver {
namespace {

using toolkit::win32::Narrow;
using toolkit::win32::Wide;
using toolkit::win32::Win32Window;
using toolkit::win32::WindowText;

std::vector<HWND> ThreadWindows() {
  std::vector<HWND> windows;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM list) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

LONG_PTR Style(HWND window) {
  return GetWindowLongPtrW(window, GWL_STYLE);
}

bool IsStatic(HWND window) {
  return lstrcmpiW(ClassOf(window).c_str(), L"Static") == 0;
}
bool IsButton(HWND window) {
  return lstrcmpiW(ClassOf(window).c_str(), L"Button") == 0;
}
bool IsEdit(HWND window) {
  return lstrcmpiW(ClassOf(window).c_str(), L"Edit") == 0;
}

// Whether the control shows "&" as an access-key marker.
bool MarksAccessKeys(HWND window) {
  return IsButton(window) || (IsStatic(window) && !(Style(window) & SS_NOPREFIX));
}

// Handles every message waiting, as the program's loops do.
void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) continue;  // no loop of a test's own is to end
    toolkit::win32::Win32Backend::Dispatch(message);
  }
}

// A 32-bit drawing surface the size of a window, for reading back what it paints.
class Canvas {
 public:
  Canvas(int width, int height) {
    const HDC screen = GetDC(nullptr);
    dc_ = CreateCompatibleDC(screen);
    bitmap_ = CreateCompatibleBitmap(screen, std::max(width, 1), std::max(height, 1));
    ReleaseDC(nullptr, screen);
    old_ = SelectObject(dc_, bitmap_);
  }
  ~Canvas() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  HDC dc() const { return dc_; }
  toolkit::Color At(int x, int y) const {
    const COLORREF pixel = GetPixel(dc_, x, y);
    return {GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)};
  }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
};

// The windows shown: forms by name, message boxes by title.
std::vector<std::string> ShownWindows() {
  std::vector<std::string> windows;
  for (HWND window : ThreadWindows()) {
    if (!IsWindowVisible(window)) continue;
    const Win32Window* form = Win32Window::FromHandle(window);
    windows.push_back(form ? form->Name()
                      : ClassOf(window) == L"#32770"
                          ? "message box \"" + Narrow(WindowText(window)) + '"'
                          : Narrow(ClassOf(window)));
  }
  return windows;
}

HWND MessageBoxUp() {
  HWND box = nullptr;
  for (HWND window : ThreadWindows())
    if (ClassOf(window) == L"#32770" && IsWindowVisible(window)) box = window;
  return box;
}

// The one timer callback of a test at a time, with what it runs.
std::function<void()>* timerAction = nullptr;

void CALLBACK RunTimerAction(HWND, UINT, UINT_PTR, DWORD) {
  if (timerAction) (*timerAction)();
}

UnaskedWindowWatch unasked;

void CALLBACK WatchUnasked(HWND, UINT, UINT_PTR, DWORD) {
  // A modal window or message box disables the windows it blocks.
  const bool modalUp = MessageBoxUp() || std::ranges::any_of(ThreadWindows(), [](HWND window) {
                         return Win32Window::FromHandle(window) && IsWindowVisible(window) &&
                                !IsWindowEnabled(window);
                       });
  if (unasked.Overdue(modalUp)) GiveUp(kUnaskedWindow, ShownWindows());
}

}  // namespace

Win32Driver::Win32Driver(int dpi)
    : backend_(dpi), unaskedTick_(SetTimer(nullptr, 0, 100, &WatchUnasked)) {}

Win32Driver::~Win32Driver() {
  KillTimer(nullptr, unaskedTick_);
}

std::unique_ptr<Driver> MakeDriver() {
  // A test may lay the forms out at another resolution than the screen's.
  if (const char* dpi = std::getenv("WORDLOOMS_TEST_DPI"))
    return std::make_unique<Win32Driver>(std::atoi(dpi));
  return std::make_unique<Win32Driver>();
}

HWND Win32Driver::FormHandle(std::string_view form) {
  HWND hidden = nullptr;
  for (HWND window : ThreadWindows()) {
    const Win32Window* found = Win32Window::FromHandle(window);
    if (!found || found->Name() != form) continue;
    if (IsWindowVisible(window)) return window;
    hidden = window;
  }
  return hidden;
}

HWND Win32Driver::ControlHandle(std::string_view form, std::string_view control) {
  const Win32Window* window = Win32Window::FromHandle(FormHandle(form));
  return window ? window->ControlNamed(control) : nullptr;
}

bool Win32Driver::FormVisible(std::string_view form) {
  const HWND window = FormHandle(form);
  return window && IsWindowVisible(window);
}

std::vector<std::string> Win32Driver::VisibleForms() {
  std::vector<std::string> names;
  for (HWND window : ThreadWindows())
    if (IsWindowVisible(window)) {
      const Win32Window* form = Win32Window::FromHandle(window);
      names.push_back(form ? form->Name() : Narrow(ClassOf(window)));
    }
  return names;
}

std::string Win32Driver::FormCaption(std::string_view form) {
  return Narrow(WindowText(FormHandle(form)));
}

Size Win32Driver::ClientSize(std::string_view form) {
  RECT client;
  GetClientRect(FormHandle(form), &client);
  return {client.right, client.bottom};
}

Point Win32Driver::FormPosition(std::string_view form) {
  RECT outer;
  GetWindowRect(FormHandle(form), &outer);
  return {outer.left, outer.top};
}

void Win32Driver::MoveForm(std::string_view form, Point to) {
  SetWindowPos(FormHandle(form), nullptr, to.x, to.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool Win32Driver::IsModal(std::string_view form) {
  const HWND window = FormHandle(form);
  if (!window || !IsWindowVisible(window) || !IsWindowEnabled(window)) return false;
  return std::ranges::none_of(ThreadWindows(), [&](HWND other) {
    return other != window && Win32Window::FromHandle(other) && IsWindowEnabled(other);
  });
}

std::string Win32Driver::ShownText(std::string_view form, std::string_view control) {
  const HWND window = ControlHandle(form, control);
  const std::string text = Narrow(WindowText(window));
  return MarksAccessKeys(window) ? toolkit::ShownCaption(text) : text;
}

char Win32Driver::AccessKey(std::string_view form, std::string_view control) {
  const HWND window = ControlHandle(form, control);
  if (!MarksAccessKeys(window)) return 0;
  return toolkit::AccessKeyOf(Narrow(WindowText(window)));
}

bool Win32Driver::Visible(std::string_view form, std::string_view control) {
  return (Style(ControlHandle(form, control)) & WS_VISIBLE) != 0;
}

Rect Win32Driver::Geometry(std::string_view form, std::string_view control) {
  const HWND window = ControlHandle(form, control);
  RECT place;
  GetWindowRect(window, &place);
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
  return {place.left, place.top, place.right - place.left, place.bottom - place.top};
}

std::string Win32Driver::ContainerName(std::string_view form, std::string_view control) {
  const HWND parent = GetParent(ControlHandle(form, control));
  const Win32Window* window = Win32Window::FromHandle(FormHandle(form));
  return parent == window->Handle() ? window->Name() : window->NameOf(parent);
}

Border Win32Driver::BorderOf(std::string_view form, std::string_view control) {
  const HWND window = ControlHandle(form, control);
  const LONG_PTR edges =
      WS_EX_CLIENTEDGE | WS_EX_STATICEDGE | WS_EX_WINDOWEDGE | WS_EX_DLGMODALFRAME;
  const bool sunken = IsStatic(window) && (Style(window) & SS_SUNKEN);
  if ((GetWindowLongPtrW(window, GWL_EXSTYLE) & edges) || sunken || (Style(window) & WS_THICKFRAME))
    return Border::Other;
  return (Style(window) & WS_BORDER) ? Border::FlatLine : Border::None;
}

FontSeen Win32Driver::FontOf(std::string_view form, std::string_view control) {
  const auto font =
      reinterpret_cast<HFONT>(SendMessageW(ControlHandle(form, control), WM_GETFONT, 0, 0));
  LOGFONTW description{};
  GetObjectW(font, sizeof(description), &description);
  const double points = -double(description.lfHeight) * 72.0 / backend_.DpiY();
  return {Narrow(description.lfFaceName), points, description.lfWeight >= FW_BOLD,
          description.lfItalic != 0};
}

bool Win32Driver::UsesDialogFont(std::string_view form, std::string_view control) {
  return reinterpret_cast<HFONT>(SendMessageW(ControlHandle(form, control), WM_GETFONT, 0, 0)) ==
         backend_.DialogFont();
}

bool Win32Driver::Centred(std::string_view form, std::string_view control) {
  const HWND window = ControlHandle(form, control);
  if (IsStatic(window)) return (Style(window) & SS_TYPEMASK) == SS_CENTER;
  if (IsEdit(window)) return (Style(window) & ES_CENTER) != 0;
  return false;
}

std::optional<toolkit::Color> Win32Driver::Background(std::string_view form,
                                                      std::string_view control) {
  const HWND window = control.empty() ? FormHandle(form) : ControlHandle(form, control);
  RECT area;
  GetClientRect(window, &area);
  Canvas canvas(area.right, area.bottom);
  if (IsStatic(window)) {
    // What the label's panel or form tells it to paint with, as it would for a real paint.
    SetBkMode(canvas.dc(), OPAQUE);
    const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(window), WM_CTLCOLORSTATIC,
                                                             reinterpret_cast<WPARAM>(canvas.dc()),
                                                             reinterpret_cast<LPARAM>(window)));
    if (GetBkMode(canvas.dc()) == TRANSPARENT) return std::nullopt;
    FillRect(canvas.dc(), &area, brush);
    return canvas.At(0, 0);
  }
  if (IsButton(window)) {
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
    return canvas.At(3, 3);  // inside the edge, outside the caption
  }
  SendMessageW(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.dc()), 0);
  return canvas.At(area.right / 2, area.bottom / 2);
}

TextRoom Win32Driver::TextRoomOf(std::string_view form, std::string_view control) {
  // Measured as the control draws: a label in its client area, a button inside its edge.
  const HWND window = ControlHandle(form, control);
  RECT area;
  GetClientRect(window, &area);
  UINT format = DT_CALCRECT | DT_WORDBREAK;
  if (IsButton(window)) {
    InflateRect(&area, -toolkit::kButtonEdge, -toolkit::kButtonEdge);
  } else {
    const LONG_PTR type = Style(window) & SS_TYPEMASK;
    if (type == SS_LEFTNOWORDWRAP) format = DT_CALCRECT | DT_SINGLELINE;
    if (Style(window) & SS_NOPREFIX) format |= DT_NOPREFIX;
  }
  const std::wstring text = WindowText(window);
  const HDC dc = GetDC(window);
  const HGDIOBJ old =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
  RECT needed = area;
  DrawTextW(dc, text.c_str(), int(text.size()), &needed, format);
  int height = needed.bottom - needed.top;
  if (!IsButton(window)) {
    // Down to the lowest ink: the line's descent counts only as far as a letter reaches into it.
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    int inkBelow = 0;
    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    for (wchar_t character : text) {
      GLYPHMETRICS glyph{};
      if (GetGlyphOutlineW(dc, character, GGO_METRICS, &glyph, 0, nullptr, &identity) != GDI_ERROR)
        inkBelow = std::max(inkBelow, int(glyph.gmBlackBoxY) - int(glyph.gmptGlyphOrigin.y));
    }
    height += inkBelow - metrics.tmDescent;
  }
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return {{needed.right - needed.left, height}, {area.right - area.left, area.bottom - area.top}};
}

std::vector<std::string> Win32Driver::LinesOf(std::string_view form, std::string_view control) {
  // The lines as the control itself draws them, one text call for each, caught in a metafile.
  const HWND window = ControlHandle(form, control);
  const HDC screen = GetDC(window);
  const HDC recorder = CreateEnhMetaFileW(screen, nullptr, nullptr, nullptr);
  ReleaseDC(window, screen);
  SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(recorder), PRF_CLIENT);
  const HENHMETAFILE drawing = CloseEnhMetaFile(recorder);
  std::vector<std::string> lines;
  EnumEnhMetaFile(
      nullptr, drawing,
      [](HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM found) -> int {
        if (record->iType != EMR_EXTTEXTOUTW) return 1;
        const auto& output = reinterpret_cast<const EMREXTTEXTOUTW*>(record)->emrtext;
        const auto* characters = reinterpret_cast<const wchar_t*>(
            reinterpret_cast<const BYTE*>(record) + output.offString);
        std::wstring_view line(characters, output.nChars);
        // The blank at a break is written but shows nothing.
        while (!line.empty() && line.back() == L' ') line.remove_suffix(1);
        reinterpret_cast<std::vector<std::string>*>(found)->push_back(Narrow(line));
        return 1;
      },
      &lines, nullptr);
  DeleteEnhMetaFile(drawing);
  return lines;
}

bool Win32Driver::TakesFocus(std::string_view form, std::string_view control) {
  return (Style(ControlHandle(form, control)) & WS_TABSTOP) != 0;
}

bool Win32Driver::IsDefaultButton(std::string_view form, std::string_view control) {
  const HWND window = ControlHandle(form, control);
  return IsButton(window) && (Style(window) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

bool Win32Driver::DrawnOver(std::string_view form, std::string_view upper, std::string_view lower) {
  const HWND top = ControlHandle(form, upper);
  const HWND bottom = ControlHandle(form, lower);
  if (GetParent(top) != GetParent(bottom)) return false;
  for (HWND below = GetWindow(top, GW_HWNDNEXT); below; below = GetWindow(below, GW_HWNDNEXT))
    if (below == bottom) return true;
  return false;
}

int Win32Driver::TextBoxCount(std::string_view form) {
  int count = 0;
  EnumChildWindows(
      FormHandle(form),
      [](HWND child, LPARAM total) {
        if (IsEdit(child)) ++*reinterpret_cast<int*>(total);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  return count;
}

std::string Win32Driver::FocusedControl(std::string_view form) {
  const Win32Window* window = Win32Window::FromHandle(FormHandle(form));
  return window ? window->NameOf(GetFocus()) : std::string();
}

void Win32Driver::Click(std::string_view form, std::string_view control) {
  const HWND window = ControlHandle(form, control);
  RECT area;
  GetClientRect(window, &area);
  const LPARAM centre = MAKELPARAM(area.right / 2, area.bottom / 2);
  // The press may unload the form; the release then goes nowhere, as it would for a player.
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, centre);
  if (IsWindow(window)) SendMessageW(window, WM_LBUTTONUP, 0, centre);
  Pump();
}

void Win32Driver::ClickAsPlayer(std::string_view form, std::string_view control) {
  // The left button pressed and released at the control's centre on the screen, through the
  // system's input: whatever window is there takes it as the system decides, a disabled one
  // nothing.
  const HWND window = ControlHandle(form, control);
  RECT area;
  GetClientRect(window, &area);
  POINT centre{area.right / 2, area.bottom / 2};
  ClientToScreen(window, &centre);
  // Absolute positions run from 0 to 65535 across the screen.
  const LONG x = MulDiv(centre.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  const LONG y = MulDiv(centre.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  INPUT inputs[3] = {};
  const DWORD flags[3] = {MOUSEEVENTF_MOVE, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
  for (int i = 0; i < 3; ++i) {
    inputs[i].type = INPUT_MOUSE;
    inputs[i].mi.dx = x;
    inputs[i].mi.dy = y;
    inputs[i].mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | flags[i];
  }
  SendInput(3, inputs, sizeof(INPUT));
  Pump();
}

void Win32Driver::Type(std::string_view form, std::string_view box, std::string_view text) {
  // A character outside the basic plane comes as two messages, one for each UTF-16 unit.
  const HWND window = ControlHandle(form, box);
  for (const wchar_t unit : Wide(text)) PostMessageW(window, WM_CHAR, unit, 1);
  Pump();
}

void Win32Driver::Paste(std::string_view form, std::string_view box, std::string_view text) {
  const HWND window = ControlHandle(form, box);
  const std::wstring units = Wide(text);
  if (OpenClipboard(window)) {
    EmptyClipboard();
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (units.size() + 1) * sizeof(wchar_t));
    auto* copy = static_cast<wchar_t*>(GlobalLock(memory));
    std::copy(units.begin(), units.end(), copy);
    copy[units.size()] = 0;
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
  }
  // Ctrl+V, as the key press reaches the box once translated.
  PostMessageW(window, WM_CHAR, 0x16, 1);
  Pump();
}

void Win32Driver::PressKey(std::string_view form, std::string_view control, Key key) {
  const HWND target = control.empty() ? GetFocus() : ControlHandle(form, control);
  if (key == Key::CtrlBackspace) {
    // What the keyboard turns Ctrl+Backspace into.
    PostMessageW(target, WM_CHAR, 0x7F, 1);
    Pump();
    return;
  }
  const WPARAM keys[] = {VK_TAB, VK_BACK, VK_ESCAPE, VK_RETURN, VK_DELETE, 0, VK_SPACE};
  const WPARAM code = keys[int(key)];
  const LPARAM scan = LPARAM(MapVirtualKeyW(UINT(code), MAPVK_VK_TO_VSC)) << 16;
  PostMessageW(target, WM_KEYDOWN, code, scan | 1);
  PostMessageW(target, WM_KEYUP, code, scan | 1 | (LPARAM(3) << 30));
  Pump();
}

void Win32Driver::PressAccessKey(std::string_view form, char letter) {
  // Keys reach the focused control of the active window: a blocked form takes none.
  const HWND window = FormHandle(form);
  if (!window || !IsWindowEnabled(window) || !IsWindowVisible(window)) return;
  const HWND focus = GetFocus();
  const HWND target = focus && IsChild(window, focus) ? focus : window;
  const LPARAM altHeld = LPARAM(1) << 29;
  PostMessageW(target, WM_SYSCHAR, WPARAM(std::tolower(static_cast<unsigned char>(letter))),
               altHeld | 1);
  Pump();
}

void Win32Driver::SendKeystroke(std::string_view form, const Keystroke& stroke) {
  // The keyboard's messages as the system posts them to the focus; the program's own loop turns
  // them into characters, and the modifiers are read from the thread's keyboard state.
  const HWND window = FormHandle(form);
  const HWND focus = GetFocus();
  const HWND target = focus && IsChild(window, focus) ? focus : window;
  static constexpr WPARAM kKeys[] = {VK_TAB,    VK_BACK, VK_ESCAPE, VK_RETURN,
                                     VK_DELETE, VK_BACK, VK_SPACE};
  const WPARAM code = stroke.key ? kKeys[int(*stroke.key)] : WPARAM('A' + (stroke.letter - 'a'));
  BYTE held[256];
  GetKeyboardState(held);
  BYTE pressed[256];
  std::copy(std::begin(held), std::end(held), pressed);
  pressed[VK_MENU] = stroke.alt ? 0x80 : 0;
  pressed[VK_SHIFT] = stroke.shift ? 0x80 : 0;
  pressed[VK_CONTROL] = stroke.ctrl || stroke.key == Key::CtrlBackspace ? 0x80 : 0;
  SetKeyboardState(pressed);
  const LPARAM scan = LPARAM(MapVirtualKeyW(UINT(code), MAPVK_VK_TO_VSC)) << 16;
  const LPARAM context = stroke.alt ? LPARAM(1) << 29 : 0;  // Alt held
  const LPARAM wasDown = stroke.repeat ? LPARAM(1) << 30 : 0;
  PostMessageW(target, stroke.alt ? WM_SYSKEYDOWN : WM_KEYDOWN, code, scan | context | wasDown | 1);
  PostMessageW(target, stroke.alt ? WM_SYSKEYUP : WM_KEYUP, code,
               scan | context | (LPARAM(3) << 30) | 1);
  Pump();
  SetKeyboardState(held);
}

bool Win32Driver::CommitComposition(std::string_view form, std::string_view text) {
  // Through the system's input-method manager, as an input method composes and commits: the
  // system sends the focus WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION with the composition and
  // then with the result, and WM_IME_ENDCOMPOSITION; the result's WM_IME_CHARs come as the
  // window hands the result on. Under Wine its built-in input method answers all of it.
  const HWND window = FormHandle(form);
  const HWND focus = GetFocus();
  const HWND target = focus && IsChild(window, focus) ? focus : window;
  std::wstring units = Wide(text);
  const HIMC context = ImmGetContext(target);
  const bool composed =
      context && ImmSetCompositionStringW(context, SCS_SETSTR, units.data(),
                                          DWORD(units.size() * sizeof(wchar_t)), nullptr, 0);
  Pump();
  const bool committed = composed && ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
  if (context) ImmReleaseContext(target, context);
  Pump();
  if (!committed) ADD_FAILURE() << "the input-method manager took no composition of " << text;
  return true;
}

void Win32Driver::Focus(std::string_view form, std::string_view control) {
  SetFocus(ControlHandle(form, control));
  Pump();
}

void Win32Driver::SelectAll(std::string_view form, std::string_view box) {
  SendMessageW(ControlHandle(form, box), EM_SETSEL, 0, -1);
}

void Win32Driver::Select(std::string_view form, std::string_view box, int start, int end) {
  SendMessageW(ControlHandle(form, box), EM_SETSEL, WPARAM(start), LPARAM(end));
}

void Win32Driver::Activate(std::string_view form, std::string_view control) {
  // A button's default action is its click; the picture, which has none of its own, is pressed
  // and released. Both reach the control whether or not its window takes input.
  const HWND target = ControlHandle(form, control);
  if (IsButton(target)) {
    SendMessageW(target, BM_CLICK, 0, 0);
  } else {
    SendMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
    SendMessageW(target, WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
  }
  Pump();
}

void Win32Driver::SetBoxText(std::string_view form, std::string_view box, std::string_view text) {
  SetWindowTextW(ControlHandle(form, box), Wide(text).c_str());
  Pump();
}

void Win32Driver::Close(std::string_view form) {
  SendMessageW(FormHandle(form), WM_SYSCOMMAND, SC_CLOSE, 0);
  Pump();
}

std::vector<std::string> Win32Driver::WindowsUp() {
  return ShownWindows();
}

bool Win32Driver::WaitUntil(const std::function<bool()>& condition) {
  const auto since = std::chrono::steady_clock::now();
  while (!condition()) {
    if (PatienceOver(since)) return false;
    Pump();
    Sleep(5);
  }
  return true;
}

void Win32Driver::Pause(int milliseconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < end) {
    Pump();
    Sleep(5);
  }
}

void Win32Driver::Settle() {
  Pump();
}

SeenMessageBox Win32Driver::AnswerMessageBox(const std::function<void()>& open, Answer answer,
                                             const std::function<void()>& whileUp) {
  const AwaitingWindow awaiting;
  SeenMessageBox seen;
  UINT_PTR timer = 0;
  HWND answered = nullptr;
  auto since = std::chrono::steady_clock::now();
  std::function<void()> poll = [&] {
    // Still inside `open` once the answer was given: a box up now is the answered one, which did
    // not take its answer, or one that nothing will answer.
    if (answered) {
      const HWND box = MessageBoxUp();
      if (!box) {
        since = std::chrono::steady_clock::now();  // the handler goes on after its box
        return;
      }
      if (!PatienceOver(since)) return;
      KillTimer(nullptr, timer);
      const std::string title = '"' + Narrow(WindowText(box)) + '"';
      ReportStall(box == answered ? "the message box " + title + " to close after its answer " +
                                        std::to_string(int(answer))
                                  : "the message box " + title + ", which nothing answers, to go",
                  ShownWindows());
      EndDialog(box, IDCANCEL);
      return;
    }
    const HWND box = MessageBoxUp();
    if (!box) {
      if (!PatienceOver(since)) return;
      KillTimer(nullptr, timer);
      ReportStall("a message box to come up", ShownWindows());
      return;
    }
    KillTimer(nullptr, timer);  // whileUp may handle messages: this must not run again meanwhile
    seen.shown = true;
    seen.title = Narrow(WindowText(box));
    seen.text = Narrow(WindowText(GetDlgItem(box, 0xFFFF)));
    // The box's icon is a static control showing one of the system's shared icons.
    HICON icon = nullptr;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      if (IsStatic(child) && (Style(child) & SS_TYPEMASK) == SS_ICON && IsWindowVisible(child))
        icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
    seen.icon = !icon                                         ? BoxIcon::None
                : icon == LoadIconW(nullptr, IDI_INFORMATION) ? BoxIcon::Information
                                                              : BoxIcon::Other;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      if (!IsButton(child) || !IsWindowVisible(child)) continue;
      const int id = GetDlgCtrlID(child);
      const BoxButton button = id == IDOK       ? BoxButton::Ok
                               : id == IDCANCEL ? BoxButton::Cancel
                                                : BoxButton::Other;
      seen.buttons.push_back(button);
      if ((Style(child) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) seen.defaultButton = button;
    }
    std::ranges::sort(seen.buttons);
    whileUp();
    const HWND focus = GetFocus();
    const HWND keys = focus && IsChild(box, focus) ? focus : box;
    switch (answer) {
      case Answer::Ok:
        PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
        break;
      case Answer::Cancel:
        PostMessageW(GetDlgItem(box, IDCANCEL), BM_CLICK, 0, 0);
        break;
      case Answer::CloseControl:
        PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
      case Answer::Escape:
        PostMessageW(keys, WM_KEYDOWN, VK_ESCAPE, 1);
        break;
      case Answer::Enter:
        PostMessageW(keys, WM_KEYDOWN, VK_RETURN, 1);
        break;
    }
    answered = box;
    since = std::chrono::steady_clock::now();
    timer = SetTimer(nullptr, 0, 10, &RunTimerAction);
  };
  std::function<void()>* outer = std::exchange(timerAction, &poll);
  timer = SetTimer(nullptr, 0, 10, &RunTimerAction);
  open();
  KillTimer(nullptr, timer);
  timerAction = outer;
  return seen;
}

void Win32Driver::WhileModal(const std::function<void()>& open,
                             const std::function<void()>& inside) {
  const AwaitingWindow awaiting;
  UINT_PTR timer = 0;
  bool ran = false;
  std::string closing;
  HWND closingHandle = nullptr;
  auto since = std::chrono::steady_clock::now();
  std::function<void()> once = [&] {
    if (ran) {
      // Still inside `open`: nothing else can end the loop of a form that will not go. Once it
      // has gone, the handler that showed it goes on for as long as it takes.
      if (!IsWindow(closingHandle) || !IsWindowVisible(closingHandle))
        since = std::chrono::steady_clock::now();
      else if (PatienceOver(since))
        GiveUp("the modal window " + closing + " to go after it was closed", ShownWindows());
      return;
    }
    KillTimer(nullptr, timer);  // `inside` handles messages: this must not run again meanwhile
    ran = true;
    HWND modal = nullptr;
    for (HWND window : ThreadWindows())
      if (Win32Window::FromHandle(window) && IsWindowVisible(window) && IsWindowEnabled(window))
        modal = window;
    inside();
    // Close whatever modal window is still up, so that `open` can return.
    if (modal && IsWindow(modal) && IsWindowVisible(modal) && IsWindowEnabled(modal)) {
      closing = Win32Window::FromHandle(modal)->Name();
      closingHandle = modal;
      SendMessageW(modal, WM_SYSCOMMAND, SC_CLOSE, 0);
      since = std::chrono::steady_clock::now();
      timer = SetTimer(nullptr, 0, 10, &RunTimerAction);
    }
  };
  std::function<void()>* outer = std::exchange(timerAction, &once);
  timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &RunTimerAction);
  open();
  KillTimer(nullptr, timer);
  timerAction = outer;
  if (!ran)
    ReportStall("a modal window to come up (the call that was to show it returned)",
                ShownWindows());
}

}  // namespace driver
