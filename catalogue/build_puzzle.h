// Builds a full record from its compact form at compile time, deriving the cell numbers, the
// letter count, the hint letters, the second answer's column, the title and the lookups.
// A malformed entry throws, which stops the compilation at the entry.
#pragma once

#include <stdexcept>

#include "entry_text.h"
#include "puzzle.h"

namespace catalogue {

namespace detail {

constexpr bool IsCapital(char c) {
  return c >= 'A' && c <= 'Z';
}

constexpr void FillTitle(Puzzle& puzzle) {
  std::size_t at = 0;
  for (char c : kTitlePrefix) puzzle.titleStorage[at++] = c;
  if (puzzle.Number >= 10) puzzle.titleStorage[at++] = char('0' + puzzle.Number / 10);
  puzzle.titleStorage[at] = char('0' + puzzle.Number % 10);
}

constexpr void FillCells(Puzzle& puzzle, const EntryText& text) {
  int number = 0;
  for (int line = 0; line < kGridLines; ++line) {
    if (text.lines[line].size() != kLineLength)
      throw std::logic_error("a quotation line must be 21 characters long");
    for (int column = 0; column < kLineLength; ++column) {
      const char c = text.lines[line][column];
      QuoteCell& cell = puzzle.Cells[line * kLineLength + column];
      if (c == ' ') {
        cell = {};
      } else if (IsCapital(c)) {
        cell = {CellKind::Letter, ++number, c, 0};
        puzzle.cellIndexByNumber[number] = line * kLineLength + column + 1;
      } else if (c >= 'a' && c <= 'z') {
        throw std::logic_error("quotation letters are capitals");
      } else {
        cell = {CellKind::Punctuation, 0, 0, c};
      }
    }
  }
  if (number > kBoxPositions) throw std::logic_error("more letters than box positions");
  puzzle.LetterCount = number;
}

// The first letter of an answer of two or more boxes; none for a one-letter answer.
constexpr char HintFor(const ClueRow& row, int first, int end) {
  return end - first >= 2 ? row.boxStorage[first].Letter : 0;
}

constexpr void FillRow(Puzzle& puzzle, int rowNumber, const RowText& text) {
  ClueRow& row = puzzle.Rows[rowNumber - 1];
  row.ClueText = text.clue;
  int column = 1;
  int secondStart = -1;  // index of the second answer's first box
  bool betweenAnswers = false;
  for (char c : text.answers) {
    if (c == ' ' || c == '|') {
      if (row.boxCount == 0 || (secondStart >= 0 && row.boxCount > secondStart))
        throw std::logic_error("a row holds at most two answers, the first from column 1");
      betweenAnswers = true;
      if (c == ' ') ++column;
      continue;
    }
    if (!IsCapital(c)) throw std::logic_error("answers are capitals");
    if (column > RowCapacity(rowNumber)) throw std::logic_error("answer beyond the row's capacity");
    if (betweenAnswers && secondStart < 0) {
      secondStart = row.boxCount;
      row.SecondAnswerColumn = column;
    }
    const int number = text.numbers[row.boxCount];
    if (number < 1 || number > kBoxPositions) throw std::logic_error("box number out of range");
    row.boxStorage[row.boxCount++] = {column, number, c};
    puzzle.boxByNumber[number] = {rowNumber, column};
    ++column;
  }
  if (row.boxCount < kMaxColumns && text.numbers[row.boxCount] != 0)
    throw std::logic_error("more box numbers than letters");
  const int firstEnd = secondStart < 0 ? row.boxCount : secondStart;
  row.HintLetter = HintFor(row, 0, firstEnd);
  if (secondStart >= 0) row.SecondHintLetter = HintFor(row, secondStart, row.boxCount);
}

}  // namespace detail

constexpr Puzzle BuildPuzzle(std::int16_t number, const EntryText& text) {
  Puzzle puzzle;
  puzzle.Number = number;
  detail::FillTitle(puzzle);
  detail::FillCells(puzzle, text);
  for (int row = 1; row <= kRowCount; ++row) detail::FillRow(puzzle, row, text.rows[row - 1]);
  return puzzle;
}

}  // namespace catalogue
