#include "win32_window.h"

#include <algorithm>
#include <utility>

#include "win32_backend.h"
#include "win32_controls.h"
#include "win32_text.h"

namespace toolkit::win32 {
namespace {

constexpr wchar_t kFormClass[] = L"WordloomsForm";
constexpr wchar_t kPanelClass[] = L"WordloomsPanel";
constexpr wchar_t kPictureClass[] = L"WordloomsPicture";
constexpr int kFirstControlId = 1000;
constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_CONTROLPARENT;

COLORREF ToColorRef(Color color) {
  return RGB(color.red, color.green, color.blue);
}

bool TakesFocus(const ControlSpec& spec) {
  return spec.tabIndex >= 0 && (spec.kind == Kind::TextBox || spec.kind == Kind::Button);
}

std::vector<std::uint32_t> PixelsOf(const Picture& picture, int& width, int& height) {
  height = int(picture.rows.size());
  width = height == 0 ? 0 : int(picture.rows.front().size());
  std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height), 0x00FFFFFF);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width && x < int(picture.rows[y].size()); ++x)
      for (const Picture::Ink& ink : picture.palette)
        if (ink.key == picture.rows[y][x])
          pixels[std::size_t(y * width + x)] = (std::uint32_t(ink.color.red) << 16) |
                                               (std::uint32_t(ink.color.green) << 8) |
                                               ink.color.blue;
  return pixels;
}

void PaintPicture(HDC dc, HWND window, const Control& control) {
  RECT area;
  GetClientRect(window, &area);
  if (control.pixels.empty()) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = control.pictureWidth;
  info.bmiHeader.biHeight = -control.pictureHeight;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  // No smoothing: the picture's pixels are stretched into crisp blocks.
  SetStretchBltMode(dc, COLORONCOLOR);
  StretchDIBits(dc, 0, 0, area.right, area.bottom, 0, 0, control.pictureWidth,
                control.pictureHeight, control.pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace

void Win32Window::RegisterClasses() {
  static const bool registered = [] {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const auto classOf = [instance](const wchar_t* name, WNDPROC procedure) {
      WNDCLASSEXW windowClass{};
      windowClass.cbSize = sizeof(windowClass);
      windowClass.lpfnWndProc = procedure;
      windowClass.hInstance = instance;
      windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
      windowClass.lpszClassName = name;
      return windowClass;
    };
    WNDCLASSEXW form = classOf(kFormClass, &FormProcedure);
    // The program's icon when it links one in as resource 1, the system's otherwise.
    form.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    if (!form.hIcon) form.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    form.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                 GetSystemMetrics(SM_CXSMICON),
                                                 GetSystemMetrics(SM_CYSMICON), 0));
    RegisterClassExW(&form);
    const WNDCLASSEXW panel = classOf(kPanelClass, &PanelProcedure);
    RegisterClassExW(&panel);
    const WNDCLASSEXW picture = classOf(kPictureClass, &PictureProcedure);
    RegisterClassExW(&picture);
    return true;
  }();
  (void)registered;
}

Win32Window* Win32Window::FromHandle(HWND window) {
  wchar_t className[32] = {};
  if (!window || !GetClassNameW(window, className, 32) || lstrcmpW(className, kFormClass) != 0)
    return nullptr;
  if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) return nullptr;
  return reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

Win32Window::Win32Window(Win32Backend& backend, const FormSpec& spec,
                         std::function<void()> closeControl)
    : backend_(backend),
      name_(spec.name),
      back_(spec.back),
      closeControl_(std::move(closeControl)) {
  RegisterClasses();
  // The client area is exactly the form's size; the frame comes around it.
  RECT outer{0, 0, backend_.PixelsAcross(spec.width), backend_.PixelsDown(spec.height)};
  AdjustWindowRectEx(&outer, kFormStyle, FALSE, kFormExStyle);
  window_ = CreateWindowExW(kFormExStyle, kFormClass, Wide(spec.caption).c_str(), kFormStyle, 0, 0,
                            outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                            GetModuleHandleW(nullptr), this);
  Build(spec);
}

Win32Window::~Win32Window() {
  if (modal_) {
    modal_->over = true;
    modal_->destroyed = true;
  }
  // The others first take input again, so that activation passes back to them.
  EndModal();
  closeControl_ = nullptr;
  textBoxes_.clear();  // gives the boxes back their own procedure
  DestroyWindow(window_);
}

