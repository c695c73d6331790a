// The toolkit's other shared rules, without any window: tab order, the focus after clicks and
// closed windows, access keys, the picture.
#include <gtest/gtest.h>

#include "toolkit/captions.h"
#include "toolkit/focus_rules.h"
#include "toolkit/picture_pixels.h"
#include "toolkit/tab_order.h"
#include "toolkit/text_lines.h"

namespace {

using toolkit::ControlDesign;
using toolkit::Kind;

TEST(TabOrder, BoxesAndButtonsByTabIndexTiesInTableOrder) {
  toolkit::FormDesign form;
  const auto control = [](const char* name, Kind kind, int tabIndex) {
    return ControlDesign{.name = name, .kind = kind, .tabIndex = tabIndex};
  };
  form.controls = {control("cmdLast", Kind::Button, 9),   control("lblNever", Kind::Label, 0),
                   control("txtTieA", Kind::TextBox, 3),  control("imgNever", Kind::Image, 1),
                   control("txtFirst", Kind::TextBox, 0), control("cmdTieB", Kind::Button, 3),
                   control("txtNone", Kind::TextBox, -1)};
  std::vector<std::string> order;
  for (std::size_t index : toolkit::TabOrder(form)) order.push_back(form.controls[index].name);
  EXPECT_EQ(order, (std::vector<std::string>{"txtFirst", "txtTieA", "cmdTieB", "cmdLast"}));
}

TEST(FocusRules, AClickMovesTheFocusOnlyToABoxOrButtonOfAWindowThatTakesInput) {
  using toolkit::ClickFocus;
  struct Case {
    ControlDesign control;
    bool blocked;
    ClickFocus focus;
  };
  const Case cases[] = {
      {{.name = "txtBox", .kind = Kind::TextBox, .tabIndex = 0}, false, ClickFocus::Moves},
      {{.name = "cmdGo", .kind = Kind::Button, .tabIndex = 1}, false, ClickFocus::Moves},
      {{.name = "lblClue", .kind = Kind::Label, .tabIndex = 2}, false, ClickFocus::Stays},
      {{.name = "imgHint", .kind = Kind::Image}, false, ClickFocus::Stays},
      {{.name = "fraGrid", .kind = Kind::Panel}, false, ClickFocus::Stays},
      // Out of the tab order: a click leaves it as Tab does.
      {{.name = "cmdAside", .kind = Kind::Button}, false, ClickFocus::Stays},
      // Behind a message box the box keeps the focus.
      {{.name = "txtBox", .kind = Kind::TextBox, .tabIndex = 0}, true, ClickFocus::Stays},
      {{.name = "cmdGo", .kind = Kind::Button, .tabIndex = 1}, true, ClickFocus::Stays},
  };
  for (const Case& c : cases)
    EXPECT_EQ(toolkit::FocusAfterClick(c.control, c.blocked), c.focus)
        << c.control.name << (c.blocked ? " behind a modal box" : "");
}

TEST(FocusRules, OnlyTabSelectsABoxsLetterAndAClosedWindowGivesTheFocusBack) {
  using toolkit::FocusedBy;
  EXPECT_TRUE(toolkit::SelectsLetter(FocusedBy::Tab));
  EXPECT_FALSE(toolkit::SelectsLetter(FocusedBy::Click));
  EXPECT_FALSE(toolkit::SelectsLetter(FocusedBy::Tap));
  EXPECT_EQ(toolkit::FocusAfterModal(true), toolkit::FocusReturn::Opener);
  EXPECT_EQ(toolkit::FocusAfterModal(false), toolkit::FocusReturn::WindowBeneath);
}

TEST(Captions, AccessKeysAndShownText) {
  struct Case {
    const char* caption;
    const char* shown;
    char key;
    std::size_t at;  // of the key in the shown caption
  };
  constexpr auto kNone = std::string_view::npos;
  for (const Case& c : std::vector<Case>{{"E&xit", "Exit", 'x', 1},
                                         {"&Update", "Update", 'u', 0},
                                         {"Designed && created", "Designed & created", 0, kNone},
                                         {"A&&B&", "A&B", 0, kNone},
                                         {"&&&Next", "&Next", 'n', 1},
                                         {"Wordloom #7", "Wordloom #7", 0, kNone}}) {
    EXPECT_EQ(toolkit::ShownCaption(c.caption), c.shown) << c.caption;
    EXPECT_EQ(toolkit::AccessKeyPosition(c.caption), c.at) << c.caption;
    EXPECT_EQ(toolkit::AccessKeyOf(c.caption), c.key) << c.caption;
  }
}

TEST(PicturePixels, EachKeyTakesItsInkAndUnknownKeysAreWhite) {
  const std::array<std::string_view, 2> rows = {"#.", "?#"};
  const std::array<toolkit::Picture::Ink, 2> inks = {{{'.', {0, 0, 255}}, {'#', {9, 8, 7}}}};
  const toolkit::Pixels pixels = toolkit::PixelsOf({rows, inks});
  ASSERT_EQ(pixels.width, 2);
  ASSERT_EQ(pixels.height, 2);
  EXPECT_EQ(pixels.At(0, 0), (toolkit::Color{9, 8, 7}));
  EXPECT_EQ(pixels.At(1, 0), (toolkit::Color{0, 0, 255}));
  EXPECT_EQ(pixels.At(0, 1), (toolkit::Color{255, 255, 255}));
  EXPECT_EQ(pixels.At(1, 1), (toolkit::Color{9, 8, 7}));
}

TEST(TextLines, CaptionsBreakAtBlanksBetweenWords) {
  // Every character one unit wide.
  const auto widthOf = [](std::string_view text) { return double(text.size()); };
  struct Case {
    const char* text;
    double width;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"", 10, {""}},
      {" 4", 10, {" 4"}},  // a box number keeps its leading blank
      {"Designed & created by Velmora", 12, {"Designed &", "created by", "Velmora"}},
      {"two  spaces here", 6, {"two", "spaces", "here"}},  // blanks at a break are not shown
      {"ab  cd", 6, {"ab  cd"}},
      {"unbreakable word", 5, {"unbreakable", "word"}},  // too wide: a line of its own
      {"trailing  ", 20, {"trailing"}},
      {"ab cd ef", 5, {"ab", "cd ef"}},  // "ab cd" fits, but not with the blank that follows it
      {"ab cd", 5, {"ab cd"}},           // the last line needs no blank after it
  };
  for (const Case& c : cases)
    EXPECT_EQ(toolkit::WrapLines(c.text, c.width, widthOf), c.lines) << c.text;
}

}  // namespace
