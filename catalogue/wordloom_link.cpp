#include "wordloom_link.h"

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "build_puzzle.h"
#include "invariants.h"
#include "link_encoding.h"
#include "toolkit/captions.h"
#include "toolkit/text_encoding.h"

namespace catalogue {
namespace {

constexpr int kVersion = 1;

// The saying's squares in six bits: a blank, the capitals, then the marks a square can hold (not
// '&', which a label's caption would take for an access key's mark).
constexpr std::string_view kSquareSymbols = " ABCDEFGHIJKLMNOPQRSTUVWXYZ',-.!?;:\"()/";
constexpr int kSymbolBits = 6;
constexpr int kPlaceBits = 5;   // a line's first square, and how many squares it uses
constexpr int kColumnBits = 4;  // answer lengths and the second answer's column
constexpr int kNumberBits = 6;
constexpr int kTextLengthBits = 6;

// Valid UTF-8, as the toolkit reads it, without control characters.
bool PlainText(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const toolkit::Decoded decoded = toolkit::DecodeUtf8(text, at);
    std::string again;
    toolkit::AppendUtf8(again, decoded.code);
    // A broken sequence reads as U+FFFD, which is not what it was written as.
    if (again != text.substr(at, decoded.length)) return false;
    if (decoded.code < 0x20 || (decoded.code >= 0x7F && decoded.code <= 0x9F)) return false;
    at += decoded.length;
  }
  return true;
}

std::string Escaped(std::string_view text) {
  std::string caption;
  for (char c : text) caption += c == '&' ? std::string("&&") : std::string(1, c);
  return caption;
}

// A caption's text as the player reads it; nothing when a lone '&' would mark an access key.
std::optional<std::string> Unescaped(std::string_view caption) {
  std::string text = toolkit::ShownCaption(caption);
  if (Escaped(text) != caption) return std::nullopt;
  return text;
}

bool PutText(BitWriter& out, std::string_view text, std::size_t limit) {
  if (text.size() > limit || !PlainText(text)) return false;
  out.Put(std::uint32_t(text.size()), kTextLengthBits);
  out.PutBytes(text);
  return true;
}

std::optional<std::string> TakeText(BitReader& in) {
  const std::optional<std::uint32_t> length = in.Take(kTextLengthBits);
  if (!length) return std::nullopt;
  return in.TakeBytes(*length);
}

// A row's answers as the catalogue spells them, from their lengths and the second's column.
std::string Spelling(std::string_view letters, int firstLength, int secondColumn) {
  std::string spelling(letters.substr(0, std::size_t(firstLength)));
  if (secondColumn == 0) return spelling;
  const int gap = secondColumn - firstLength - 1;
  spelling += gap == 0 ? std::string("|") : std::string(std::size_t(gap), ' ');
  return spelling + std::string(letters.substr(std::size_t(firstLength)));
}

bool KeepsTheRules(const Puzzle& puzzle) {
  const Violations broken = CheckInvariants(puzzle);
  // A shared wordloom carries a title of its own, not a catalogue number.
  for (int rule = 1; rule <= kInvariantCount; ++rule)
    if (Invariant(rule) != Invariant::Title && broken.Has(Invariant(rule))) return false;
  return true;
}

std::optional<Puzzle> Built(const LinkedWordloom& wordloom) {
  try {
    return BuildPuzzle(0, wordloom.Entry());
  } catch (const std::logic_error&) {
    return std::nullopt;
  }
}

// The fields of a link's bytes, before the checksum; nothing where they cannot make a wordloom.
std::optional<LinkedWordloom> Parse(const std::vector<std::uint8_t>& bytes) {
  BitReader in(bytes);
  if (in.Take(8) != std::uint32_t(kVersion)) return std::nullopt;
  LinkedWordloom wordloom;
  std::string letters;  // the saying's, in reading order
  for (std::string& line : wordloom.lines) {
    const std::optional<std::uint32_t> first = in.Take(kPlaceBits);
    const std::optional<std::uint32_t> used = in.Take(kPlaceBits);
    if (!first || !used || *first + *used > std::uint32_t(kLineLength)) return std::nullopt;
    line.assign(*first, ' ');
    for (std::uint32_t i = 0; i < *used; ++i) {
      const std::optional<std::uint32_t> symbol = in.Take(kSymbolBits);
      if (!symbol || *symbol >= kSquareSymbols.size()) return std::nullopt;
      const char square = kSquareSymbols[*symbol];
      line += square;
      if (square >= 'A' && square <= 'Z') letters += square;
    }
    line.resize(kLineLength, ' ');
  }
  struct Shape {
    int first = 0;
    int second = 0;
    int count = 0;
  };
  std::array<Shape, kRowCount> shapes{};
  for (int row = 0; row < kRowCount; ++row) {
    Shape& shape = shapes[row];
    // A read past the end fails the reader, and with it the check of the end below.
    shape.first = int(in.Take(kColumnBits).value_or(0));
    if (shape.first == 0) continue;
    shape.second = int(in.Take(kColumnBits).value_or(0));
    const int secondLength = shape.second ? int(in.Take(kColumnBits).value_or(0)) : 0;
    if (shape.second != 0 && shape.second <= shape.first) return std::nullopt;
    shape.count = shape.first + secondLength;
    if (shape.count > kMaxColumns) return std::nullopt;
  }
  for (int row = 0; row < kRowCount; ++row) {
    std::string rowLetters;
    for (int box = 0; box < shapes[row].count; ++box) {
      const std::optional<std::uint32_t> number = in.Take(kNumberBits);
      if (!number || *number < 1 || *number > letters.size()) return std::nullopt;
      wordloom.rows[row].numbers[box] = int(*number);
      rowLetters += letters[*number - 1];
    }
    if (shapes[row].first > 0)
      wordloom.rows[row].answers = Spelling(rowLetters, shapes[row].first, shapes[row].second);
  }
  for (int row = 0; row < kRowCount; ++row) {
    if (shapes[row].first == 0) continue;
    const std::optional<std::string> clue = TakeText(in);
    if (!clue) return std::nullopt;
    wordloom.rows[row].clue = Escaped(*clue);
  }
  const std::optional<std::string> title = TakeText(in);
  const std::optional<std::string> maker = TakeText(in);
  if (!title || !maker || !in.AtPaddedEnd()) return std::nullopt;
  wordloom.title = *title;
  wordloom.maker = *maker;
  return wordloom;
}

}  // namespace

