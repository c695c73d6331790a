// Drives the game's windows the way a player would, the same on every backend: forms and their
// controls are found by the names of their tables, and what they show is read back as plain
// values. Pixels are those of the backend's screen.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stall.h"
#include "toolkit/backend.h"
#include "toolkit/form_design.h"

namespace driver {

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int Right() const { return left + width - 1; }
  bool operator==(const Rect&) const = default;
};

// A font as a control was given it.
struct FontSeen {
  std::string family;
  double points = 0;
  bool bold = false;
  bool italic = false;
  bool operator==(const FontSeen&) const = default;
};

enum class Border { None, FlatLine, Other };

// The room a control's text takes as the control lays it out, and the room the control has for
// it, in pixels. A label's text takes its lines down to the lowest ink of the last one: the
// descent a line keeps for letters that reach below the baseline counts only where one does.
struct TextRoom {
  Size needed;
  Size available;
  bool Fits() const { return needed.width <= available.width && needed.height <= available.height; }
};
enum class Key { Tab, Backspace, Escape, Enter, Delete, CtrlBackspace, Space };

// A key of the keyboard: one of Key, or else a letter key, with the modifiers held.
struct Keystroke {
  std::optional<Key> key;
  char letter = 0;  // lower case
  bool alt = false;
  bool shift = false;
  bool ctrl = false;
  bool repeat = false;  // the auto-repeat of a key held down
};

enum class BoxButton { Ok, Cancel, Other };
enum class BoxIcon { None, Information, Other };
// How a test answers a message box.
enum class Answer { Ok, Cancel, CloseControl, Escape, Enter };

// What a message box showed before the test answered it.
struct SeenMessageBox {
  bool shown = false;
  std::string title;
  std::string text;
  BoxIcon icon = BoxIcon::None;
  std::vector<BoxButton> buttons;  // in the order OK, Cancel
  std::optional<BoxButton> defaultButton;
};

class Driver {
 public:
  virtual ~Driver() = default;

  virtual toolkit::Backend& Backend() = 0;

  // Forms, by the names of their tables. A form that is unloaded has no window left.
  virtual bool FormExists(std::string_view form) = 0;
  virtual bool FormVisible(std::string_view form) = 0;
  virtual std::vector<std::string> VisibleForms() = 0;
  virtual std::string FormCaption(std::string_view form) = 0;
  virtual Size ClientSize(std::string_view form) = 0;
  // The outer window's top-left corner on the screen.
  virtual Point FormPosition(std::string_view form) = 0;
  virtual void MoveForm(std::string_view form, Point to) = 0;
  // Whether the form is shown and the one window that takes input, every other one blocked.
  virtual bool IsModal(std::string_view form) = 0;

  // Controls (panels included), by form and name.
  virtual bool HasControl(std::string_view form, std::string_view control) = 0;
  // What the player reads on it: a caption without its access-key marker, or a box's text.
  virtual std::string ShownText(std::string_view form, std::string_view control) = 0;
  // The letter its caption marks as access key, in lower case; 0 for none.
  virtual char AccessKey(std::string_view form, std::string_view control) = 0;
  // Whether it is set visible (its panel and window aside).
  virtual bool Visible(std::string_view form, std::string_view control) = 0;
  // Where it stands in its panel or window.
  virtual Rect Geometry(std::string_view form, std::string_view control) = 0;
  // The panel that holds it, or the form's name.
  virtual std::string ContainerName(std::string_view form, std::string_view control) = 0;
  virtual Border BorderOf(std::string_view form, std::string_view control) = 0;
  virtual FontSeen FontOf(std::string_view form, std::string_view control) = 0;
  virtual bool UsesDialogFont(std::string_view form, std::string_view control) = 0;
  // For a label or a button: what its caption needs and has.
  virtual TextRoom TextRoomOf(std::string_view form, std::string_view control) = 0;
  // For a label or a button: its caption's lines as the control lays them out, without the
  // access-key marks.
  virtual std::vector<std::string> LinesOf(std::string_view form, std::string_view control) = 0;
  virtual bool Centred(std::string_view form, std::string_view control) = 0;
  // The colour it fills its background with; none for a transparent control. An empty control
  // name asks for the form's own background.
  virtual std::optional<toolkit::Color> Background(std::string_view form,
                                                   std::string_view control) = 0;
  virtual bool TakesFocus(std::string_view form, std::string_view control) = 0;
  virtual bool IsDefaultButton(std::string_view form, std::string_view control) = 0;
  // Whether `upper` is drawn over `lower`, its sibling.
  virtual bool DrawnOver(std::string_view form, std::string_view upper, std::string_view lower) = 0;
  virtual int TextBoxCount(std::string_view form) = 0;
  // The control that has the keyboard focus in the form; empty for none.
  virtual std::string FocusedControl(std::string_view form) = 0;

  // The windows up: forms by name, message boxes by title.
  virtual std::vector<std::string> WindowsUp() = 0;

