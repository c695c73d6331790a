/*
 * Builds the text of one catalogue initializer. Both FormatEntry overloads end in Entry: one first
 * gathers grid lines, answers and box numbers into a LinkedWordloom, the other passes on the
 * wordloom it was given. Slots count their rows from 1, while the wordloom's rows are indexed from
 * 0.
 */
#include "entry_format.h"

namespace wordloom_author {
namespace {

// As a C++ string literal holds it.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// The entry as the catalogue writes it, below a comment line.
std::string Entry(std::string_view comment, const catalogue::LinkedWordloom& wordloom) {
  std::string out = "    // " + std::string(comment) + "\n    EntryText{{";
  for (int line = 0; line < kGridLines; ++line)
    out += (line ? ", " : "") + Quoted(wordloom.lines[line]);
  out += "},\n              {{";
  for (int row = 0; row < catalogue::kRowCount; ++row) {
    if (row > 0) out += ",\n                ";
    const catalogue::LinkedRow& entry = wordloom.rows[row];
    // A row without answers is still written, as {}, so that the rows after it keep their
    // positions.
    if (entry.answers.empty()) {
      out += "{}";
      continue;
    }
    std::string numberList;
    for (int number : entry.numbers)
      if (number != 0) numberList += (numberList.empty() ? "" : ", ") + std::to_string(number);
    out += "{" + Quoted(entry.clue) + ", " + Quoted(entry.answers) + ", {" + numberList + "}}";
  }
  return out + "}}},\n";
}

}  // namespace

std::string RowAnswers(const Shape& shape, const std::vector<std::string>& answers, int row) {
  std::string text;
  int nextColumn = 1;
  for (std::size_t slot = 0; slot < shape.size(); ++slot) {
    if (shape[slot].row != row) continue;
    if (!text.empty()) {
      // An answer of 5 at column 1 sets nextColumn to 6: a second at column 7 then gives one
      // blank, one at column 6 gives '|'. A row's slots must come left to right without overlap,
      // or the gap turns negative and the cast makes it huge.
      const int gap = shape[slot].column - nextColumn;
      text += gap == 0 ? std::string("|") : std::string(std::size_t(gap), ' ');
    }
    text += answers[slot];
    nextColumn = shape[slot].column + shape[slot].length;
  }
  return text;
}

std::string FormatEntry(int puzzleNumber, const GridLines& lines, const Shape& shape,
                        const std::vector<std::string>& answers, const BoxNumbers& numbers) {
  catalogue::LinkedWordloom wordloom;
  for (int line = 0; line < kGridLines; ++line) wordloom.lines[line] = lines[line];
  for (int row = 1; row <= kRows; ++row) {
    catalogue::LinkedRow& entry = wordloom.rows[row - 1];
    // Runs on across the row's slots: after five numbers for the first answer, the second answer's
    // numbers start at index 5.
    std::size_t box = 0;
    for (std::size_t slot = 0; slot < shape.size(); ++slot) {
      if (shape[slot].row != row) continue;
      entry.clue += (entry.clue.empty() ? "<clue: " : " | ") + answers[slot];
      for (int number : numbers[slot]) entry.numbers[box++] = number;
    }
    if (entry.clue.empty()) continue;
    entry.clue += ">";
    entry.answers = RowAnswers(shape, answers, row);
  }
  return Entry(std::to_string(puzzleNumber), wordloom);
}

std::string FormatEntry(const catalogue::LinkedWordloom& wordloom) {
  return Entry(Quoted(wordloom.title) + " by " + Quoted(wordloom.maker), wordloom);
}

}  // namespace wordloom_author
