// What a screen reader is told of the board's boxes and squares, derived from the puzzle record.
#pragma once

#include <string>

#include "catalogue/puzzle.h"

namespace board {

// What a screen reader calls a box: its clue, where it stands in the answer, and the square its
// letter belongs to, e.g. "clue 1, 'string instrument', letter 3 of 6, square 17".
std::string BoxAccessibleName(const catalogue::ClueRow& row, int clueNumber,
                              const catalogue::ClueBox& box);

// What a screen reader says of a square besides the letter or mark it shows.
std::string SquareAccessibleDescription(const catalogue::QuoteCell& cell);

}  // namespace board
