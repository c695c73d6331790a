/*
 * Builds the text from top to bottom: the grid square by square, then the word lengths, then the
 * clue rows in use. PlayerView walks the cells for the grid, and WordLengths walks them again to
 * count runs of letters. Only a letter cell's number is printed, never the letter itself.
 */
#include "player_view.h"

#include <cstdio>
#include <string_view>
#include <vector>

namespace wordloom_author {
namespace {

// A square three characters wide, so that two-digit numbers line up.
std::string Square(const catalogue::QuoteCell& cell) {
  char text[8];
  switch (cell.Kind) {
    case catalogue::CellKind::Letter:
      std::snprintf(text, sizeof text, "%3d", cell.Number);
      return text;
    case catalogue::CellKind::Punctuation:
      return std::string("  ") + cell.Mark;
    case catalogue::CellKind::Blank:
      break;
  }
  return "  .";
}

// The lengths of the saying's words, line by line; a hyphened word gives each part ("6-4"), and
// an apostrophe or comma adds nothing to its word's letters.
std::string WordLengths(const catalogue::Puzzle& puzzle) {
  std::string text;
  for (int line = 0; line < catalogue::kGridLines; ++line) {
    std::string lengths;
    int letters = 0;
    // Closes the current run of letters. With no letters counted it adds nothing, so repeated
    // blanks leave no trace. TWENTY-ONE and a blank give "6-" at the hyphen, then "3 ".
    auto endPart = [&](const char* after) {
      if (letters > 0) lengths += std::to_string(letters) + after;
      letters = 0;
    };
    for (int column = 0; column < catalogue::kLineLength; ++column) {
      const catalogue::QuoteCell& cell = puzzle.Cells[line * catalogue::kLineLength + column];
      if (cell.Kind == catalogue::CellKind::Letter) ++letters;
      if (cell.Kind == catalogue::CellKind::Blank) endPart(" ");
      if (cell.Kind == catalogue::CellKind::Punctuation && cell.Mark == '-') endPart("-");
    }
    // A word that reaches the right edge has no blank after it, so it is closed here; no word
    // carries over to the next line.
    endPart(" ");
    if (lengths.empty()) continue;
    // Drops the separator left after the last part.
    lengths.pop_back();
    text += (text.empty() ? "" : " / ") + lengths;
  }
  return text;
}

// The clue as the board's label shows it: "&&" stands for one "&".
std::string Shown(std::string_view clue) {
  std::string text;
  for (std::size_t i = 0; i < clue.size(); ++i) {
    text += clue[i];
    // Skips the second of a pair, so "A&&B" gives "A&B" while a lone "&" stays.
    if (clue[i] == '&' && i + 1 < clue.size() && clue[i + 1] == '&') ++i;
  }
  return text;
}

}  // namespace

std::string PlayerView(const catalogue::Puzzle& puzzle) {
  std::string out = "Wordloom #" + std::to_string(puzzle.Number) + "\n";
  for (int line = 0; line < catalogue::kGridLines; ++line) {
    for (int column = 0; column < catalogue::kLineLength; ++column)
      out += Square(puzzle.Cells[line * catalogue::kLineLength + column]);
    out += "\n";
  }
  out += "word lengths: " + WordLengths(puzzle) + "\n";
  for (int r = 1; r <= catalogue::kRowCount; ++r) {
    const catalogue::ClueRow& row = puzzle.Row(r);
    // Skipped rows keep their place in the count, so the printed row number still matches the
    // puzzle's.
    if (row.boxCount == 0) continue;
    std::vector<int> lengths;
    std::string numbers;
    for (const catalogue::ClueBox& box : row.Boxes()) {
      const bool second = box.Column == row.SecondAnswerColumn;
      // The first box opens a length, and so does the box where the second answer starts. Boxes in
      // columns 1 to 5, 7 and 8 with a second answer at 7 give lengths 5 and 2. This relies on the
      // boxes coming in column order.
      if (lengths.empty() || second) {
        if (second) numbers += " |";
        lengths.push_back(0);
      }
      ++lengths.back();
      numbers += " " + std::to_string(box.Number);
    }
    std::string lengthText;
    for (std::size_t i = 0; i < lengths.size(); ++i)
      lengthText += (i ? ", " : "") + std::to_string(lengths[i]);
    out += "row " + std::to_string(r) + "  " + Shown(row.ClueText) + " (" + lengthText +
           "):" + numbers + "\n";
  }
  return out;
}

}  // namespace wordloom_author
