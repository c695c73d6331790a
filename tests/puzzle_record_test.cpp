/*
 * Checks puzzle records from both ends: the finished catalogue, and records built here from small
 * EntryText grids. A letter's number ties the two halves of a record together, as it names one box
 * in the clue rows and one square in the quote grid, and the tests follow it both ways.
 * CheckInvariants is itself tested by damaging copies of puzzle 1, so its verdict on the whole
 * catalogue can be relied on. Rows, columns, squares and numbers count from 1 through the
 * accessors, while the raw arrays count from 0.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "catalogue/build_puzzle.h"
#include "catalogue/catalogue.h"
#include "catalogue/invariants.h"

namespace catalogue {
namespace {

// Refers to the catalogue's own entry, so a test that changes a puzzle must copy it first.
// FindPuzzle(1) must not be null here; the FindPuzzle test asserts that.
const Puzzle& PuzzleOne() {
  return *FindPuzzle(1);
}

// Names each broken invariant for a failure message, or gives an empty string if none is. The loop
// needs the Invariant values to run from 1 to kInvariantCount without gaps.
std::string BrokenInvariants(const Violations& violations) {
  std::string names;
  for (int i = 1; i <= kInvariantCount; ++i)
    if (violations.Has(Invariant(i))) names += std::string(InvariantName(Invariant(i))) + "; ";
  return names;
}

TEST(FindPuzzle, AnswersOnlyForCatalogueNumbers) {
  const auto count = std::int16_t(PuzzleCatalogue().size());
  ASSERT_NE(FindPuzzle(1), nullptr);
  EXPECT_EQ(FindPuzzle(1)->Title(), "Velmora's Wordlooms - Wordloom #1");
  EXPECT_EQ(FindPuzzle(1)->LetterCount, 38);
  ASSERT_NE(FindPuzzle(count), nullptr);
  // Compares addresses, so the lookup must lead to the stored entry and not to an equal copy.
  EXPECT_EQ(FindPuzzle(count), &PuzzleCatalogue().back());
  // 0 and -1 would turn into negative indices if 1 were simply subtracted; the last two values are
  // the limits of the 16-bit type.
  for (std::int16_t none : {0, 26, -1, -32768, 32767}) EXPECT_EQ(FindPuzzle(none), nullptr) << none;
}

TEST(PuzzleOne, HoldsTheGivenRowsAndHints) {
  struct Expected {
    std::string_view clue;
    std::string answer;
    std::vector<int> numbers;
  };
  const std::array<Expected, 7> rows = {{
      {"string instrument", "VIOLIN", {10, 36, 17, 35, 4, 32}},
      {"point at", "AIM", {26, 9, 1}},
      {"puzzle", "ENIGMA", {21, 5, 31, 13, 24, 2}},
      {"heroic fighter", "KNIGHT", {30, 16, 11, 6, 20, 18}},
      {"gather", "AMASS", {7, 28, 34, 15, 22}},
      {"trick/cheat", "FINAGLE", {37, 14, 12, 29, 33, 8, 25}},
      {"cut of meat", "STEAK", {27, 19, 38, 23, 3}},
  }};
  // Row counts from 1 and the expected array from 0, hence r - 1.
  for (int r = 1; r <= kRowCount; ++r) {
    const ClueRow& row = PuzzleOne().Row(r);
    const Expected& expected = rows[r - 1];
    EXPECT_EQ(row.ClueText, expected.clue);
    std::string answer;
    std::vector<int> numbers;
    for (const ClueBox& box : row.Boxes()) {
      // Checked before the letter is appended, so the size is the count of letters to the left: at
      // the O of VIOLIN it is 2, and the column must be 3. This holds because these answers are
      // single words without gaps.
      EXPECT_EQ(box.Column, int(answer.size()) + 1);
      answer += box.Letter;
      numbers.push_back(box.Number);
    }
    EXPECT_EQ(answer, expected.answer) << "row " << r;
    EXPECT_EQ(numbers, expected.numbers) << "row " << r;
    EXPECT_EQ(row.HintLetter, expected.answer.front());
    // Zero stands for no second answer and no second hint.
    EXPECT_EQ(row.SecondAnswerColumn, 0);
    EXPECT_EQ(row.SecondHintLetter, 0);
  }
}

// Punctuation would read as a space here, as blanks do. The three lines of 21 squares run on as
// one string, which is why wide gaps appear between them.
TEST(PuzzleOne, QuoteGridReadsTheSaying) {
  std::string text;
  for (const QuoteCell& cell : PuzzleOne().Cells)
    text += cell.Kind == CellKind::Letter ? cell.Letter : ' ';
  EXPECT_EQ(text, "   MAKING A LIVING      IS NOT THE SAME      AS MAKING A LIFE  ");
  // Three blank squares come first, so letter 1 is at square 4. Letter 38 is at place 19 of the
  // third line: 42 + 19 = 61.
  EXPECT_EQ(PuzzleOne().CellIndexOf(1), 4);
  EXPECT_EQ(PuzzleOne().CellIndexOf(38), 61);
  EXPECT_EQ(PuzzleOne().Cell(7).Number, 4);
  EXPECT_EQ(PuzzleOne().Cell(7).Letter, 'I');
}

TEST(PuzzleOne, ViolinBoxesLeadToTheirSquares) {
  // Row 1's boxes, by number, to the squares they feed.
  const std::array<int, 6> squares = {15, 59, 29, 58, 7, 53};
  // The V of VIOLIN has number 10, the tenth letter of the quote, which is the V of LIVING on
  // square 15.
  const auto boxes = PuzzleOne().Row(1).Boxes();
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_EQ(PuzzleOne().BoxOf(boxes[i].Number), (BoxPosition{1, int(i) + 1}));
    EXPECT_EQ(PuzzleOne().CellIndexOf(boxes[i].Number), squares[i]);
  }
  EXPECT_EQ(PuzzleOne().BoxOf(1), (BoxPosition{2, 3}));
  EXPECT_EQ(PuzzleOne().BoxOf(38), (BoxPosition{7, 3}));
}

// Goes from each number to its box and to its square, and expects both to carry that number and
// the same letter.
TEST(Catalogue, EveryEntryKeepsTheInvariantsAndLookupsAgree) {
  for (const Puzzle& puzzle : PuzzleCatalogue()) {
    SCOPED_TRACE(puzzle.Number);
    EXPECT_FALSE(CheckInvariants(puzzle).Any()) << BrokenInvariants(CheckInvariants(puzzle));
    for (int k = 1; k <= puzzle.LetterCount; ++k) {
      const BoxPosition at = puzzle.BoxOf(k);
      const QuoteCell& cell = puzzle.Cell(puzzle.CellIndexOf(k));
      EXPECT_EQ(cell.Number, k);
      bool found = false;
      for (const ClueBox& box : puzzle.Row(at.row).Boxes()) {
        // The box is searched for by column, because a gap between two answers makes column and
        // position in the row differ.
        if (box.Column != at.column) continue;
        found = true;
        EXPECT_EQ(box.Number, k);
        EXPECT_EQ(box.Letter, cell.Letter);
      }
      // Without this, a column that holds no box would skip the checks above and pass unnoticed.
      EXPECT_TRUE(found) << "number " << k;
    }
  }
}

TEST(InvariantChecker, CatchesEachKindOfFault) {
  struct Case {
    Invariant expected;
    std::function<void(Puzzle&)> breakIt;
  };
  // Each change is small and aimed at one rule. For example, cutting STEAK to 4 boxes leaves 37
  // boxes for 38 letters, and box number 39 is one more than the letters there are.
  const std::vector<Case> cases = {
      {Invariant::Numbering, [](Puzzle& p) { p.Cells[0].Number = 5; }},
      {Invariant::Numbering, [](Puzzle& p) { std::swap(p.Cells[3].Number, p.Cells[4].Number); }},
      {Invariant::Size, [](Puzzle& p) { p.LetterCount = 37; }},
      {Invariant::Size, [](Puzzle& p) { p.Rows[6].boxCount = 4; }},
      {Invariant::OneBoxPerNumber,
       [](Puzzle& p) { p.Rows[0].boxStorage[1].Number = p.Rows[0].boxStorage[0].Number; }},
      {Invariant::OneBoxPerNumber, [](Puzzle& p) { p.Rows[0].boxStorage[0].Number = 39; }},
      {Invariant::AnswersAgree, [](Puzzle& p) { p.Rows[0].boxStorage[2].Letter = 'Z'; }},
      {Invariant::AnswersAgree,
       [](Puzzle& p) {
         // Box and square change together, so they still agree with each other and only the lower
         // case is left to catch.
         p.Cells[p.CellIndexOf(1) - 1].Letter = p.Rows[1].boxStorage[2].Letter = 'a';
       }},
      {Invariant::Columns, [](Puzzle& p) { p.Rows[1].boxStorage[2].Column = 5; }},
      {Invariant::Columns, [](Puzzle& p) { p.Rows[1].SecondAnswerColumn = 1; }},
      {Invariant::Columns, [](Puzzle& p) { p.Rows[1].SecondAnswerColumn = 7; }},
      {Invariant::RowsInUse, [](Puzzle& p) { p.Rows[2].ClueText = ""; }},
      {Invariant::Hints, [](Puzzle& p) { p.Rows[0].HintLetter = 'X'; }},
      {Invariant::Hints, [](Puzzle& p) { p.Rows[0].SecondHintLetter = 'I'; }},
      {Invariant::Title, [](Puzzle& p) { p.titleStorage[kTitlePrefix.size()] = '2'; }},
      {Invariant::Title, [](Puzzle& p) { p.Number = 26; }},
      {Invariant::Marks, [](Puzzle& p) { p.Cells[0].Mark = ','; }},
      {Invariant::Marks,
       [](Puzzle& p) {
         // A punctuation square that has no mark.
         p.Cells[0] = {CellKind::Punctuation, 0, 0, 0};
       }},
  };
  // An already broken starting puzzle would let cases pass without their change being noticed.
  ASSERT_FALSE(CheckInvariants(PuzzleOne()).Any());
  for (const Case& c : cases) {
    Puzzle broken = PuzzleOne();
    c.breakIt(broken);
    // Asks only for the expected invariant, since one change may break others too.
    EXPECT_TRUE(CheckInvariants(broken).Has(c.expected))
        << InvariantName(c.expected)
        << " not caught; caught: " << BrokenInvariants(CheckInvariants(broken));
  }
}

TEST(InvariantChecker, CatchesRowsOutsideTheKnownRuns) {
  // Rows 2 to 6 used is a known run; dropping row 4's boxes splits it.
  EntryText text{
      {"ABCDE                ", "                     ", "                     "},
      {{{}, {"one", "AB", {1, 2}}, {"two", "C", {3}}, {}, {"four", "DE", {4, 5}}, {}, {}}}};
  // The used rows are 2, 3 and 5. Their five boxes match the five letters of the grid, so Size
  // must hold and the gap in the rows is what gets reported.
  const Violations violations = CheckInvariants(BuildPuzzle(2, text));
  EXPECT_TRUE(violations.Has(Invariant::RowsInUse));
  EXPECT_FALSE(violations.Has(Invariant::Size));
}

// A space in the answers takes up a column without a box, while a bar starts the second answer in
// the very next column: FAITH O has its O in column 7, SAIL|BOAT its B in column 5. An answer of
// one letter gets no hint, as the hint would give it away whole.
TEST(BuildPuzzle, DerivesSecondAnswersAndHints) {
  struct Case {
    std::string_view answers;
    int secondColumn;
    char hint;
    char secondHint;
    std::vector<int> columns;
  };
  const std::vector<Case> cases = {
      {"FAITH O", 7, 'F', 0, {1, 2, 3, 4, 5, 7}},
      {"TRUST AT", 7, 'T', 'A', {1, 2, 3, 4, 5, 7, 8}},
      {"SAIL|BOAT", 5, 'S', 'B', {1, 2, 3, 4, 5, 6, 7, 8}},
      {"CART  E", 7, 'C', 0, {1, 2, 3, 4, 7}},
      {"I", 0, 0, 0, {1}},
      {"TREASURES", 0, 'T', 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const Case& c : cases) {
    EntryText text{};
    text.lines = {"                     ", "                     ", "                     "};
    text.rows[1] = {"clue", c.answers, {1, 2, 3, 4, 5, 6, 7, 8, 9}};
    // Numbers go to boxes, not columns: FAITH O gets 1 to 6 for its six boxes, and the rest of the
    // array stays zero.
    std::array<int, kMaxColumns> numbers{};
    for (std::size_t i = 0; i < c.columns.size(); ++i) numbers[i] = int(i) + 1;
    text.rows[1].numbers = numbers;
    // Copied, because the puzzle is a temporary that is gone after this statement. The blank grid
    // does not matter, as only the row is read.
    const ClueRow row = BuildPuzzle(1, text).Row(2);
    SCOPED_TRACE(std::string(c.answers));
    EXPECT_EQ(row.SecondAnswerColumn, c.secondColumn);
    EXPECT_EQ(row.HintLetter, c.hint);
    EXPECT_EQ(row.SecondHintLetter, c.secondHint);
    std::vector<int> columns;
    for (const ClueBox& box : row.Boxes()) columns.push_back(box.Column);
    EXPECT_EQ(columns, c.columns);
  }
}

// The apostrophe on square 5 takes no number, so T on square 4 is 2 and S on square 6 is 3. The
// letters are counted from the grid, as this entry has no clue rows.
TEST(BuildPuzzle, NumbersLetterCellsInGridOrderPassingOverMarks) {
  EntryText text{{"  IT'S A DOG'S LIFE, ", "                     ", "                     "}, {}};
  const Puzzle puzzle = BuildPuzzle(3, text);
  EXPECT_EQ(puzzle.Title(), "Velmora's Wordlooms - Wordloom #3");
  EXPECT_EQ(puzzle.LetterCount, 12);
  EXPECT_EQ(puzzle.Cell(5).Kind, CellKind::Punctuation);
  EXPECT_EQ(puzzle.Cell(5).Mark, '\'');
  EXPECT_EQ(puzzle.Cell(5).Number, 0);
  EXPECT_EQ(puzzle.Cell(4).Number + 1, puzzle.Cell(6).Number);
  EXPECT_EQ(puzzle.Cell(20).Mark, ',');
  EXPECT_EQ(BuildPuzzle(25, text).Title(), "Velmora's Wordlooms - Wordloom #25");
}

}  // namespace
}  // namespace catalogue
