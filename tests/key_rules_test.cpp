// What a key does on a form, without any window.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "toolkit/key_rules.h"

namespace {

using toolkit::ControlDesign;
using toolkit::KeyEffect;
using toolkit::KeyInput;
using toolkit::KeyOutcome;
using toolkit::KeyPress;
using toolkit::Kind;

// Two boxes, the second hidden, then three buttons; a label with an access key of its own and a
// button with no tab index, which never takes the focus.
const toolkit::FormDesign& Form() {
  static const toolkit::FormDesign form{
      .name = "frmKeys",
      .controls = {{.name = "txtFirst", .kind = Kind::TextBox, .tabIndex = 0},
                   {.name = "txtHidden", .kind = Kind::TextBox, .tabIndex = 1},
                   {.name = "cmdUpdate", .kind = Kind::Button, .caption = "&Update", .tabIndex = 2},
                   {.name = "lblNext", .kind = Kind::Label, .caption = "&Next"},
                   {.name = "cmdNext", .kind = Kind::Button, .caption = "&Next", .tabIndex = 3},
                   {.name = "cmdExit", .kind = Kind::Button, .caption = "E&xit", .tabIndex = 4},
                   {.name = "cmdGone", .kind = Kind::Button, .caption = "&Gone"}}};
  return form;
}

std::size_t At(const std::string& name) {
  const auto& controls = Form().controls;
  for (std::size_t i = 0; i < controls.size(); ++i)
    if (controls[i].name == name) return i;
  throw std::out_of_range(name);
}

TEST(KeyRules, EachKeyOnEachKindOfFocus) {
  struct Case {
    const char* focused;  // empty: the window itself
    KeyPress key;
    KeyEffect effect;
    const char* control = "";  // of Press and MoveFocus
  };
  const std::vector<Case> cases = {
      // A letter types into a box, and presses nothing anywhere else.
      {"txtFirst", {KeyInput::Character}, KeyEffect::Type},
      {"cmdUpdate", {KeyInput::Character}, KeyEffect::Nothing},
      {"", {KeyInput::Character}, KeyEffect::Nothing},
      // Alt+letter presses the shown button it marks, from anywhere, in either case; a label's
      // mark and a hidden button's are no access keys; a letter no button marks does nothing.
      {"txtFirst", {KeyInput::AccessKey, 'x'}, KeyEffect::Press, "cmdExit"},
      {"cmdUpdate", {KeyInput::AccessKey, 'N'}, KeyEffect::Press, "cmdNext"},
      {"", {KeyInput::AccessKey, 'u'}, KeyEffect::Press, "cmdUpdate"},
      {"txtFirst", {KeyInput::AccessKey, 'q'}, KeyEffect::Nothing},
      // Held down, a key presses its button once.
      {"txtFirst", {KeyInput::AccessKey, 'x', true}, KeyEffect::Nothing},
      {"cmdExit", {KeyInput::Enter, 0, true}, KeyEffect::Nothing},
      {"cmdExit", {KeyInput::Space, 0, true}, KeyEffect::Nothing},
      // Enter and Space press the focused button only; Space is a character in a box.
      {"cmdNext", {KeyInput::Enter}, KeyEffect::Press, "cmdNext"},
      {"txtFirst", {KeyInput::Enter}, KeyEffect::Nothing},
      {"", {KeyInput::Enter}, KeyEffect::Nothing},
      {"cmdNext", {KeyInput::Space}, KeyEffect::Press, "cmdNext"},
      {"txtFirst", {KeyInput::Space}, KeyEffect::Type},
      {"txtFirst", {KeyInput::Space, 0, true}, KeyEffect::Type},
      // Escape and Ctrl+Z do nothing, in a box as on a button.
      {"cmdNext", {KeyInput::Escape}, KeyEffect::Nothing},
      {"txtFirst", {KeyInput::Escape}, KeyEffect::Nothing},
      {"txtFirst", {KeyInput::Undo}, KeyEffect::Nothing},
      // Tab goes round the shown controls in tab order, held down too; hidden ones are skipped.
      {"txtFirst", {KeyInput::Tab}, KeyEffect::MoveFocus, "cmdUpdate"},
      {"cmdExit", {KeyInput::Tab}, KeyEffect::MoveFocus, "txtFirst"},
      {"cmdUpdate", {KeyInput::BackTab}, KeyEffect::MoveFocus, "txtFirst"},
      {"txtFirst", {KeyInput::BackTab}, KeyEffect::MoveFocus, "cmdExit"},
      {"cmdNext", {KeyInput::Tab, 0, true}, KeyEffect::MoveFocus, "cmdExit"},
      {"", {KeyInput::Tab}, KeyEffect::MoveFocus, "txtFirst"},
      {"", {KeyInput::BackTab}, KeyEffect::MoveFocus, "cmdExit"},
  };
  const std::set<std::size_t> hidden = {At("txtHidden"), At("cmdGone")};
  const auto shown = [&](std::size_t i) { return !hidden.contains(i); };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.focused) + ", key " + std::to_string(int(c.key.input)) + " " +
                 (c.key.letter ? std::string(1, c.key.letter) : "") +
                 (c.key.repeat ? " held" : ""));
    const std::optional<std::size_t> focused =
        *c.focused ? std::optional(At(c.focused)) : std::nullopt;
    const KeyOutcome expected =
        *c.control ? KeyOutcome{c.effect, At(c.control)} : KeyOutcome{c.effect};
    EXPECT_EQ(toolkit::OutcomeOfKey(Form(), shown, focused, c.key), expected);
  }
}

