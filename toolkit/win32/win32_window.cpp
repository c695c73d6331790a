#include "win32_window.h"

#include <algorithm>
#include <utility>

#include "toolkit/named.h"
#include "toolkit/picture_pixels.h"
#include "toolkit/tab_order.h"
#include "win32_backend.h"
#include "win32_classes.h"
#include "win32_controls.h"
#include "win32_text.h"

namespace toolkit::win32 {
namespace {

constexpr int kFirstControlId = 1000;

// A picture as the 32-bit pixels a device-independent bitmap holds, from the top row down.
std::vector<std::uint32_t> BitmapPixels(const Pixels& pixels) {
  std::vector<std::uint32_t> bitmap;
  for (const Color& color : pixels.colors)
    bitmap.push_back((std::uint32_t(color.red) << 16) | (std::uint32_t(color.green) << 8) |
                     color.blue);
  return bitmap;
}

}  // namespace

Win32Window::Win32Window(Win32Backend& backend, const FormDesign& design,
                         std::function<void()> closeControl)
    : backend_(backend),
      design_(design),
      name_(design.name),
      back_(design.back),
      closeControl_(std::move(closeControl)) {
  RegisterClasses();
  // The client area is exactly the form's size; the frame comes around it.
  RECT outer{0, 0, backend_.PixelsAcross(design.width), backend_.PixelsDown(design.height)};
  AdjustWindowRectEx(&outer, kFormStyle, FALSE, kFormExStyle);
  window_ = CreateWindowExW(kFormExStyle, kFormClass, Wide(design.caption).c_str(), kFormStyle, 0,
                            0, outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                            GetModuleHandleW(nullptr), this);
  Build(design);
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

void Win32Window::Build(const FormDesign& design) {
  std::vector<HWND> made;
  int id = kFirstControlId;
  for (const ControlDesign& item : design.controls) {
    auto control = std::make_unique<Control>();
    control->name = item.name;
    control->kind = item.kind;
    control->back = item.back;
    control->accessibleName = item.accessibleName;
    control->container = item.parent.empty() ? window_ : byName_.at(item.parent)->window;
    if (item.kind == Kind::Panel && !control->back)
      control->back = ContainerColor(control->container);
    if (item.kind == Kind::Image && item.picture) {
      const Pixels pixels = PixelsOf(*item.picture);
      control->pixels = BitmapPixels(pixels);
      control->pictureWidth = pixels.width;
      control->pictureHeight = pixels.height;
    }
    const HWND window = MakeControl(item, *control, id++);
    control->window = window;
    SendMessageW(
        window, WM_SETFONT,
        reinterpret_cast<WPARAM>(item.font ? backend_.FontFor(*item.font) : backend_.DialogFont()),
        FALSE);
    byName_.emplace(item.name, control.get());
    byWindow_.emplace(window, control.get());
    if (item.kind == Kind::Label)
      labels_.emplace(item.name, std::make_unique<Win32Label>(window, item));
    if (item.kind == Kind::TextBox)
      textBoxes_.emplace(item.name, std::make_unique<Win32TextBox>(window, item));
    made.push_back(window);
    controls_.push_back(std::move(control));
  }
  for (std::size_t index : TabOrder(design)) tabOrder_.push_back(made[index]);
  StackControls();
}

HWND Win32Window::MakeControl(const ControlDesign& design, Control& control, int id) {
  const Win32Backend& b = backend_;
  const int left = b.PixelsAcross(design.left);
  const int top = b.PixelsDown(design.top);
  // A control's last pixel is the one on which its last 15 twips (a pixel of the design) start:
  // controls the design overlaps by those 15 twips then share one line of pixels at any
  // resolution, as their frames are meant to.
  const int width = b.PixelsAcross(design.left + design.width - kTwipsPerPixel) + 1 - left;
  const int height = b.PixelsDown(design.top + design.height - kTwipsPerPixel) + 1 - top;
  DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  DWORD exStyle = 0;
  const wchar_t* className = nullptr;
  std::wstring text;
  switch (design.kind) {
    case Kind::Panel:
      className = kPanelClass;
      style |= WS_CLIPCHILDREN;
      exStyle |= WS_EX_CONTROLPARENT;  // the dialog keys reach the controls inside
      break;
    case Kind::Label:
      className = L"STATIC";
      // Every label reports clicks; one without a handler ignores them.
      style |= SS_NOTIFY;
      style |= design.align == Align::Center ? SS_CENTER
               : design.wordWrap             ? SS_LEFT
                                             : SS_LEFTNOWORDWRAP;
      if (!design.accessKeys) style |= SS_NOPREFIX;
      break;
    case Kind::TextBox:
      className = L"EDIT";
      // No system border: the box draws its own frame (see Win32TextBox).
      style |= ES_AUTOHSCROLL | (design.align == Align::Center ? ES_CENTER : ES_LEFT);
      break;
    case Kind::Button:
      className = L"BUTTON";
      style |= BS_MULTILINE | (design.back ? BS_OWNERDRAW : BS_PUSHBUTTON);
      text = Wide(design.caption);
      break;
    case Kind::Image:
      className = kPictureClass;
      break;
  }
  if (TakesFocus(design)) style |= WS_TABSTOP;
  return CreateWindowExW(exStyle, className, text.c_str(), style, left, top, width, height,
                         control.container, reinterpret_cast<HMENU>(INT_PTR(id)),
                         GetModuleHandleW(nullptr), this);
}

// The Z order decides which of two overlapping controls is drawn over the other, and the dialog
// manager's arrow keys (the key rule takes Tab) move the focus in it. Controls that take the focus
// stand on top, in tab order, so that the arrows follow it; the others below them, the table's
// later ones over its earlier ones. The game's tables draw no focusable control under a label.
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
  return Named(labels_, name);
}

toolkit::TextBox& Win32Window::TextBoxNamed(std::string_view name) {
  return Named(textBoxes_, name);
}

void Win32Window::OnClick(std::string_view control, std::function<void()> handler) {
  Named(byName_, control).click = std::move(handler);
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

}  // namespace toolkit::win32
