// The authoring tool's pieces: layout, shapes, word ranking, the letter search, box numbering
// and the printed entry. The layout is also held against every shipped puzzle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "quotation_lines.h"
#include "tools/author/entry_format.h"
#include "tools/author/layout.h"
#include "tools/author/letter_search.h"
#include "tools/author/numbering.h"
#include "tools/author/player_view.h"
#include "tools/author/shape.h"
#include "tools/author/word_list.h"

namespace wordloom_author {
namespace {

using testing_catalogue::GridLineText;
using testing_catalogue::Trimmed;

// How each shipped puzzle from 2 on was made: the tool's --breaks where a line breaks by sense
// rather than by balance (the index of the first word of line 2 and of line 3), and --seed.
struct ShippedCommand {
  std::vector<int> breaks;
  // No entry in the table below sets a seed, so each listed puzzle is numbered with 1.
  std::uint64_t seed = 1;
};

// Puzzle 1 has no entry: the layout test then falls back to balanced lines for it, and the
// numbering test, which walks this map, leaves it out.
const std::map<int, ShippedCommand>& ShippedCommands() {
  static const std::map<int, ShippedCommand> commands = [] {
    std::map<int, ShippedCommand> made;
    for (int puzzle = 2; puzzle <= 25; ++puzzle) made[puzzle] = {};
    // Two breaks make three lines and one break makes two, so puzzle 25 fills only two lines.
    // Puzzles not named here keep an empty list, which the layout test takes to mean balanced
    // lines.
    for (const auto& [puzzle, breaks] : std::map<int, std::vector<int>>{
             {8, {4, 6}}, {11, {2, 4}}, {13, {3, 6}}, {22, {4, 7}}, {23, {4, 7}}, {25, {3}}})
      made[puzzle].breaks = breaks;
    return made;
  }();
  return commands;
}

// The shipped puzzle's saying as the tool takes it, and the number of lines it fills.
std::pair<std::string, int> SayingOf(const catalogue::Puzzle& puzzle) {
  std::string saying;
  int lines = 0;
  for (int line = 0; line < kGridLines; ++line) {
    const std::string words = Trimmed(GridLineText(puzzle, line));
    if (words.empty()) continue;
    // Lines are joined by exactly one blank, since SplitSaying refuses doubled, leading and
    // trailing blanks. The centring blanks are trimmed off first for the same reason.
    saying += (saying.empty() ? "" : " ") + words;
    ++lines;
  }
  return {saying, lines};
}

TEST(Layout, ReproducesEveryShippedQuotation) {
  for (const catalogue::Puzzle& puzzle : catalogue::PuzzleCatalogue()) {
    SCOPED_TRACE("puzzle " + std::to_string(puzzle.Number));
    GridLines shipped;
    for (int line = 0; line < kGridLines; ++line) shipped[line] = GridLineText(puzzle, line);
    const auto [saying, lines] = SayingOf(puzzle);
    const auto command = ShippedCommands().find(puzzle.Number);
    // LayOut is told how many lines to fill, while LayOutWithBreaks gets only the breaks, whose
    // count settles it. Blanks count in the comparison below, so centring is checked along with
    // the breaks.
    const std::optional<GridLines> laidOut =
        command == ShippedCommands().end() || command->second.breaks.empty()
            ? LayOut(saying, lines)
            : LayOutWithBreaks(saying, command->second.breaks);
    // ASSERT rather than EXPECT, because the next line dereferences the optional.
    ASSERT_TRUE(laidOut.has_value()) << saying;
    EXPECT_EQ(*laidOut, shipped);
  }
}

// Holds NumberBoxes to the exact numbers in the catalogue, not just to valid ones. A change to how
// it uses the seed or orders its choices can fail here even if the new numbering keeps every rule.
TEST(Numbering, ReproducesEveryShippedPuzzleFromItsSeed) {
  for (const auto& [number, command] : ShippedCommands()) {
    SCOPED_TRACE("puzzle " + std::to_string(number));
    const catalogue::Puzzle& puzzle = *catalogue::FindPuzzle(std::int16_t(number));
    // The answers and their numbers in the shape's order: row by row, first answer first.
    std::vector<std::string> answers;
    BoxNumbers shipped;
    for (const catalogue::ClueRow& row : puzzle.Rows)
      for (const catalogue::ClueBox& box : row.Boxes()) {
        // Boxes come in increasing column order, so a new answer opens at column 1 and again at
        // the second answer's column. A row with one answer has SecondAnswerColumn 0, which no box
        // can match as columns start at 1. Opening the entry first is what makes the back() calls
        // below valid.
        if (box.Column == 1 || box.Column == row.SecondAnswerColumn) {
          answers.emplace_back();
          shipped.emplace_back();
        }
        answers.back() += box.Letter;
        shipped.back().push_back(box.Number);
      }
    const std::optional<BoxNumbers> numbers =
        NumberBoxes(LettersOf(SayingOf(puzzle).first), answers, command.seed);
    ASSERT_TRUE(numbers.has_value());
    EXPECT_EQ(*numbers, shipped);
  }
}

// Lines are 21 wide. The first text has 15 characters and gets 3 blanks on each side; the second
// has 16, and its 5 blanks split 3 and 2; the third has 21 and gets none.
TEST(Layout, CentresWithTheOddBlankOnTheLeft) {
  EXPECT_EQ(Centre("MAKING A LIVING"), "   MAKING A LIVING   ");
  EXPECT_EQ(Centre("AS MAKING A LIFE"), "   AS MAKING A LIFE  ");
  EXPECT_EQ(Centre("CANNOT MAKE HIM DRINK"), "CANNOT MAKE HIM DRINK");
}

TEST(Layout, BalancesLinesAndLeavesTheThirdBlankForTwo) {
  const std::optional<GridLines> two = LayOut("TOO MANY COOKS SPOIL THE BROTH", 2);
  ASSERT_TRUE(two.has_value());
  // The lines hold 14 and 15 characters. Breaking one word earlier (8 and 21) or one later (20 and
  // 9) would also fit, so it is balance that decides here, not room.
  EXPECT_EQ(*two,
            (GridLines{"    TOO MANY COOKS   ", "   SPOIL THE BROTH   ", "                     "}));
  const std::optional<GridLines> three = LayOut("HOPE FOR THE BEST AND PREPARE FOR THE WORST", 3);
  ASSERT_TRUE(three.has_value());
  // The lengths are 12, 16 and 13. Moving BEST up to the first line would fit too, but gives 17,
  // 11 and 13.
  EXPECT_EQ(*three,
            (GridLines{"     HOPE FOR THE    ", "   BEST AND PREPARE  ", "    FOR THE WORST    "}));
}

TEST(Layout, RefusesWhatDoesNotFit) {
  struct Case {
    std::string saying;
    int lines;
  };
  // The first saying has 64 characters, while two lines and the blank lost at the break hold 43.
  // The long word has 22 letters, one more than a line. The last case asks for more lines than the
  // grid's three.
  const std::vector<Case> cases = {
      {"YOU MAY LEAD A HORSE TO THE WATER, BUT YOU CANNOT MAKE HIM DRINK", 2},  // too long
      {"COUNTERREVOLUTIONARIES ARE RARE", 2},  // a word longer than a line
      {"ONE TWO", 3},                          // three lines need three words
      {"ONE TWO THREE", 4},
  };
  for (const Case& c : cases) EXPECT_FALSE(LayOut(c.saying, c.lines).has_value()) << c.saying;
  // Each of these lists would leave a line without words: a break at 0 empties the first line,
  // equal breaks empty the second, and a break at 3, just past the last of three words, empties
  // the third.
  EXPECT_FALSE(LayOutWithBreaks("ONE TWO THREE", {0}).has_value());
  EXPECT_FALSE(LayOutWithBreaks("ONE TWO THREE", {2, 2}).has_value());
  EXPECT_FALSE(LayOutWithBreaks("ONE TWO THREE", {1, 3}).has_value());
}

TEST(Layout, AcceptsMarksOnlyInTheirPlaces) {
  EXPECT_EQ(SplitSaying("DON'T SHUT THE STABLE-DOOR, NOW"),
            (std::vector<std::string>{"DON'T", "SHUT", "THE", "STABLE-DOOR,", "NOW"}));
  // The refused sayings put an apostrophe or hyphen at a word's edge, a comma anywhere but at a
  // word's end, two hyphens together, or a stray blank. A question mark and a semicolon are
  // refused outright, although a link's squares can hold both.
  for (const char* bad : {"DON' T", "'TIS", "NO-", "A ,B", ",A", "A,B", "lower case", "A  B", " A",
                          "A B ", "WHY?", "A;B", "A--B"})
    EXPECT_THROW(SplitSaying(bad), SayingError) << bad;
}

TEST(Layout, LettersLeaveOutMarksAndBlanks) {
  // Box numbers count along this string from 1, so a mark or blank left in it would shift each
  // number after it. Here the S of STABLE is number 9.
  EXPECT_EQ(LettersOf("DON'T SHUT, STABLE-DOOR"), "DONTSHUTSTABLEDOOR");
}

TEST(Shape, ParsesRowsAndRejectsMistakes) {
  // Seven comma-separated rows, with "-" for an unused one. "6+1@8" is an answer of six boxes from
  // column 1 and another of one box at column 8. The result is a flat list of answers, so row 4
  // adds nothing and row 2 adds two slots.
  const Shape shape = ParseShape("6,6+1@8,5,-,5,4+4@5,3+1@6");
  const std::vector<std::vector<int>> slots = {{1, 1, 6}, {2, 1, 6}, {2, 8, 1},
                                               {3, 1, 5}, {5, 1, 5}, {6, 1, 4},
                                               {6, 5, 4}, {7, 1, 3}, {7, 6, 1}};
  ASSERT_EQ(shape.size(), slots.size());
  for (std::size_t i = 0; i < slots.size(); ++i) {
    EXPECT_EQ(shape[i].row, slots[i][0]);
    EXPECT_EQ(shape[i].column, slots[i][1]);
    EXPECT_EQ(shape[i].length, slots[i][2]);
  }
  EXPECT_EQ(LetterTotal(shape), 35);
  // In order: six rows, eight rows, then rows 1, 2 and 7 one box over their capacities of 8, 9 and
  // 7. "5+2@5" starts the second answer on the first one's last box, and "5+3@7" runs to column 9
  // of a row of 8. The rest are a row that is no number, a second answer without a column, and an
  // answer of length 0.
  for (const char* bad : {"6,6,6,6,6,6", "6,6,6,6,6,6,6,6", "9,6,6,6,6,6,6", "6,10,6,6,6,6,6",
                          "6,6,6,6,6,6,8", "5+2@5,6,6,6,6,6,6", "5+3@7,6,6,6,6,6,6",
                          "x,6,6,6,6,6,6", "5+2,6,6,6,6,6,6", "0,6,6,6,6,6,6"})
    EXPECT_THROW(ParseShape(bad), std::invalid_argument) << bad;
}

TEST(WordList, RanksInflectionsLowerAndDropsBlockedAndOddLines) {
  // DANCE is listed at 1 and at 0 and must keep the lower cost. DANCING must be seen as a form of
  // DANCE despite the dropped E, while GLASS must not be charged merely for ending in S. The last
  // three entries must vanish: an apostrophe, a capital and a blocked word.
  const std::vector<Word> words = RankWords({{"walk", 0},
                                             {"walked", 0},
                                             {"walking", 0},
                                             {"walks", 0},
                                             {"glass", 0},
                                             {"dance", 1},
                                             {"dancing", 0},
                                             {"dance", 0},
                                             {"cat's", 0},
                                             {"Paris", 0},
                                             {"damn", 0}});
  std::map<std::string, int> cost;
  for (const Word& word : words) cost[word.text] = word.cost;
  EXPECT_EQ(cost, (std::map<std::string, int>{{"WALK", 0},
                                              {"WALKED", kInflectionCost},
                                              {"WALKING", kInflectionCost},
                                              {"WALKS", kInflectionCost},
                                              {"GLASS", 0},
                                              {"DANCE", 0},
                                              {"DANCING", kInflectionCost}}));
  EXPECT_TRUE(std::ranges::is_sorted(words, {}, &Word::cost));
  EXPECT_TRUE(IsBlocked("DAMN"));
  EXPECT_FALSE(IsBlocked("DANCE"));
}

TEST(WordList, SayingWordsCoverFormsAndParts) {
  const std::set<std::string> words = WordsOfSaying("DON'T SHUT THE STABLE-DOOR, HORSES");
  // DON'T counts both as the part DON and as DONT with the mark dropped, and STABLE-DOOR as each
  // half and the two joined. Plurals work both ways: SHUT brings in SHUTS, and HORSES brings in
  // HORSE.
  for (const char* word : {"DON", "DONT", "SHUT", "SHUTS", "STABLE", "DOOR", "DOORS", "STABLEDOOR",
                           "HORSES", "HORSE", "THE"})
    EXPECT_TRUE(words.contains(word)) << word;
  EXPECT_FALSE(words.contains("T")) << "a lone letter of DON'T is no word of the saying";
}

// For TEACAT split 3 and 3, just the anagrams of TEA paired with those of CAT use up the letters.
// ACE and ETC are dead ends the search must back out of: they leave T, A, T and A, A, T, which no
// listed word spells.
std::vector<Word> SmallList() {
  return RankWords({{"tea", 0},
                    {"eat", 1},
                    {"ate", 2},
                    {"cat", 0},
                    {"act", 1},
                    {"at", 0},
                    {"ta", 3},
                    {"ace", 0},
                    {"etc", 0}});
}

TEST(LetterSearch, UsesTheLettersExactlyCheapestFirst) {
  SearchOptions options;
  options.sets = 10;
  const std::vector<AnswerSet> sets = FindAnswerSets("TEACAT", {3, 3}, SmallList(), options);
  ASSERT_FALSE(sets.empty());
  for (std::size_t i = 0; i < sets.size(); ++i) {
    const AnswerSet& set = sets[i];
    ASSERT_EQ(set.answers.size(), 2u);
    // Equal bags mean no letter is left over, missing or used too often, whatever the order of the
    // answers.
    EXPECT_EQ(LetterBag::Of(set.answers[0] + set.answers[1]), LetterBag::Of("TEACAT"));
    EXPECT_NE(set.answers[0], set.answers[1]);
    if (i > 0) {
      EXPECT_LE(sets[i - 1].cost, set.cost);
    }
  }
  // Sorted because both answers have three letters and either may come first; only the pair is
  // tested.
  std::vector<std::string> cheapest = sets.front().answers;
  std::ranges::sort(cheapest);
  EXPECT_EQ(cheapest, (std::vector<std::string>{"CAT", "TEA"}));
}

TEST(LetterSearch, KeepsExcludedWordsOutAndFillsOneLetterAnswers) {
  SearchOptions options;
  options.sets = 20;
  // The list has no one-letter words, so the last answer is simply the letter left over, and
  // exclusion has to apply to it too. Barring E also rules out ACT with AT, while TEA, AT and C
  // remain possible.
  options.excluded = {"CAT", "E"};
  const std::vector<AnswerSet> sets = FindAnswerSets("TEACAT", {3, 2, 1}, SmallList(), options);
  ASSERT_FALSE(sets.empty());
  for (const AnswerSet& set : sets) {
    EXPECT_EQ(LetterBag::Of(set.answers[0] + set.answers[1] + set.answers[2]),
              LetterBag::Of("TEACAT"));
    EXPECT_EQ(set.answers[0].size(), 3u);
    EXPECT_EQ(set.answers[1].size(), 2u);
    EXPECT_EQ(set.answers[2].size(), 1u);
    EXPECT_NE(set.answers[0], "CAT");
    EXPECT_NE(set.answers[2], "E");
  }
}

TEST(LetterSearch, FindsNothingWhenTheLettersCannotBeUsed) {
  SearchOptions options;
  // The lengths add up to 5 but there are six letters, and an answer set must use them all.
  EXPECT_TRUE(FindAnswerSets("TEACAT", {3, 2}, SmallList(), options).empty());  // wrong total
  EXPECT_TRUE(FindAnswerSets("ZZZAAA", {3, 3}, SmallList(), options).empty());
}

TEST(Numbering, MatchesLettersAndKeepsNeighboursApart) {
  const std::string letters = "MAKINGALIVINGISNOTTHESAMEASMAKINGALIFE";
  const std::vector<std::string> answers = {"VIOLIN", "AIM",     "ENIGMA", "KNIGHT",
                                            "AMASS",  "FINAGLE", "STEAK"};
  const std::optional<BoxNumbers> numbers = NumberBoxes(letters, answers, 7);
  ASSERT_TRUE(numbers.has_value());
  std::vector<int> all;
  for (std::size_t a = 0; a < answers.size(); ++a) {
    ASSERT_EQ((*numbers)[a].size(), answers[a].size());
    EXPECT_FALSE(FeedsNeighbouringSquares((*numbers)[a])) << answers[a];
    for (std::size_t i = 0; i < answers[a].size(); ++i) {
      // Numbers count from 1 and string indexes from 0, hence the - 1.
      EXPECT_EQ(letters[(*numbers)[a][i] - 1], answers[a][i]);
      all.push_back((*numbers)[a][i]);
    }
  }
  std::ranges::sort(all);
  // The answers have 38 letters in all, as many as the saying. If the k-th smallest number is k
  // throughout, each square is fed by exactly one box.
  for (int k = 1; k <= int(letters.size()); ++k) EXPECT_EQ(all[k - 1], k);
  EXPECT_EQ(NumberBoxes(letters, answers, 7), numbers) << "a seed always gives the same numbers";
}

TEST(Numbering, ReportsImpossibleAndMismatchedAnswers) {
  // B stands once, right after the only A: AB can only point at squares 1 and 2.
  EXPECT_FALSE(NumberBoxes("ABC", {"AB", "C"}, 1).has_value());
  // A and C are squares 1 and 3, two apart, and B alone has no neighbour to clash with.
  EXPECT_TRUE(NumberBoxes("ABC", {"AC", "B"}, 1).has_value());
  // Letters that do not match the saying throw, unlike the nullopt above, which means the letters
  // match but no numbering keeps neighbours apart. D is not in ABC, and AB alone leaves C unused.
  EXPECT_THROW(NumberBoxes("ABC", {"AB", "D"}, 1), std::invalid_argument);
  EXPECT_THROW(NumberBoxes("ABC", {"AB"}, 1), std::invalid_argument);
}

TEST(Numbering, NeighbouringSquaresAreNumbersOneApart) {
  EXPECT_TRUE(FeedsNeighbouringSquares({4, 9, 10}));
  // The order does not matter: a step down from 10 to 9 counts like a step up.
  EXPECT_TRUE(FeedsNeighbouringSquares({10, 9}));
  EXPECT_FALSE(FeedsNeighbouringSquares({4, 6, 4, 8}));
  EXPECT_FALSE(FeedsNeighbouringSquares({5}));
}

TEST(EntryFormat, WritesRowsAsTheCatalogueSpellsThem) {
  const Shape shape = ParseShape("6+1@8,4+4@5,3+1@6,-,2,-,-");
  const std::vector<std::string> answers = {"HONEST", "B", "WISH", "HOME", "ANY", "H", "AT"};
  // The gap shows where the second answer starts: B at column 8 leaves column 7 blank, so one
  // space. HOME starts right after WISH, where no blank is left to part them, so "|" stands in. H
  // at column 6 leaves two spaces after ANY.
  EXPECT_EQ(RowAnswers(shape, answers, 1), "HONEST B");
  EXPECT_EQ(RowAnswers(shape, answers, 2), "WISH|HOME");
  EXPECT_EQ(RowAnswers(shape, answers, 3), "ANY  H");
  EXPECT_EQ(RowAnswers(shape, answers, 4), "");

  // One list per answer, in the same order as the answers. The numbers run to 22 although the
  // lines below hold six letters, so this tests only how the entry is written, not whether it
  // would make a valid puzzle.
  const BoxNumbers numbers = {{1, 3, 5, 7, 9, 11}, {13}, {2, 4, 6, 8}, {10, 12, 14, 16},
                              {18, 20, 22},        {15}, {17, 19}};
  const GridLines lines = {Centre("ABC"), Centre("DEF"), std::string(kLineWidth, ' ')};
  const std::string entry = FormatEntry(9, lines, shape, answers, numbers);
  EXPECT_NE(entry.find("// 9\n"), std::string::npos);
  EXPECT_NE(entry.find("{\"" + lines[0] + "\", \"" + lines[1] + "\", \"" + lines[2] + "\"}"),
            std::string::npos);
  // The two answers' lists are run together into one for the row, so B's 13 follows HONEST's 11.
  EXPECT_NE(entry.find("\"HONEST B\", {1, 3, 5, 7, 9, 11, 13}}"), std::string::npos);
  EXPECT_NE(entry.find("\"WISH|HOME\", {2, 4, 6, 8, 10, 12, 14, 16}}"), std::string::npos);
  // The clue is a placeholder naming the row's answers, always parted by " | " here whatever the
  // gap between them.
  EXPECT_NE(entry.find("{\"<clue: ANY | H>\", \"ANY  H\""), std::string::npos);
  EXPECT_EQ(std::ranges::count(entry, '\n'), 9) << entry;  // comment, lines, seven rows
}

TEST(PlayerView, ShowsNumbersAndCluesButNoAnswerLetter) {
  const std::string one = PlayerView(*catalogue::FindPuzzle(1));
  EXPECT_TRUE(
      one.starts_with("Wordloom #1\n"
                      "  .  .  .  1  2  3  4  5  6  .  7  .  8  9 10 11 12 13  .  .  .\n"))
      << one;
  EXPECT_NE(one.find("word lengths: 6 1 6 / 2 3 3 4 / 2 6 1 4\n"), std::string::npos) << one;
  EXPECT_NE(one.find("\nrow 1  string instrument (6): 10 36 17 35 4 32\n"), std::string::npos);
  EXPECT_NE(one.find("\nrow 7  cut of meat (5): 27 19 38 23 3\n"), std::string::npos);

  for (const catalogue::Puzzle& puzzle : catalogue::PuzzleCatalogue()) {
    SCOPED_TRACE("puzzle " + std::to_string(puzzle.Number));
    const std::string view = PlayerView(puzzle);
    // Below the title, clues are lower case and squares are numbers: a capital is an answer.
    const std::string body = view.substr(view.find('\n'));
    EXPECT_TRUE(std::ranges::none_of(body, [](char c) { return c >= 'A' && c <= 'Z'; })) << view;
    // Every square number stands once in the grid and once among the boxes.
    std::map<int, int> seen;
    std::istringstream lines(view);
    std::string line;
    for (int index = 0; std::getline(lines, line); ++index) {
      std::string numbers;
      if (index >= 1 && index <= kGridLines) numbers = line;
      // Cutting after the last "): " drops the clue and the lengths. In "(5, 2): " the piece "2):"
      // begins with a digit and would otherwise be counted as square 2.
      if (line.starts_with("row ")) numbers = line.substr(line.rfind("): ") + 3);
      std::istringstream words(numbers);
      for (std::string word; words >> word;)
        if (std::isdigit(static_cast<unsigned char>(word[0]))) ++seen[std::stoi(word)];
    }
    // As many different numbers as letters, each within 1 to LetterCount, means that none is
    // missing.
    ASSERT_EQ(int(seen.size()), puzzle.LetterCount);
    for (const auto& [number, count] : seen) {
      EXPECT_GE(number, 1);
      EXPECT_LE(number, puzzle.LetterCount);
      EXPECT_EQ(count, 2) << "number " << number;
    }
  }
  // A row of two answers gives both lengths; a hyphened word gives the length of each part.
  EXPECT_NE(PlayerView(*catalogue::FindPuzzle(3)).find("(5, 2): "), std::string::npos);
  EXPECT_NE(PlayerView(*catalogue::FindPuzzle(15)).find("word lengths: 4 4 3 / 6-4 5 /"),
            std::string::npos);
}

}  // namespace
}  // namespace wordloom_author
