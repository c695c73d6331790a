#include "web_backend.h"

#include <algorithm>

#include "web_window.h"

namespace toolkit::web {
WebBackend::WebBackend() {
  dom::Init();
  dom::WaitForFonts();
}

WebBackend::~WebBackend() = default;

std::unique_ptr<Window> WebBackend::MakeWindow(const FormSpec& spec,
                                               std::function<void()> closeControl) {
  return std::make_unique<WebWindow>(*this, spec, std::move(closeControl));
}

MsgBoxResult WebBackend::MsgBox(std::string_view text, std::string_view title, MsgBoxStyle style,
                                const Window*) {
  const bool withCancel = style == MsgBoxStyle::OkCancelInformation;
  // Escape and the close control answer as the box's last button does.
  const MsgBoxResult refusal = withCancel ? MsgBoxResult::Cancel : MsgBoxResult::Ok;
  const ElementId focusBefore = dom::FocusedIn(kScreen);

  const ElementId box = dom::Create(kScreen, "div", "wl-window wl-message-box");
  dom::Attribute(box, "role", "alertdialog");
  dom::Attribute(box, "aria-label", std::string(title));
  const ElementId bar = dom::Create(box, "div", "wl-title");
  dom::Text(dom::Create(bar, "span", "wl-caption"), std::string(title));
  const ElementId close = dom::Create(bar, "button", "wl-close");
  dom::Attribute(close, "aria-label", "Close");
  dom::Attribute(close, "tabindex", "-1");
  const ElementId body = dom::Create(box, "div", "wl-message");
  if (withCancel) {
    const ElementId icon = dom::Create(body, "div", "wl-information");
    dom::Attribute(icon, "aria-hidden", "true");
    dom::Text(icon, "i");
  }
  const ElementId message = dom::Create(body, "p", "wl-message-text");
  dom::Text(message, std::string(text));
  dom::Attribute(box, "aria-describedby", "wl-message-" + std::to_string(message));
  dom::Attribute(message, "id", "wl-message-" + std::to_string(message));
  const ElementId buttons = dom::Create(box, "div", "wl-message-buttons");
  // OK is the default button: it has the focus first, and Enter presses it.
  const ElementId ok = dom::Create(buttons, "button", "wl-button wl-default");
  dom::Text(ok, "OK");
  dom::Attribute(ok, "data-answer", "ok");
  dom::Attribute(ok, "data-tab", "0");
  ElementId cancel = 0;
  if (withCancel) {
    cancel = dom::Create(buttons, "button", "wl-button");
    dom::Text(cancel, "Cancel");
    dom::Attribute(cancel, "data-answer", "cancel");
    dom::Attribute(cancel, "data-tab", "1");
  }

  std::optional<MsgBoxResult> answer;
  const auto answerWith = [&answer](MsgBoxResult result) {
    return [&answer, result](const Event&) {
      if (!answer) answer = result;
    };
  };
  for (const auto& [element, result] :
       {std::pair{ok, MsgBoxResult::Ok}, std::pair{cancel, MsgBoxResult::Cancel},
        std::pair{close, refusal}}) {
    if (!element) continue;
    dom::ListenClicks(element, EventKind::Click);
    Listen(element, answerWith(result));
  }
  Listen(box, [&answer, refusal](const Event& event) {
    if (event.kind == EventKind::Escape && !answer) answer = refusal;
  });

  tops_.push_back(box);
  BringToFront(box);
  ModalBegins(box);
  dom::Focus(ok);
  while (!answer && !quit_) HandleEvents(kIdleWait);
  ModalEnds(box);
  for (ElementId element : {ok, cancel, close, box})
    if (element) Forget(element);
  Removed(box);
  dom::Remove(box);
  if (focusBefore) dom::Focus(focusBefore);
  return answer.value_or(refusal);
}

int WebBackend::Run() {
  quit_ = false;
  running_ = true;
  while (!quit_) HandleEvents(kIdleWait);
  running_ = false;
  return 0;
}

void WebBackend::Quit() {
  // Only a running program quits: a later modal loop must not take an old Quit for its own.
  if (running_) quit_ = true;
}

void WebBackend::HandleEvents(int milliseconds) {
  Event event;
  if (!dom::TakeEvent(event)) {
    if (milliseconds <= 0) return;
    dom::Wait(milliseconds);
    if (!dom::TakeEvent(event)) return;
  }
  do {
    Dispatch(event);
  } while (dom::TakeEvent(event));
}

void WebBackend::Post(std::function<void()> task) {
  const int number = nextTask_++;
  tasks_.emplace(number, std::move(task));
  dom::Post(number);
}

void WebBackend::Dispatch(const Event& event) {
  if (event.kind == EventKind::Task) {
    const auto found = tasks_.find(event.a);
    if (found == tasks_.end()) return;
    const std::function<void()> task = std::move(found->second);
    tasks_.erase(found);
    task();
    return;
  }
  const auto found = handlers_.find(event.target);
  if (found == handlers_.end()) return;
  // The handler may unload the window that listens, and its handlers with it: run a copy.
  const std::function<void(const Event&)> handler = found->second;
  handler(event);
}

void WebBackend::Listen(ElementId element, std::function<void(const Event&)> handler) {
  handlers_[element] = std::move(handler);
}

void WebBackend::Forget(ElementId element) {
  handlers_.erase(element);
}

void WebBackend::BringToFront(ElementId top) {
  if (std::find(tops_.begin(), tops_.end(), top) == tops_.end()) tops_.push_back(top);
  dom::Style(top, "z-index", std::to_string(++frontmost_));
}

void WebBackend::ModalBegins(ElementId top) {
  modal_.push_back(top);
  UpdateBlocking();
}

void WebBackend::ModalEnds(ElementId top) {
  std::erase(modal_, top);
  UpdateBlocking();
}

void WebBackend::Removed(ElementId top) {
  std::erase(tops_, top);
  if (std::erase(modal_, top)) UpdateBlocking();
}

void WebBackend::UpdateBlocking() {
  for (ElementId top : tops_) {
    const bool modal = !modal_.empty() && top == modal_.back();
    if (!modal_.empty() && !modal)
      dom::Attribute(top, "inert", "");
    else
      dom::RemoveAttribute(top, "inert");
    if (modal)
      dom::Attribute(top, "aria-modal", "true");
    else
      dom::RemoveAttribute(top, "aria-modal");
  }
}

}  // namespace toolkit::web
