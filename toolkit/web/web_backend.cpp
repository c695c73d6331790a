/*
 * Runs the event loop that windows and message boxes share, and keeps what it needs between turns:
 * handlers by element, posted tasks by number, the tops on the page and the stack of modal ones.
 * Run, a modal window and a message box call HandleEvents until their own end comes, so loops nest
 * on the stack while one queue feeds them through Dispatch. A top must be brought to the front
 * before its ModalBegins, as blocking is worked out over the tops known so far.
 */
#include "web_backend.h"

#include <algorithm>

#include "toolkit/focus_rules.h"
#include "web_message_box.h"
#include "web_window.h"

namespace toolkit::web {

WebBackend::WebBackend() {
  dom::Init();
}

WebBackend::~WebBackend() = default;

std::unique_ptr<Window> WebBackend::MakeWindow(const FormDesign& design,
                                               std::function<void()> closeControl) {
  // Counts a window made now and a spare taken over alike, as a waiting spare is not counted; the
  // window's destructor takes the count back through WindowGone.
  ++onPage_[&design];
  if (auto spare = spares_.extract(&design)) {
    spare.mapped()->Take(std::move(closeControl));
    return std::move(spare.mapped());
  }
  return std::make_unique<WebWindow>(*this, design, std::move(closeControl));
}

void WebBackend::Prepare(const FormDesign& design) {
  if (std::find(prepared_.begin(), prepared_.end(), &design) == prepared_.end())
    prepared_.push_back(&design);
}

const FormDesign* WebBackend::SpareWanted() const {
  for (const FormDesign* design : prepared_) {
    const auto made = onPage_.find(design);
    if (!spares_.contains(design) && (made == onPage_.end() || made->second == 0)) return design;
  }
  return nullptr;
}

void WebBackend::WindowGone(const FormDesign& design) {
  --onPage_[&design];
}

MsgBoxResult WebBackend::MsgBox(std::string_view text, std::string_view title, MsgBoxStyle style,
                                const Window*) {
  return ShowMessageBox(*this, text, title, style);
}

int WebBackend::Run() {
  quit_ = false;
  running_ = true;
  dom::Started();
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
    const FormDesign* ahead = SpareWanted();
    // With a form still to make ahead, a wait of 1000 ms is cut to 100; if that passes without an
    // event, one spare is made and the next call looks for another.
    dom::Wait(ahead ? std::min(milliseconds, kQuietBeforeMakingAhead) : milliseconds);
    if (!dom::TakeEvent(event)) {
      // A window that may be opened next is made now, hidden, while the player does nothing.
      if (ahead) spares_.emplace(ahead, std::make_unique<WebWindow>(*this, *ahead, nullptr, true));
      return;
    }
  }
  do {
    Dispatch(event);
  } while (dom::TakeEvent(event));
}

void WebBackend::PauseWhileIdle() {
  if (!dom::EventQueued()) dom::Wait(0);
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
    // Taken out of the map before it runs, so that it runs once even if it starts a nested loop or
    // posts more tasks.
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
  // Removed calls this again for a top that has ended already; finding nothing to erase, it leaves
  // the focus alone.
  if (!std::erase(modal_, top)) return;
  // Comes before the focus goes back: what lies beneath is inert until now, and an inert element
  // cannot take the focus.
  UpdateBlocking();
  // A handler that closed the window may have put the focus elsewhere already.
  if (dom::FocusedOutside(top)) return;
  switch (FocusAfterModal(dom::OpenerShown(top))) {
    case FocusReturn::Opener:
      dom::FocusOpener(top);
      break;
    case FocusReturn::WindowBeneath:
      if (const ElementId beneath = dom::WindowBeneath(top)) dom::RestoreFocus(beneath);
      break;
  }
}

void WebBackend::Removed(ElementId top) {
  ModalEnds(top);
  std::erase(tops_, top);
}

void WebBackend::UpdateBlocking() {
  for (ElementId top : tops_) {
    // Only the innermost modal top stays usable: with tops 1, 2, 3 and modal 2, 3, both 1 and 2
    // are inert; when 3 ends, 2 is freed and 1 stays blocked.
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
