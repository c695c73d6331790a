// The test driver in a browser: it reads the page and acts on it through web_driver.js, and runs
// the backend's event loop as the game's own loops do.
#include <emscripten.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "driver.h"
#include "stall.h"
#include "toolkit/web/web_backend.h"

extern "C" {
char* wd_ask(const char* what, const char* form, const char* control, const char* extra);
void wd_act(const char* what, const char* form, const char* control, const char* text, int a,
            int b);
int wd_fonts_loaded();
int wd_keystroke(const char* key, const char* code, const char* text, int keyCode, int modifiers,
                 int repeat);
int wd_keystroke_done(int request);
int wd_click_at(const char* form, const char* control);
int wd_click_done(int request);
int wd_commit(const char* text);
int wd_commit_done(int request);
char* wd_harness_seen(const char* requests, int request);
}

namespace driver {
namespace {

using Clock = std::chrono::steady_clock;

std::string Ask(const char* what, std::string_view form = {}, std::string_view control = {},
                std::string_view extra = {}) {
  char* answer = wd_ask(what, std::string(form).c_str(), std::string(control).c_str(),
                        std::string(extra).c_str());
  std::string text = answer;
  std::free(answer);
  return text;
}

bool AskYes(const char* what, std::string_view form, std::string_view control = {}) {
  return !Ask(what, form, control).empty();
}

void Act(const char* what, std::string_view form, std::string_view control = {},
         std::string_view text = {}, int a = 0, int b = 0) {
  wd_act(what, std::string(form).c_str(), std::string(control).c_str(), std::string(text).c_str(),
         a, b);
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

std::vector<int> Numbers(const std::string& text) {
  std::vector<int> numbers;
  std::istringstream in(text);
  for (int n; in >> n;) numbers.push_back(n);
  return numbers;
}

// "rgb(r, g, b)" or "rgba(r, g, b, a)"; none for a transparent background.
std::optional<toolkit::Color> ParseColor(const std::string& css) {
  std::vector<double> parts;
  std::string digits;
  for (char c : css.substr(css.find('(') + 1)) {
    if ((c >= '0' && c <= '9') || c == '.') {
      digits += c;
    } else if (!digits.empty()) {
      parts.push_back(std::atof(digits.c_str()));
      digits.clear();
    }
  }
  if (parts.size() < 3 || (parts.size() == 4 && parts[3] == 0)) return std::nullopt;
  return toolkit::Color{std::uint8_t(parts[0]), std::uint8_t(parts[1]), std::uint8_t(parts[2])};
}

class WebDriver final : public Driver {
 public:
  WebDriver() {
    // What the tests read of the layout is laid out in the page's fonts: without them (a page
    // folder made without its fonts) no test can pass, and none waits for ever.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!wd_fonts_loaded()) {
      if (std::chrono::steady_clock::now() > deadline) {
        std::fprintf(stderr, "The page's fonts did not load within 30 s\n");
        std::exit(1);
      }
      emscripten_sleep(10);
    }
    // The page watches, since the program cannot look while it is inside a window's loop.
    Act("watchUnasked", {}, {}, kUnaskedWindow, PatienceMs());
  }

  toolkit::Backend& Backend() override { return backend_; }

  bool FormExists(std::string_view form) override { return AskYes("exists", form); }
  bool FormVisible(std::string_view form) override { return AskYes("formVisible", form); }
  std::vector<std::string> VisibleForms() override { return Split(Ask("visibleForms"), '\n'); }
  std::string FormCaption(std::string_view form) override { return Ask("caption", form); }
  Size ClientSize(std::string_view form) override {
    const std::vector<int> size = Numbers(Ask("clientSize", form));
    return {size[0], size[1]};
  }
  Point FormPosition(std::string_view form) override {
    const std::vector<int> at = Numbers(Ask("position", form));
    return {at[0], at[1]};
  }
  void MoveForm(std::string_view form, Point to) override { Act("move", form, {}, {}, to.x, to.y); }
  bool IsModal(std::string_view form) override { return AskYes("modal", form); }

  bool HasControl(std::string_view form, std::string_view control) override {
    return AskYes("hasControl", form, control);
  }
  std::string ShownText(std::string_view form, std::string_view control) override {
    return Ask("shownText", form, control);
  }
  char AccessKey(std::string_view form, std::string_view control) override {
    const std::string key = Ask("accessKey", form, control);
    return key.empty() ? 0 : key[0];
  }
  bool Visible(std::string_view form, std::string_view control) override {
    return AskYes("visible", form, control);
  }
  Rect Geometry(std::string_view form, std::string_view control) override {
    const std::vector<int> r = Numbers(Ask("geometry", form, control));
    return {r[0], r[1], r[2], r[3]};
  }
  std::string ContainerName(std::string_view form, std::string_view control) override {
    return Ask("container", form, control);
  }
  Border BorderOf(std::string_view form, std::string_view control) override {
    const std::string border = Ask("border", form, control);
    return border == "none" ? Border::None : border == "line" ? Border::FlatLine : Border::Other;
  }
  FontSeen FontOf(std::string_view form, std::string_view control) override {
    const std::vector<std::string> font = Split(Ask("font", form, control), '\n');
    // The page's fonts are sized in CSS pixels, 96 to the inch.
    return {font[0], std::atof(font[1].c_str()) * 72 / 96, font[2] == "1", font[3] == "1"};
  }
  bool UsesDialogFont(std::string_view form, std::string_view control) override {
    return AskYes("dialogFont", form, control);
  }
  TextRoom TextRoomOf(std::string_view form, std::string_view control) override {
    const std::vector<int> room = Numbers(Ask("textRoom", form, control));
    return {{room[0], room[1]}, {room[2], room[3]}};
  }
  std::vector<std::string> LinesOf(std::string_view form, std::string_view control) override {
    return Split(Ask("lines", form, control), '\n');
  }
  bool Centred(std::string_view form, std::string_view control) override {
    return AskYes("centred", form, control);
  }
  std::optional<toolkit::Color> Background(std::string_view form,
                                           std::string_view control) override {
    return ParseColor(Ask("background", form, control));
  }
  bool TakesFocus(std::string_view form, std::string_view control) override {
    return AskYes("takesFocus", form, control);
  }
  bool IsDefaultButton(std::string_view form, std::string_view control) override {
    return AskYes("default", form, control);
  }
  bool DrawnOver(std::string_view form, std::string_view upper, std::string_view lower) override {
    return !Ask("drawnOver", form, upper, lower).empty();
  }
  int TextBoxCount(std::string_view form) override {
    return std::atoi(Ask("textBoxCount", form).c_str());
  }
  std::string FocusedControl(std::string_view form) override { return Ask("focused", form); }
  // The forms shown, and the message box by its title.
  std::vector<std::string> WindowsUp() override {
    std::vector<std::string> windows = VisibleForms();
    const std::vector<std::string> box = Split(Ask("messageBox"), '\x1f');
    if (!box.empty()) windows.push_back("message box \"" + box[0] + '"');
    return windows;
  }

  // The page queues what each action does; the backend's loop then handles it, as a player's
  // action is handled as soon as the browser hands it over.
  void Click(std::string_view form, std::string_view control) override {
    ActAndHandle("click", form, control);
  }
  // The harness outside the page clicks at the control's centre through the browser's own
  // input: whatever the page shows there takes it, as a player's click.
  void ClickAsPlayer(std::string_view form, std::string_view control) override {
    const int request = wd_click_at(std::string(form).c_str(), std::string(control).c_str());
    if (!request) GiveUp("the control " + std::string(control) + " to click", WindowsUp());
    AwaitHarness([request] { return wd_click_done(request) != 0; }, "the browser to click",
                 "wlTestClicks", request);
  }
  void Type(std::string_view form, std::string_view box, std::string_view text) override {
    ActAndHandle("type", form, box, text);
  }
  void Paste(std::string_view form, std::string_view box, std::string_view text) override {
    ActAndHandle("paste", form, box, text);
  }
  void PressKey(std::string_view form, std::string_view control, Key key) override {
    static constexpr const char* kKeys[] = {"Tab",    "Backspace",     "Escape", "Enter",
                                            "Delete", "CtrlBackspace", " "};
    ActAndHandle("key", form, control, kKeys[int(key)]);
  }
  void PressAccessKey(std::string_view form, char letter) override {
    ActAndHandle("accessKey", form, {}, std::string(1, letter));
  }
  // The harness outside the page types it through the browser's own input, as a keyboard would;
  // the program's loops run meanwhile.
  void SendKeystroke(std::string_view, const Keystroke& stroke) override {
    const int request = AskToType(stroke);
    AwaitHarness([request] { return wd_keystroke_done(request) != 0; }, "the browser to type a key",
                 "wlTestKeys", request);
  }
  // The harness types them one after another while the program takes none: each reaches the page
  // before the program has handled the one before, as keys typed faster than it runs.
  void SendKeystrokes(std::string_view, const std::vector<Keystroke>& strokes) override {
    int request = 0;
    for (const Keystroke& stroke : strokes) request = AskToType(stroke);
    const auto since = Clock::now();
    while (!wd_keystroke_done(request)) {
      if (PatienceOver(since))
        GiveUp("the browser to type keys (" + HarnessSeen("wlTestKeys", request) + ")",
               WindowsUp());
      emscripten_sleep(10);
    }
    backend_.HandleEvents(0);
  }
  // The harness outside the page composes and commits it through the browser's own input-method
  // channel, where the engine's driver has one; where it has none, it says so in the output.
  bool CommitComposition(std::string_view, std::string_view text) override {
    const int request = wd_commit(std::string(text).c_str());
    AwaitHarness([request] { return wd_commit_done(request) != 0; },
                 "the browser to commit an input method's text", "wlTestCommits", request);
    return wd_commit_done(request) == 1;
  }

 private:
  int AskToType(const Keystroke& stroke) {
    struct Named {
      const char* key;
      const char* code;
      const char* text;
      int keyCode;
    };
    static constexpr Named kKeys[] = {
        {"Tab", "Tab", "", 9},        {"Backspace", "Backspace", "", 8},
        {"Escape", "Escape", "", 27}, {"Enter", "Enter", "\r", 13},
        {"Delete", "Delete", "", 46}, {"Backspace", "Backspace", "", 8},
        {" ", "Space", " ", 32}};
    Named named{};
    std::string letter;
    std::string code;
    if (stroke.key) {
      named = kKeys[int(*stroke.key)];
    } else {
      letter = std::string(1, stroke.shift ? char(stroke.letter - 'a' + 'A') : stroke.letter);
      code = std::string("Key") + char(stroke.letter - 'a' + 'A');
      named = {letter.c_str(), code.c_str(), letter.c_str(), stroke.letter - 'a' + 'A'};
    }
    const bool ctrl = stroke.ctrl || stroke.key == Key::CtrlBackspace;
    // As the browser's input numbers them: Alt 1, Ctrl 2, Shift 8.
    const int modifiers = (stroke.alt ? 1 : 0) | (ctrl ? 2 : 0) | (stroke.shift ? 8 : 0);
    const char* text = stroke.alt || ctrl ? "" : named.text;
    return wd_keystroke(named.key, named.code, text, named.keyCode, modifiers, stroke.repeat);
  }

 public:
  void Focus(std::string_view form, std::string_view control) override {
    ActAndHandle("focus", form, control);
  }
  void SelectAll(std::string_view form, std::string_view box) override {
    Act("select", form, box, {}, 0, 1 << 20);
  }
  void Select(std::string_view form, std::string_view box, int start, int end) override {
    Act("select", form, box, {}, start, end);
  }
  // Chromium's default action for a screen reader is a click on the element itself; on a text
  // field, it focuses it.
  void Activate(std::string_view form, std::string_view control) override {
    ActAndHandle("activate", form, control);
  }
  void SetBoxText(std::string_view form, std::string_view box, std::string_view text) override {
    ActAndHandle("setBoxText", form, box, text);
  }
  void Close(std::string_view form) override { ActAndHandle("close", form); }

  bool WaitUntil(const std::function<bool()>& condition) override {
    const auto since = Clock::now();
    while (!condition()) {
      if (PatienceOver(since)) return false;
      backend_.HandleEvents(10);
    }
    return true;
  }
  void Pause(int milliseconds) override {
    const auto end = Clock::now() + std::chrono::milliseconds(milliseconds);
    for (auto now = Clock::now(); now < end; now = Clock::now())
      backend_.HandleEvents(
          int(std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count()) + 1);
  }
  void Settle() override { backend_.HandleEvents(0); }

  using Driver::AnswerMessageBox;
  SeenMessageBox AnswerMessageBox(const std::function<void()>& open, Answer answer,
                                  const std::function<void()>& whileUp) override {
    const Awaiting awaiting;
    auto seen = std::make_shared<SeenMessageBox>();
    auto returned = std::make_shared<bool>(false);
    WhenReady(
        returned, [] { return !Ask("messageBox").empty(); },
        [this, seen, answer, whileUp] {
          const std::vector<std::string> box = Split(Ask("messageBox"), '\x1f');
          seen->shown = true;
          seen->title = box[0];
          seen->text = box[1];
          seen->icon = box[2] == "information" ? BoxIcon::Information : BoxIcon::None;
          for (const std::string& button : Split(box.size() > 3 ? box[3] : "", ','))
            seen->buttons.push_back(button == "ok"       ? BoxButton::Ok
                                    : button == "cancel" ? BoxButton::Cancel
                                                         : BoxButton::Other);
          if (box.size() > 4 && box[4] == "ok") seen->defaultButton = BoxButton::Ok;
          if (box.size() > 4 && box[4] == "cancel") seen->defaultButton = BoxButton::Cancel;
          whileUp();
          static constexpr const char* kAnswers[] = {"ok", "cancel", "close", "Escape", "Enter"};
          // The page watches for the answer to land (web_driver.js).
          Act("answer", {}, {}, kAnswers[int(answer)], PatienceMs());
          if (answer == Answer::Escape || answer == Answer::Enter)
            SendKeystroke({}, {.key = answer == Answer::Escape ? Key::Escape : Key::Enter});
        },
        [this] { ReportStall("a message box to come up", WindowsUp()); });
    open();
    *returned = true;
    return *seen;
  }

  void WhileModal(const std::function<void()>& open, const std::function<void()>& inside) override {
    const Awaiting awaiting;
    auto returned = std::make_shared<bool>(false);
    auto ran = std::make_shared<bool>(false);
    const std::string before = Ask("modalForm");
    WhenReady(
        returned,
        [before] {
          const std::string modal = Ask("modalForm");
          return !modal.empty() && modal != before;
        },
        [this, inside, returned, ran] {
          *ran = true;
          const std::string modal = Ask("modalForm");
          inside();
          // Close whatever modal window is still up, so that `open` can return.
          if (Ask("modalForm") != modal) return;
          Act("close", modal);
          // Nothing else can end the loop of a form that will not go.
          WhenReady(
              returned, [modal] { return Ask("modalForm") != modal; }, [] {},
              [this, modal] {
                GiveUp("the modal window " + modal + " to go after it was closed", WindowsUp());
              });
        },
        [this] { GiveUp("a modal window to come up", WindowsUp()); });
    open();
    *returned = true;
    if (!*ran)
      ReportStall("a modal window to come up (the call that was to show it returned)", WindowsUp());
  }

 private:
  // One of the test's waits for a window it asked for, told to the page's watch.
  struct Awaiting {
    Awaiting() { Act("awaiting", {}, {}, {}, 1); }
    ~Awaiting() { Act("awaiting", {}, {}, {}, -1); }
    Awaiting(const Awaiting&) = delete;
    Awaiting& operator=(const Awaiting&) = delete;
  };

  // Runs the program's loops until the harness has done what it was asked, and what that queued
  // is handled. `requests` names the page's list the harness takes the request from.
  void AwaitHarness(const std::function<bool()>& done, const std::string& waitedFor,
                    const char* requests, int request) {
    const auto since = Clock::now();
    while (!done()) {
      if (PatienceOver(since))
        GiveUp(waitedFor + " (" + HarnessSeen(requests, request) + ")", WindowsUp());
      backend_.HandleEvents(10);
    }
    backend_.HandleEvents(0);
  }

  void ActAndHandle(const char* what, std::string_view form, std::string_view control = {},
                    std::string_view text = {}) {
    Act(what, form, control, text);
    backend_.HandleEvents(0);
  }

  // What the harness had done of a request when a wait for it ran out.
  static std::string HarnessSeen(const char* requests, int request) {
    char* seen = wd_harness_seen(requests, request);
    std::string text = seen;
    std::free(seen);
    return text;
  }

  // Runs `then` from the event loop once `ready` holds, looking every few milliseconds until
  // `open` has returned; `late` runs instead if the patience of stall.h passes first.
  void WhenReady(std::shared_ptr<bool> returned, std::function<bool()> ready,
                 std::function<void()> then, std::function<void()> late,
                 Clock::time_point deadline = Clock::now() +
                                              std::chrono::milliseconds(PatienceMs())) {
    backend_.Post([this, returned, ready, then, late, deadline] {
      if (*returned) return;
      if (ready()) {
        then();
      } else if (Clock::now() > deadline) {
        late();
      } else {
        emscripten_sleep(5);
        WhenReady(returned, ready, then, late, deadline);
      }
    });
  }

  toolkit::web::WebBackend backend_;
};

}  // namespace

std::unique_ptr<Driver> MakeDriver() {
  return std::make_unique<WebDriver>();
}

}  // namespace driver
