// The toolkit in a browser: the page stands for the screen, each window is an element on it. What
// the player does is queued by the page; this backend's loops take it from the queue and wait for
// more between turns, so that a handler that shows a modal window waits as on the desktop.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "dom.h"
#include "toolkit/backend.h"

namespace toolkit::web {

class WebWindow;

// How long a loop waits for the page before it looks again; an event ends the wait at once.
inline constexpr int kIdleWait = 1000;
// How long the page has been left alone before a window is made ahead: the player's first
// moves, and the menu's first paint, come first.
inline constexpr int kQuietBeforeMakingAhead = 100;
// How many controls of a window made ahead are made between two pauses: a few milliseconds'
// work, so that the page draws and answers meanwhile, even on a slow phone.
inline constexpr int kControlsBetweenPauses = 8;

class WebBackend final : public Backend {
 public:
  WebBackend();
  ~WebBackend() override;
  WebBackend(const WebBackend&) = delete;
  WebBackend& operator=(const WebBackend&) = delete;

  std::unique_ptr<Window> MakeWindow(const FormDesign& design,
                                     std::function<void()> closeControl) override;
  void Prepare(const FormDesign& design) override;
  MsgBoxResult MsgBox(std::string_view text, std::string_view title, MsgBoxStyle style,
                      const Window* owner) override;
  int Run() override;
  void Quit() override;

  // Handles the events queued; when none is, first waits for one up to `milliseconds`.
  void HandleEvents(int milliseconds);
  // Work done ahead pauses here, for the browser to draw and take input; once the player has done
  // something it goes on without pausing, as what they did may need it.
  void PauseWhileIdle();
  // Runs `task` from the event loop, after the events queued before it.
  void Post(std::function<void()> task);

  // Where the page's events for an element go; the window that made the element keeps it.
  void Listen(ElementId element, std::function<void(const Event&)> handler);
  void Forget(ElementId element);

  // A window or message box brought to the front; a modal one blocks every other, on every
  // channel, the accessibility tree included, until it ends.
  void BringToFront(ElementId top);
  // The control that had the focus before `top` was shown modally has it again once it ends, if
  // it is still there; else the window left on top has its own back.
  void ModalBegins(ElementId top);
  void ModalEnds(ElementId top);
  void Removed(ElementId top);
  // A window the program had of the form's table is gone from the page.
  void WindowGone(const FormDesign& design);
  // Whether Quit was called since Run began: every loop then ends.
  bool Quitting() const { return quit_; }

 private:
  void Dispatch(const Event& event);
  void UpdateBlocking();
  // A form prepared whose window is neither on the page nor made ahead yet.
  const FormDesign* SpareWanted() const;

  std::map<ElementId, std::function<void(const Event&)>> handlers_;
  std::map<int, std::function<void()>> tasks_;
  int nextTask_ = 1;
  std::vector<ElementId> tops_;
  std::vector<ElementId> modal_;  // innermost last
  int frontmost_ = 0;
  bool running_ = false;
  bool quit_ = false;
  std::vector<const FormDesign*> prepared_;
  std::map<const FormDesign*, int> onPage_;  // the windows of each table made and not yet gone
  // Windows made ahead, hidden, each for its table: last, so that they go first.
  std::map<const FormDesign*, std::unique_ptr<WebWindow>> spares_;
};

}  // namespace toolkit::web
