// The main menu, the instructions and the way between the screens, on real windows of whichever
// backend the test driver is built with.
#include <gtest/gtest.h>

#include "app/instructions_layout.h"
#include "app/main_menu.h"
#include "catalogue/catalogue.h"
#include "catalogue/wordloom_link.h"
#include "driver/driver.h"
#include "menu_fixture.h"

namespace {

using driver::Answer;
using driver::Point;
using driver::Rect;
using driver::Size;

// The driver finds windows by these names, so a form renamed in the program must be renamed here
// too.
constexpr char kMenu[] = "FrmMain";
constexpr char kBoard[] = "frmQuote";
constexpr char kInstructions[] = "FrmInstructions";
constexpr toolkit::Color kPink{255, 128, 255};

// Builds the control name from two digits, tens first, so 7 gives CmdPuz07 and 25 gives CmdPuz25.
// It holds for 0 to 99; at 100 the first digit would run past '9'.
std::string PuzzleButton(int n) {
  return std::string("CmdPuz") + char('0' + n / 10) + char('0' + n % 10);
}

using MainMenuTest = MenuFixture;

TEST_F(MainMenuTest, WindowIsPlacedAndColouredAsDesigned) {
  ASSERT_TRUE(d.FormExists(kMenu));
  EXPECT_EQ(d.FormCaption(kMenu), "Velmora's Wordlooms");
  // The design measures in twips, 15 to a pixel, so the client area is 455 by 327 pixels.
  EXPECT_EQ(d.ClientSize(kMenu), (Size{6825 / 15, 4905 / 15}));
  // Integer division drops the remainder: 500 / 15 is 33, not 33.3.
  EXPECT_EQ(d.FormPosition(kMenu), (Point{500 / 15, 500 / 15}));
  // An empty control name asks for the form's own background.
  EXPECT_EQ(d.Background(kMenu, ""), (toolkit::Color{128, 128, 255}));
  // No puzzle has been opened yet; the number stays 0 until a puzzle button sets it.
  EXPECT_EQ(menu.PuzzleNum, 0);
}

TEST_F(MainMenuTest, ControlsStandWhereTheDesignPutsThem) {
  // One button as designed: the place and size are in twips, and accessKey is the lower-case
  // letter, or 0 where the caption marks none.
  struct Expected {
    std::string name;
    int left, top, width, height;
    std::string shown;
    char accessKey;
  };
  std::vector<Expected> table = {
      {"CmdInstructions", 120, 120, 2055, 855, "Instructions on How to Solve Wordlooms", 'i'}};
  for (int n = 1; n <= 25; ++n) {
    // Three columns: puzzles 1 to 8 beneath the Instructions button, 9 to 18 in the middle, 19 to
    // 25 on the right.
    const int left = n <= 8 ? 120 : n <= 18 ? 2400 : 4680;
    // Rows are 480 twips apart, counted from the column's first puzzle. Puzzle 8 stands at 1080 +
    // 480 * 7 = 4440, level with puzzle 18 at 120 + 480 * 9; puzzle 25 stands at 3000, which
    // leaves room below it for the credit line and Exit.
    const int top = n <= 8    ? 1080 + 480 * (n - 1)
                    : n <= 18 ? 120 + 480 * (n - 9)
                              : 120 + 480 * (n - 19);
    // The caption's number is not padded as the control's name is: CmdPuz01 shows "Wordloom #1".
    table.push_back({PuzzleButton(n), left, top, 2055, 375, "Wordloom #" + std::to_string(n), 0});
  }
  table.push_back({"CmdExit", 5880, 4320, 855, 495, "Exit", 'x'});
  for (const Expected& e : table) {
    SCOPED_TRACE(e.name);
    // A missing control ends the test here, since the checks below would have nothing to ask
    // about.
    ASSERT_TRUE(d.HasControl(kMenu, e.name));
    // Each measure is divided on its own: puzzle 2's top of 1560 twips becomes 104 pixels, its
    // height of 375 becomes 25.
    EXPECT_EQ(d.Geometry(kMenu, e.name),
              (Rect{e.left / 15, e.top / 15, e.width / 15, e.height / 15}));
    EXPECT_EQ(d.ShownText(kMenu, e.name), e.shown);
    EXPECT_EQ(d.AccessKey(kMenu, e.name), e.accessKey);
    // With no default button, Enter presses just the button that has the focus.
    EXPECT_FALSE(d.IsDefaultButton(kMenu, e.name));
    EXPECT_TRUE(d.TakesFocus(kMenu, e.name));
  }

  ASSERT_TRUE(d.HasControl(kMenu, "lblMe"));
  // Grown from the design's 615 twips to hold its three lines.
  EXPECT_EQ(d.Geometry(kMenu, "lblMe"), (Rect{4680 / 15, 3480 / 15, 2055 / 15, 840 / 15}));
  EXPECT_EQ(d.ShownText(kMenu, "lblMe"), "Designed & created by Velmora Brindlecott");
  EXPECT_TRUE(d.Centred(kMenu, "lblMe"));
  EXPECT_EQ(d.Background(kMenu, "lblMe"), kPink);
  EXPECT_EQ(d.FontOf(kMenu, "lblMe"), (driver::FontSeen{"Times New Roman", 12, true, true}));
  // The credit line can be clicked but is no stop for Tab, which is why the tab order below leaves
  // it out.
  EXPECT_FALSE(d.TakesFocus(kMenu, "lblMe"));

  EXPECT_EQ(d.Background(kMenu, "CmdInstructions"), kPink);
  EXPECT_EQ(d.FontOf(kMenu, "CmdInstructions"),
            (driver::FontSeen{"Times New Roman", 11.25, true, false}));
  EXPECT_TRUE(d.UsesDialogFont(kMenu, "CmdPuz01"));
  EXPECT_TRUE(d.UsesDialogFont(kMenu, "CmdExit"));
  EXPECT_FALSE(d.UsesDialogFont(kMenu, "CmdInstructions"));
}

TEST_F(MainMenuTest, TabRunsFromInstructionsThroughThePuzzlesToExit) {
  std::vector<std::string> expected = {"CmdInstructions"};
  for (int n = 1; n <= 25; ++n) expected.push_back(PuzzleButton(n));
  expected.push_back("CmdExit");
  EXPECT_EQ(d.FocusedControl(kMenu), "CmdInstructions");
  std::vector<std::string> order;
  // The focus is noted before each Tab, so 27 notes cover the 27 buttons and the last Tab leaves
  // from Exit.
  for (std::size_t step = 0; step < expected.size(); ++step) {
    order.push_back(d.FocusedControl(kMenu));
    d.PressKey(kMenu, "", driver::Key::Tab);
  }
  EXPECT_EQ(order, expected);
  EXPECT_EQ(d.FocusedControl(kMenu), "CmdInstructions");  // round again
}

TEST_F(MainMenuTest, EachPuzzleButtonOpensItsPuzzleOverTheMenu) {
  for (int n = 1; n <= 25; ++n) {
    std::string caption;
    // Both flags start false, so the check after the board closes also fails if the board never
    // came up.
    bool boardIsModal = false;
    bool menuVisible = false;
    // The click returns only once the board is closed, so whatever must be seen of the open board
    // is read in the second function.
    d.WhileModal([&] { d.Click(kMenu, PuzzleButton(n)); },
                 [&] {
                   EXPECT_EQ(menu.PuzzleNum, n);
                   caption = d.FormCaption(kBoard);
                   boardIsModal = d.IsModal(kBoard);
                   menuVisible = d.FormVisible(kMenu);
                   // This is the board's own Exit, which shares its name with the menu's; it
                   // closes the board and lets the click above return.
                   d.Click(kBoard, "CmdExit");
                 });
    EXPECT_EQ(caption, "Velmora's Wordlooms - Wordloom #" + std::to_string(n));
    EXPECT_TRUE(boardIsModal && menuVisible) << n;
    EXPECT_FALSE(menu.frmQuote().IsLoaded());
    // Leaving by Exit keeps the number of the puzzle that was open.
    EXPECT_EQ(menu.PuzzleNum, n);
  }
}

TEST_F(MainMenuTest, MenuTakesNoInputWhileTheBoardIsOpen) {
  d.WhileModal([&] { d.Click(kMenu, "CmdPuz03"); },
               [&] {
                 // Through the window system, as a player's click and keys would come.
                 d.ClickAsPlayer(kMenu, "CmdPuz09");
                 d.PressAccessKey(kMenu, 'x');
                 // A letter typed on the board after them shows only once they have been
                 // handled.
                 d.ClickAsPlayer(kBoard, "txtW01L01");
                 // A keystroke goes to whatever has the focus, so the click must have taken effect
                 // before the letter is sent.
                 d.ExpectSoon(
                     "the focus on the clicked box", [&] { return d.FocusedControl(kBoard); },
                     std::string("txtW01L01"));
                 d.SendKeystroke(kBoard, {.letter = 'k'});
                 d.ExpectSoon(
                     "the letter typed on the board",
                     [&] { return d.ShownText(kBoard, "txtW01L01"); }, std::string("k"));
                 // Still 3 and not 9: the click on the menu's ninth button was dropped, and Alt+X
                 // did not unload the menu.
                 EXPECT_EQ(menu.PuzzleNum, 3);
                 EXPECT_TRUE(menu.IsLoaded());
                 // And through a screen reader's actions, which reach the control itself.
                 d.Activate(kMenu, "CmdPuz09");
                 d.Activate(kMenu, "CmdInstructions");
                 d.Activate(kMenu, "CmdExit");
                 EXPECT_EQ(menu.PuzzleNum, 3);
                 EXPECT_TRUE(menu.IsLoaded());
                 EXPECT_FALSE(menu.FrmInstructions().IsLoaded());
                 EXPECT_FALSE(program.Ended());
               });
  // Checked again once the board is gone, when input held back for the menu could still have
  // reached it.
  EXPECT_EQ(menu.PuzzleNum, 3);
}

TEST_F(MainMenuTest, NextAfterTheLastPuzzleReturnsToTheMenuAtPuzzleOne) {
  // Puzzle 25 has no successor, so Next closes the board and puts the number back to 1.
  d.WhileModal([&] { d.Click(kMenu, "CmdPuz25"); }, [&] { d.Click(kBoard, "CmdNext"); });
  EXPECT_FALSE(menu.frmQuote().IsLoaded());
  EXPECT_TRUE(d.FormVisible(kMenu));
  EXPECT_EQ(menu.PuzzleNum, 1);

  std::string caption;
  // The button sets the number afresh, so puzzle 25 opens although the number stood at 1.
  d.WhileModal([&] { d.Click(kMenu, "CmdPuz25"); }, [&] { caption = d.FormCaption(kBoard); });
  EXPECT_EQ(caption, "Velmora's Wordlooms - Wordloom #25");
}

// A link opens its wordloom's board over the menu; its Next and Exit lead back to the menu, whose
// puzzle number it never touches, and a button then opens the numbered puzzle again.
TEST_F(MainMenuTest, ALinkOpensItsWordloomAndLeadsBackToTheMenu) {
  catalogue::LinkedWordloom wordloom = catalogue::FromPuzzle(*catalogue::FindPuzzle(2));
  // A title of its own tells the linked board from the numbered puzzle 2, whose caption would end
  // in "Wordloom #2".
  wordloom.title = "Cooks";
  const std::string link = catalogue::EncodeLink(wordloom).value();
  // A linked wordloom has no next one, so Next must lead to the menu just as Exit does.
  for (const char* leave : {"CmdNext", "CmdExit"}) {
    SCOPED_TRACE(leave);
    std::string caption;
    d.WhileModal([&] { menu.PlayLink(link); },
                 [&] {
                   caption = d.FormCaption(kBoard);
                   EXPECT_TRUE(d.IsModal(kBoard));
                   EXPECT_FALSE(d.Visible(kBoard, "txtW01L01"));  // puzzle 2's rows
                   d.Click(kBoard, "CmdAnswer");
                   EXPECT_EQ(d.ShownText(kBoard, "txtW02L01"), "P");
                   d.Click(kBoard, leave);
                 });
    EXPECT_EQ(caption, "Velmora's Wordlooms - Cooks");
    EXPECT_FALSE(menu.frmQuote().IsLoaded());
    EXPECT_TRUE(d.FormVisible(kMenu));
    // The number is still the 0 the menu started with, although the link was made from puzzle 2.
    EXPECT_EQ(menu.PuzzleNum, 0);
  }
  std::string caption;
  // The link must leave nothing behind: a numbered button shows its own puzzle and caption again.
  d.WhileModal([&] { d.Click(kMenu, "CmdPuz01"); }, [&] { caption = d.FormCaption(kBoard); });
  EXPECT_EQ(caption, "Velmora's Wordlooms - Wordloom #1");
}

TEST_F(MainMenuTest, ALinkThatHoldsNoWordloomIsSaidSoOverTheMenu) {
  // The call waits on the message box, so it runs inside the helper that answers with OK.
  const auto seen = d.AnswerMessageBox([&] { menu.PlayLink("AQ0ZPVANBZAMFBE"); }, Answer::Ok);
  EXPECT_EQ(seen.title, "Velmora's Wordlooms");
  EXPECT_EQ(seen.text, "This link does not hold a whole wordloom.");
  EXPECT_FALSE(menu.frmQuote().IsLoaded());
  EXPECT_TRUE(d.FormVisible(kMenu));
}

TEST_F(MainMenuTest, ABoardOpenedAgainStartsEmpty) {
  const std::vector<std::pair<const char*, std::function<void()>>> closers = {
      {"Exit", [&] { d.Click(kBoard, "CmdExit"); }},
      {"close control", [&] { d.Close(kBoard); }},
  };
  // Each way of closing gets its own round, since either could leave the old letters behind.
  for (const auto& [how, close] : closers) {
    d.WhileModal([&] { d.Click(kMenu, "CmdPuz01"); },
                 [&, close = close] {
                   // The letter V goes into a box and Update copies it to square 15, so both have
                   // something to lose when the board closes.
                   d.Type(kBoard, "txtW01L01", "V");
                   d.Click(kBoard, "cmdUpdate");
                   close();
                 });
    d.Settle();
    // The question marks make the checks for empty text fail if the second board never came up to
    // be read.
    std::string box = "?", square = "?";
    d.WhileModal([&] { d.Click(kMenu, "CmdPuz01"); },
                 [&] {
                   box = d.ShownText(kBoard, "txtW01L01");
                   square = d.ShownText(kBoard, "lblLtr15");
                 });
    EXPECT_EQ(box, "") << how;
    EXPECT_EQ(square, "") << how;
    EXPECT_EQ(menu.PuzzleNum, 1) << how;
  }
}

TEST_F(MainMenuTest, InstructionsHideTheMenuAndComeBackTheSameWay) {
  const std::string text(app::kInstructionText);
  const std::vector<std::pair<const char*, std::function<void()>>> closers = {
      {"OK", [&] { d.Click(kInstructions, "cmdOK"); }},
      {"Alt+O", [&] { d.PressAccessKey(kInstructions, 'o'); }},
      {"close control", [&] { d.Close(kInstructions); }},
  };
  // A number other than 0 or 1 shows up any reset on the way to the instructions and back.
  menu.PuzzleNum = 7;
  for (const auto& [how, close] : closers) {
    SCOPED_TRACE(how);
    d.WhileModal(
        [&] { d.Click(kMenu, "CmdInstructions"); },
        [&, close = close] {
          // Unlike the board, which opens over a visible menu, the instructions hide it while they
          // are up.
          EXPECT_FALSE(d.FormVisible(kMenu));
          EXPECT_TRUE(d.IsModal(kInstructions));
          EXPECT_EQ(d.FormCaption(kInstructions), "Velmora's Wordlooms - Instructions");
          EXPECT_EQ(d.FormPosition(kInstructions), (Point{900 / 15, 500 / 15}));
          EXPECT_EQ(d.ClientSize(kInstructions), (Size{6495 / 15, 4095 / 15}));
          EXPECT_EQ(d.ShownText(kInstructions, "lblInstructions"), text);
          // The label has no background of its own, unlike the frame, whose colour is checked
          // next.
          EXPECT_EQ(d.Background(kInstructions, "lblInstructions"), std::nullopt);
          EXPECT_EQ(d.Background(kInstructions, "Frame1"), (toolkit::Color{128, 128, 255}));
          EXPECT_EQ(d.FocusedControl(kInstructions), "cmdOK");
          d.MoveForm(kInstructions, {5, 5});  // the next opening is placed afresh
          close();
          // The form may still be loaded when the closing action returns, so the unloading is
          // waited for before the menu is checked.
          d.Await("the instructions to unload", [&] { return !menu.FrmInstructions().IsLoaded(); });
        });
    EXPECT_TRUE(d.FormVisible(kMenu));
    EXPECT_FALSE(menu.FrmInstructions().IsLoaded());
    EXPECT_EQ(menu.PuzzleNum, 7);
    d.Settle();
  }
}

TEST_F(MainMenuTest, InstructionTextIsOneParagraphNamingTheBoardsButtons) {
  const std::string_view text = app::kInstructionText;
  // The text carries no line breaks of its own.
  EXPECT_EQ(text.find('\n'), std::string_view::npos);
  EXPECT_NE(text.find("Start this Wordloom Over"), std::string_view::npos);
  EXPECT_NE(text.find("return you to the main menu."), std::string_view::npos);
  // The two spaces after the full stop are part of the text and must survive editing.
  EXPECT_NE(text.find("quotation.  If you make a mistake"), std::string_view::npos);
  EXPECT_TRUE(text.starts_with("Fill in the answers"));
}

TEST_F(MainMenuTest, CreditLineShowsTheContactAddress) {
  const auto seen = d.AnswerMessageBox([&] { d.Click(kMenu, "lblMe"); }, Answer::Ok);
  EXPECT_TRUE(seen.shown);
  EXPECT_EQ(seen.title, "Velmora's Wordlooms");
  EXPECT_EQ(seen.text, app::kContactAddress);
  EXPECT_EQ(seen.icon, driver::BoxIcon::None);
  // OK is the sole button, so the box offers no choice, and answering it leaves the menu loaded.
  EXPECT_EQ(seen.buttons, std::vector<driver::BoxButton>{driver::BoxButton::Ok});
  EXPECT_TRUE(menu.IsLoaded());
}

TEST_F(MainMenuTest, CreditBoxSurvivesTheBoardClosedJustBefore) {
  // The closed board's window may still be on its way out while the box waits for its answer.
  d.WhileModal([&] { d.Click(kMenu, "CmdPuz01"); }, [&] { d.Click(kBoard, "CmdExit"); });
  const auto seen = d.AnswerMessageBox([&] { d.Click(kMenu, "lblMe"); }, Answer::Ok);
  EXPECT_TRUE(seen.shown);
  EXPECT_TRUE(menu.IsLoaded());
}

TEST_F(MainMenuTest, ExitOrClosingTheMenuEndsTheProgram) {
  const std::vector<std::pair<const char*, std::function<void()>>> enders = {
      {"Exit", [&] { d.Click(kMenu, "CmdExit"); }},
      {"Alt+X", [&] { d.PressAccessKey(kMenu, 'x'); }},
      {"close control", [&] { d.Close(kMenu); }},
  };
  // The fixture's menu has the same name as the ones made below; it goes first so that the driver
  // finds the fresh menu and not this one.
  menu.Unload();
  d.Settle();
  for (const auto& [how, end] : enders) {
    // Ending is final for a program, so each way of ending gets a new one. It is declared before
    // its menu and so outlives it.
    toolkit::Program run{d.Backend()};
    app::MainMenu fresh{run};
    fresh.Show();
    end();
    d.Await(std::string(how) + " to end the program", [&] { return run.Ended(); });
    EXPECT_FALSE(fresh.IsLoaded()) << how;
    d.Settle();
    // No window may remain, or the next round could find the old menu by name.
    EXPECT_EQ(d.VisibleForms(), std::vector<std::string>{}) << how;
  }
}

}  // namespace
