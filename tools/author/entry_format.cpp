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

}  // namespace

std::string RowAnswers(const Shape& shape, const std::vector<std::string>& answers, int row) {
  std::string text;
  int nextColumn = 1;
  for (std::size_t slot = 0; slot < shape.size(); ++slot) {
    if (shape[slot].row != row) continue;
    if (!text.empty()) {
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
  std::string out = "    // " + std::to_string(puzzleNumber) + "\n    EntryText{{";
  for (int line = 0; line < kGridLines; ++line) out += (line ? ", \"" : "\"") + lines[line] + "\"";
  out += "},\n              {{";
  for (int row = 1; row <= kRows; ++row) {
    if (row > 1) out += ",\n                ";
    std::string clue;
    std::string numberList;
    for (std::size_t slot = 0; slot < shape.size(); ++slot) {
      if (shape[slot].row != row) continue;
      clue += (clue.empty() ? "<clue: " : " | ") + answers[slot];
      for (int number : numbers[slot])
        numberList += (numberList.empty() ? "" : ", ") + std::to_string(number);
    }
    if (clue.empty()) {
      out += "{}";
      continue;
    }
    out += "{\"" + clue + ">\", \"" + RowAnswers(shape, answers, row) + "\", {" + numberList + "}}";
  }
  out += "}}},\n";
  return out;
}

std::string FormatEntry(const catalogue::LinkedWordloom& wordloom) {
  std::string out =
      "    // " + Quoted(wordloom.title) + " by " + Quoted(wordloom.maker) + "\n    EntryText{{";
  for (int line = 0; line < kGridLines; ++line)
    out += (line ? ", " : "") + Quoted(wordloom.lines[line]);
  out += "},\n              {{";
  for (int row = 0; row < catalogue::kRowCount; ++row) {
    if (row > 0) out += ",\n                ";
    const catalogue::LinkedRow& linked = wordloom.rows[row];
    if (linked.answers.empty()) {
      out += "{}";
      continue;
    }
    std::string numberList;
    for (int number : linked.numbers)
      if (number != 0) numberList += (numberList.empty() ? "" : ", ") + std::to_string(number);
    out += "{" + Quoted(linked.clue) + ", " + Quoted(linked.answers) + ", {" + numberList + "}}";
  }
  out += "}}},\n";
  return out;
}

}  // namespace wordloom_author
