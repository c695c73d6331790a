// The one-character box's editing rules, as tables, without any window.
#include "toolkit/one_character_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using toolkit::BoxState;
using toolkit::EditKey;

// Renders a state for failure messages, such as 'E' [0,1) for a selected E. The range is
// half-open, so equal ends mean a bare caret.
std::string Shown(const BoxState& state) {
  std::string shown;
  // Walks UTF-16 units, not characters: an accent U+0301 prints as U+769, in decimal, and an emoji
  // prints as two such numbers, one for each surrogate.
  for (char16_t unit : state.text)
    shown += unit < 0x80 ? std::string(1, char(unit)) : "U+" + std::to_string(int(unit));
  return "'" + shown + "' [" + std::to_string(state.selectionStart) + "," +
         std::to_string(state.selectionEnd) + ")";
}

// A full box refuses new text unless the selection makes room for it. Text is cleaned first and
// cut second, which is why a tab before Q still lets the Q in, while a paste that opens with a
// line break has an empty first line and enters nothing.
TEST(OneCharacterBox, TextTypedOrPastedReplacesTheSelectionAndKeepsOneCharacter) {
  struct Case {
    const char* what;
    BoxState held;
    std::u16string inserted;
    BoxState result;
  };
  // Carets and selections count UTF-16 units, so the caret after a kept character stands at its
  // length in units: 1 for V, 2 for one emoji, 4 for an emoji with its skin tone.
  const std::vector<Case> cases = {
      {"typed into an empty box", {u"", 0, 0}, u"V", {u"V", 1, 1}},
      {"a second letter is refused", {u"E", 1, 1}, u"T", {u"E", 1, 1}},
      {"also before the held letter", {u"E", 0, 0}, u"T", {u"E", 0, 0}},
      {"typed over the selected letter", {u"E", 0, 1}, u"T", {u"T", 1, 1}},
      {"pasted over the selected letter: its first", {u"E", 0, 1}, u"THE", {u"T", 1, 1}},
      {"pasted over a letter it starts with", {u"T", 0, 1}, u"TEA", {u"T", 1, 1}},
      {"pasted over a letter it ends with", {u"E", 0, 1}, u"THE", {u"T", 1, 1}},
      {"pasted into an empty box", {u"", 0, 0}, u"ABC", {u"A", 1, 1}},
      {"pasted into a full box, nothing selected", {u"E", 1, 1}, u"ABC", {u"E", 1, 1}},
      {"a paste keeps its first line", {u"", 0, 0}, u"\r\nB", {u"", 0, 0}},
      {"control characters never enter", {u"", 0, 0}, u"\x7F", {u"", 0, 0}},
      {"a tab before a letter is dropped", {u"", 0, 0}, u"\tQ", {u"Q", 1, 1}},
      {"an emoji stays whole", {u"", 0, 0}, u"\U0001F600x", {u"\U0001F600", 2, 2}},
      {"an emoji with its skin tone",
       {u"", 0, 0},
       u"\U0001F44D\U0001F3FDok",
       {u"\U0001F44D\U0001F3FD", 4, 4}},
      {"an accent joins the letter held", {u"e", 1, 1}, u"\u0301", {u"e\u0301", 2, 2}},
      {"a letter with its accent, pasted", {u"", 0, 0}, u"e\u0301z", {u"e\u0301", 2, 2}},
      {"a selection past the end is held to the text", {u"E", 0, 9}, u"R", {u"R", 1, 1}},
  };
  // The streamed message is evaluated only when the comparison fails, so the second call costs
  // nothing on a pass.
  for (const Case& c : cases)
    EXPECT_EQ(toolkit::InsertIntoBox(c.held, c.inserted), c.result)
        << c.what << ": got " << Shown(toolkit::InsertIntoBox(c.held, c.inserted));
}

