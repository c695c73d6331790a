// Names of the board's controls, built from row, column and square numbers in two digits.
#pragma once

#include <string>

namespace board {

std::string ClueLabelName(int row);              // lblWord03
std::string BoxName(int row, int column);        // txtW03L05
std::string BoxNumberName(int row, int column);  // lblW03L05
std::string LetterLabelName(int square);         // lblLtr17; square 50's is lblltr50
std::string SquareNumberName(int square);        // lbl17

// A box number as the board shows it: right-aligned in two characters (" 9", "10").
std::string TwoCharacterNumber(int number);

}  // namespace board
