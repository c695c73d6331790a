// A seeded random walk through real play on whichever backend the test driver is built with. A
// second instance of the game's board model, fed the same actions, is the oracle: after every step
// the board must show exactly what it holds, so the walk checks the form, the toolkit and the
// backend, not the model's own rules (its tests do). WORDLOOMS_WALK_SEED replays a run;
// WORDLOOMS_WALK_STEPS sets its length (the soak uses a million).
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <set>

#include "app/main_menu.h"
#include "board/board_model.h"
#include "board/control_names.h"
#include "catalogue/catalogue.h"
#include "driver/driver.h"
#include "toolkit/captions.h"
#include "toolkit/one_character_box.h"
#include "toolkit/text_encoding.h"

namespace {

using driver::Answer;

constexpr char kMenu[] = "FrmMain";
constexpr char kBoard[] = "frmQuote";
constexpr char kInstructions[] = "FrmInstructions";

// A variable that is unset or set to nothing counts as absent and gives the fallback. Otherwise
// its leading decimal digits are read, so "250" gives 250 and text that starts with no number
// gives 0.
std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

// What a player may type into a box: letters of both cases, digits, blanks, marks, an accented
// and a combining letter, an emoji and a right-to-left letter.
const std::vector<std::string> kTyped = {"A",
                                         "z",
                                         "Q",
                                         "m",
                                         "7",
                                         " ",
                                         "&",
                                         ",",
                                         "'",
                                         "-",
                                         "\xC3\xA9",
                                         "\xCC\x81",
                                         "\xF0\x9F\x98\x80",
                                         "\xD7\x90"};
// Texts that arrive in one action: several letters at once, a letter with its combining accent, an
// emoji with a modifier, blanks alone, and text led by a line break or a tab.
const std::vector<std::string> kPasted = {
    "THE", "xy", "e\xCC\x81z", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBDok", "  ", "9&9", "\r\nB", "\tQ"};
// What a screen reader may press on a board while its Start Over box waits.
const std::vector<std::string> kPressedBehind = {"CmdExit",   "CmdNext",  "cmdUpdate",
                                                 "CmdAnswer", "ImgQmark", "cmdStartOver"};

class Walk {
 public:
  // The driver and the menu are held by reference, so both must outlive the walk.
  Walk(driver::Driver& d, app::MainMenu& menu, std::uint64_t seed, std::uint64_t steps)
      : d_(d), menu_(menu), seed_(seed), steps_(steps), random_(seed) {}

  // One pass of this loop may hold a whole board's play, so the steps are counted in MenuStep and
  // PlayBoard, not here.
  void Run() {
    while (!Over()) MenuStep();
    // A failure raised by the driver does not pass through Fail, so the last action and the seed
    // are printed here. When failed_ is set, Fail has already reported them.
    if (::testing::Test::HasFailure() && !failed_)
      std::cout << "the walk stopped at step " << taken_ << ", its last action " << lastAction_
                << " (replay with WORDLOOMS_WALK_SEED=" << seed_ << ")" << std::endl;
  }
  std::uint64_t Taken() const { return taken_; }
  const std::set<int>& PuzzlesSeen() const { return seen_; }

 private:
  // A failed check or a driver's wait that passed its bound ends the walk where it stands.
  bool Over() const { return failed_ || ::testing::Test::HasFailure() || taken_ >= steps_; }
  // Said with any failure within the step, a driver's included.
  std::string Whereabouts() const {
    return "walk seed " + std::to_string(seed_) + ", step " + std::to_string(taken_);
  }
  // Gives 0 to below - 1, as the distribution includes both its ends; below must be at least 1.
  // Every choice of the walk draws from this one generator, so adding, dropping or reordering a
  // draw changes what an old seed replays.
  int Pick(int below) { return int(std::uniform_int_distribution<int>(0, below - 1)(random_)); }
  bool Chance(int percent) { return Pick(100) < percent; }
  // Returns a reference into items, which must not be empty. Some callers pass a temporary vector,
  // which dies at the end of the statement, so they must copy the result and not bind a reference
  // to it.
  template <typename T>
  const T& Any(const std::vector<T>& items) {
    return items[std::size_t(Pick(int(items.size())))];
  }

  // Only the first failure is reported, since the mismatches that follow in the same step mostly
  // repeat it. ADD_FAILURE does not leave the caller: the step runs on, and Over ends the loops
  // afterwards.
  void Fail(const std::string& what) {
    if (failed_) return;
    failed_ = true;
    ADD_FAILURE() << what << " at step " << taken_ << " after " << lastAction_
                  << " (replay with WORDLOOMS_WALK_SEED=" << seed_ << ")";
  }
  // The message is built by the caller even when the check holds, so any driver call inside it
  // runs each time.
  void Expect(bool holds, const std::string& what) {
    if (!holds) Fail(what);
  }

  // Of 20 equal draws, 0 opens the instructions, 1 the credit line and the other 18 a puzzle. The
  // steps played on that puzzle's board are taken and counted inside this call.
  void MenuStep() {
    // Counted before the trace is made, so that Whereabouts names the step now starting.
    ++taken_;
    SCOPED_TRACE(Whereabouts());
    Expect(d_.FormVisible(kMenu), "the menu does not show");
    const int choice = Pick(20);
    if (choice == 0) {
      lastAction_ = "instructions";
      const std::int16_t before = menu_.PuzzleNum;
      // The form is closed by its button or by its close control, and both ways must lead back to
      // the same menu with PuzzleNum untouched.
      d_.WhileModal([&] { d_.Click(kMenu, "CmdInstructions"); },
                    [&] {
                      Expect(!d_.FormVisible(kMenu), "the menu shows beside the instructions");
                      if (Chance(50))
                        d_.Click(kInstructions, "cmdOK");
                      else
                        d_.Close(kInstructions);
                    });
      d_.Settle();
      Expect(d_.FormVisible(kMenu) && menu_.PuzzleNum == before,
             "the instructions did not return to the menu as it was");
    } else if (choice == 1) {
      lastAction_ = "credit line";
      const auto seen = d_.AnswerMessageBox([&] { d_.Click(kMenu, "lblMe"); },
                                            Chance(50) ? Answer::Ok : Answer::Escape);
      Expect(seen.shown, "the credit box did not show");
    } else {
      const int puzzle = 1 + Pick(25);
      lastAction_ = "puzzle button " + std::to_string(puzzle);
      // The button's name takes two digits: puzzle 7 gives "CmdPuz07" and puzzle 25 gives
      // "CmdPuz25".
      const std::string button =
          std::string("CmdPuz") + char('0' + puzzle / 10) + char('0' + puzzle % 10);
      d_.WhileModal([&] { d_.Click(kMenu, button); }, [&] { PlayBoard(puzzle); });
      d_.Settle();
      Expect(!menu_.frmQuote().IsLoaded(), "the board stayed loaded");
    }
  }

  // Plays on the open board until it closes or the walk is over.
  void PlayBoard(int puzzle) {
    Expect(menu_.PuzzleNum == puzzle, "the puzzle button did not set PuzzleNum");
    // The model is built from the member, not from the local number, and the member must be set
    // first. Next later raises oracleNum_ and calls SetUpPuzzle without passing a number.
    oracleNum_ = std::int16_t(puzzle);
    oracle_.emplace(oracleNum_);
    oracle_->SetUpPuzzle();
    // Compares the freshly set up board before any action has touched it.
    Check();
    while (!Over() && menu_.frmQuote().IsLoaded()) {
      ++taken_;
      SCOPED_TRACE(Whereabouts());
      // A puzzle counts as seen when a step starts on it, so one reached by Next on the very last
      // step does not count.
      seen_.insert(oracleNum_);
      if (!BoardStep()) return;
      Check();
    }
  }

  // oracleNum_ must name a puzzle in the catalogue, as the result is dereferenced at once.
  // PlayBoard starts it within 1 to 25, and the step that takes it to 26 ends the play before
  // another lookup.
  const catalogue::Puzzle& Current() const { return *catalogue::FindPuzzle(oracleNum_); }

  catalogue::BoxPosition AnyVisibleBox() {
    const catalogue::Puzzle& puzzle = Current();
    return puzzle.BoxOf(1 + Pick(puzzle.LetterCount));
  }

  // Places the selection in a box the way the player might, and says where it is.
  toolkit::BoxState Selected(const std::string& box, const std::string& text) {
    // Offsets count UTF-16 units, not characters. With an emoji of two units, place 0 selects all
    // of it (0 to 2), place 1 puts the caret at the start (0, 0) and place 2 at the end (2, 2). In
    // an empty box all three are the same.
    const std::u16string units = toolkit::ToUtf16(text);
    const int size = int(units.size());
    const int place = Pick(3);
    const int start = place == 2 ? size : 0;
    const int end = place == 0 ? size : start;
    d_.Select(kBoard, box, start, end);
    return {units, std::size_t(start), std::size_t(end)};
  }

  // One action on the board; false once it has closed the board.
  bool BoardStep() {
    // The bands, in a hundred: 45 edits, 7 Tab, 3 clicks on a square, 12 Update, 5 hint, 4
    // answers, 6 Start Over, 12 Next and 6 closings. Edit divides its own band further by the same
    // number.
    const int choice = Pick(100);
    if (choice < 45) {
      Edit(choice);
    } else if (choice < 52) {
      lastAction_ = "Tab";
      // Neither Tab nor a click on a square has a matching call on the oracle, so the Check after
      // the step requires that they change nothing shown.
      d_.PressKey(kBoard, "", driver::Key::Tab);
    } else if (choice < 55) {
      lastAction_ = "clicked a square";
      const int square = 1 + Pick(catalogue::kCellCount);
      d_.Click(kBoard,
               Chance(50) ? board::LetterLabelName(square) : board::SquareNumberName(square));
    } else if (choice < 67) {
      lastAction_ = "Update";
      d_.Click(kBoard, "cmdUpdate");
      oracle_->Update();
    } else if (choice < 72) {
      lastAction_ = "hint";
      d_.Click(kBoard, "ImgQmark");
      oracle_->Hint();
    } else if (choice < 76) {
      lastAction_ = "Get the Answers";
      d_.Click(kBoard, "CmdAnswer");
      oracle_->GetTheAnswers();
    } else if (choice < 82) {
      StartOver();
    } else if (choice < 94) {
      lastAction_ = "Next";
      d_.Click(kBoard, "CmdNext");
      // From 24 the number goes to 25 and play continues on the same board. From 25 it goes to 26:
      // the board must close and the menu stand at 1, while oracleNum_ stays at 26 until the next
      // PlayBoard sets it.
      if (++oracleNum_ > 25) {
        d_.Settle();
        Expect(!menu_.frmQuote().IsLoaded() && menu_.PuzzleNum == 1,
               "Next on puzzle 25 did not return to the menu at puzzle 1");
        return false;
      }
      Expect(menu_.PuzzleNum == oracleNum_, "Next did not move on by one");
      oracle_->SetUpPuzzle();
    } else {
      const bool exit = Chance(50);
      lastAction_ = exit ? "Exit" : "the board's close control";
      if (exit)
        d_.Click(kBoard, "CmdExit");
      else
        d_.Close(kBoard);
      Expect(d_.WaitUntil([&] { return !menu_.frmQuote().IsLoaded(); }),
             "closing the board left it loaded");
      // Unlike Next past the last puzzle, Exit and the close control must leave the menu at the
      // puzzle that was open.
      Expect(menu_.PuzzleNum == oracleNum_, "closing the board moved PuzzleNum");
      return false;
    }
    return true;
  }

  // Expects a choice below 45: 0 to 27 types, 28 to 35 pastes and 36 to 44 presses a deleting key.
  // The board receives the real input through the driver, while the toolkit's edit functions work
  // out the resulting text for the oracle.
  void Edit(int choice) {
    const catalogue::BoxPosition at = AnyVisibleBox();
    const std::string box = board::BoxName(at.row, at.column);
    // The text comes from the oracle, which the last Check found equal to the board's.
    const toolkit::BoxState held = Selected(box, oracle_->State().Box(at.row, at.column).text);
    toolkit::BoxState result;
    if (choice < 28) {
      const std::string& typed = Any(kTyped);
      lastAction_ = "typed " + typed;
      d_.Type(kBoard, box, typed);
      result = toolkit::InsertIntoBox(held, toolkit::ToUtf16(typed));
    } else if (choice < 36) {
      const std::string& pasted = Any(kPasted);
      lastAction_ = "pasted " + pasted;
      d_.Paste(kBoard, box, pasted);
      result = toolkit::InsertIntoBox(held, toolkit::ToUtf16(pasted));
    } else {
      const driver::Key key =
          Any(std::vector{driver::Key::Backspace, driver::Key::Delete, driver::Key::CtrlBackspace});
      lastAction_ = "deleting key " + std::to_string(int(key));
      d_.PressKey(kBoard, box, key);
      // The last branch takes whatever is neither Backspace nor Delete, so a key added to the list
      // above needs a branch of its own here.
      const toolkit::EditKey edit = key == driver::Key::Backspace ? toolkit::EditKey::Backspace
                                    : key == driver::Key::Delete  ? toolkit::EditKey::Delete
                                                                  : toolkit::EditKey::WordBackspace;
      result = toolkit::PressInBox(held, edit);
    }
    lastAction_ += " in box " + box + " holding '" + toolkit::ToUtf8(held.text) + "' [" +
                   std::to_string(held.selectionStart) + "," + std::to_string(held.selectionEnd) +
                   ")";
    // The oracle is given the box's whole text after the edit, not the keystroke, and applies the
    // model's own rules to it.
    oracle_->EditBox(at.row, at.column, toolkit::ToUtf8(result.text));
  }

  void StartOver() {
    const Answer answer =
        Any(std::vector{Answer::Ok, Answer::Cancel, Answer::Escape, Answer::CloseControl});
    lastAction_ = "Start Over answered " + std::to_string(int(answer));
    // Now and then a screen reader acts on the board behind the box: nothing may come of it.
    const auto whileUp = [&] {
      // The two chances are drawn separately, so one Start Over in a hundred has both. The oracle
      // gets no call for either, and the Check after this step would show any change as a
      // mismatch.
      if (Chance(10)) {
        lastAction_ += ", pressing a control behind it";
        d_.Activate(kBoard, Any(kPressedBehind));
      }
      if (Chance(10)) {
        lastAction_ += ", editing a box behind it";
        const catalogue::BoxPosition at = AnyVisibleBox();
        d_.SetBoxText(kBoard, board::BoxName(at.row, at.column), Any(kTyped));
      }
    };
    d_.AnswerMessageBox([&] { d_.Click(kBoard, "cmdStartOver"); }, answer, whileUp);
    d_.Settle();
    Expect(menu_.frmQuote().IsLoaded(), "the board closed behind its Start Over box");
    // Only Ok sets the puzzle up again; Cancel, Escape and the close control must leave the board
    // as it was.
    if (answer == Answer::Ok) oracle_->SetUpPuzzle();
  }

  // The board shows exactly what the oracle holds.
  void Check() {
    if (failed_ || !menu_.frmQuote().IsLoaded()) return;
    const board::BoardState& want = oracle_->State();
    Expect(menu_.PuzzleNum == oracleNum_, "PuzzleNum is not the puzzle shown");
    Expect(d_.FormCaption(kBoard) == want.title, "the caption is not the title");
    for (int row = 1; row <= catalogue::kRowCount; ++row) {
      const std::string clue = board::ClueLabelName(row);
      // Rows count from 1 and the vector from 0, so row 1 reads clues[0].
      const board::LabelState& wanted = want.clues[row - 1];
      Expect(d_.Visible(kBoard, clue) == wanted.visible, "clue " + std::to_string(row) + " shown");
      if (wanted.visible)
        Expect(d_.ShownText(kBoard, clue) == toolkit::ShownCaption(wanted.caption),
               "clue " + std::to_string(row) + " caption");
    }
    board::ForEachBoxPosition([&](int row, int column) {
      const std::string where = std::to_string(row) + "," + std::to_string(column);
      const board::BoxState& box = want.Box(row, column);
      const std::string name = board::BoxName(row, column);
      Expect(d_.Visible(kBoard, name) == box.visible, "box " + where + " shown");
      // Compared for hidden boxes too, unlike the captions of hidden labels, so text left behind
      // from an earlier puzzle is noticed.
      Expect(d_.ShownText(kBoard, name) == box.text,
             "box " + where + " holds " + d_.ShownText(kBoard, name) + ", not " + box.text);
      const board::LabelState& number = want.BoxNumber(row, column);
      const std::string numberName = board::BoxNumberName(row, column);
      Expect(d_.Visible(kBoard, numberName) == number.visible, "box number " + where + " shown");
      if (number.visible)
        Expect(d_.ShownText(kBoard, numberName) == number.caption, "box number " + where);
    });
    for (int square = 1; square <= catalogue::kCellCount; ++square) {
      const board::SquareState& wanted = want.Square(square);
      const std::string where = std::to_string(square);
      const std::string letter = board::LetterLabelName(square);
      Expect(d_.ShownText(kBoard, letter) == wanted.letter.caption,
             "square " + where + " shows " + d_.ShownText(kBoard, letter) + ", not " +
                 wanted.letter.caption);
      // Checked both ways: a missing frame fails, and so does a frame the oracle does not have.
      Expect((d_.BorderOf(kBoard, letter) == driver::Border::FlatLine) == wanted.framed,
             "square " + where + " framed");
      const std::string number = board::SquareNumberName(square);
      Expect(d_.Visible(kBoard, number) == wanted.number.visible, "square number " + where);
      if (wanted.number.visible)
        Expect(d_.ShownText(kBoard, number) == wanted.number.caption, "square number " + where);
    }
  }

  driver::Driver& d_;
  app::MainMenu& menu_;
  std::uint64_t seed_;
  std::uint64_t steps_;
  std::mt19937_64 random_;
  // Menu and board steps share this count, so opening a puzzle takes one step before the board's
  // first.
  std::uint64_t taken_ = 0;
  // Set by Fail alone; failures raised elsewhere reach Over through HasFailure.
  bool failed_ = false;
  std::string lastAction_ = "start";
  std::int16_t oracleNum_ = 0;
  // Built anew each time a board opens, so no state passes from one board to the next; empty until
  // the first.
  std::optional<board::BoardModel> oracle_;
  std::set<int> seen_;
};

TEST(RandomWalk, TheBoardAlwaysShowsWhatItsRulesSay) {
  const std::uint64_t seed = FromEnvironment("WORDLOOMS_WALK_SEED", std::random_device{}());
  const std::uint64_t steps = FromEnvironment("WORDLOOMS_WALK_STEPS", 10000);
  // Printed and flushed before play starts, so the seed is known even if the run dies midway.
  std::cout << "random walk: seed " << seed << ", " << steps << " steps" << std::endl;

  // The driver is declared first and so destroyed last, after the walk, the menu and the program
  // that use its backend.
  const std::unique_ptr<driver::Driver> d = driver::MakeDriver();
  toolkit::Program program{d->Backend()};
  app::MainMenu menu{program};
  menu.Show();
  Walk walk(*d, menu, seed, steps);
  walk.Run();

  EXPECT_GE(walk.Taken(), steps) << "seed " << seed;
  EXPECT_TRUE(menu.IsLoaded());
  // A shorter walk may fairly miss some puzzles, so full coverage is asked only from 10000 steps
  // up.
  if (steps >= 10000) {
    EXPECT_EQ(walk.PuzzlesSeen().size(), 25u) << "seed " << seed;
  }
  menu.Unload();
  d->Settle();
}

}  // namespace
