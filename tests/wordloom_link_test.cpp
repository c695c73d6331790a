// A wordloom's link: every shipped puzzle goes through it and comes back whole, and a link that
// is damaged, cut short or made up gives the game's message, never a wordloom.
#include "catalogue/wordloom_link.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/build_puzzle.h"
#include "catalogue/catalogue.h"
#include "catalogue/link_encoding.h"

namespace {

using catalogue::DecodeLink;
using catalogue::EncodeLink;
using catalogue::LinkedWordloom;
using catalogue::LinkProblem;

// The number must be one the catalogue holds, since the result of FindPuzzle is dereferenced
// unchecked. A puzzle brings no title or maker of its own choosing here: both are set, and the
// maker's name has a letter outside ASCII, so that the text fields are tried as well as the board.
LinkedWordloom Shipped(int number) {
  LinkedWordloom wordloom = catalogue::FromPuzzle(*catalogue::FindPuzzle(std::int16_t(number)));
  wordloom.title = "Old words, new looms";
  wordloom.maker = "Élodie & Sam";
  return wordloom;
}

// An EXPECT, since gtest's ASSERT macros return from the function and so cannot stand in one that
// returns a value. On failure the caller goes on with an empty link, which decodes to no wordloom.
std::string LinkOf(const LinkedWordloom& wordloom) {
  const std::optional<std::string> link = EncodeLink(wordloom);
  EXPECT_TRUE(link.has_value());
  return link.value_or("");
}

// The link's bytes changed by `change` and sealed again with a right checksum, as a link made up
// by hand would be: only the fields' own checks stand in its way.
std::string Resealed(const std::string& link,
                     const std::function<void(std::vector<std::uint8_t>&)>& change) {
  // Only for a link that is sound to begin with: either value() throws if the text is not
  // base64url or the checksum is wrong.
  std::vector<std::uint8_t> bytes =
      catalogue::Unsealed(catalogue::FromBase64Url(link).value()).value();
  change(bytes);
  return catalogue::ToBase64Url(catalogue::Sealed(bytes));
}

TEST(WordloomLink, EveryShippedPuzzleComesBackWholeInAShortLink) {
  std::size_t longest = 0;
  for (const catalogue::Puzzle& puzzle : catalogue::PuzzleCatalogue()) {
    // Adds the puzzle's number to every failure reported below, which would otherwise name only
    // the line.
    SCOPED_TRACE(puzzle.Number);
    const LinkedWordloom sent = Shipped(puzzle.Number);
    const std::string link = LinkOf(sent);
    longest = std::max(longest, link.size());
    const catalogue::DecodedLink got = DecodeLink(link);
    // Must stop the test here, because the lines below dereference the wordloom.
    ASSERT_TRUE(got.wordloom.has_value());
    // Compares the whole record, title and maker included; the loops below check what is built
    // from it.
    EXPECT_EQ(*got.wordloom, sent);
    // The board is built from what the link brought, as from the catalogue's own entry.
    const catalogue::Puzzle rebuilt = catalogue::BuildPuzzle(puzzle.Number, got.wordloom->Entry());
    // Squares and rows count from 1, while the boxes within a row count from 0.
    for (int square = 1; square <= catalogue::kCellCount; ++square) {
      EXPECT_EQ(rebuilt.Cell(square).Letter, puzzle.Cell(square).Letter);
      EXPECT_EQ(rebuilt.Cell(square).Mark, puzzle.Cell(square).Mark);
    }
    for (int row = 1; row <= catalogue::kRowCount; ++row) {
      EXPECT_EQ(rebuilt.Row(row).ClueText, puzzle.Row(row).ClueText);
      EXPECT_EQ(rebuilt.Row(row).SecondAnswerColumn, puzzle.Row(row).SecondAnswerColumn);
      // An ASSERT, because the loop below uses the catalogue's count to index both rows: with
      // fewer boxes in the rebuilt row it would compare entries that row does not have.
      ASSERT_EQ(rebuilt.Row(row).boxCount, puzzle.Row(row).boxCount);
      for (int box = 0; box < puzzle.Row(row).boxCount; ++box) {
        EXPECT_EQ(rebuilt.Row(row).boxStorage[box].Column, puzzle.Row(row).boxStorage[box].Column);
        EXPECT_EQ(rebuilt.Row(row).boxStorage[box].Number, puzzle.Row(row).boxStorage[box].Number);
      }
    }
  }
  // Checked once for the longest link of all, after the loop, so a single puzzle that needs 400
  // characters or more fails it.
  EXPECT_LT(longest, 400u) << "with a title and a maker's name";
}

TEST(WordloomLink, ADamagedOrMadeUpLinkHoldsNoWordloom) {
  const std::string link = LinkOf(Shipped(3));
  struct Case {
    const char* what;
    std::string link;
    LinkProblem problem;
  };
  // Another clue under this link's checksum: only the checksum tells.
  LinkedWordloom changed = Shipped(3);
  // Still a wordloom that makes a link. Puzzle 3's first clue must not begin with 'C' already, or
  // the two links would be equal and the decoder would rightly accept the result.
  changed.rows[0].clue[0] = 'C';
  std::vector<std::uint8_t> changedBytes = catalogue::FromBase64Url(LinkOf(changed)).value();
  const std::vector<std::uint8_t> bytes = catalogue::FromBase64Url(link).value();
  // The checksum is the last four bytes. Counting from each end puts the old one in the right
  // place even if the two links differ in length.
  std::copy(bytes.end() - 4, bytes.end(), changedBytes.end() - 4);
  std::string flipped = link;
  // Picks a letter that differs from the one there: 'A' becomes 'B' and anything else becomes 'A'.
  // Writing 'A' outright could leave the link unchanged.
  flipped[flipped.size() / 2] = flipped[flipped.size() / 2] == 'A' ? 'B' : 'A';
  // The resealed cases carry a right checksum, so the refusal must come from the length or the
  // version in the first byte. Version 2 alone expects a problem of its own, which lets the player
  // be told something other than that the link is damaged.
  const std::vector<Case> cases = {
      {"nothing", "", LinkProblem::NotAWordloom},
      {"a character outside base64url", link.substr(0, 20) + "+" + link.substr(21),
       LinkProblem::NotAWordloom},
      {"cut short by one character", link.substr(0, link.size() - 1), LinkProblem::NotAWordloom},
      {"cut short by half", link.substr(0, link.size() / 2), LinkProblem::NotAWordloom},
      {"one character changed", flipped, LinkProblem::NotAWordloom},
      {"a clue changed under the old checksum", catalogue::ToBase64Url(changedBytes),
       LinkProblem::NotAWordloom},
      {"oversized", std::string(catalogue::kMaxLinkLength + 1, 'A'), LinkProblem::NotAWordloom},
      {"one more byte, sealed again", Resealed(link, [](auto& bytes) { bytes.push_back(0); }),
       LinkProblem::NotAWordloom},
      {"its last byte cut, sealed again", Resealed(link, [](auto& bytes) { bytes.pop_back(); }),
       LinkProblem::NotAWordloom},
      {"version 0", Resealed(link, [](auto& bytes) { bytes[0] = 0; }), LinkProblem::NotAWordloom},
      {"a later version", Resealed(link, [](auto& bytes) { bytes[0] = 2; }),
       LinkProblem::NewerVersion},
  };
  for (const Case& c : cases) {
    const catalogue::DecodedLink got = DecodeLink(c.link);
    EXPECT_FALSE(got.wordloom.has_value()) << c.what;
    EXPECT_EQ(got.problem, c.problem) << c.what;
  }
  EXPECT_EQ(catalogue::LinkProblemMessage(LinkProblem::NotAWordloom),
            "This link does not hold a whole wordloom.");
}

// Whatever a link can spell must keep the record's rules: a wordloom that breaks one makes no
// link, so none can reach a board.
TEST(WordloomLink, OnlyAWordloomThatKeepsEveryRuleMakesALink) {
  struct Case {
    const char* what;
    std::function<void(LinkedWordloom&)> change;
  };
  // Each change breaks a wordloom that is otherwise good, so the refusal can be laid to that one
  // rule. In the title, 0xE9 opens a three-byte UTF-8 sequence but nothing follows it.
  const std::vector<Case> cases = {
      {"two boxes carry one number", [](auto& w) { w.rows[0].numbers[1] = w.rows[0].numbers[0]; }},
      {"an answer disagrees with its squares", [](auto& w) { w.rows[0].answers[0] = 'Q'; }},
      {"a used row without a clue", [](auto& w) { w.rows[1].clue.clear(); }},
      {"a lone ampersand, an access key", [](auto& w) { w.rows[1].clue = "salt & pepper"; }},
      {"a clue too long", [](auto& w) { w.rows[1].clue = std::string(61, 'x'); }},
      {"a control character", [](auto& w) { w.rows[1].clue = "new\nline"; }},
      {"a title that is not UTF-8", [](auto& w) { w.title = "caf\xE9"; }},
      {"a maker's name too long", [](auto& w) { w.maker = std::string(41, 'm'); }},
      {"a mark no square shows", [](auto& w) { w.lines[0][0] = '#'; }},
      {"an ampersand in a square", [](auto& w) { w.lines[0][0] = '&'; }},
      {"answers spelled another way", [](auto& w) { w.rows[5].answers = "ONION |WE"; }},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, or the faults of earlier cases would add up and hide a rule that
    // is no longer checked.
    LinkedWordloom wordloom = Shipped(3);
    c.change(wordloom);
    EXPECT_FALSE(EncodeLink(wordloom).has_value()) << c.what;
  }
  // The near misses that must still pass: a doubled ampersand, which shows as one, and an empty
  // title and maker.
  LinkedWordloom plain = Shipped(3);
  plain.rows[1].clue = "salt && pepper";
  plain.title.clear();
  plain.maker.clear();
  // An optional without a value equals no wordloom, so this fails on a refused link too.
  EXPECT_EQ(DecodeLink(LinkOf(plain)).wordloom, plain);
}

}  // namespace