TEST(KeyRules, TabOnAFormWithNothingToFocusMovesNothing) {
  const toolkit::FormDesign form{.controls = {{.name = "lblOnly", .kind = Kind::Label}}};
  EXPECT_EQ(
      toolkit::OutcomeOfKey(form, [](std::size_t) { return true; }, std::nullopt, {KeyInput::Tab}),
      KeyOutcome{});
}

// Presses of one key in a quick run, the first on the form it closes; each step says when the
// next press arrives after the one before (the first's counted from the closing), on which window,
// and whether it presses its button.
TEST(KeyRules, AKeyThatClosedItsWindowPressedAgainInTheSameBurstPressesNothingBeneath) {
  using std::chrono::milliseconds;
  const toolkit::FormDesign beneath = Form();
  const KeyPress altX{KeyInput::AccessKey, 'x'};
  struct Step {
    milliseconds after;
    KeyPress key;
    bool presses;
    const toolkit::FormDesign* form = nullptr;  // the window beneath unless named
  };
  struct Case {
    const char* what;
    bool closes;
    std::vector<Step> steps;
  };
  const std::vector<Case> cases = {
      {"a double press", true, {{milliseconds(80), altX, false}}},
      {"the burst goes on while the presses come",
       true,
       {{milliseconds(400), altX, false},
        {milliseconds(400), altX, false},
        {milliseconds(600), altX, true}}},
      {"the other case of the letter is the same key",
       true,
       {{milliseconds(80), {KeyInput::AccessKey, 'X'}, false}}},
      {"another key is no burst", true, {{milliseconds(80), {KeyInput::AccessKey, 'n'}, true}}},
      {"a press after a pause acts", true, {{milliseconds(500), altX, true}}},
      {"a window that closed after the key's work", false, {{milliseconds(80), altX, true}}},
      {"on the same window, reloaded, each press counts",
       true,
       {{milliseconds(80), altX, true, &Form()}}},
  };
  const auto shown = [](std::size_t) { return true; };
  for (const Case& c : cases) {
    toolkit::Keyboard keyboard;
    toolkit::Keyboard::Clock::time_point now{};
    EXPECT_EQ(keyboard.Outcome(Form(), shown, std::nullopt, altX, now).effect, KeyEffect::Press);
    now += milliseconds(2000);  // a slow window's closing: the burst counts from its end
    if (c.closes) keyboard.WindowClosed(Form(), now);
    keyboard.PressDone();
    if (!c.closes) keyboard.WindowClosed(Form(), now);  // by a click, say, after the press
    int step = 0;
    for (const Step& s : c.steps) {
      now += s.after;
      const KeyOutcome outcome =
          keyboard.Outcome(s.form ? *s.form : beneath, shown, std::nullopt, s.key, now);
      EXPECT_EQ(outcome.effect == KeyEffect::Press, s.presses) << c.what << ", press " << ++step;
      if (outcome.effect == KeyEffect::Press) keyboard.PressDone();
    }
  }
}

}  // namespace
