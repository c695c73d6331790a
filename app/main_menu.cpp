/*
 * Turns clicks on the main menu into moves between forms: a puzzle button or a link shows the
 * board modally, and the instructions take the menu's place until they close. The board and the
 * instructions are members, reused from one opening to the next. What the board plays is settled
 * before it is shown.
 */
#include "main_menu.h"

#include <string>

#include "catalogue/wordloom_link.h"
#include "main_menu_layout.h"

namespace app {

MainMenu::MainMenu(toolkit::Program& program)
    : Form(program, MainMenuLayout()), board_(program, PuzzleNum), instructions_(program, *this) {}

void MainMenu::Bind() {
  for (int puzzle = 1; puzzle <= kPuzzleButtons; ++puzzle)
    OnClick(PuzzleButtonName(puzzle), [this, puzzle] { CmdPuz_Click(puzzle); });
  OnClick("CmdInstructions", [this] { CmdInstructions_Click(); });
  OnClick("lblMe", [this] { lblMe_Click(); });
  OnClick("CmdExit", [this] { CmdExit_Click(); });
}

void MainMenu::Form_Load() {
  Me().SetTop(kMenuTop);
  Me().SetLeft(kMenuLeft);
  Me().LabelNamed("lblMe").SetCaption(kCredit);
}

void MainMenu::CmdPuz_Click(int puzzle) {
  PuzzleNum = std::int16_t(puzzle);
  // Clears any puzzle left from a link, so that the board goes by PuzzleNum.
  board_.PlayLinked(nullptr);
  board_.ShowModal();
}

void MainMenu::PlayLink(std::string_view link) {
  catalogue::DecodedLink decoded = catalogue::DecodeLink(link);
  if (!decoded.wordloom) {
    MsgBox(catalogue::LinkProblemMessage(decoded.problem), "Velmora's Wordlooms",
           toolkit::MsgBoxStyle::OkOnly);
    return;
  }
  // The menu keeps ownership and the board gets a raw pointer, so the puzzle has to stay alive
  // while the board plays it.
  linked_ = std::make_unique<catalogue::LinkedPuzzle>(std::move(*decoded.wordloom));
  board_.PlayLinked(linked_.get());
  board_.ShowModal();
}

void MainMenu::CmdInstructions_Click() {
  instructions_.Load();
  Hide();
  instructions_.ShowModal();
}

void MainMenu::lblMe_Click() {
  MsgBox(kContactAddress, "Velmora's Wordlooms", toolkit::MsgBoxStyle::OkOnly);
}

void MainMenu::CmdExit_Click() {
  instructions_.Unload();
  board_.Unload();
  Unload();
  program().End();
}

}  // namespace app
