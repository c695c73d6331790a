// The wordloom record: clue rows of numbered boxes and the 63 squares of the quote grid.
// Records are plain constant values built at compile time; nothing here knows of windows.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace catalogue {

inline constexpr int kRowCount = 7;
inline constexpr std::array<int, kRowCount> kRowCapacity = {8, 9, 8, 8, 8, 8, 7};
inline constexpr int kMaxColumns = 9;
inline constexpr int kBoxPositions = 56;
inline constexpr int kGridLines = 3;
inline constexpr int kLineLength = 21;
inline constexpr int kCellCount = kGridLines * kLineLength;

// Capacity of clue row r (1..7).
constexpr int RowCapacity(int row) {
  return kRowCapacity[row - 1];
}

struct ClueBox {
  int Column = 0;   // 1..capacity of its row
  int Number = 0;   // the letter cell this box feeds, 1..N
  char Letter = 0;  // 'A'..'Z'
};

struct ClueRow {
  std::string_view ClueText;  // "&&" stands for a literal ampersand
  std::array<ClueBox, kMaxColumns> boxStorage{};
  int boxCount = 0;
  char HintLetter = 0;  // 0: none
  int SecondAnswerColumn = 0;
  char SecondHintLetter = 0;  // 0: none

  // The row's boxes in increasing column order.
  constexpr std::span<const ClueBox> Boxes() const {
    return {boxStorage.data(), std::size_t(boxCount)};
  }
};

enum class CellKind : std::uint8_t { Blank, Letter, Punctuation };

struct QuoteCell {
  CellKind Kind = CellKind::Blank;
  int Number = 0;   // 1..N for a letter cell, 0 otherwise
  char Letter = 0;  // letter cells only
  char Mark = 0;    // punctuation cells only
};

// Where the box carrying a given number stands.
struct BoxPosition {
  int row = 0;     // 1..7
  int column = 0;  // 1..capacity
  constexpr bool operator==(const BoxPosition&) const = default;
};

inline constexpr std::string_view kTitlePrefix = "Velmora's Wordlooms - Wordloom #";

struct Puzzle {
  std::int16_t Number = 0;
  std::array<char, kTitlePrefix.size() + 2> titleStorage{};
  std::array<ClueRow, kRowCount> Rows{};      // Rows[r - 1] is clue row r
  std::array<QuoteCell, kCellCount> Cells{};  // Cells[k - 1] is square k
  int LetterCount = 0;
  // Lookups by number, filled when the record is built; index 0 is unused.
  std::array<int, kBoxPositions + 1> cellIndexByNumber{};
  std::array<BoxPosition, kBoxPositions + 1> boxByNumber{};

  constexpr std::string_view Title() const {
    std::size_t length = 0;
    while (length < titleStorage.size() && titleStorage[length] != 0) ++length;
    return {titleStorage.data(), length};
  }
  constexpr const ClueRow& Row(int row) const { return Rows[row - 1]; }
  constexpr const QuoteCell& Cell(int square) const { return Cells[square - 1]; }
  // The square (1..63) of the letter cell numbered `number` (1..N).
  constexpr int CellIndexOf(int number) const { return cellIndexByNumber[number]; }
  // The row and column of the box numbered `number` (1..N).
  constexpr BoxPosition BoxOf(int number) const { return boxByNumber[number]; }
};

// Square k's place in the grid, both counted from 0.
constexpr int GridLineOf(int square) {
  return (square - 1) / kLineLength;
}
constexpr int GridColumnOf(int square) {
  return (square - 1) % kLineLength;
}

}  // namespace catalogue
