// Characters as the player sees them, for boxes whose controls count UTF-16 units.
#include "toolkit/graphemes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "toolkit/text_encoding.h"

namespace {

using toolkit::AppendUtf16;
using toolkit::AppendUtf8;

// Where the segmenter ends each character of `text`, in the text's own units.
template <typename Text>
std::vector<std::size_t> Boundaries(Text text) {
  std::vector<std::size_t> ends;
  for (std::size_t at = 0; at < text.size();) {
    at += toolkit::FirstGrapheme(text.substr(at)).size();
    ends.push_back(at);
  }
  return ends;
}

// Every line of Unicode's own test of grapheme cluster boundaries, in UTF-16 and in UTF-8.
TEST(Graphemes, UnicodesBoundaryTestPassesLineByLine) {
  std::ifstream file(WORDLOOMS_UNICODE_DATA "/auxiliary/GraphemeBreakTest.txt");
  ASSERT_TRUE(file) << "Debian's unicode-data package is missing";
  int lines = 0;
  int failures = 0;
  for (std::string line; std::getline(file, line);) {
    line = line.substr(0, line.find('#'));
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    ++lines;
    std::u16string utf16;
    std::string utf8;
    std::vector<std::size_t> ends16;
    std::vector<std::size_t> ends8;
    std::istringstream tokens(line);
    for (std::string token; tokens >> token;) {
      if (token == "\xC3\xB7") {  // ÷, a boundary
        if (!utf16.empty()) {
          ends16.push_back(utf16.size());
          ends8.push_back(utf8.size());
        }
      } else if (token != "\xC3\x97") {  // ×, no boundary
        const auto c = char32_t(std::stoul(token, nullptr, 16));
        AppendUtf16(utf16, c);
        AppendUtf8(utf8, c);
      }
    }
    const bool passes = Boundaries(std::u16string_view(utf16)) == ends16 &&
                        Boundaries(std::string_view(utf8)) == ends8 &&
                        toolkit::GraphemeCount(std::u16string_view(utf16)) == ends16.size() &&
                        toolkit::GraphemeCount(std::string_view(utf8)) == ends8.size();
    if (!passes && ++failures <= 10) ADD_FAILURE() << "line: " << line;
  }
  EXPECT_EQ(failures, 0) << "of " << lines << " lines";
  EXPECT_GT(lines, 600);
}

// What the player's boxes meet beyond Unicode's table: halves of characters and broken UTF-8.
TEST(Graphemes, BrokenTextCountsOneCharacterPerBrokenPiece) {
  struct Case {
    const char* what;
    std::u16string text;
    std::u16string first;
    std::size_t count;
  };
  const std::vector<Case> cases = {
      {"empty", u"", u"", 0},
      {"lone high surrogate", std::u16string{char16_t(0xD83D), u'x'},
       std::u16string{char16_t(0xD83D)}, 2},
      {"lone low surrogate", std::u16string{char16_t(0xDE00), u'x'},
       std::u16string{char16_t(0xDE00)}, 2},
      {"emoji with skin tone", u"\U0001F44D\U0001F3FDabc", u"\U0001F44D\U0001F3FD", 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(toolkit::FirstGrapheme(std::u16string_view(c.text)), c.first) << c.what;
    EXPECT_EQ(toolkit::GraphemeCount(std::u16string_view(c.text)), c.count) << c.what;
  }
  EXPECT_EQ(toolkit::FirstGrapheme(std::string_view("\xE2\x82z")), "\xE2\x82");  // cut short
  EXPECT_EQ(toolkit::GraphemeCount(std::string_view("\xFF\xFE")), 2u);
  EXPECT_EQ(toolkit::FirstGrapheme(std::string_view("e\xCC\x81z")), "e\xCC\x81");
}

}  // namespace
