// The main menu form, FrmMain: the program's first window and the owner of PuzzleNum.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "board/board.h"
#include "instructions.h"
#include "toolkit/form.h"

namespace app {

// Not a real person's address.
inline constexpr std::string_view kContactAddress = "velmora.brindlecott@example.com";

class MainMenu final : public toolkit::Form {
 public:
  explicit MainMenu(toolkit::Program& program);

  // The current puzzle: 0 until a puzzle button is pressed, then 1 to 25 while the board is open.
  std::int16_t PuzzleNum = 0;

  board::Board& frmQuote() { return board_; }
  Instructions& FrmInstructions() { return instructions_; }

  void CmdPuz_Click(int puzzle);
  // At start-up: opens the board on the wordloom a link carries (the part of the address after
  // '#'), over the menu; a link that holds none is answered with a message, and the menu stays.
  void PlayLink(std::string_view link);
  void CmdInstructions_Click();
  void lblMe_Click();
  void CmdExit_Click();

 private:
  void Bind() override;
  void Form_Load() override;

  std::unique_ptr<catalogue::LinkedPuzzle> linked_;  // while the board plays it
  board::Board board_;
  Instructions instructions_;
};

}  // namespace app