EntryText LinkedWordloom::Entry() const {
  EntryText entry;
  for (int line = 0; line < kGridLines; ++line) entry.lines[line] = lines[line];
  for (int row = 0; row < kRowCount; ++row)
    entry.rows[row] = {rows[row].clue, rows[row].answers, rows[row].numbers};
  return entry;
}

LinkedWordloom FromPuzzle(const Puzzle& puzzle) {
  LinkedWordloom wordloom;
  for (int square = 1; square <= kCellCount; ++square) {
    const QuoteCell& cell = puzzle.Cell(square);
    wordloom.lines[GridLineOf(square)] += cell.Kind == CellKind::Letter        ? cell.Letter
                                          : cell.Kind == CellKind::Punctuation ? cell.Mark
                                                                               : ' ';
  }
  for (int row = 1; row <= kRowCount; ++row) {
    const ClueRow& from = puzzle.Row(row);
    LinkedRow& to = wordloom.rows[row - 1];
    to.clue = from.ClueText;
    int firstLength = 0;
    std::string letters;
    for (const ClueBox& box : from.Boxes()) {
      to.numbers[letters.size()] = box.Number;
      letters += box.Letter;
      if (from.SecondAnswerColumn == 0 || box.Column < from.SecondAnswerColumn) ++firstLength;
    }
    if (!letters.empty()) to.answers = Spelling(letters, firstLength, from.SecondAnswerColumn);
  }
  return wordloom;
}

