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
void ExpectEveryCaptionFits(driver::Driver& d, const toolkit::FormSpec& layout,
                            const std::string& context = "") {
  for (const toolkit::ControlSpec& control : layout.controls) {
    if (control.kind != Kind::Label && control.kind != Kind::Button) continue;
    if (!d.Visible(layout.name, control.name)) continue;
    const std::string shown = d.ShownText(layout.name, control.name);
    if (shown.empty()) continue;
    const driver::TextRoom room = d.TextRoomOf(layout.name, control.name);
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
                  ExpectEveryCaptionFits(*d, app::InstructionsLayout());
                  d->Click("FrmInstructions", "cmdOK");
                });
  menu.Unload();
  d->Settle();
}

TEST(TextFits, OnTheBoardOfEveryPuzzleWithItsAnswers) {
  const std::unique_ptr<driver::Driver> d = driver::MakeDriver();
  toolkit::Program program(d->Backend());
  std::int16_t puzzleNum = 1;
  board::Board board(program, puzzleNum);
  for (int puzzle = 1; puzzle <= 25; ++puzzle) {
    puzzleNum = std::int16_t(puzzle);
    board.Show();
    d->Click("frmQuote", "CmdAnswer");
    ExpectEveryCaptionFits(*d, board::BoardLayout(), "puzzle " + std::to_string(puzzle) + ": ");
    board.Unload();
    d->Settle();
  }
}

}  // namespace
