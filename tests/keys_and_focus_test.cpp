// What keys do to the focus, the boxes and the windows, on real windows of whichever backend the
// test driver is built with. Every key comes through the platform's own keyboard input, to
// whatever has the focus, so that no backend's widgets can decide it otherwise unseen.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "driver/driver.h"
#include "menu_fixture.h"
#include "toolkit/key_rules.h"

namespace {

using driver::Answer;
using driver::Key;
using driver::Keystroke;

constexpr char kMenu[] = "FrmMain";
constexpr char kBoard[] = "frmQuote";
constexpr char kPuzzleOne[] = "Velmora's Wordlooms - Wordloom #1";

Keystroke Plain(char letter) {
  return {.letter = letter};
}
Keystroke Alt(char letter) {
  return {.letter = letter, .alt = true};
}
Keystroke Ctrl(char letter) {
  return {.letter = letter, .ctrl = true};
}
Keystroke Pressed(Key key) {
  return {.key = key};
}
Keystroke ShiftTab() {
  return {.key = Key::Tab, .shift = true};
}
// The auto-repeat of a key held down.
Keystroke Held(Keystroke stroke) {
  stroke.repeat = true;
  return stroke;
}

using Shown = std::vector<std::pair<std::string, std::string>>;

class KeysAndFocusTest : public MenuFixture {
 protected:
  void Send(const char* form, const std::vector<Keystroke>& keys) {
    for (const Keystroke& key : keys) d.SendKeystroke(form, key);
  }
  // Opens puzzle 1 with Enter on its focused button and runs `inside` while the board is up.
  void WithBoard(const std::function<void()>& inside) {
    d.Focus(kMenu, "CmdPuz01");
    d.WhileModal([&] { d.SendKeystroke(kMenu, Pressed(Key::Enter)); }, inside);
  }
  // VIOLIN into puzzle 1's first clue's boxes.
  void TypeViolin() {
    const char* const boxes[] = {"txtW01L01", "txtW01L02", "txtW01L03",
                                 "txtW01L04", "txtW01L05", "txtW01L06"};
    for (int i = 0; i < 6; ++i) d.Type(kBoard, boxes[i], std::string(1, "VIOLIN"[i]));
  }
  // Puzzle 1 open with VIOLIN typed and `focus` focused, `act` done: afterwards the board is still
  // up, its caption still puzzle 1's, and the focus and the named boxes and squares as given.
  void OnPuzzleOne(const char* focus, const std::function<void()>& act, const char* focusAfter,
                   const Shown& shown) {
    WithBoard([&] {
      TypeViolin();
      d.Focus(kBoard, focus);
      act();
      ExpectBoard(focusAfter, shown);
    });
  }
  // What the program changes is waited for; what it must leave alone was settled when the input
  // was handled (driver.h).
  void ExpectBoard(const char* focus, const Shown& shown) {
    ASSERT_EQ(Windows(), (std::vector<std::string>{kMenu, kBoard}));
    EXPECT_EQ(d.FormCaption(kBoard), kPuzzleOne);
    ExpectFocus(kBoard, focus);
    for (const auto& control : shown)
      d.ExpectSoon(
          control.first, [&] { return d.ShownText(kBoard, control.first); }, control.second);
  }
  void ExpectFocus(const char* form, const std::string& focus, const char* file = __builtin_FILE(),
                   int line = __builtin_LINE()) {
    d.ExpectSoon(
        "the focus", [&] { return d.FocusedControl(form); }, focus, file, line);
  }
  std::vector<std::string> Windows() {
    std::vector<std::string> shown = d.VisibleForms();
    std::sort(shown.begin(), shown.end());
    return shown;
  }
};

// Keys sent to the board of puzzle 1, through the platform's keyboard input, to the focus.
TEST_F(KeysAndFocusTest, KeysOnTheBoard) {
  struct Row {
    const char* name;
    const char* focus;
    std::vector<Keystroke> keys;
    const char* focusAfter;
    Shown shown;
  };
  // Square 15 takes the V of VIOLIN at Update; A is the answer of the second clue's first box.
  const std::vector<Row> rows = {
      {"a plain letter on Update reveals nothing",
       "cmdUpdate",
       {Plain('a')},
       "cmdUpdate",
       {{"txtW01L01", "V"}, {"txtW02L01", ""}, {"lblLtr15", ""}}},
      {"a plain letter on Get the Answers moves to no other puzzle",
       "CmdAnswer",
       {Plain('n')},
       "CmdAnswer",
       {{"txtW01L01", "V"}, {"lblLtr15", ""}}},
      {"a plain letter on Next closes nothing",
       "CmdNext",
       {Plain('x')},
       "CmdNext",
       {{"txtW01L01", "V"}, {"lblLtr15", ""}}},
      {"a plain letter on Exit updates nothing",
       "CmdExit",
       {Plain('u')},
       "CmdExit",
       {{"txtW01L01", "V"}, {"lblLtr15", ""}}},
      {"after Alt+U the next answer's letters press nothing",
       "txtW01L06",
       {Alt('u'), Plain('a'), Plain('i'), Plain('m')},
       "cmdUpdate",
       {{"txtW01L01", "V"}, {"txtW02L01", ""}, {"lblLtr15", "V"}, {"lblLtr59", "I"}}},
      {"Alt+A moves the focus to Get the Answers and presses it",
       "txtW01L02",
       {Alt('a')},
       "CmdAnswer",
       {{"txtW01L01", "V"}, {"txtW02L01", "A"}}},
      {"Ctrl+Z leaves a box's letter", "txtW01L01", {Ctrl('z')}, "txtW01L01", {{"txtW01L01", "V"}}},
      {"a box reached by Tab has its letter selected, and a typed one replaces it",
       "txtW01L01",
       {Pressed(Key::Tab), ShiftTab(), Plain('e')},
       "txtW01L01",
       {{"txtW01L01", "e"}, {"txtW01L02", "I"}}},
      {"Enter presses the focused button",
       "cmdUpdate",
       {Pressed(Key::Enter)},
       "cmdUpdate",
       {{"lblLtr15", "V"}}},
      {"Space presses the focused button",
       "cmdUpdate",
       {Pressed(Key::Space)},
       "cmdUpdate",
       {{"lblLtr15", "V"}}},
      {"Escape presses nothing",
       "txtW01L01",
       {Pressed(Key::Escape)},
       "txtW01L01",
       {{"txtW01L01", "V"}, {"lblLtr15", ""}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OnPuzzleOne(
        row.focus, [&] { Send(kBoard, row.keys); }, row.focusAfter, row.shown);
  }
}

// Clicks at a control's place, a screen reader's actions, clicks behind the Start Over box, and
// keys typed faster than the program takes them, on puzzle 1 with VIOLIN typed as above.
TEST_F(KeysAndFocusTest, ClicksActionsAndBurstsOnTheBoard) {
  struct Row {
    const char* name;
    const char* focus;
    std::function<void()> act;
    const char* focusAfter;
    Shown shown;
  };
  const auto click = [&](const char* control) {
    return [=, this] { d.ClickAsPlayer(kBoard, control); };
  };
  // Start Over by its access key, answered by a key to whatever has the focus after `behind`
  // has clicked the board behind the box.
  const auto startOver = [&](Answer answer, std::function<void()> behind) {
    return [=, this] {
      d.AnswerMessageBox([&] { d.SendKeystroke(kBoard, Alt('s')); }, answer, behind);
    };
  };
  const auto clicksBehind = [&] {
    d.ClickAsPlayer(kBoard, "txtW02L01");
    d.ClickAsPlayer(kBoard, "lblLtr15");
    d.ClickAsPlayer(kBoard, "CmdNext");
  };
  const std::vector<Row> rows = {
      {"a click on a box moves the focus there, its letter not selected: a second is refused",
       "cmdUpdate",
       [&, this] {
         d.ClickAsPlayer(kBoard, "txtW01L01");
         d.SendKeystroke(kBoard, Plain('e'));
       },
       "txtW01L01",
       {{"txtW01L01", "V"}}},
      {"a click on a button moves the focus there and presses it",
       "txtW02L01",
       click("cmdUpdate"),
       "cmdUpdate",
       {{"lblLtr15", "V"}}},
      {"a click on a clue keeps the focus in the box",
       "txtW02L01",
       click("lblWord01"),
       "txtW02L01",
       {}},
      {"a click on a square keeps the focus in the box",
       "txtW02L01",
       click("lblLtr15"),
       "txtW02L01",
       {}},
      {"a click on the panel of squares keeps the focus in the box",
       "txtW02L01",
       click("Frame1"),
       "txtW02L01",
       {}},
      {"a click on the question mark gives the hint and keeps the focus in the box for the next "
       "letter",
       "txtW02L02",
       [&, this] {
         d.ClickAsPlayer(kBoard, "ImgQmark");
         d.SendKeystroke(kBoard, Plain('i'));
       },
       "txtW02L02",
       {{"txtW02L01", "A"}, {"txtW02L02", "i"}}},
      {"a screen reader's press of a button presses it and gives it the focus",
       "txtW02L01",
       [&, this] { d.Activate(kBoard, "cmdUpdate"); },
       "cmdUpdate",
       {{"lblLtr15", "V"}}},
      {"a screen reader's action on a box gives it the focus",
       "cmdUpdate",
       [&, this] { d.Activate(kBoard, "txtW01L03"); },
       "txtW01L03",
       {{"txtW01L03", "O"}, {"lblLtr15", ""}}},
      {"a screen reader's press of the question mark gives the hint and leaves the focus",
       "txtW02L02",
       [&, this] { d.Activate(kBoard, "ImgQmark"); },
       "txtW02L02",
       {{"txtW02L01", "A"}}},
      {"Backspace typed at once after a letter deletes it",
       "txtW02L01",
       [&, this] {
         d.SendKeystrokes(kBoard, {Plain('a'), Pressed(Key::Backspace)});
       },
       "txtW02L01",
       {{"txtW02L01", ""}}},
      {"clicks behind the Start Over box leave it the focus: Enter answers OK",
       "txtW01L01",
       startOver(Answer::Enter, clicksBehind),
       "cmdStartOver",
       {{"txtW01L01", ""}, {"txtW02L01", ""}}},
      {"clicks behind the Start Over box leave it the focus: Escape answers Cancel",
       "txtW01L01",
       startOver(Answer::Escape, clicksBehind),
       "cmdStartOver",
       {{"txtW01L01", "V"}, {"txtW02L01", ""}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OnPuzzleOne(row.focus, row.act, row.focusAfter, row.shown);
  }
}

// An input method's commit to the focused box, through the platform's input-method channel, on
// puzzle 1 with VIOLIN typed as above: it goes through the box's rule as typed text does.
TEST_F(KeysAndFocusTest, InputMethodCommitsOnTheBoard) {
  struct Row {
    const char* name;
    const char* focus;
    std::function<void()> before;  // takes the focus to `box`
    const char* committed;
    const char* box;
    const char* shown;  // in the box afterwards
  };
  const std::vector<Row> rows = {
      {"the caret before a letter: the box keeps it", "txtW02L01",
       [&, this] {
         d.Type(kBoard, "txtW02L01", "A");
         d.Select(kBoard, "txtW02L01", 0, 0);
       },
       "あ", "txtW02L01", "A"},
      {"a box reached by Tab has its letter selected: the commit replaces it", "txtW01L02",
       [&, this] { d.SendKeystroke(kBoard, ShiftTab()); }, "あ", "txtW01L01", "あ"},
      {"an empty box takes the commit", "txtW02L01", [] {}, "あ", "txtW02L01", "あ"},
      {"an empty box takes the first of two characters committed", "txtW02L01", [] {}, "あい",
       "txtW02L01", "あ"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    WithBoard([&] {
      TypeViolin();
      d.Focus(kBoard, row.focus);
      row.before();
      // Where the platform offers no input-method channel, the output says so: nothing to check.
      if (d.CommitComposition(kBoard, row.committed))
        ExpectBoard(row.box, {{row.box, row.shown}, {"txtW01L02", "I"}});
    });
  }
}

// The board unloaded by a task of the program while its Start Over box waits: once the box is
// answered, the focus is on the menu's button that opened the board, the box's opener gone.
TEST_F(KeysAndFocusTest, BoardUnloadedWhileItsBoxWaits) {
  for (Answer answer : {Answer::Cancel, Answer::Enter}) {
    SCOPED_TRACE(int(answer));
    WithBoard([&] {
      d.AnswerMessageBox([&] { d.SendKeystroke(kBoard, Alt('s')); }, answer,
                         [&] { menu.frmQuote().Unload(); });
    });
    d.Settle();
    ASSERT_FALSE(program.Ended());
    ExpectFocus(kMenu, "CmdPuz01");
    // The keys go on where the focus is: Tab to the next puzzle's button.
    d.SendKeystroke(kMenu, Pressed(Key::Tab));
    ExpectFocus(kMenu, "CmdPuz02");
  }
}

// A click behind the menu's credit box leaves the focus in the box; once it is answered the
// focus is back on the puzzle button it had.
TEST_F(KeysAndFocusTest, ClicksBehindTheCreditBox) {
  d.Focus(kMenu, "CmdPuz17");
  const driver::SeenMessageBox seen =
      d.AnswerMessageBox([&] { d.ClickAsPlayer(kMenu, "lblMe"); }, Answer::Enter,
                         [&] {
                           d.ClickAsPlayer(kMenu, "CmdPuz03");
                           d.ClickAsPlayer(kMenu, "lblMe");
                         });
  EXPECT_TRUE(seen.shown);
  EXPECT_EQ(Windows(), (std::vector<std::string>{kMenu}));
  ExpectFocus(kMenu, "CmdPuz17");
}

TEST_F(KeysAndFocusTest, PlainLettersOnTheMenuPressNothing) {
  for (const char* focus : {"CmdPuz17", "CmdExit"}) {
    SCOPED_TRACE(focus);
    d.Focus(kMenu, focus);
    Send(kMenu, {Plain('x')});
    EXPECT_FALSE(program.Ended());
    ASSERT_EQ(Windows(), (std::vector<std::string>{kMenu}));
    ExpectFocus(kMenu, focus);
  }
}

// The board closed by a key: the focus goes back to the button that opened it, and the key, held
// down or pressed again at once, does not go on to press the menu's button of the same letter.
TEST_F(KeysAndFocusTest, KeyThatClosedTheBoardActsNoFurther) {
  struct Row {
    const char* name;
    Keystroke closing;
    std::vector<Keystroke> afterwards;  // to the menu, once the board is gone
  };
  const std::vector<Row> rows = {
      {"Alt+X", Alt('x'), {}},
      {"Alt+X held", Alt('x'), {Held(Alt('x')), Held(Alt('x'))}},
      {"Alt+X pressed twice quickly", Alt('x'), {Alt('x')}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::chrono::steady_clock::time_point closing;
    WithBoard([&] {
      closing = std::chrono::steady_clock::now();
      d.SendKeystroke(kBoard, row.closing);
    });
    Send(kMenu, row.afterwards);
    // A second press is let through once the burst is over. Where this machine took that long to
    // deliver both presses (a loaded machine can), the row cannot tell "quickly" from a second
    // press that was meant: only a press within the burst must press nothing.
    const auto took = std::chrono::steady_clock::now() - closing;
    const bool pressedAgain = std::any_of(row.afterwards.begin(), row.afterwards.end(),
                                          [](const Keystroke& key) { return !key.repeat; });
    if (pressedAgain && program.Ended() && took >= toolkit::Keyboard::kBurst)
      GTEST_SKIP() << row.name << ": the presses took "
                   << std::chrono::duration_cast<std::chrono::milliseconds>(took).count()
                   << " ms to reach the program here, longer than a burst";
    ASSERT_FALSE(program.Ended());
    EXPECT_EQ(Windows(), (std::vector<std::string>{kMenu}));
    ExpectFocus(kMenu, "CmdPuz01");
  }
}

}  // namespace