// A selection goes first, whichever key is pressed. With a bare caret, the key takes the whole
// character on its own side, and changes nothing when that side is empty.
TEST(OneCharacterBox, DeletingKeysTakeTheSelectionOrTheCharacterTheyName) {
  struct Case {
    const char* what;
    BoxState held;
    EditKey key;
    BoxState result;
  };
  // One press must remove every unit of a character: the flag is four units and the accented
  // letter two, and a leftover half would be a broken character.
  const std::vector<Case> cases = {
      {"Backspace after the letter", {u"E", 1, 1}, EditKey::Backspace, {u"", 0, 0}},
      {"Backspace before it", {u"E", 0, 0}, EditKey::Backspace, {u"E", 0, 0}},
      {"Ctrl+Backspace after the letter", {u"E", 1, 1}, EditKey::WordBackspace, {u"", 0, 0}},
      {"Ctrl+Backspace in an empty box", {u"", 0, 0}, EditKey::WordBackspace, {u"", 0, 0}},
      {"Ctrl+Backspace after a space", {u" ", 1, 1}, EditKey::WordBackspace, {u"", 0, 0}},
      {"Delete before the letter", {u"E", 0, 0}, EditKey::Delete, {u"", 0, 0}},
      {"Delete after it", {u"E", 1, 1}, EditKey::Delete, {u"E", 1, 1}},
      {"Ctrl+Delete before the letter", {u"E", 0, 0}, EditKey::WordDelete, {u"", 0, 0}},
      {"any key takes a selection", {u"E", 0, 1}, EditKey::Delete, {u"", 0, 0}},
      {"Backspace takes a whole emoji", {u"\U0001F600", 2, 2}, EditKey::Backspace, {u"", 0, 0}},
      {"and a letter with its accent", {u"e\u0301", 2, 2}, EditKey::Backspace, {u"", 0, 0}},
      {"Delete takes a whole flag", {u"\U0001F1EB\U0001F1F7", 0, 0}, EditKey::Delete, {u"", 0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(toolkit::PressInBox(c.held, c.key), c.result)
        << c.what << ": got " << Shown(toolkit::PressInBox(c.held, c.key));
}

// A whole new text, reported without the edit that made it (an input method's commit): held to
// the rule as the run that changed typed over the run it replaced.
TEST(OneCharacterBox, AWholeNewTextCountsAsTheRunThatChangedTyped) {
  // There is no selection here because only the two texts are known; the place and extent of the
  // edit come from comparing them.
  struct Case {
    const char* what;
    std::u16string held;
    std::u16string now;
    BoxState result;
  };
  // From A to あA, the changed run is あ typed at 0 over nothing, so the full box refuses it and the
  // caret stays at 0. From A to あ, the run replaces the A and is accepted.
  const std::vector<Case> cases = {
      {"committed before the letter held", u"A", u"\u3042A", {u"A", 0, 0}},
      {"committed after the letter held", u"A", u"A\u3042", {u"A", 1, 1}},
      {"committed over the letter held", u"A", u"\u3042", {u"\u3042", 1, 1}},
      {"committed into an empty box", u"", u"\u3042\u3044", {u"\u3042", 1, 1}},
      {"an accent joining the letter held", u"e", u"e\u0301", {u"e\u0301", 2, 2}},
      {"the letter deleted", u"A", u"", {u"", 0, 0}},
      {"nothing changed", u"A", u"A", {u"A", 1, 1}},
      // Two emoji sharing their high surrogate: the change is the whole pair, not its low half.
      {"one emoji for another", u"\U0001F600", u"\U0001F603", {u"\U0001F603", 2, 2}},
      {"an emoji before the one held",
       u"\U0001F600",
       u"\U0001F603\U0001F600",
       {u"\U0001F600", 0, 0}},
  };
  // Compared as rendered strings, so that a failure prints both states readably without a message
  // of its own.
  for (const Case& c : cases)
    EXPECT_EQ(Shown(toolkit::BoxTextReplaced(c.held, c.now)), Shown(c.result)) << c.what;
}

// The cut falls after a whole character, not after one unit: of two emoji the first keeps both its
// surrogates.
TEST(OneCharacterBox, TextFromTheProgramIsCutToItsFirstCharacter) {
  EXPECT_EQ(toolkit::BoxTextFrom(u"ABC"), u"A");
  EXPECT_EQ(toolkit::BoxTextFrom(u"\U0001F600\U0001F600"), u"\U0001F600");
  EXPECT_EQ(toolkit::BoxTextFrom(u""), u"");
}

}  // namespace
