// How the quote grid of a catalogue entry reads, line by line, for tests that compare layouts.
#pragma once

#include <string>

#include "catalogue/puzzle.h"

namespace testing_catalogue {

// Grid line `line` (0 to 2) as 21 characters: letters, marks, and a space for each blank square.
inline std::string GridLineText(const catalogue::Puzzle& puzzle, int line) {
  std::string text;
  for (int column = 0; column < catalogue::kLineLength; ++column) {
    const catalogue::QuoteCell& cell = puzzle.Cells[line * catalogue::kLineLength + column];
    text += cell.Kind == catalogue::CellKind::Letter        ? cell.Letter
            : cell.Kind == catalogue::CellKind::Punctuation ? cell.Mark
                                                            : ' ';
  }
  return text;
}

// The line without its margins.
inline std::string Trimmed(const std::string& line) {
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

}  // namespace testing_catalogue
