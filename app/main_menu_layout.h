// The main menu's design: a button for each wordloom, the instructions, the credit line, Exit.
#pragma once

#include <string>

#include "toolkit/form_design.h"

namespace app {

inline constexpr int kPuzzleButtons = 25;
inline constexpr int kMenuLeft = 500;  // where the menu opens on the screen
inline constexpr int kMenuTop = 500;
inline constexpr std::string_view kCredit = "Designed && created by Velmora Brindlecott";

std::string PuzzleButtonName(int puzzle);  // CmdPuz07
const toolkit::FormDesign& MainMenuLayout();

}  // namespace app
