/*
 * Builds a message box out of page elements and holds its caller in a nested event loop until
 * there is an answer. The handlers do no more than write the answer into a local variable, which
 * the loop checks between turns. Afterwards the modal state ends, the handlers are dropped and the
 * element is removed, in that order.
 */
#include "web_message_box.h"

#include <optional>
#include <string>
#include <utility>

#include "toolkit/focus_rules.h"
#include "web_backend.h"
#include "web_window.h"

namespace toolkit::web {

MsgBoxResult ShowMessageBox(WebBackend& backend, std::string_view text, std::string_view title,
                            MsgBoxStyle style) {
  const bool withCancel = style == MsgBoxStyle::OkCancelInformation;
  // Escape and the close control answer as the box's last button does.
  const MsgBoxResult refusal = withCancel ? MsgBoxResult::Cancel : MsgBoxResult::Ok;
  const ElementId box = dom::Create(kScreen, "div", "wl-window wl-message-box");
  dom::Attribute(box, "role", "alertdialog");
  dom::Attribute(box, "aria-label", std::string(title));
  const auto [caption, close] = MakeTitleBar(box);
  dom::Text(caption, std::string(title));
  const ElementId body = dom::Create(box, "div", "wl-message");
  if (withCancel) {
    const ElementId icon = dom::Create(body, "div", "wl-information");
    dom::Attribute(icon, "aria-hidden", "true");
    dom::Text(icon, "i");
  }
  const ElementId message = dom::Create(body, "p", "wl-message-text");
  dom::Text(message, std::string(text));
  // The message's element number makes the id, so that nested boxes do not share one and each is
  // described by its own text.
  dom::Attribute(box, "aria-describedby", "wl-message-" + std::to_string(message));
  dom::Attribute(message, "id", "wl-message-" + std::to_string(message));
  const ElementId buttons = dom::Create(box, "div", "wl-message-buttons");
  // OK is the default button: it has the focus first, and Enter presses it.
  const ElementId ok = dom::Create(buttons, "button", "wl-button wl-default");
  dom::Text(ok, "OK");
  dom::Attribute(ok, "data-answer", "ok");
  dom::Attribute(ok, "data-tab", "0");
  // Zero stands for no element: the loops below skip it, and the key handler tests for it before
  // comparing.
  ElementId cancel = 0;
  if (withCancel) {
    cancel = dom::Create(buttons, "button", "wl-button");
    dom::Text(cancel, "Cancel");
    dom::Attribute(cancel, "data-answer", "cancel");
    dom::Attribute(cancel, "data-tab", "1");
  }

  // The box's buttons take the focus by a click as a form's buttons in the tab order do.
  const ControlDesign aButton{.kind = Kind::Button, .tabIndex = 0};
  for (ElementId button : {ok, cancel})
    if (button && FocusAfterClick(aButton, false) == ClickFocus::Moves)
      dom::TakesFocusOnClick(button);

  // The handlers hold a reference to this local variable, so they must be forgotten before the
  // function returns.
  std::optional<MsgBoxResult> answer;
  const auto answerWith = [&answer](MsgBoxResult result) {
    return [&answer, result](const Event&) {
      // One turn of the loop may handle several queued events, so the first answer stands and a
      // later click does not change it.
      if (!answer) answer = result;
    };
  };
  for (const auto& [element, result] :
       {std::pair{ok, MsgBoxResult::Ok}, std::pair{cancel, MsgBoxResult::Cancel},
        std::pair{close, refusal}}) {
    if (!element) continue;
    dom::ListenClicks(element, EventKind::Click);
    backend.Listen(element, answerWith(result));
  }
  backend.Listen(box, [&answer, refusal, ok, cancel](const Event& event) {
    if (answer) return;
    if (event.kind == EventKind::Escape) answer = refusal;
    // Enter and Space press the focused button, once for a key held down, as on a form.
    if (event.kind == EventKind::ButtonKey && !event.b) {
      const ElementId focused = dom::FocusedIn(event.target);
      if (focused == ok) answer = MsgBoxResult::Ok;
      if (cancel && focused == cancel) answer = MsgBoxResult::Cancel;
    }
  });

  // Must come before OK takes the focus, or the control to return to would be lost.
  dom::KeepOpener(box);
  backend.BringToFront(box);
  backend.ModalBegins(box);
  dom::Focus(ok);
  while (!answer && !backend.Quitting()) backend.HandleEvents(kIdleWait);
  // Gives the focus back while the box is still on the page; the call inside Removed then finds
  // the modal state ended and does nothing.
  backend.ModalEnds(box);
  for (ElementId element : {ok, cancel, close, box})
    if (element) backend.Forget(element);
  backend.Removed(box);
  dom::Remove(box);
  // The loop also ends on Quit; without an answer the box then counts as refused.
  return answer.value_or(refusal);
}

}  // namespace toolkit::web
