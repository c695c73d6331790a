// A shipped puzzle as a player sees it, in plain text: the grid's numbered squares, blanks and
// marks, and each clue with its answers' lengths and box numbers. No answer letter is shown, so
// the text can be handed to someone who solves the puzzle blind.
#pragma once

#include <string>

#include "catalogue/puzzle.h"

namespace wordloom_author {

// The first line is "Wordloom #K"; below it the three grid lines (a letter square shows its
// number, a blank square ".", a mark itself), the saying's word lengths, and one line per used
// clue row: "row R  clue (lengths): numbers", a second answer's numbers after " | ".
std::string PlayerView(const catalogue::Puzzle& puzzle);

}  // namespace wordloom_author
