// Characters as the player sees them, for boxes whose controls count UTF-16 units.
#include "toolkit/graphemes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Graphemes, FirstCharacterAndCount) {
  struct Case {
    const char* what;
    std::u16string text;
    std::u16string first;
    std::size_t count;
  };
  const std::vector<Case> cases = {
      {"empty", u"", u"", 0},
      {"letters", u"AB", u"A", 2},
      {"emoji", u"\U0001F600z", u"\U0001F600", 2},
      {"combining accent", u"e\u0301z", u"e\u0301", 2},
      {"two accents", u"a\u0308\u0301", u"a\u0308\u0301", 1},
      {"emoji with skin tone", u"\U0001F44D\U0001F3FDabc", u"\U0001F44D\U0001F3FD", 4},
      {"family joined by zero-width joiners", u"\U0001F468\u200D\U0001F469\u200D\U0001F467!",
       u"\U0001F468\u200D\U0001F469\u200D\U0001F467", 2},
      {"heart with variation selector", u"\u2764\uFE0Fx", u"\u2764\uFE0F", 2},
      {"flags pair up", u"\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA", u"\U0001F1EB\U0001F1F7", 2},
      {"a joiner binds pictographs only", u"a\u200D\U0001F600", u"a\u200D", 2},
      {"Hangul jamo", u"\u1100\u1161\u11A8\u1100", u"\u1100\u1161\u11A8", 2},
      {"precomposed Hangul and a trailing jamo", u"\uAC00\u11A8", u"\uAC00\u11A8", 1},
      {"Devanagari vowel sign", u"\u0915\u093F\u0915", u"\u0915\u093F", 2},
      {"Hebrew point", u"\u05D0\u05B8\u05D1", u"\u05D0\u05B8", 2},
      {"lone high surrogate", std::u16string{char16_t(0xD83D), u'x'},
       std::u16string{char16_t(0xD83D)}, 2},
      {"lone low surrogate", std::u16string{char16_t(0xDE00), u'x'},
       std::u16string{char16_t(0xDE00)}, 2},
      {"carriage return and line feed", u"\r\nx", u"\r\n", 2},
      {"a mark after a control character stands alone", u"\t\u0301", u"\t", 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(toolkit::FirstGrapheme(c.text), c.first) << c.what;
    EXPECT_EQ(toolkit::GraphemeCount(c.text), c.count) << c.what;
  }
}

}  // namespace
