// Broken text read the same way by the converters and the segmenter: each broken piece is one
// U+FFFD, counted as one character, whichever form the text arrives in.
#include "toolkit/text_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/graphemes.h"

namespace {

using toolkit::ToUtf16;
using toolkit::ToUtf8;

// U+FFFD, the replacement character, fits in one UTF-16 unit.
constexpr char16_t kR = 0xFFFD;

TEST(TextEncoding, BrokenUtf8ReadsAsReplacementsThatEveryReaderCountsAlike) {
  struct Case {
    const char* what;
    std::string utf8;
    std::u16string read;
  };
  // A cut sequence is replaced as a whole as far as it was valid: E2 82 before "z" gives one
  // replacement and keeps the "z". In E0 80 80 the first 80 may not follow E0, so each of the
  // three bytes is replaced by itself.
  const std::vector<Case> cases = {
      {"overlong slash", "\xC0\xAF", {kR, kR}},
      {"overlong three bytes", "\xE0\x80\x80", {kR, kR, kR}},
      {"overlong four bytes", "\xF0\x80\x80\x80", {kR, kR, kR, kR}},
      {"encoded surrogate", "\xED\xA0\x80", {kR, kR, kR}},
      {"past U+10FFFF", "\xF4\x90\x80\x80", {kR, kR, kR, kR}},
      {"no lead can be F5", "\xF5\x80", {kR, kR}},
      {"lone continuation", "a\x80z", {u'a', kR, u'z'}},
      {"truncated three bytes", "\xE2\x82z", {kR, u'z'}},
      {"truncated four bytes at the end", "\xF0\x9F\x91", {kR}},
      {"lead cut by another lead", "\xE2\xE2\x82\xAC", {kR, u'\u20AC'}},
      {"a mark after a broken byte joins it", "\xFF\xCC\x81", {kR, u'\u0301'}},
      {"valid four bytes", "\xF0\x9F\x91\x8D", u"\U0001F44D"},
  };
  for (const Case& c : cases) {
    const std::u16string units = ToUtf16(c.utf8);
    EXPECT_EQ(units, c.read) << c.what;
    // The segmenter on the broken UTF-8, on its UTF-16 and on the UTF-8 written back agree.
    const std::size_t count = toolkit::GraphemeCount(std::string_view(c.utf8));
    // The counts are compared with each other, not with a fixed number, so this checks agreement
    // between the forms only.
    EXPECT_EQ(toolkit::GraphemeCount(std::u16string_view(units)), count) << c.what;
    EXPECT_EQ(toolkit::GraphemeCount(std::string_view(ToUtf8(units))), count) << c.what;
    // Cutting the first character and then converting must give the same as converting and then
    // cutting.
    EXPECT_EQ(ToUtf16(toolkit::FirstGrapheme(std::string_view(c.utf8))),
              toolkit::FirstGrapheme(std::u16string_view(units)))
        << c.what;
  }
}

TEST(TextEncoding, LoneSurrogatesReadAsOneReplacementEach) {
  struct Case {
    const char* what;
    std::u16string units;
    std::string utf8;
  };
  // Only a high unit directly followed by a low one makes a character: D83D DC4D is U+1F44D. In
  // "two highs" neither has its low half, so each becomes its own EF BF BD, which is U+FFFD in
  // UTF-8.
  const std::vector<Case> cases = {
      {"lone high", {char16_t(0xD83D), u'x'}, "\xEF\xBF\xBDx"},
      {"lone low", {u'x', char16_t(0xDE00)}, "x\xEF\xBF\xBD"},
      {"high at the end", {char16_t(0xD83D)}, "\xEF\xBF\xBD"},
      {"two highs", {char16_t(0xD83D), char16_t(0xD83D)}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"a pair", {char16_t(0xD83D), char16_t(0xDC4D)}, "\xF0\x9F\x91\x8D"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToUtf8(c.units), c.utf8) << c.what;
    EXPECT_EQ(toolkit::GraphemeCount(std::u16string_view(c.units)),
              toolkit::GraphemeCount(std::string_view(c.utf8)))
        << c.what;
  }
}

}  // namespace
