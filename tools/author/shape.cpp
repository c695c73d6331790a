/*
 * Turns a comma-separated text into a flat list of answer slots. ParseShape cuts out one row at a
 * time and counts it, AddRow appends no, one or two slots for it, and ParseNumber reads each
 * figure. Any bad part throws, so no partial shape is returned.
 */
#include "shape.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace wordloom_author {
namespace {

int ParseNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Checking the end rejects trailing text such as "5x"; the error code covers empty and
  // overflowing input.
  if (error != std::errc() || end != text.data() + text.size() || value < 1)
    throw std::invalid_argument("not a positive number: \"" + std::string(text) + "\"");
  return value;
}

void AddRow(Shape& shape, int row, std::string_view text) {
  if (text == "-") return;
  const int capacity = kRowCapacity[row - 1];
  const std::size_t plus = text.find('+');
  if (plus == std::string_view::npos) {
    const int length = ParseNumber(text);
    if (length > capacity) throw std::invalid_argument("row " + std::to_string(row) + " too long");
    shape.push_back({row, 1, length});
    return;
  }
  const std::size_t at = text.find('@', plus);
  if (at == std::string_view::npos)
    throw std::invalid_argument("row " + std::to_string(row) + ": write a+b@column");
  const int first = ParseNumber(text.substr(0, plus));
  const int second = ParseNumber(text.substr(plus + 1, at - plus - 1));
  const int column = ParseNumber(text.substr(at + 1));
  // "5+2@7" in row 1 passes: 7 is past 5, and the last box, 7 + 2 - 1 = 8, just fits the capacity
  // of 8.
  if (column <= first || column + second - 1 > capacity)
    throw std::invalid_argument("row " + std::to_string(row) + ": answers overlap or overflow");
  shape.push_back({row, 1, first});
  shape.push_back({row, column, second});
}

}  // namespace

Shape ParseShape(std::string_view text) {
  Shape shape;
  int row = 1;
  std::size_t from = 0;
  while (true) {
    const std::size_t comma = text.find(',', from);
    // Must come before AddRow, which uses the row to index kRowCapacity.
    if (row > kRows) throw std::invalid_argument("a shape has seven rows");
    // For the last row comma is npos, and substr cuts the huge count down to the rest of the text.
    AddRow(shape, row, text.substr(from, comma - from));
    if (comma == std::string_view::npos) break;
    from = comma + 1;
    ++row;
  }
  if (row != kRows) throw std::invalid_argument("a shape has seven rows");
  return shape;
}

int LetterTotal(const Shape& shape) {
  int total = 0;
  for (const AnswerSlot& slot : shape) total += slot.length;
  return total;
}

}  // namespace wordloom_author
