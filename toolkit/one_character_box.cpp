/*
 * Works out a box's next text and selection from its present state, by value, without touching any
 * widget. Typed text goes through InsertIntoBox and deleting keys through PressInBox;
 * BoxTextReplaced turns a before-and-after pair into a call to one of them, so edits of either
 * origin meet the same rules. Positions are UTF-16 units throughout, while characters are found by
 * grapheme.
 */
#include "one_character_box.h"

#include <algorithm>
#include <vector>

#include "graphemes.h"

namespace toolkit {
namespace {

bool IsControl(char16_t unit) {
  return unit < 0x20 || (unit >= 0x7F && unit < 0xA0);
}

// The first line, without control characters.
std::u16string Printable(std::u16string_view text) {
  text = text.substr(0, text.find_first_of(u"\r\n"));
  std::u16string printable;
  std::copy_if(text.begin(), text.end(), std::back_inserter(printable),
               [](char16_t u) { return !IsControl(u); });
  return printable;
}

// Where the characters of `text` start, and its end.
std::vector<std::size_t> CharacterEdges(std::u16string_view text) {
  // Starting with 0 gives an empty text one edge and so zero characters; "ab" gives 0, 1, 2.
  std::vector<std::size_t> edges{0};
  for (std::size_t at = 0; at < text.size();) {
    at += FirstGrapheme(text.substr(at)).size();
    edges.push_back(at);
  }
  return edges;
}

bool IsBlank(std::u16string_view character) {
  return character == u" " || character == u"\t" || character == u"\u00A0";
}

BoxState Without(const BoxState& held, std::size_t from, std::size_t to) {
  BoxState result{held.text, from, from};
  result.text.erase(from, to - from);
  return result;
}

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit < 0xDC00;
}

bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit < 0xE000;
}

}  // namespace

BoxState InsertIntoBox(const BoxState& held, std::u16string_view inserted) {
  const std::u16string text = Printable(inserted);
  if (text.empty()) return held;
  const std::size_t start = std::min(held.selectionStart, held.text.size());
  // With start capped first, clamp's bounds are in order; an end before the start becomes an empty
  // selection.
  const std::size_t end = std::clamp(held.selectionEnd, start, held.text.size());
  std::u16string rest = held.text;
  rest.erase(start, end - start);
  // A mark that joins the character held makes one character with it, as a typed accent does.
  std::u16string joined = rest;
  joined.insert(start, text);
  // U+0301 typed after "e" still counts one and is kept, with the cursor at 2; "y" typed after "x"
  // counts two, and `held` comes back with its selection.
  if (GraphemeCount(joined) <= 1) return {joined, start + text.size(), start + text.size()};
  if (!rest.empty()) return held;  // a box that still holds its character refuses more
  const std::u16string first(FirstGrapheme(text));
  return {first, first.size(), first.size()};
}

BoxState PressInBox(const BoxState& held, EditKey key) {
  const std::size_t start = std::min(held.selectionStart, held.text.size());
  const std::size_t end = std::clamp(held.selectionEnd, start, held.text.size());
  if (start != end) return Without(held, start, end);

  const std::vector<std::size_t> edges = CharacterEdges(held.text);
  const std::size_t characters = edges.size() - 1;
  const auto blank = [&](std::size_t i) {
    return IsBlank(std::u16string_view(held.text).substr(edges[i], edges[i + 1] - edges[i]));
  };
  // The characters that start before the cursor, and the first that ends after it.
  const auto before =
      std::size_t(std::lower_bound(edges.begin(), edges.end(), start) - edges.begin());
  // Both counts agree at a character's edge; at 1 inside a two-unit character, before is 1 and
  // after is 0, so either key still finds it.
  const auto after =
      std::size_t(std::upper_bound(edges.begin(), edges.end(), start) - edges.begin()) - 1;
  std::size_t from = start;
  std::size_t to = start;
  switch (key) {
    case EditKey::Backspace:
      if (before > 0) from = edges[before - 1];
      break;
    case EditKey::WordBackspace: {
      // With "ab " and the cursor at 3, the first loop skips the blank and the second the word,
      // leaving i at 0.
      std::size_t i = before;
      while (i > 0 && blank(i - 1)) --i;
      while (i > 0 && !blank(i - 1)) --i;
      from = edges[i];
      break;
    }
    case EditKey::Delete:
      if (after < characters) to = edges[after + 1];
      break;
    case EditKey::WordDelete: {
      std::size_t i = after;
      while (i < characters && !blank(i)) ++i;
      while (i < characters && blank(i)) ++i;
      to = std::max(start, edges[i]);
      break;
    }
  }
  return from == to ? held : Without(held, from, to);
}

std::u16string BoxTextFrom(std::u16string_view text) {
  return std::u16string(FirstGrapheme(text));
}

BoxState BoxTextReplaced(std::u16string_view held, std::u16string_view now) {
  std::size_t prefix = 0;
  while (prefix < held.size() && prefix < now.size() && held[prefix] == now[prefix]) ++prefix;
  // D83D DE00 changed to D83D DE01 shares its first unit; stepping back to 0 makes the whole pair
  // the replaced run.
  if (prefix > 0 && IsHighSurrogate(held[prefix - 1])) --prefix;  // not inside a pair
  std::size_t suffix = 0;
  // Capping the suffix by what the prefix left keeps the two from overlapping: from "a" to "aa"
  // the prefix is 1 and the suffix 0.
  while (suffix < held.size() - prefix && suffix < now.size() - prefix &&
         held[held.size() - 1 - suffix] == now[now.size() - 1 - suffix])
    ++suffix;
  if (suffix > 0 && IsLowSurrogate(held[held.size() - suffix])) --suffix;
  const BoxState replaced{std::u16string(held), prefix, held.size() - suffix};
  const std::u16string_view inserted = now.substr(prefix, now.size() - prefix - suffix);
  if (!inserted.empty()) return InsertIntoBox(replaced, inserted);
  // A selection is deleted whatever the key, so Backspace merely stands for removal.
  return prefix == replaced.selectionEnd ? replaced : PressInBox(replaced, EditKey::Backspace);
}

}  // namespace toolkit
