// The compact, hand-written form of a catalogue entry, from which the full record is built.
#pragma once

#include <array>
#include <string_view>

#include "puzzle.h"

namespace catalogue {

// One clue row. `answers` spells the row's boxes column by column from column 1: a letter is a
// box, a space an empty column between two answers, and '|' starts a second answer in the very
// next column. `numbers` gives each letter's square number, in the same order.
struct RowText {
  std::string_view clue;
  std::string_view answers;
  std::array<int, kMaxColumns> numbers{};
};

// One wordloom: the quotation as three lines of exactly 21 characters (a space is a blank
// square, a capital letter a letter square, anything else a punctuation mark) and seven rows,
// an empty row written as {}.
struct EntryText {
  std::array<std::string_view, kGridLines> lines;
  std::array<RowText, kRowCount> rows;
};

}  // namespace catalogue
