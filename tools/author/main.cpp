// wordloom_author: lays a saying out in the quote grid, finds answer words that use its letters
// exactly, numbers the boxes and prints the entry for the catalogue. See tools/README.md.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/wordloom_link.h"
#include "tools/author/entry_format.h"
#include "tools/author/layout.h"
#include "tools/author/letter_search.h"
#include "tools/author/numbering.h"
#include "tools/author/player_view.h"
#include "tools/author/shape.h"
#include "tools/author/word_list.h"

namespace {

using namespace wordloom_author;

constexpr const char* kUsage = R"(usage: wordloom_author --saying TEXT [options]
       wordloom_author --player-view --number K | --all
       wordloom_author --link --number K [--title TEXT] [--maker NAME]
       wordloom_author --from-link LINK
  --saying TEXT     the saying in capitals, words one blank apart ("DON'T", "WATER,")
  --lines 2|3       lines the saying takes (default 3)
  --breaks I[,J]    index (from 0) of the first word of line 2 [and line 3]; default: balanced
  --shape ROWS      seven rows: "-" empty, "6" one answer, "5+2@7" two answers, the second
                    from column 7; e.g. "-,6,2,6,5,6,-"
  --layout-only     print the three grid lines and stop
  --answers A,B,..  number these answers (in the shape's order) instead of searching
  --sets K          answer sets to list (default 5)
  --avoid W,W,..    words never to offer (besides the saying's own words)
  --tier 20|35|all  word lists: common tiers (default 20), one tier more, or the whole
                    dictionary as outer limit
  --words FILE      search this word list (one lower-case word a line) instead
  --seed S          seed for the box numbers (default 1)
  --number K        puzzle number for the entry's comment (default 0)
  --player-view     print shipped puzzle K (or --all of them) as a player sees it, no answers
  --link            print the link that carries shipped puzzle K, with a title and maker
  --from-link LINK  print the wordloom a link carries (the part after '#') as an entry
)";

// Empty parts are kept: "A,,B" gives three parts and an empty text gives one, so the callers'
// count checks notice a stray comma.
std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == ',') {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

// Shipped puzzles as a player sees them, for solving blind.
int PrintPlayerView(std::map<std::string, std::string>& args) {
  // With both options given, --all wins and --number is not read.
  if (args.contains("--all")) {
    for (const catalogue::Puzzle& puzzle : catalogue::PuzzleCatalogue())
      std::cout << (puzzle.Number > 1 ? "\n" : "") << PlayerView(puzzle);
    return 0;
  }
  // Text that is not a number makes stoi throw, which main turns into exit code 2; a number
  // without a puzzle ends with 1.
  const catalogue::Puzzle* puzzle =
      catalogue::FindPuzzle(std::int16_t(std::stoi(args["--number"])));
  if (puzzle == nullptr) {
    std::cerr << "no shipped puzzle numbered " << args["--number"] << "\n";
    return 1;
  }
  std::cout << PlayerView(*puzzle);
  return 0;
}

int PrintLink(std::map<std::string, std::string>& args) {
  const catalogue::Puzzle* puzzle =
      catalogue::FindPuzzle(std::int16_t(std::stoi(args["--number"])));
  if (puzzle == nullptr) {
    std::cerr << "no shipped puzzle numbered " << args["--number"] << "\n";
    return 1;
  }
  catalogue::LinkedWordloom wordloom = catalogue::FromPuzzle(*puzzle);
  // A missing --title or --maker reads as an empty string, because operator[] inserts one. Both
  // must be set before EncodeLink, which may refuse them.
  wordloom.title = args["--title"];
  wordloom.maker = args["--maker"];
  const std::optional<std::string> link = catalogue::EncodeLink(wordloom);
  if (!link) {
    std::cerr << "the title or maker is too long or not plain text\n";
    return 1;
  }
  std::cout << *link << "\n";
  return 0;
}

int PrintFromLink(const std::string& link) {
  const catalogue::DecodedLink decoded = catalogue::DecodeLink(link);
  // The problem is only consulted when no wordloom came out of the link.
  if (!decoded.wordloom) {
    std::cerr << catalogue::LinkProblemMessage(decoded.problem) << "\n";
    return 1;
  }
  std::cout << FormatEntry(*decoded.wordloom);
  return 0;
}

// Run calls this for each trial numbering and again for the final one, so that they all get the
// same seed.
std::uint64_t Seed(std::map<std::string, std::string>& args) {
  return std::stoull(args.contains("--seed") ? args["--seed"] : "1");
}

// Lays out the saying, checks its letter count against the shape, takes or searches the answers,
// numbers them and prints the entry. The map is taken by value because looking up a missing option
// with operator[] adds it. Returns 1 when a step has no result; malformed options throw and are
// reported by main.
int Run(std::map<std::string, std::string> args) {
  const std::string saying = args["--saying"];
  const int lineCount = std::stoi(args.contains("--lines") ? args["--lines"] : "3");
  std::optional<GridLines> lines;
  if (args.contains("--breaks")) {
    std::vector<int> starts;
    for (const std::string& part : SplitList(args["--breaks"])) starts.push_back(std::stoi(part));
    // Three lines need two starts, such as "3,6", and two lines need one.
    if (int(starts.size()) != lineCount - 1) throw std::invalid_argument("--breaks: one per line");
    lines = LayOutWithBreaks(saying, starts);
  } else {
    lines = LayOut(saying, lineCount);
  }
  // Only a saying that does not fit ends here; a malformed one has already thrown SayingError.
  if (!lines) {
    std::cerr << "the saying does not fit " << lineCount << " lines of " << kLineWidth << "\n";
    return 1;
  }
  // The bars make the blanks at both ends of a line visible.
  for (const std::string& line : *lines) std::cout << "|" << line << "|\n";
  if (args.contains("--layout-only")) return 0;

  // The shape is read only now because --layout-only may be used without one.
  const Shape shape = ParseShape(args["--shape"]);
  const std::string letters = LettersOf(saying);
  std::cout << "letters: " << letters.size() << ", the shape holds " << LetterTotal(shape) << "\n";
  // The usage text's shape "-,6,2,6,5,6,-" has 6+2+6+5+6 = 25 boxes, so it needs a saying of
  // exactly 25 letters. Stopping here spares a search that could find nothing.
  if (int(letters.size()) != LetterTotal(shape)) return 1;

  std::vector<std::string> answers;
  if (args.contains("--answers")) {
    answers = SplitList(args["--answers"]);
    if (answers.size() != shape.size()) throw std::invalid_argument("--answers: one per slot");
    // RowAnswers works out columns from the slot's length, not the word's, so a word of another
    // length would shift what follows it in the row.
    for (std::size_t slot = 0; slot < shape.size(); ++slot)
      if (int(answers[slot].size()) != shape[slot].length)
        throw std::invalid_argument("--answers: " + answers[slot] + " does not fit its slot");
  } else {
    // A file given with --words replaces the tiers, and --tier is then not read.
    const std::vector<Word> words =
        args.contains("--words")
            ? LoadWords({{args["--words"], 0}})
            : LoadWords(DefaultSources(args.contains("--tier") ? args["--tier"] : "20"));
    SearchOptions options;
    options.sets = std::stoul(args.contains("--sets") ? args["--sets"] : "5");
    // --avoid adds to the saying's own words. Exclusion covers one-letter answers too: a saying
    // with the word A bars A as such an answer.
    options.excluded = WordsOfSaying(saying);
    if (args.contains("--avoid"))
      for (const std::string& word : SplitList(args["--avoid"])) options.excluded.insert(word);
    // The lengths follow the shape's slots, so each set's answers come back in slot order, as
    // NumberBoxes and FormatEntry are given them.
    std::vector<int> lengths;
    for (const AnswerSlot& slot : shape) lengths.push_back(slot.length);
    const std::vector<AnswerSet> sets = FindAnswerSets(letters, lengths, words, options);
    if (sets.empty()) {
      std::cerr << "no answer set found; try --tier 35 or --tier all\n";
      return 1;
    }
    std::cout << "answer sets, cheapest first:\n";
    for (std::size_t i = 0; i < sets.size(); ++i) {
      std::cout << "  " << i + 1 << ". cost " << sets[i].cost << ":";
      for (const std::string& answer : sets[i].answers) std::cout << " " << answer;
      std::cout << "\n";
    }
    // A set can be impossible to number (say a letter that occurs once, between two others that
    // each occur once); the first set that can be numbered is printed.
    for (const AnswerSet& set : sets) {
      // Assigned before the test, so after the break `answers` holds the set that can be numbered.
      // If none can, it holds the last set and the call below fails in turn, which leads to the
      // error message.
      answers = set.answers;
      if (NumberBoxes(letters, answers, Seed(args))) break;
    }
  }

  // The trial above only tests whether a numbering exists; this call keeps it, and it is the only
  // one made for answers given with --answers.
  const std::optional<BoxNumbers> numbers = NumberBoxes(letters, answers, Seed(args));
  if (!numbers) {
    std::cerr << "no numbering keeps neighbouring boxes off neighbouring squares"
              << (args.contains("--answers") ? "" : " for any listed set; list more with --sets")
              << "\n";
    return 1;
  }
  const int puzzle = std::stoi(args.contains("--number") ? args["--number"] : "0");
  std::cout << FormatEntry(puzzle, *lines, shape, answers, *numbers);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A repeated option keeps its last value.
  std::map<std::string, std::string> args;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    // Options without a value must be listed here, or they would take the next argument as their
    // value. An option that needs a value but comes last falls through to the usage text.
    if (name == "--layout-only" || name == "--player-view" || name == "--all" || name == "--link") {
      args[name] = "";
    } else if (name.starts_with("--") && i + 1 < argc) {
      args[name] = argv[++i];
    } else {
      std::cerr << kUsage;
      return 2;
    }
  }
  const bool playerView = args.contains("--player-view");
  const bool link = args.contains("--link");
  const bool fromLink = args.contains("--from-link");
  // The modes are tested in order: --player-view needs --all or --number, --link needs --number,
  // and --from-link is enough by itself. Otherwise a saying is needed, with either a shape or
  // --layout-only.
  const bool complete =
      playerView ? args.contains("--all") || args.contains("--number")
      : link     ? args.contains("--number")
                 : fromLink || (args.contains("--saying") &&
                            (args.contains("--shape") || args.contains("--layout-only")));
  if (!complete) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    if (fromLink) return PrintFromLink(args["--from-link"]);
    if (link) return PrintLink(args);
    return playerView ? PrintPlayerView(args) : Run(args);
  } catch (const std::exception& error) {
    // Numbers that do not parse, malformed sayings and mismatched lists arrive here as exceptions.
    // They share exit code 2 with wrong usage, while 1 means that a well-formed request had no
    // result.
    std::cerr << "wordloom_author: " << error.what() << "\n";
    return 2;
  }
}