  // Acting on the controls. Click and the key presses reach the control itself; PressAccessKey
  // comes through the window system, which gives a blocked window nothing; ClickAsPlayer is the
  // mouse pressed and released at the control's centre through the platform's own input, taken
  // by whatever is shown there as the platform decides.
  // Each returns once the input has reached the program and the program has handled it and all
  // it queued: the browser's input, which a harness outside the page delivers, is waited for
  // within the patience of stall.h; Wine's system input and input-method manager have queued
  // theirs for the program when they return. So a check that something did not happen reads
  // after the input, not before it. What the platform does afterwards on its own (a window
  // activated, a screen reader's press that lands a moment later) is for the check to wait for:
  // see Await and ExpectSoon.
  virtual void Click(std::string_view form, std::string_view control) = 0;
  virtual void ClickAsPlayer(std::string_view form, std::string_view control) = 0;
  // Each character of `text` as a key press that carries it.
  virtual void Type(std::string_view form, std::string_view box, std::string_view text) = 0;
  virtual void Paste(std::string_view form, std::string_view box, std::string_view text) = 0;
  // A key pressed on the control, or on the form's focused control when `control` is empty.
  virtual void PressKey(std::string_view form, std::string_view control, Key key) = 0;
  virtual void PressAccessKey(std::string_view form, char letter) = 0;
  // A key as the platform delivers it from the keyboard: to the focused control of the form's
  // window, or to whatever the platform gives it when that window has no focus; nothing decides
  // here what the key means.
  virtual void SendKeystroke(std::string_view form, const Keystroke& stroke) = 0;
  // Keys typed in one burst: the test waits for none to be handled before the next goes.
  virtual void SendKeystrokes(std::string_view form, const std::vector<Keystroke>& strokes) {
    for (const Keystroke& stroke : strokes) SendKeystroke(form, stroke);
  }
  // Text that an input method composes and then commits, through the platform's input-method
  // channel to the focused control of the form's window; nothing decides here what it means.
  // False, with nothing sent, where the platform gives a test no such channel (said in the
  // output).
  virtual bool CommitComposition(std::string_view form, std::string_view text) = 0;
  virtual void Focus(std::string_view form, std::string_view control) = 0;
  virtual void SelectAll(std::string_view form, std::string_view box) = 0;
  // Selects the UTF-16 units from `start` to `end` of a box; the cursor alone when they are equal.
  virtual void Select(std::string_view form, std::string_view box, int start, int end) = 0;
  // What a screen reader's "activate" does to a button or the picture: its default action, sent
  // to the control itself, whether or not its window takes input.
  virtual void Activate(std::string_view form, std::string_view control) = 0;
  // Sets a box's text directly, as the program would, bypassing the typing rules.
  virtual void SetBoxText(std::string_view form, std::string_view box, std::string_view text) = 0;
  // The title bar's close control.
  virtual void Close(std::string_view form) = 0;

  // Handles events until `condition` holds or the patience of stall.h passes; says whether it
  // held.
  virtual bool WaitUntil(const std::function<bool()>& condition) = 0;
  // The same, failing the test past the patience with what it waited for and the windows up.
  bool Await(std::string_view waitedFor, const std::function<bool()>& condition,
             const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    if (WaitUntil(condition)) return true;
    ADD_FAILURE_AT(file, line) << StallMessage(waitedFor, WindowsUp());
    return false;
  }
  // Waits until `read()` gives `expected`; past the patience, fails the test with what it waited
  // for, what it read last and the windows up.
  template <typename Read, typename T>
  bool ExpectSoon(std::string_view what, Read read, const T& expected,
                  const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    auto seen = read();
    if (seen == expected || WaitUntil([&] { return (seen = read()) == expected; })) return true;
    ADD_FAILURE_AT(file, line) << StallMessage(std::string(what) + " to be " +
                                                   ::testing::PrintToString(expected),
                                               WindowsUp())
                               << "; it was " << ::testing::PrintToString(seen);
    return false;
  }
  // Handles events for a while.
  virtual void Pause(int milliseconds) = 0;
  // Handles what is pending, windows left for deletion included.
  virtual void Settle() = 0;
  // Runs `open`, which shows a message box, answers it, and returns what it showed; `whileUp`
  // runs while the box waits, before it is answered.
  virtual SeenMessageBox AnswerMessageBox(const std::function<void()>& open, Answer answer,
                                          const std::function<void()>& whileUp) = 0;
  SeenMessageBox AnswerMessageBox(const std::function<void()>& open, Answer answer) {
    return AnswerMessageBox(open, answer, [] {});
  }
  // Runs `open`, which shows a modal form and returns only once it closes; `inside` runs while
  // the form is up. Whatever `inside` leaves open is closed afterwards, so a failed check never
  // hangs.
  virtual void WhileModal(const std::function<void()>& open,
                          const std::function<void()>& inside) = 0;
};

// The driver of the backend this test program is built with.
std::unique_ptr<Driver> MakeDriver();

}  // namespace driver
