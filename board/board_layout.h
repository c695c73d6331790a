// The board form's design: every control's place and look, in twips.
#pragma once

#include "toolkit/form_design.h"

namespace board {

inline constexpr int kBoardLeft = 500;  // where the board opens on the screen
inline constexpr int kBoardTop = 150;

const toolkit::FormDesign& BoardLayout();

}  // namespace board
