// Every word readable: the caption of every label and button of every form, and every clue,
// number and letter of every puzzle, fits inside its control as the control lays it out.
#include <gtest/gtest.h>

#include "app/instructions_layout.h"
#include "app/main_menu.h"
#include "app/main_menu_layout.h"
#include "board/board.h"
#include "board/board_layout.h"
#include "driver/driver.h"

namespace {

using toolkit::Kind;

// Each label and button of the form that shows any text.
void ExpectEveryCaptionFits(driver::Driver& d, const toolkit::FormDesign& layout,
                            const std::string& context = "") {
  // Walks the design's list of controls but asks the driver about the live form, so the form must
  // be open when this is called.
  for (const toolkit::ControlDesign& control : layout.controls) {
    if (control.kind != Kind::Label && control.kind != Kind::Button) continue;
    // Hidden controls are passed over; on the board, which ones show depends on the puzzle.
    if (!d.Visible(layout.name, control.name)) continue;
    const std::string shown = d.ShownText(layout.name, control.name);
    if (shown.empty()) continue;
    const driver::TextRoom room = d.TextRoomOf(layout.name, control.name);
    // An expectation and not an assertion, so one run lists every caption that does not fit, with
    // the space it needs and has.
    EXPECT_TRUE(room.Fits()) << context << layout.name << "." << control.name << " '" << shown
                             << "' needs " << room.needed.width << "x" << room.needed.height
                             << " and has " << room.available.width << "x" << room.available.height;
  }
}

TEST(TextFits, OnTheMenuAndTheInstructions) {
  const std::unique_ptr<driver::Driver> d = driver::MakeDriver();
  toolkit::Program program(d->Backend());
  app::MainMenu menu(program);
  menu.Show();
  ExpectEveryCaptionFits(*d, app::MainMenuLayout());
  d->WhileModal([&] { d->Click("FrmMain", "CmdInstructions"); },
                [&] {
                  // Measured inside the callback because the instructions are open only until the
                  // click on cmdOK below.
                  ExpectEveryCaptionFits(*d, app::InstructionsLayout());
                  d->Click("FrmInstructions", "cmdOK");
                });
  menu.Unload();
  d->Settle();
}

TEST(TextFits, OnTheBoardOfEveryPuzzleWithItsAnswers) {
  const std::unique_ptr<driver::Driver> d = driver::MakeDriver();
  toolkit::Program program(d->Backend());
  // The board is built once with this variable, and the loop changes it before each Show, so one
  // Board object serves all 25 puzzles.
  std::int16_t puzzleNum = 1;
  board::Board board(program, puzzleNum);
  for (int puzzle = 1; puzzle <= 25; ++puzzle) {
    puzzleNum = std::int16_t(puzzle);
    board.Show();
    // Reveals the answers first, so that the letters in the squares are measured too; a square
    // without text would be skipped.
    d->Click("frmQuote", "CmdAnswer");
    ExpectEveryCaptionFits(*d, board::BoardLayout(), "puzzle " + std::to_string(puzzle) + ": ");
    // Each puzzle starts from an unloaded board, with the window's closing settled before the next
    // Show.
    board.Unload();
    d->Settle();
  }
}

// The captions that wrap break where the design's toolkit broke them, at 1x and 96 dpi.
TEST(TextLines, BreakWhereTheDesignBrokeThem) {
  const std::unique_ptr<driver::Driver> d = driver::MakeDriver();
  toolkit::Program program(d->Backend());
  app::MainMenu menu(program);
  menu.Show();
  using Lines = std::vector<std::string>;
  // Lines are compared as shown: the blank at a break belongs to neither line, so no expected line
  // ends in one.
  EXPECT_EQ(d->LinesOf("FrmMain", "CmdInstructions"),
            (Lines{"Instructions on", "How to Solve", "Wordlooms"}));
  EXPECT_EQ(d->LinesOf("FrmMain", "lblMe"),
            (Lines{"Designed & created", "by Velmora", "Brindlecott"}));
  d->WhileModal([&] { d->Click("FrmMain", "CmdInstructions"); },
                [&] {
                  // Double blanks inside a line are kept, as after "quotation." here. A change to
                  // the label's wording, font or width can move any of these breaks, and one early
                  // move shifts the lines after it.
                  EXPECT_EQ(
                      d->LinesOf("FrmInstructions", "lblInstructions"),
                      (Lines{"Fill in the answers to the clues and click on the Update button to",
                             "transfer your answers to the corresponding numbered squares in",
                             "the quotation.  If you make a mistake, backspace over or delete",
                             "the letter(s) in the clue(s) and click on Update again.  If you",
                             "know a letter in the quote, type it in the corresponding numbered",
                             "box in the clues section and click Update.  It will then appear in",
                             "the quote.  To learn the first letter of each clue answer (except",
                             "one-letter answers), click on the Question Mark next to the Exit",
                             "button.  Click on the Get the Answers button to reveal all",
                             "answers (clues and quote) in capital letters.  Click on Start this",
                             "Wordloom Over if you want to erase it and start again.  Clicking",
                             "on the Exit button will erase everything and return you to the",
                             "main menu."}));
                  d->Click("FrmInstructions", "cmdOK");
                });
  menu.Unload();
  d->Settle();
}

}  // namespace