void Win32Window::Build(const FormSpec& spec) {
  std::vector<std::pair<int, HWND>> focusable;
  int id = kFirstControlId;
  for (const ControlSpec& item : spec.controls) {
    auto control = std::make_unique<Control>();
    control->name = item.name;
    control->kind = item.kind;
    control->back = item.back;
    control->container = item.parent.empty() ? window_ : byName_.at(item.parent)->window;
    if (item.kind == Kind::Panel && !control->back)
      control->back = ContainerColor(control->container);
    if (item.kind == Kind::Image && item.picture)
      control->pixels = PixelsOf(*item.picture, control->pictureWidth, control->pictureHeight);
    const HWND made = MakeControl(item, *control, id++);
    control->window = made;
    SendMessageW(
        made, WM_SETFONT,
        reinterpret_cast<WPARAM>(item.font ? backend_.FontFor(*item.font) : backend_.DialogFont()),
        FALSE);
    byName_.emplace(item.name, control.get());
    byWindow_.emplace(made, control.get());
    if (item.kind == Kind::Label)
      labels_.emplace(item.name, std::make_unique<Win32Label>(made, item));
    if (item.kind == Kind::TextBox)
      textBoxes_.emplace(item.name, std::make_unique<Win32TextBox>(made, item));
    if (TakesFocus(item)) focusable.emplace_back(item.tabIndex, made);
    controls_.push_back(std::move(control));
  }
  std::ranges::stable_sort(focusable, {}, &std::pair<int, HWND>::first);
  for (const auto& [index, control] : focusable) tabOrder_.push_back(control);
  StackControls();
}

HWND Win32Window::MakeControl(const ControlSpec& spec, Control& control, int id) {
  const Win32Backend& b = backend_;
  const int left = b.PixelsAcross(spec.left);
  const int top = b.PixelsDown(spec.top);
  const int width = b.PixelsAcross(spec.left + spec.width) - left;
  const int height = b.PixelsDown(spec.top + spec.height) - top;
  DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  DWORD exStyle = 0;
  const wchar_t* className = nullptr;
  std::wstring text;
  switch (spec.kind) {
    case Kind::Panel:
      className = kPanelClass;
      style |= WS_CLIPCHILDREN;
      exStyle |= WS_EX_CONTROLPARENT;  // the dialog keys reach the controls inside
      break;
    case Kind::Label:
      className = L"STATIC";
      // Every label reports clicks; one without a handler ignores them.
      style |= SS_NOTIFY;
      style |= spec.align == Align::Center ? SS_CENTER
               : spec.wordWrap             ? SS_LEFT
                                           : SS_LEFTNOWORDWRAP;
      if (!spec.accessKeys) style |= SS_NOPREFIX;
      break;
    case Kind::TextBox:
      className = L"EDIT";
      style |= WS_BORDER | ES_AUTOHSCROLL | (spec.align == Align::Center ? ES_CENTER : ES_LEFT);
      break;
    case Kind::Button:
      className = L"BUTTON";
      style |= BS_MULTILINE | (spec.back ? BS_OWNERDRAW : BS_PUSHBUTTON);
      text = Wide(spec.caption);
      break;
    case Kind::Image:
      className = kPictureClass;
      break;
  }
  if (TakesFocus(spec)) style |= WS_TABSTOP;
  return CreateWindowExW(exStyle, className, text.c_str(), style, left, top, width, height,
                         control.container, reinterpret_cast<HMENU>(INT_PTR(id)),
                         GetModuleHandleW(nullptr), this);
}

