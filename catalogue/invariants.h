// The nine rules every catalogue record keeps. The catalogue checks its entries with these at
// compile time, and the tests run them over the entries and over deliberately broken records.
#pragma once

#include <array>
#include <string_view>

#include "puzzle.h"

namespace catalogue {

// The values serve as indexes after subtracting 1, so they must run from 1 without gaps. A new
// rule also needs kInvariantCount raised and a name added in InvariantName.
enum class Invariant {
  Numbering = 1,
  Size,
  OneBoxPerNumber,
  AnswersAgree,
  Columns,
  RowsInUse,
  Hints,
  Title,
  Marks,
};
inline constexpr int kInvariantCount = 9;

std::string_view InvariantName(Invariant invariant);

// Which invariants a record breaks.
class Violations {
 public:
  // A flag is only ever set, so several breaches of one rule count as one.
  constexpr void Add(Invariant invariant) { broken_[int(invariant) - 1] = true; }
  constexpr bool Has(Invariant invariant) const { return broken_[int(invariant) - 1]; }
  constexpr bool Any() const {
    for (bool broken : broken_)
      if (broken) return true;
    return false;
  }

 private:
  std::array<bool, kInvariantCount> broken_{};
};

namespace detail {

constexpr bool IsLetter(char c) {
  return c >= 'A' && c <= 'Z';
}

// Letter cells must carry 1, 2, 3 and so on in reading order, and other cells 0. The expected
// number advances even after a mismatch, so it always equals the letters met so far.
constexpr void CheckNumbering(const Puzzle& p, Violations& v) {
  int expected = 0;
  for (const QuoteCell& cell : p.Cells) {
    if (cell.Kind == CellKind::Letter) {
      if (cell.Number != ++expected) v.Add(Invariant::Numbering);
    } else if (cell.Number != 0) {
      v.Add(Invariant::Numbering);
    }
  }
}

constexpr int LetterCellCount(const Puzzle& p) {
  int count = 0;
  for (const QuoteCell& cell : p.Cells) count += cell.Kind == CellKind::Letter;
  return count;
}

constexpr int BoxCount(const Puzzle& p) {
  int count = 0;
  for (const ClueRow& row : p.Rows) count += row.boxCount;
  return count;
}

// Three counts have to agree: the stored LetterCount, the letter cells and the boxes over all
// rows. In puzzle 1 each is 38.
constexpr void CheckSize(const Puzzle& p, Violations& v) {
  const int n = p.LetterCount;
  if (n < 1 || n > kBoxPositions || n != LetterCellCount(p) || n != BoxCount(p))
    v.Add(Invariant::Size);
}

constexpr void CheckOneBoxPerNumber(const Puzzle& p, Violations& v) {
  // One slot more than there are box positions, so that a number is its own index and slot 0 stays
  // unused.
  std::array<int, kBoxPositions + 1> carriers{};
  for (int r = 1; r <= kRowCount; ++r) {
    for (const ClueBox& box : p.Row(r).Boxes()) {
      // Out-of-range numbers are reported and skipped before they can index carriers or the
      // lookup.
      if (box.Number < 1 || box.Number > p.LetterCount || box.Number > kBoxPositions) {
        v.Add(Invariant::OneBoxPerNumber);
        continue;
      }
      ++carriers[box.Number];
      // The lookup must lead back to this very box, or Update would read another box's text for
      // the number.
      if (!(p.BoxOf(box.Number) == BoxPosition{r, box.Column})) v.Add(Invariant::OneBoxPerNumber);
    }
  }
  // Bounded by kBoxPositions as well, since LetterCount may itself be wrong in a broken record.
  for (int k = 1; k <= p.LetterCount && k <= kBoxPositions; ++k) {
    const int square = p.CellIndexOf(k);
    // The order matters: the square's range is tested before Cell() uses it.
    if (carriers[k] != 1 || square < 1 || square > kCellCount || p.Cell(square).Number != k)
      v.Add(Invariant::OneBoxPerNumber);
  }
}

constexpr void CheckAnswersAgree(const Puzzle& p, Violations& v) {
  for (const QuoteCell& cell : p.Cells)
    if (cell.Kind == CellKind::Letter && !IsLetter(cell.Letter)) v.Add(Invariant::AnswersAgree);
  for (const ClueRow& row : p.Rows) {
    for (const ClueBox& box : row.Boxes()) {
      if (!IsLetter(box.Letter)) v.Add(Invariant::AnswersAgree);
      // Such a number is already reported by CheckOneBoxPerNumber and has no square to compare
      // with.
      if (box.Number < 1 || box.Number > p.LetterCount || box.Number > kBoxPositions) continue;
      const int square = p.CellIndexOf(box.Number);
      if (square < 1 || square > kCellCount || p.Cell(square).Letter != box.Letter)
        v.Add(Invariant::AnswersAgree);
    }
  }
}

constexpr void CheckColumns(const Puzzle& p, Violations& v) {
  for (int r = 1; r <= kRowCount; ++r) {
    const ClueRow& row = p.Row(r);
    const int second = row.SecondAnswerColumn;
    // A count or column outside the row ends its check here, before the boxes are walked.
    if (row.boxCount < 0 || row.boxCount > RowCapacity(r) ||
        (second != 0 && (second < 2 || second > RowCapacity(r)))) {
      v.Add(Invariant::Columns);
      continue;
    }
    bool reachedSecond = false;
    int previous = 0;
    for (const ClueBox& box : row.Boxes()) {
      const bool inSecond = second != 0 && box.Column >= second;
      // Each answer runs without a gap: the first from column 1, the second from its column.
      const bool startsSecond = inSecond && !reachedSecond;
      // With a second answer at column 5, boxes in columns 1, 2, 3, 5, 6 pass: previous + 1 gives
      // 1 to 3, the start of the second answer resets it to 5, and 6 follows. A previous of 0 at
      // that start means the first answer is missing, which is a breach.
      const int expected = startsSecond ? second : previous + 1;
      if (box.Column != expected || box.Column > RowCapacity(r) || (startsSecond && previous == 0))
        v.Add(Invariant::Columns);
      reachedSecond = reachedSecond || inSecond;
      previous = box.Column;
    }
    // A second column was recorded, but no box lies at or beyond it.
    if (second != 0 && !reachedSecond) v.Add(Invariant::Columns);
  }
}

constexpr void CheckRowsInUse(const Puzzle& p, Violations& v) {
  int first = 0;
  int last = 0;
  for (int r = 1; r <= kRowCount; ++r) {
    const ClueRow& row = p.Row(r);
    if (row.boxCount > 0) {
      if (row.ClueText.empty()) v.Add(Invariant::RowsInUse);
      if (first == 0) first = r;
      // A used row must directly follow the last used one, so a gap between clues is a breach.
      if (last != 0 && last != r - 1) v.Add(Invariant::RowsInUse);
      last = r;
    } else if (!row.ClueText.empty() || row.SecondAnswerColumn != 0) {
      v.Add(Invariant::RowsInUse);
    }
  }
  // The accepted runs are rows 1 to 7, 1 to 6 and 2 to 6.
  const bool knownRun = (first == 1 && (last == 7 || last == 6)) || (first == 2 && last == 6);
  if (!knownRun) v.Add(Invariant::RowsInUse);
}

// The hint an answer of boxes [begin, end) should carry.
constexpr char ExpectedHint(const ClueRow& row, int begin, int end) {
  return end - begin >= 2 ? row.boxStorage[begin].Letter : 0;
}

constexpr void CheckHints(const Puzzle& p, Violations& v) {
  for (const ClueRow& row : p.Rows) {
    // Without a second answer this stays at the row's end, so the first answer takes in every box.
    int secondBegin = row.boxCount;
    for (int i = 0; i < row.boxCount; ++i) {
      if (row.SecondAnswerColumn != 0 && row.boxStorage[i].Column >= row.SecondAnswerColumn) {
        secondBegin = i;
        break;
      }
    }
    if (row.HintLetter != ExpectedHint(row, 0, secondBegin)) v.Add(Invariant::Hints);
    const char second =
        row.SecondAnswerColumn != 0 ? ExpectedHint(row, secondBegin, row.boxCount) : 0;
    if (row.SecondHintLetter != second) v.Add(Invariant::Hints);
  }
}

constexpr void CheckTitle(const Puzzle& p, Violations& v) {
  const std::string_view title = p.Title();
  // Returning here keeps substr below from starting past the end of a title shorter than the
  // prefix, which would throw.
  if (p.Number < 1 || p.Number > 25 || !title.starts_with(kTitlePrefix)) {
    v.Add(Invariant::Title);
    return;
  }
  int number = 0;
  const std::string_view digits = title.substr(kTitlePrefix.size());
  for (char c : digits) {
    if (c < '0' || c > '9') v.Add(Invariant::Title);
    number = number * 10 + (c - '0');
  }
  // The leading zero is tested separately because "07" would still add up to 7.
  if (digits.empty() || digits.front() == '0' || number != p.Number) v.Add(Invariant::Title);
}

// A punctuation cell has a mark and neither number nor letter; any other kind must have no mark.
constexpr void CheckMarks(const Puzzle& p, Violations& v) {
  for (const QuoteCell& cell : p.Cells) {
    const bool wellFormed = cell.Kind == CellKind::Punctuation
                                ? cell.Number == 0 && cell.Letter == 0 && cell.Mark != 0
                                : cell.Mark == 0;
    if (!wellFormed) v.Add(Invariant::Marks);
  }
}

}  // namespace detail

// Runs every check even after a breach, so the result names all the broken rules and not just the
// first.
constexpr Violations CheckInvariants(const Puzzle& puzzle) {
  Violations violations;
  detail::CheckNumbering(puzzle, violations);
  detail::CheckSize(puzzle, violations);
  detail::CheckOneBoxPerNumber(puzzle, violations);
  detail::CheckAnswersAgree(puzzle, violations);
  detail::CheckColumns(puzzle, violations);
  detail::CheckRowsInUse(puzzle, violations);
  detail::CheckHints(puzzle, violations);
  detail::CheckTitle(puzzle, violations);
  detail::CheckMarks(puzzle, violations);
  return violations;
}

}  // namespace catalogue
