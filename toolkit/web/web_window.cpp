/*
 * Builds a form's window from its design, element by element, and carries what the player does to
 * the program's handlers. Clicks reach Clicked straight from a control's listener, while keys
 * arrive at the window, where the keyboard rule picks the control to press before the same Clicked
 * runs. Handlers may destroy the window they are called from, so they are run from copies, and
 * code that goes on afterwards must not touch a member unless the window is known to live.
 * Controls are kept in the order of the design, as the tab order and the keyboard rule name them
 * by index.
 */
#include "web_window.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "toolkit/focus_rules.h"
#include "toolkit/key_rules.h"
#include "toolkit/tab_order.h"
#include "web_backend.h"

namespace toolkit::web {
namespace {

const char* TagOf(Kind kind) {
  switch (kind) {
    case Kind::TextBox:
      return "input";
    case Kind::Button:
      return "button";
    case Kind::Image:
      return "canvas";
    case Kind::Panel:
    case Kind::Label:
      break;
  }
  return "div";
}

const char* ClassOf(Kind kind) {
  switch (kind) {
    case Kind::Panel:
      return "wl-panel";
    case Kind::Label:
      return "wl-label";
    case Kind::TextBox:
      return "wl-box";
    case Kind::Button:
      return "wl-button";
    case Kind::Image:
      return "wl-picture";
  }
  return "";
}

}  // namespace

TitleBar MakeTitleBar(ElementId window) {
  const ElementId bar = dom::Create(window, "div", "wl-title");
  // The members of a braced list are made from left to right, so the caption is created before the
  // close control.
  const TitleBar made{dom::Create(bar, "span", "wl-caption"),
                      dom::Create(bar, "button", "wl-close")};
  dom::Attribute(made.close, "aria-label", "Close");
  // Keeps the close control out of the browser's own tab order.
  dom::Attribute(made.close, "tabindex", "-1");
  return made;
}

WebWindow::WebWindow(WebBackend& backend, const FormDesign& design,
                     std::function<void()> closeControl, bool ahead)
    : backend_(backend),
      ahead_(ahead),
      design_(design),
      closeControl_(std::move(closeControl)),
      element_(dom::Create(kScreen, "div", "wl-window")),
      captionText_(0),
      close_(0),
      client_(0) {
  // Hidden before anything is put in it: a window made ahead pauses while it is built, and the
  // browser may draw in between.
  dom::Attribute(element_, "hidden", "");
  dom::Attribute(element_, "role", "dialog");
  if (!ahead) dom::Attribute(element_, "data-name", design.name);
  const TitleBar bar = MakeTitleBar(element_);
  captionText_ = bar.caption;
  close_ = bar.close;
  // Made before Build, which places the controls without a parent in it.
  client_ = dom::Create(element_, "div", "wl-client");
  dom::StyleText(client_, "width:" + dom::Px(TwipsToPixels(design.width)) +
                              ";height:" + dom::Px(TwipsToPixels(design.height)) +
                              ";background-color:" + CssColor(design.back));
  SetCaption(design.caption);
  Build(design);

  dom::ListenClicks(close_, EventKind::Close);
  backend_.Listen(close_, [this](const Event&) {
    // Read when the click comes, not when the listener is set, so that a window made ahead uses
    // the handler it was given by Take.
    if (const auto handler = closeControl_) handler();  // it may unload this window
  });
  backend_.Listen(element_, [this](const Event& event) { WindowEvent(event); });
}

// Makes a spare the program's own: from here on its destructor reports it through WindowGone,
// which matches the count MakeWindow has just added.
void WebWindow::Take(std::function<void()> closeControl) {
  ahead_ = false;
  closeControl_ = std::move(closeControl);
  dom::Attribute(element_, "data-name", design_.name);
}

// Clearing the flag tells a ShowModal still running on the stack that its window is gone. The
// handlers go before the element, and Removed comes before dom::Remove because it may still have
// to find where the focus returns to.
WebWindow::~WebWindow() {
  *alive_ = false;
  if (!ahead_) backend_.WindowGone(design_);
  for (const auto& control : controls_) backend_.Forget(control->Element());
  backend_.Forget(close_);
  backend_.Forget(element_);
  backend_.Removed(element_);
  dom::Remove(element_);
}

void WebWindow::Build(const FormDesign& design) {
  std::unordered_map<std::string_view, ElementId> panels;
  // The controls in the order of the design, since TabOrder answers with indexes into it.
  std::vector<WebControl*> made;
  for (const ControlDesign& control : design.controls) {
    // A form of 20 controls pauses before the 9th and the 17th. The pause waits but handles no
    // event, so no handler meets a half-built window.
    if (ahead_ && !made.empty() && made.size() % kControlsBetweenPauses == 0)
      backend_.PauseWhileIdle();
    // A panel must come before its children in the design: at() throws for a parent not yet made,
    // or for one that is not a panel.
    const ElementId parent = control.parent.empty() ? client_ : panels.at(control.parent);
    const ElementId element = dom::Create(parent, TagOf(control.kind), ClassOf(control.kind));
    const PageFont& font = PageFontOf(control.font);
    std::unique_ptr<WebControl> built;
    switch (control.kind) {
      case Kind::Panel:
        built = std::make_unique<WebControl>(element, control, font);
        panels.emplace(control.name, element);
        break;
      case Kind::Label: {
        auto label = std::make_unique<WebLabel>(element, control, font);
        labels_.emplace(control.name, label.get());
        built = std::move(label);
        break;
      }
      case Kind::TextBox: {
        auto box = std::make_unique<WebTextBox>(element, control, font);
        textBoxes_.emplace(control.name, box.get());
        // Holds the plain pointer, which stays good when the owning pointer is moved into the list
        // below.
        backend_.Listen(element, [box = box.get()](const Event& event) {
          if (event.kind == EventKind::Edit) box->Edit(event);
        });
        built = std::move(box);
        break;
      }
      case Kind::Button: {
        auto button = std::make_unique<WebButton>(element, control, font);
        buttons_.emplace(control.name, button.get());
        built = std::move(button);
        break;
      }
      case Kind::Image: {
        auto picture = std::make_unique<WebPicture>(element, control, font);
        pictures_.emplace(control.name, picture.get());
        built = std::move(picture);
        break;
      }
    }
    if (control.kind == Kind::Label || control.kind == Kind::Button ||
        control.kind == Kind::Image) {
      dom::ListenClicks(element, EventKind::Click);
      // Set whether or not the program wants clicks; Clicked ignores a control without a handler,
      // so OnClick may come later.
      backend_.Listen(element, [this, name = control.name](const Event&) { Clicked(name); });
    }
    // Boxes and buttons take the focus by default; those the table leaves out of the tab order
    // take none.
    if ((control.kind == Kind::TextBox || control.kind == Kind::Button) && !TakesFocus(control))
      dom::Attribute(element, "tabindex", "-1");
    if (FocusAfterClick(control, false) == ClickFocus::Moves) dom::TakesFocusOnClick(element);
    // A click or a tap leaves the cursor where the browser puts it, as the rule has it.
    if (control.kind == Kind::TextBox && SelectsLetter(FocusedBy::Tab))
      dom::Attribute(element, "data-tab-selects", "1");
    made.push_back(built.get());
    controls_.push_back(std::move(built));
  }
  // The page moves the focus by these numbers, at once (dom.js).
  for (std::size_t index : TabOrder(design)) {
    // The number is the place in the tab order, not in the design: if the order is control 2, then
    // control 0, control 2 gets "0" and control 0 gets "1".
    dom::Attribute(made[index]->Element(), "data-tab", std::to_string(tabOrder_.size()));
    tabOrder_.push_back(made[index]);
  }
}

toolkit::Label& WebWindow::LabelNamed(std::string_view name) {
  return Named(labels_, name);
}

toolkit::TextBox& WebWindow::TextBoxNamed(std::string_view name) {
  return Named(textBoxes_, name);
}

void WebWindow::OnClick(std::string_view control, std::function<void()> handler) {
  // What is neither a label nor a button is looked up among the pictures, which then change their
  // role for screen readers.
  if (!labels_.contains(control) && !buttons_.contains(control))
    Named(pictures_, control).Clickable();
  clicks_[std::string(control)] = std::move(handler);
}

void WebWindow::Clicked(const std::string& control) {
  const auto found = clicks_.find(control);
  if (found == clicks_.end()) return;
  // Pressed by any channel, a screen reader's action too, it has the focus as a clicked one does.
  const auto pressed = std::find_if(controls_.begin(), controls_.end(),
                                    [&](const auto& c) { return c->Design().name == control; });
  // The focus moves before the handler runs, so that a modal window opened by the handler finds
  // this control as the one to return to. The search above finds its control, as the name comes
  // from one in the list.
  if (FocusAfterClick((*pressed)->Design(), false) == ClickFocus::Moves)
    dom::Focus((*pressed)->Element());
  const std::function<void()> handler = found->second;  // it may unload this window
  handler();
}

void WebWindow::WindowEvent(const Event& event) {
  // The page reports the keys the rule decides, and whether each is a held key's repeat.
  KeyPress press{.repeat = event.b != 0};
  switch (event.kind) {
    case EventKind::AccessKey:
      press.input = KeyInput::AccessKey;
      press.letter = char(event.a);
      break;
    case EventKind::ButtonKey:
      press.input = event.a == kButtonKeyEnter ? KeyInput::Enter : KeyInput::Space;
      break;
    case EventKind::Escape:
      press.input = KeyInput::Escape;
      break;
    default:
      return;
  }
  // Zero when no control of this window has the focus; the keyboard rule then gets no index.
  const ElementId focus = dom::FocusedIn(element_);
  const auto at = std::find_if(controls_.begin(), controls_.end(),
                               [focus](const auto& c) { return focus && c->Element() == focus; });
  const std::optional<std::size_t> focused =
      at == controls_.end() ? std::nullopt : std::optional(std::size_t(at - controls_.begin()));
  // The rule works on the design and answers with an index, which fits controls_ because both have
  // the same order. It asks about visibility as it is now, not as designed.
  const KeyOutcome outcome = TheKeyboard().Outcome(
      design_, [this](std::size_t i) { return controls_[i]->IsVisible(); }, focused, press,
      Keyboard::Clock::now());
  if (outcome.effect != KeyEffect::Press) return;
  const WebControl& pressed = *controls_[outcome.control];
  dom::Focus(pressed.Element());
  Clicked(pressed.Design().name);  // it may unload this window
  // Runs after the handler has returned, even if that took a whole modal window; it uses no
  // member, as this window may be gone.
  TheKeyboard().PressDone();
}

void WebWindow::SetCaption(std::string_view caption) {
  caption_ = caption;
  dom::Text(captionText_, caption_);
  dom::Attribute(element_, "aria-label", caption_);
}

void WebWindow::SetTop(int twips) {
  dom::Style(element_, "top", dom::Px(TwipsToPixels(twips)));
}

void WebWindow::SetLeft(int twips) {
  dom::Style(element_, "left", dom::Px(TwipsToPixels(twips)));
}

void WebWindow::Show() {
  Reveal();
  TakeFocus();
}

void WebWindow::Reveal() {
  // A window already on the page is only brought to the front again.
  if (!shown_) {
    shown_ = true;
    dom::RemoveAttribute(element_, "hidden");
  }
  backend_.BringToFront(element_);
}

// Giving the focus lays the page out: every change of the page comes before it, so that it is
// laid out once.
void WebWindow::TakeFocus() {
  // A window shown again gets back the focus it had; otherwise the first visible control in the
  // tab order takes it, and if there is none the focus is left alone.
  if (!dom::RestoreFocus(element_)) FocusFirstControl();
}

void WebWindow::FocusFirstControl() {
  const auto first = std::find_if(tabOrder_.begin(), tabOrder_.end(),
                                  [](WebControl* c) { return c->IsVisible(); });
  if (first != tabOrder_.end()) dom::Focus((*first)->Element());
}

void WebWindow::ShowModal() {
  dom::KeepOpener(element_);  // before showing the window takes the focus
  Reveal();
  // After Reveal, which makes the window known to the backend, and before the focus moves, so that
  // the windows beneath are blocked by then.
  backend_.ModalBegins(element_);
  TakeFocus();
  // A copy that outlives the window. The loop tests it first, so that shown_ and backend_ are not
  // read once a handler has destroyed the window.
  const std::shared_ptr<bool> alive = alive_;
  while (*alive && shown_ && !backend_.Quitting()) backend_.HandleEvents(kIdleWait);
  if (!*alive) return;  // unloaded while shown: this object is gone
  // Reached after Hide or Quit; for a destroyed window the destructor has already done this
  // through Removed.
  backend_.ModalEnds(element_);
}

void WebWindow::Hide() {
  if (!shown_) return;
  // Ends the loop of ShowModal, though only after the events queued in that turn have been
  // handled.
  shown_ = false;
  dom::Attribute(element_, "hidden", "");
}

}  // namespace toolkit::web