std::optional<std::string> EncodeLink(const LinkedWordloom& wordloom) {
  const std::optional<Puzzle> puzzle = Built(wordloom);
  if (!puzzle || !KeepsTheRules(*puzzle)) return std::nullopt;
  // Written only as the record spells itself, so that the link decodes to this very wordloom.
  LinkedWordloom spelled = FromPuzzle(*puzzle);
  spelled.title = wordloom.title;
  spelled.maker = wordloom.maker;
  if (spelled != wordloom) return std::nullopt;

  BitWriter out;
  out.Put(kVersion, 8);
  for (const std::string& line : wordloom.lines) {
    const std::size_t first = line.find_first_not_of(' ');
    const std::size_t used =
        first == std::string::npos ? 0 : line.find_last_not_of(' ') + 1 - first;
    out.Put(std::uint32_t(used ? first : 0), kPlaceBits);
    out.Put(std::uint32_t(used), kPlaceBits);
    for (std::size_t i = 0; i < used; ++i) {
      const std::size_t symbol = kSquareSymbols.find(line[first + i]);
      if (symbol == std::string_view::npos) return std::nullopt;
      out.Put(std::uint32_t(symbol), kSymbolBits);
    }
  }
  // Each row: its first answer's length (0: unused), the second answer's column (0: none) and
  // that answer's length.
  for (const ClueRow& row : puzzle->Rows) {
    int firstLength = 0;
    for (const ClueBox& box : row.Boxes())
      firstLength += row.SecondAnswerColumn == 0 || box.Column < row.SecondAnswerColumn;
    out.Put(std::uint32_t(firstLength), kColumnBits);
    if (firstLength == 0) continue;
    out.Put(std::uint32_t(row.SecondAnswerColumn), kColumnBits);
    if (row.SecondAnswerColumn != 0)
      out.Put(std::uint32_t(row.boxCount - firstLength), kColumnBits);
  }
  for (const ClueRow& row : puzzle->Rows)
    for (const ClueBox& box : row.Boxes()) out.Put(std::uint32_t(box.Number), kNumberBits);
  for (const LinkedRow& row : wordloom.rows) {
    if (row.answers.empty()) continue;
    const std::optional<std::string> clue = Unescaped(row.clue);
    if (!clue || !PutText(out, *clue, kMaxClueBytes)) return std::nullopt;
  }
  if (!PutText(out, wordloom.title, kMaxTitleBytes) ||
      !PutText(out, wordloom.maker, kMaxMakerBytes))
    return std::nullopt;

  std::string link = ToBase64Url(Sealed(out.Bytes()));
  if (link.size() > kMaxLinkLength) return std::nullopt;
  return link;
}

DecodedLink DecodeLink(std::string_view link) {
  DecodedLink decoded;
  if (link.size() > kMaxLinkLength) return decoded;
  const std::optional<std::vector<std::uint8_t>> bytes = FromBase64Url(link);
  const std::optional<std::vector<std::uint8_t>> payload = bytes ? Unsealed(*bytes) : std::nullopt;
  if (!payload || payload->empty()) return decoded;
  // Later versions keep the version byte first and the checksum last.
  if (payload->front() > kVersion) {
    decoded.problem = LinkProblem::NewerVersion;
    return decoded;
  }
  std::optional<LinkedWordloom> wordloom = Parse(*payload);
  // Only a wordloom that keeps every rule encodes, and only to the one spelling it came from.
  if (!wordloom || EncodeLink(*wordloom) != link) return decoded;
  decoded.wordloom = std::move(wordloom);
  return decoded;
}

LinkedPuzzle::LinkedPuzzle(LinkedWordloom wordloom)
    : wordloom_(std::move(wordloom)), record_(BuildPuzzle(0, wordloom_.Entry())) {}

std::string_view LinkProblemMessage(LinkProblem problem) {
  switch (problem) {
    case LinkProblem::NewerVersion:
      return "This link holds a wordloom made by a newer version of the game.";
    case LinkProblem::NotAWordloom:
      break;
  }
  return "This link does not hold a whole wordloom.";
}

}  // namespace catalogue
