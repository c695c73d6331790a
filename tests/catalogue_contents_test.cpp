// The 25 built-in wordlooms: each against its shape, the layout of its quotation and the way its
// clues are written.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/invariants.h"
#include "quotation_lines.h"

namespace catalogue {
namespace {

using testing_catalogue::GridLineText;
using testing_catalogue::Trimmed;

// The shape every entry was written to. A row is "-" when empty, "6" for one answer of six
// letters, "5+2@7" for two answers, the second of two letters from column 7.
struct Shape {
  int puzzle;
  // Index 0 holds row 1, so the tests read rows[r - 1]. The strings are parsed by
  // ExpectedPlacements.
  std::array<std::string_view, kRowCount> rows;
  // The sum of all answer lengths, second answers included. Puzzle 2 has 6 + 2 + 6 + 5 + 6 = 25.
  int letters;
  // A row left out must have no hint letter at all. In puzzle 4 row 5 is missing because its
  // answer is a single letter.
  std::vector<int> hintRows;                     // rows whose first answer has a hint letter
  // A two-answer row left out must have no second hint. Puzzle 3 lists row 6 but not row 7, whose
  // second answer is one letter long.
  std::vector<std::pair<int, int>> secondHints;  // row and column of second-answer hints
  int commas;
  int apostrophes;
  int hyphens;
  // Lines are filled from the top: the first this many hold text and the rest must be blank.
  int lines;
  std::string_view saying;  // the quotation read line by line, one blank between lines
};

// The table is built on the first call and shared by reference afterwards. The tests look puzzles
// up by number, so the order of the entries does not matter, only their count and their numbers.
const std::vector<Shape>& Shapes() {
  // clang-format off
  static const std::vector<Shape> shapes = {
    // puzzle, rows 1 to 7, N, hinted rows, second hints (row, column),
    // commas, apostrophes, hyphens, lines, saying
    {1, {"6", "3", "6", "6", "5", "7", "5"}, 38, {1, 2, 3, 4, 5, 6, 7}, {}, 0, 0, 0, 3,
     "MAKING A LIVING IS NOT THE SAME AS MAKING A LIFE"},
    {2, {"-", "6", "2", "6", "5", "6", "-"}, 25, {2, 3, 4, 5, 6}, {}, 0, 0, 0, 2,
     "TOO MANY COOKS SPOIL THE BROTH"},
    {3, {"8", "9", "6", "8", "6", "5+2@7", "5+1@7"}, 50, {1, 2, 3, 4, 5, 6, 7}, {{6, 7}}, 1, 0, 0, 3,
     "YOU MAY LEAD A HORSE TO THE WATER, BUT YOU CANNOT MAKE HIM DRINK"},
    {4, {"6", "4", "7", "6", "1", "5", "-"}, 29, {1, 2, 3, 4, 6}, {}, 0, 0, 0, 3,
     "GREAT OAKS FROM LITTLE ACORNS GROW"},
    {5, {"6", "6", "2", "5", "6", "5", "-"}, 30, {1, 2, 3, 4, 5, 6}, {}, 0, 0, 0, 2,
     "ABSENCE MAKES THE HEART GROW FONDER"},
    {6, {"-", "8", "3", "6", "4", "5", "-"}, 26, {2, 3, 4, 5, 6}, {}, 0, 0, 0, 2,
     "ONE GOOD TURN DESERVES ANOTHER"},
    {7, {"5", "9", "4", "2", "6", "2", "5"}, 33, {1, 2, 3, 4, 5, 6, 7}, {}, 0, 0, 0, 2,
     "ALL WORK AND NO PLAY MAKES JACK A DULL BOY"},
    {8, {"5", "4", "2", "5", "6", "6", "7"}, 35, {1, 2, 3, 4, 5, 6, 7}, {}, 0, 0, 0, 3,
     "HOPE FOR THE BEST AND PREPARE FOR THE WORST"},
    {9, {"5", "5", "1", "8", "7", "6", "5"}, 37, {1, 2, 4, 5, 6, 7}, {}, 0, 0, 0, 3,
     "A HOUSE DIVIDED AGAINST ITSELF CANNOT STAND"},
    {10, {"2", "6", "6", "7", "6", "3", "-"}, 30, {1, 2, 3, 4, 5, 6}, {}, 0, 1, 0, 2,
     "YOU CAN'T HAVE YOUR CAKE AND EAT IT TOO"},
    {11, {"-", "7", "3", "2", "8", "3", "-"}, 23, {2, 3, 4, 5, 6}, {}, 0, 0, 0, 3,
     "STRIKE WHILE THE IRON IS HOT"},
    {12, {"-", "6", "4", "2", "8", "5", "-"}, 25, {2, 3, 4, 5, 6}, {}, 0, 0, 0, 3,
     "WHEN IN ROME DO AS THE ROMANS DO"},
    {13, {"4", "8", "7", "4", "5", "6", "7"}, 41, {1, 2, 3, 4, 5, 6, 7}, {}, 0, 0, 0, 3,
     "WHATEVER IS WORTH DOING AT ALL IS WORTH DOING WELL"},
    {14, {"-", "9", "5", "6", "2", "5", "-"}, 27, {2, 3, 4, 5, 6}, {}, 0, 0, 0, 3,
     "LET THE COBBLER STICK TO HIS LAST"},
    {15, {"6", "6+1@8", "5", "7", "5", "7", "6"}, 43, {1, 2, 3, 4, 5, 6, 7}, {}, 0, 1, 1, 3,
     "DON'T SHUT THE STABLE-DOOR AFTER THE HORSE HAS BOLTED"},
    {16, {"6", "9", "6", "5", "5", "4+4@5", "5"}, 44, {1, 2, 3, 4, 5, 6, 7}, {{6, 5}}, 0, 0, 0, 3,
     "A WISE MAN WILL MAKE MORE OPPORTUNITIES THAN HE FINDS"},
    {17, {"2", "3", "1", "5", "6", "2", "-"}, 19, {1, 2, 4, 5, 6}, {}, 0, 0, 0, 2,
     "GOOD WINE NEEDS NO BUSH"},
    {18, {"5", "6", "8", "5", "5", "5", "4"}, 38, {1, 2, 3, 4, 5, 6, 7}, {}, 0, 1, 0, 3,
     "WHAT'S BRED IN THE BONE WILL NOT OUT OF THE FLESH"},
    {19, {"-", "8", "4", "7", "4", "1", "-"}, 24, {2, 3, 4, 5}, {}, 0, 0, 0, 2,
     "A MAN IS A LION IN HIS OWN CAUSE"},
    {20, {"4+1@7", "6", "5", "8", "4", "4", "6"}, 38, {1, 2, 3, 4, 5, 6, 7}, {}, 0, 0, 0, 3,
     "HE THAT HAS A HEAD OF WAX MUST NOT WALK IN THE SUN"},
    {21, {"-", "4", "8", "5", "1", "4", "-"}, 22, {2, 3, 4, 6}, {}, 0, 0, 0, 2,
     "HUNGER NEVER SAW BAD BREAD"},
    {22, {"6", "9", "4", "6", "2", "6", "3+1@6"}, 37, {1, 2, 3, 4, 5, 6, 7}, {}, 0, 0, 0, 3,
     "SMOOTH RUNS THE WATER WHERE THE BROOK IS DEEP"},
    {23, {"5", "7", "3", "5", "8", "4", "5"}, 37, {1, 2, 3, 4, 5, 6, 7}, {}, 1, 1, 0, 3,
     "AND DEATH ONCE DEAD, THERE'S NO MORE DYING THEN"},
    {24, {"7", "5", "3", "5", "7", "3", "4"}, 34, {1, 2, 3, 4, 5, 6, 7}, {}, 1, 1, 0, 3,
     "DEVOURING TIME, BLUNT THOU THE LION'S PAWS"},
    {25, {"5", "5", "5", "1", "5", "3", "-"}, 24, {1, 2, 3, 5, 6}, {}, 0, 0, 0, 2,
     "THE USED KEY IS ALWAYS BRIGHT"},
  };
  // clang-format on
  return shapes;
}

// One answer rebuilt from a clue row's boxes. The length, word and numbers grow together, so
// numbers[i] belongs to the box of word[i].
struct Answer {
  int length = 0;
  int column = 0;  // column of the first box
  std::string word;
  std::vector<int> numbers;
};

using Placement = std::pair<int, int>;  // an answer's length and first column

// Reads the leading digits and stops at the first other character; text without a leading number
// gives 0. A row such as "5+2@7" therefore has to be cut into its pieces first.
int Number(std::string_view text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Where a shape row puts its answers.
std::vector<Placement> ExpectedPlacements(std::string_view row) {
  // The empty row must be caught before the one-answer case, which would turn "-" into an answer
  // of length 0 at column 1.
  if (row == "-") return {};
  const std::size_t plus = row.find('+');
  if (plus == std::string_view::npos) return {{Number(row), 1}};
  // For "5+2@7" plus is 1 and at is 3. The first answer is "5" at column 1, the second is one
  // character from index 2, "2", and its column is the text from index 4, "7". The result is {5,
  // 1} and {2, 7}. A first answer is always expected at column 1.
  const std::size_t at = row.find('@');
  return {{Number(row.substr(0, plus)), 1},
          {Number(row.substr(plus + 1, at - plus - 1)), Number(row.substr(at + 1))}};
}

// The answers a clue row holds, split at its second answer's column.
std::vector<Answer> AnswersOf(const ClueRow& row) {
  // Stays empty for a row without boxes, which is what ExpectedPlacements returns for "-".
  std::vector<Answer> answers;
  for (const ClueBox& box : row.Boxes()) {
    // A SecondAnswerColumn of 0 means that the row has no second answer.
    const bool startsSecond = row.SecondAnswerColumn != 0 && box.Column == row.SecondAnswerColumn;
    // The first box opens an answer whatever its column is, and that real column is kept, so a row
    // that does not start at column 1 shows up when placements are compared.
    if (answers.empty() || startsSecond) answers.push_back({0, box.Column, {}, {}});
    ++answers.back().length;
    answers.back().word += box.Letter;
    answers.back().numbers.push_back(box.Number);
  }
  return answers;
}

// The quotation as read: each line's words, the lines joined by one blank.
std::string Quotation(const Puzzle& puzzle) {
  std::string text;
  for (int line = 0; line < kGridLines; ++line) {
    const std::string words = Trimmed(GridLineText(puzzle, line));
    // A blank line adds neither words nor a separator, so unused grid lines leave no trailing or
    // doubled blanks.
    if (words.empty()) continue;
    text += (text.empty() ? "" : " ") + words;
  }
  return text;
}

// Tests the plain A to Z range, so the result does not depend on the locale and no cast is needed
// for negative char values.
bool IsCapital(char c) {
  return c >= 'A' && c <= 'Z';
}

TEST(CatalogueContents, HoldsTwentyFiveEntriesThatKeepTheInvariants) {
  // The equal sizes, with the numbering checked below, let the tests that loop over Shapes() reach
  // the whole catalogue. ASSERT stops here, since the later checks mean little if a size is off.
  ASSERT_EQ(PuzzleCatalogue().size(), 25u);
  ASSERT_EQ(Shapes().size(), 25u);
  for (std::size_t i = 0; i < PuzzleCatalogue().size(); ++i) {
    const Puzzle& puzzle = PuzzleCatalogue()[i];
    // Numbers run from 1 without gaps or duplicates: index 0 is puzzle 1 and index 24 is puzzle
    // 25.
    EXPECT_EQ(puzzle.Number, int(i) + 1);
    EXPECT_FALSE(CheckInvariants(puzzle).Any()) << "puzzle " << puzzle.Number;
  }
}

TEST(CatalogueContents, EveryEntryHasItsShape) {
  for (const Shape& shape : Shapes()) {
    SCOPED_TRACE("puzzle " + std::to_string(shape.puzzle));
    const Puzzle* puzzle = FindPuzzle(std::int16_t(shape.puzzle));
    // ASSERT rather than EXPECT, because the pointer is dereferenced right below.
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(puzzle->LetterCount, shape.letters);

    int total = 0;
    for (int r = 1; r <= kRowCount; ++r) {
      const ClueRow& row = puzzle->Row(r);
      const std::vector<Placement> expected = ExpectedPlacements(shape.rows[r - 1]);
      std::vector<Placement> placed;
      for (const Answer& answer : AnswersOf(row)) placed.emplace_back(answer.length, answer.column);
      EXPECT_EQ(placed, expected) << "row " << r;
      // Checked apart from the placements: a stored column that matches no box would leave
      // AnswersOf with one answer, and the placements would still agree. A one-answer or empty row
      // must store 0.
      EXPECT_EQ(row.SecondAnswerColumn, expected.size() == 2 ? expected[1].second : 0)
          << "row " << r;
      // Summed from the shape and not from the puzzle, so that the check after the loop tests the
      // table's own arithmetic.
      for (const Placement& placement : expected) total += placement.first;

      const bool hinted = std::ranges::count(shape.hintRows, r) > 0;
      EXPECT_EQ(row.HintLetter != 0, hinted) << "row " << r;
      // Matches on the row alone; the column is compared separately below, so a wrong column is
      // reported as such and not as a missing hint.
      const auto second = std::ranges::find_if(
          shape.secondHints, [r](const std::pair<int, int>& hint) { return hint.first == r; });
      EXPECT_EQ(row.SecondHintLetter != 0, second != shape.secondHints.end()) << "row " << r;
      if (second != shape.secondHints.end()) {
        EXPECT_EQ(row.SecondAnswerColumn, second->second);
      }
    }
    EXPECT_EQ(total, shape.letters) << "the shape's answer lengths add up to N";

    int commas = 0, apostrophes = 0, hyphens = 0, marks = 0;
    for (const QuoteCell& cell : puzzle->Cells) {
      if (cell.Kind != CellKind::Punctuation) continue;
      ++marks;
      // Each comparison adds 1 or 0, so a mark raises at most one of the three counters.
      commas += cell.Mark == ',';
      apostrophes += cell.Mark == '\'';
      hyphens += cell.Mark == '-';
    }
    EXPECT_EQ(commas, shape.commas);
    EXPECT_EQ(apostrophes, shape.apostrophes);
    EXPECT_EQ(hyphens, shape.hyphens);
    // A mark of another kind raises only marks, which then exceeds the sum. Without this check a
    // full stop, for instance, would go unnoticed.
    EXPECT_EQ(marks, commas + apostrophes + hyphens) << "only commas, apostrophes and hyphens";

    for (int line = 0; line < kGridLines; ++line)
      EXPECT_EQ(Trimmed(GridLineText(*puzzle, line)).empty(), line >= shape.lines)
          << "line " << line;
  }
}

TEST(CatalogueContents, QuotationsAreLaidOutByTheConventions) {
  for (const Shape& shape : Shapes()) {
    SCOPED_TRACE("puzzle " + std::to_string(shape.puzzle));
    const Puzzle& puzzle = *FindPuzzle(std::int16_t(shape.puzzle));
    // Whole words one blank apart: any split or doubled blank would change the reading.
    EXPECT_EQ(Quotation(puzzle), shape.saying);
    // The limits are reached in the table: puzzle 17 has 19 letters and puzzle 3 has 50.
    EXPECT_GE(puzzle.LetterCount, 19);
    EXPECT_LE(puzzle.LetterCount, 50);

    // Only lines with text are measured. On a blank line both searches below would find nothing
    // and there would be no margins to compare.
    for (int line = 0; line < shape.lines; ++line) {
      const std::string text = GridLineText(puzzle, line);
      const std::size_t left = text.find_first_not_of(' ');
      // The number of blanks after the last character, to set against left, the number before the
      // first one.
      const std::size_t right = kLineLength - 1 - text.find_last_not_of(' ');
      // Centred to within one column: margins of 2 and 3 pass, 2 and 4 fail. The values are
      // unsigned, so the smaller is taken from the larger to keep the difference from wrapping
      // around.
      EXPECT_LE(std::max(left, right) - std::min(left, right), 1u) << "line " << line;
      const std::string words = Trimmed(text);
      EXPECT_EQ(words.find("  "), std::string::npos) << "words one blank apart: " << words;
      for (std::size_t i = 0; i < words.size(); ++i) {
        const char c = words[i];
        if (IsCapital(c) || c == ' ') continue;
        const bool letterBefore = i > 0 && IsCapital(words[i - 1]);
        const bool letterAfter = i + 1 < words.size() && IsCapital(words[i + 1]);
        // The end of the line ends a word too, so a comma may be the last character of its line.
        const bool endsWord = i + 1 == words.size() || words[i + 1] == ' ';
        if (c == ',') {
          EXPECT_TRUE(letterBefore && endsWord) << "comma right after its word: " << words;
        } else {
          // Applies to every mark but the comma. CAN'T and STABLE-DOOR pass, while a word that
          // ends in an apostrophe or is broken over two lines at its hyphen fails, because the
          // mark then has no letter after it on the same line.
          EXPECT_TRUE(letterBefore && letterAfter) << "'" << c << "' inside its word: " << words;
        }
      }
    }
  }
}

TEST(CatalogueContents, NoSayingIsUsedTwice) {
  // Holds the joined readings, so a saying that reappears with its words broken over the lines
  // differently still counts as a repeat.
  std::set<std::string> seen;
  for (const Puzzle& puzzle : PuzzleCatalogue())
    EXPECT_TRUE(seen.insert(Quotation(puzzle)).second) << "puzzle " << puzzle.Number;
}

// The ordinal clue of a one-letter answer.
std::string OrdinalClue(char letter) {
  // Indexed by the letter's distance from 'A', so the order of the entries must not change.
  static constexpr std::array<std::string_view, 26> kOrdinals = {
      "first",        "second",        "third",        "fourth",        "fifth",
      "sixth",        "seventh",       "eighth",       "ninth",         "tenth",
      "eleventh",     "twelfth",       "thirteenth",   "fourteenth",    "fifteenth",
      "sixteenth",    "seventeenth",   "eighteenth",   "nineteenth",    "twentieth",
      "twenty-first", "twenty-second", "twenty-third", "twenty-fourth", "twenty-fifth",
      "twenty-sixth"};
  // The letter must be a capital from A to Z, otherwise the index leaves the table. For 'C' the
  // index is 2 and the clue is "third letter".
  return std::string(kOrdinals[letter - 'A']) + " letter";
}

// Keeps empty pieces, so n separators give n + 1 parts and empty text gives one empty part. The
// separator must not be empty, or the search would never move forward.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  while (true) {
    const std::size_t at = text.find(separator, from);
    // When no separator is left, at is npos and the count becomes huge; substr cuts it off at the
    // end of the text. The last piece is thus stored before the function returns.
    parts.emplace_back(text.substr(from, at - from));
    if (at == std::string_view::npos) return parts;
    from = at + separator.size();
  }
}

// The clue's words in capitals, split at anything that is not a letter.
std::vector<std::string> ClueWords(std::string_view clue) {
  // The last element is the word being built, so one empty word has to exist from the start.
  std::vector<std::string> words(1);
  for (char c : clue) {
    // The cast is needed because std::isalpha is undefined for negative char values.
    if (std::isalpha(static_cast<unsigned char>(c))) {
      words.back() += char(std::toupper(static_cast<unsigned char>(c)));
    } else if (!words.back().empty()) {
      // A new word is opened only after a finished one, so a run of blanks and marks counts as one
      // break. "it's (abbrev.)" becomes IT, S and ABBREV.
      words.emplace_back();
    }
  }
  // Drops the empty word left by a trailing mark. A clue without letters ends up as an empty list.
  if (words.back().empty()) words.pop_back();
  return words;
}

TEST(CatalogueContents, CluesAreWrittenByTheConventions) {
  for (const Puzzle& puzzle : PuzzleCatalogue()) {
    for (int r = 1; r <= kRowCount; ++r) {
      const ClueRow& row = puzzle.Row(r);
      // An empty row is held to none of the clue rules.
      if (row.boxCount == 0) continue;
      SCOPED_TRACE("puzzle " + std::to_string(puzzle.Number) + ", row " + std::to_string(r));
      const std::string_view clue = row.ClueText;
      // Counts stored characters, so a doubled ampersand takes up two of the 31.
      EXPECT_LE(clue.size(), 31u) << clue;
      EXPECT_TRUE(std::ranges::none_of(clue, [](char c) { return IsCapital(c); })) << clue;
      // A literal ampersand is always written doubled.
      for (std::size_t at = clue.find('&'); at != std::string_view::npos;
           at = clue.find('&', at + 2))
        EXPECT_TRUE(at + 1 < clue.size() && clue[at + 1] == '&' &&
                    (at + 2 == clue.size() || clue[at + 2] != '&'))
            << clue;

      const std::vector<Answer> answers = AnswersOf(row);
      // One part by default: the single clue of a one-answer row, or the clue that both homonyms
      // share.
      std::vector<std::string> parts = {std::string(clue)};
      if (answers.size() == 2 && clue.find("(homonyms)") == std::string_view::npos) {
        parts = Split(clue, " | ");
        // ASSERT, so that the loop below does not pair an answer with the wrong part.
        ASSERT_EQ(parts.size(), 2u) << "two answers take two clues joined by \" | \": " << clue;
      }
      for (std::size_t i = 0; i < answers.size(); ++i) {
        // With two parts each answer takes its own. With one shared clue the index is held at 0
        // for both answers.
        const std::string& part = parts[std::min(i, parts.size() - 1)];
        // A one-letter answer must have exactly its ordinal clue, so the giveaway checks below are
        // skipped for it.
        if (answers[i].length == 1) {
          EXPECT_EQ(part, OrdinalClue(answers[i].word[0]));
          continue;
        }
        // Searches the whole clue and not just this answer's part, so neither half may name the
        // other half's answer.
        for (const std::string& word : ClueWords(clue)) {
          EXPECT_NE(word, answers[i].word) << "clue gives its answer away: " << clue;
          // From four letters on, a clue word may not even begin with the answer: "walking" would
          // give away WALK. Shorter answers are compared only as whole words, so CAR may stand
          // beside "carpet".
          if (answers[i].word.size() >= 4) {
            EXPECT_FALSE(word.starts_with(answers[i].word))
                << "clue gives its answer away: " << clue;
          }
        }
      }
    }
  }
}

// The quotation's words, marks stripped, and the parts of hyphened words.
std::set<std::string> QuotationWords(const Puzzle& puzzle) {
  // STABLE-DOOR goes in as STABLEDOOR, STABLE and DOOR, and CAN'T as CANT, so answers made only of
  // letters can be compared with each form.
  std::set<std::string> words;
  for (const std::string& token : Split(Quotation(puzzle), " ")) {
    std::string letters;
    for (char c : token)
      if (IsCapital(c)) letters += c;
    words.insert(letters);
    if (token.find('-') != std::string::npos)
      for (const std::string& part : Split(token, "-")) words.insert(part);
  }
  return words;
}

// Compares whole words, one-letter answers included: A may not be an answer where the quotation
// has the word A. Partial overlaps are left to AnswersAndTheirQuotationKeepTheirWordsApart.
TEST(CatalogueContents, AnswersDoNotRepeatTheirQuotation) {
  for (const Puzzle& puzzle : PuzzleCatalogue()) {
    const std::set<std::string> words = QuotationWords(puzzle);
    for (const ClueRow& row : puzzle.Rows)
      for (const Answer& answer : AnswersOf(row))
        EXPECT_FALSE(words.contains(answer.word))
            << "puzzle " << puzzle.Number << ": " << answer.word;
  }
}

// Box numbers that differ by one in either direction fail, 12 then 13 as well as 13 then 12. Pairs
// are formed inside one answer only, so the step from a row's first answer to its second is free,
// and a one-letter answer has no pair.
TEST(CatalogueContents, NeighbouringBoxesNeverFeedNeighbouringSquares) {
  // Otherwise an answer would spell out a piece of the quotation in order.
  for (const Puzzle& puzzle : PuzzleCatalogue())
    for (const ClueRow& row : puzzle.Rows)
      for (const Answer& answer : AnswersOf(row))
        for (std::size_t i = 1; i < answer.numbers.size(); ++i)
          EXPECT_NE(std::abs(answer.numbers[i] - answer.numbers[i - 1]), 1)
              << "puzzle " << puzzle.Number << ": " << answer.word;
}

// Every answer of the catalogue with its clue (the part of a shared clue that is its own) and the
// puzzle that holds it.
struct ClueAndAnswer {
  int puzzle;
  std::string clue;
  std::string answer;
};

// Flattens the catalogue in puzzle and row order so that tests can compare entries across puzzles.
// The list is built anew on each call.
std::vector<ClueAndAnswer> EveryAnswer() {
  std::vector<ClueAndAnswer> all;
  for (const Puzzle& puzzle : PuzzleCatalogue())
    for (const ClueRow& row : puzzle.Rows) {
      const std::vector<Answer> answers = AnswersOf(row);
      std::vector<std::string> parts = {std::string(row.ClueText)};
      if (answers.size() == 2 && parts[0].find("(homonyms)") == std::string::npos)
        parts = Split(row.ClueText, " | ");
      // Homonyms give two entries with the same clue text, which tests that compare clues with
      // each other have to allow for.
      for (std::size_t i = 0; i < answers.size(); ++i)
        all.push_back({puzzle.Number, parts[std::min(i, parts.size() - 1)], answers[i].word});
    }
  return all;
}

TEST(CatalogueContents, NoAnswerIsUsedTwice) {
  std::map<std::string, int> first;
  for (const ClueAndAnswer& entry : EveryAnswer()) {
    // emplace leaves an existing entry alone, so on a repeat at->second is still the puzzle that
    // used the answer first.
    const auto [at, added] = first.emplace(entry.answer, entry.puzzle);
    EXPECT_TRUE(added) << entry.answer << " in puzzles " << at->second << " and " << entry.puzzle;
  }
}

// The words a clue is made of, beyond the little words any clue may share.
std::vector<std::string> ContentWords(const std::string& clue) {
  // Written in capitals to match ClueWords. S is what remains of a possessive, and ABBREV and
  // HOMONYMS are listed so that the markers can recur from clue to clue.
  static const std::set<std::string> kLittle = {
      "A",       "AN",        "THE",  "OF",    "TO",   "IN",     "ON",      "AT",  "FOR",
      "OR",      "AND",       "WITH", "BY",    "FROM", "AS",     "INTO",    "OUT", "UP",
      "OFF",     "NOT",       "NO",   "BE",    "IS",   "IT",     "S",       "ONE", "ONES",
      "SOMEONE", "SOMETHING", "THAN", "UNDER", "OVER", "ABBREV", "HOMONYMS"};
  std::vector<std::string> words;
  // Each word is kept once, in order of appearance; a clue that uses a word twice would otherwise
  // be reported as sharing it with itself.
  for (const std::string& word : ClueWords(clue))
    if (!kLittle.contains(word) && std::ranges::count(words, word) == 0) words.push_back(word);
  return words;
}

// Goes by the answer's length and not by the clue's wording, which CluesAreWrittenByTheConventions
// checks.
bool IsOrdinalClue(const ClueAndAnswer& entry) {
  return entry.answer.size() == 1;
}

TEST(CatalogueContents, NoTwoCluesAreWrittenOnOneTemplate) {
  // Two clues that share a word ("opposite of south", "opposite of north"), or a clue that names
  // another entry's answer ("permit" for ALLOW beside "allow" for LET), read as one pattern.
  static const std::set<std::string> kNumbers = {
      "TWO",     "THREE",  "FOUR",   "FIVE",    "SIX",      "SEVEN",   "EIGHT", "NINE",
      "TEN",     "ELEVEN", "TWELVE", "TWENTY",  "THIRTY",   "FORTY",   "FIFTY", "SIXTY",
      "SEVENTY", "EIGHTY", "NINETY", "HUNDRED", "THOUSAND", "MILLION", "DOZEN"};
  // Filled completely before clues are looked at, so that a clue can also be checked against
  // answers that come later. Answers of one or two letters are left out and may appear in clues.
  std::set<std::string> answers;
  for (const ClueAndAnswer& entry : EveryAnswer())
    if (entry.answer.size() >= 3) answers.insert(entry.answer);
  // Maps a content word to the first clue that used it, for the failure message.
  std::map<std::string, std::string> firstClueWith;
  std::vector<std::string> counting;
  std::set<std::string> seenClues;
  for (const ClueAndAnswer& entry : EveryAnswer()) {
    // Ordinal clues all contain "letter" and would clash with one another. A clue shared by
    // homonyms comes up twice and is examined only the first time, or it would clash with itself.
    if (IsOrdinalClue(entry) || !seenClues.insert(entry.clue).second) continue;
    bool counts = false;
    for (const std::string& word : ContentWords(entry.clue)) {
      const auto [at, added] = firstClueWith.emplace(word, entry.clue);
      EXPECT_TRUE(added) << "'" << entry.clue << "' and '" << at->second << "' share " << word;
      // A clue word equal to the entry's own answer is not reported here, as
      // CluesAreWrittenByTheConventions covers that case.
      EXPECT_FALSE(answers.contains(word) && word != entry.answer)
          << "'" << entry.clue << "' (puzzle " << entry.puzzle << ") names the answer " << word;
      counts = counts || kNumbers.contains(word);
    }
    if (counts) counting.push_back(entry.clue);
  }
  // At most one clue in the whole catalogue, not one per puzzle, may contain a number word.
  EXPECT_LE(counting.size(), 1u) << "clues that count: " << ::testing::PrintToString(counting);
}

TEST(CatalogueContents, AnswersAndTheirQuotationKeepTheirWordsApart) {
  // An answer that holds a word of the quotation, or hides inside one, hands the solver that word.
  for (const Puzzle& puzzle : PuzzleCatalogue()) {
    const std::set<std::string> words = QuotationWords(puzzle);
    for (const ClueRow& row : puzzle.Rows)
      for (const Answer& answer : AnswersOf(row)) {
        if (answer.length == 1) continue;  // every letter of the quotation is in one of its words
        // The two directions have different limits. A quotation word must have four letters to
        // count inside an answer, so THE inside OTHER passes. An answer of two letters or more may
        // not sit inside a longer quotation word: TABLE would fail against STABLE.
        for (const std::string& word : words) {
          EXPECT_FALSE(word.size() >= 4 && answer.word.find(word) != std::string::npos)
              << "puzzle " << puzzle.Number << ": " << answer.word << " holds " << word;
          EXPECT_FALSE(word.size() > answer.word.size() &&
                       word.find(answer.word) != std::string::npos)
              << "puzzle " << puzzle.Number << ": " << answer.word << " hides in " << word;
        }
      }
  }
}

TEST(CatalogueContents, NoAnswerHidesInAnotherAnswerOrAnySaying) {
  // A solver who meets such an answer again, inside another word anywhere in the set, reads it as
  // an echo; three-letter words hide in too many words to be held to this.
  std::set<std::string> sayingWords;
  // Collected from all puzzles first, because an answer is held against the sayings of the whole
  // set and not only its own.
  for (const Puzzle& puzzle : PuzzleCatalogue())
    for (const std::string& word : QuotationWords(puzzle)) sayingWords.insert(word);
  const std::vector<ClueAndAnswer> all = EveryAnswer();
  for (const ClueAndAnswer& entry : all) {
    if (entry.answer.size() < 4) continue;
    // An exact match is also found, at position 0, so an answer of four letters or more cannot be
    // a full word of a saying either.
    for (const std::string& word : sayingWords)
      EXPECT_EQ(word.find(entry.answer), std::string::npos)
          << "puzzle " << entry.puzzle << ": " << entry.answer << " is inside the saying word "
          << word;
    // The list includes the entry itself, which the inequality rules out. Equal answers in two
    // puzzles are therefore left to NoAnswerIsUsedTwice. The outer loop visits both members of a
    // pair, so each is tried inside the other.
    for (const ClueAndAnswer& other : all)
      EXPECT_FALSE(other.answer != entry.answer &&
                   other.answer.find(entry.answer) != std::string::npos)
          << entry.answer << " (puzzle " << entry.puzzle << ") is inside " << other.answer
          << " (puzzle " << other.puzzle << ")";
  }
}

TEST(CatalogueContents, NoTwoAnswersOfAPuzzleShareAStem) {
  // Two answers with the same first four letters (PARTY, PARTLY) mostly share a stem, and one
  // hands the solver the other.
  for (const Puzzle& puzzle : PuzzleCatalogue()) {
    // Starts empty for each puzzle, so answers in different puzzles may begin alike.
    std::map<std::string, std::string> byStart;
    for (const ClueRow& row : puzzle.Rows)
      for (const Answer& answer : AnswersOf(row)) {
        if (answer.word.size() < 4) continue;
        // PARTY and PARTLY both get the key PART; the second emplace adds nothing and at->second
        // names the earlier answer.
        const auto [at, added] = byStart.emplace(answer.word.substr(0, 4), answer.word);
        EXPECT_TRUE(added) << "puzzle " << puzzle.Number << ": " << answer.word << " and "
                           << at->second;
      }
  }
}

TEST(CatalogueContents, EveryAnswerIsInTheWordListOrMarkedAsAnAbbreviation) {
  std::ifstream list(WORDLOOMS_WORD_LIST);
  // Opening a missing file does not throw, so it is checked here. An empty list would otherwise
  // blame almost every answer in turn.
  ASSERT_TRUE(list) << "the word list " << WORDLOOMS_WORD_LIST;
  std::set<std::string> known;
  // Takes one word per line and changes only its case. Blanks or other characters around a word
  // stay part of it and would keep it from matching.
  for (std::string word; std::getline(list, word);) {
    std::string capitals;
    for (char c : word) capitals += char(std::toupper(static_cast<unsigned char>(c)));
    known.insert(capitals);
  }
  for (const ClueAndAnswer& entry : EveryAnswer()) {
    // A one-letter answer stands for a letter, as its ordinal clue says, and needs no entry in the
    // list.
    if (entry.answer.size() == 1) continue;
    EXPECT_TRUE(known.contains(entry.answer) || entry.clue.find("(abbrev.)") != std::string::npos)
        << "puzzle " << entry.puzzle << ": " << entry.answer << " ('" << entry.clue << "')";
  }
}

TEST(CatalogueContents, AFillInBlankIsAsLongAsItsAnswer) {
  for (const ClueAndAnswer& entry : EveryAnswer()) {
    std::size_t run = 0;
    // Runs one step past the last character so that a blank at the very end of the clue is
    // measured too. On that step the bounds test fails before the clue is indexed, and the run is
    // compared.
    for (std::size_t i = 0; i <= entry.clue.size(); ++i) {
      if (i < entry.clue.size() && entry.clue[i] == '_') {
        ++run;
        continue;
      }
      if (run > 0) {
        EXPECT_EQ(run, entry.answer.size()) << "puzzle " << entry.puzzle << ": " << entry.clue;
      }
      // Reset after each run, so several blanks in one clue are measured separately and each must
      // match the answer's length.
      run = 0;
    }
  }
}

}  // namespace
}  // namespace catalogue
