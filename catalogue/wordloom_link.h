// A wordloom carried whole in a link, in the part of the address after '#', which no server is
// sent: the saying, each clue row's answers (their letters are the saying's, so only the boxes'
// places and numbers travel), the clues, and an optional title and maker's name.
//
// The link is base64url of: a version byte, the fields packed to the bit, then a CRC-32 of all
// before it. Decoding takes any text at all; what it returns keeps every rule of a catalogue
// record, and encodes back to exactly the text it came from.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "entry_text.h"
#include "puzzle.h"

namespace catalogue {

inline constexpr std::size_t kMaxLinkLength = 1024;
inline constexpr std::size_t kMaxClueBytes = 60;
inline constexpr std::size_t kMaxTitleBytes = 40;
inline constexpr std::size_t kMaxMakerBytes = 40;

struct LinkedRow {
  std::string clue;     // as a caption: "&&" for an ampersand; empty for an unused row
  std::string answers;  // spelled as the catalogue's entries spell them
  std::array<int, kMaxColumns> numbers{};
  bool operator==(const LinkedRow&) const = default;
};

struct LinkedWordloom {
  std::array<std::string, kGridLines> lines;  // 21 characters each, as in the catalogue
  std::array<LinkedRow, kRowCount> rows;
  std::string title;  // UTF-8; may be empty
  std::string maker;  // UTF-8; may be empty

  // The entry, its text seen in this wordloom's own strings: it lives as long as they do.
  EntryText Entry() const;
  bool operator==(const LinkedWordloom&) const = default;
};

// A shipped puzzle as a link carries it, without a title or maker.
LinkedWordloom FromPuzzle(const Puzzle& puzzle);

// Nothing when the wordloom breaks a rule of the record or a limit of the link.
std::optional<std::string> EncodeLink(const LinkedWordloom& wordloom);

enum class LinkProblem { NotAWordloom, NewerVersion };

struct DecodedLink {
  std::optional<LinkedWordloom> wordloom;
  LinkProblem problem = LinkProblem::NotAWordloom;  // when there is no wordloom
};

DecodedLink DecodeLink(std::string_view link);

// A wordloom from a link, ready to play: its record, built from the wordloom's own strings, which
// it keeps; so it stays where it was made.
class LinkedPuzzle {
 public:
  // `wordloom` is one that DecodeLink gave.
  explicit LinkedPuzzle(LinkedWordloom wordloom);
  LinkedPuzzle(const LinkedPuzzle&) = delete;
  LinkedPuzzle& operator=(const LinkedPuzzle&) = delete;

  const LinkedWordloom& Wordloom() const { return wordloom_; }
  const Puzzle& Record() const { return record_; }

 private:
  LinkedWordloom wordloom_;
  Puzzle record_;
};

// What the game tells a player whose link gave no wordloom.
std::string_view LinkProblemMessage(LinkProblem problem);

}  // namespace catalogue