// The dialog keys move the focus in the order the controls stand in (their Z order), while the
// Z order also decides which of two overlapping controls is drawn over the other. Controls that
// take the focus stand on top, in tab order; the others below them, the table's later ones over
// its earlier ones. The game's tables draw no focusable control under a label.
void Win32Window::StackControls() {
  std::map<HWND, std::vector<HWND>> byContainer;
  for (const auto& control : controls_) byContainer[control->container].push_back(control->window);
  for (auto& [container, children] : byContainer) {
    std::vector<HWND> stack;
    for (HWND focusable : tabOrder_)
      if (GetParent(focusable) == container) stack.push_back(focusable);
    for (auto child = children.rbegin(); child != children.rend(); ++child)
      if (std::ranges::find(stack, *child) == stack.end()) stack.push_back(*child);
    HWND after = HWND_TOP;
    for (HWND child : stack) {
      SetWindowPos(child, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      after = child;
    }
  }
}

toolkit::Label& Win32Window::LabelNamed(std::string_view name) {
  return *labels_.find(name)->second;
}

toolkit::TextBox& Win32Window::TextBoxNamed(std::string_view name) {
  return *textBoxes_.find(name)->second;
}

void Win32Window::OnClick(std::string_view control, std::function<void()> handler) {
  byName_.find(control)->second->click = std::move(handler);
}

void Win32Window::SetCaption(std::string_view caption) {
  SetWindowTextW(window_, Wide(caption).c_str());
}

std::string Win32Window::Caption() const {
  return Narrow(WindowText(window_));
}

void Win32Window::SetTop(int twips) {
  RECT outer;
  GetWindowRect(window_, &outer);
  SetWindowPos(window_, nullptr, outer.left, backend_.PixelsDown(twips), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Window::SetLeft(int twips) {
  RECT outer;
  GetWindowRect(window_, &outer);
  SetWindowPos(window_, nullptr, backend_.PixelsAcross(twips), outer.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Window::Show() {
  ShowWindow(window_, SW_SHOW);
  SetActiveWindow(window_);
  const HWND focus = GetFocus();
  if (!focus || (focus != window_ && !IsChild(window_, focus))) FocusFirstControl();
  if (GetFocus() == window_) FocusFirstControl();
}

void Win32Window::FocusFirstControl() {
  const auto first = std::ranges::find_if(
      tabOrder_, [](HWND control) { return IsWindowVisible(control) && IsWindowEnabled(control); });
  if (first != tabOrder_.end()) SetFocus(*first);
}

void Win32Window::ShowModal() {
  // Every other window of the program takes no input until this one closes.
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND other, LPARAM self) {
        auto* me = reinterpret_cast<Win32Window*>(self);
        if (other != me->window_ && IsWindowEnabled(other)) {
          EnableWindow(other, FALSE);
          me->disabled_.push_back(other);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(this));
  const auto run = std::make_shared<ModalRun>();
  modal_ = run;
  Show();
  MSG message;
  while (!run->over && IsWindowVisible(window_)) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) {
      // The program is ending: leave the quit message for the outer loop.
      if (got == 0) PostQuitMessage(int(message.wParam));
      break;
    }
    Win32Backend::Dispatch(message);
  }
  if (run->destroyed) return;  // unloaded while shown: this object is gone
  EndModal();
  modal_.reset();
}

void Win32Window::EndModal() {
  for (HWND other : disabled_)
    if (IsWindow(other)) EnableWindow(other, TRUE);
  disabled_.clear();
}

void Win32Window::Hide() {
  if (modal_) modal_->over = true;
  EndModal();
  ShowWindow(window_, SW_HIDE);
}

bool Win32Window::Visible() const {
  return IsWindowVisible(window_) != FALSE;
}

HWND Win32Window::ControlNamed(std::string_view name) const {
  const auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : found->second->window;
}

std::string Win32Window::NameOf(HWND control) const {
  const Control* found = ControlOf(control);
  return found ? found->name : std::string();
}

const Win32Label* Win32Window::Label(std::string_view name) const {
  const auto found = labels_.find(name);
  return found == labels_.end() ? nullptr : found->second.get();
}

const Win32TextBox* Win32Window::TextBox(std::string_view name) const {
  const auto found = textBoxes_.find(name);
  return found == textBoxes_.end() ? nullptr : found->second.get();
}

Control* Win32Window::ControlOf(HWND window) const {
  const auto found = byWindow_.find(window);
  return found == byWindow_.end() ? nullptr : found->second;
}

Color Win32Window::ContainerColor(HWND container) const {
  if (container == window_) return back_;
  const Control* panel = ControlOf(container);
  return panel && panel->back ? *panel->back : back_;
}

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
      // The dialog keys send Enter and Escape as commands of no control: the forms have no
      // default or cancel button.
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
            box->second->KeepOneCharacter();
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
  InflateRect(&text, -2, -2);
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

LRESULT CALLBACK Win32Window::PictureProcedure(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
  if (message == WM_NCCREATE)
    SetWindowLongPtrW(
        window, GWLP_USERDATA,
        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
  auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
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
      SetCapture(window);
      return 0;
    case WM_LBUTTONUP: {
      if (!control->pressed) break;
      control->pressed = false;
      ReleaseCapture();
      RECT area;
      GetClientRect(window, &area);
      const POINT at{short(LOWORD(lParam)), short(HIWORD(lParam))};
      if (PtInRect(&area, at)) self->RunClick(*control);
      return 0;
    }
    case WM_CAPTURECHANGED:
      control->pressed = false;
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace toolkit::win32
