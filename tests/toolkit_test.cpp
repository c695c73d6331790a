// The toolkit on real windows, through small forms of the tests' own; the same cases on every
// backend, through the test driver.
#include <gtest/gtest.h>

#include <stdexcept>

#include "driver/driver.h"
#include "toolkit/form.h"

namespace {

using driver::Answer;
using driver::BoxButton;
using driver::BoxIcon;

// Builds one small form that the forms below share, with traps laid in its table. The two text
// boxes stand in the opposite order to their tab indexes, so a backend that tabs in table order is
// caught. The captions mix doubled and single ampersands, and one label has access keys switched
// off. Sizes are in twips, 15 to a pixel at the resolution the tests expect, so they divide
// evenly: 255 by 285 twips is 17 by 19 pixels.
toolkit::FormDesign FixtureLayout() {
  using toolkit::Kind;
  toolkit::FormDesign form{
      .name = "FrmFixture", .caption = "Fixture", .width = 3000, .height = 1500, .back = {1, 2, 3}};
  form.controls = {
      {.name = "Panel", .kind = Kind::Panel, .left = 0, .top = 0, .width = 3000, .height = 600},
      {.name = "txtOne",
       .kind = Kind::TextBox,
       .parent = "Panel",
       .left = 150,
       .top = 150,
       .width = 255,
       .height = 285,
       .tabIndex = 1},
      {.name = "txtTwo",
       .kind = Kind::TextBox,
       .parent = "Panel",
       .left = 600,
       .top = 150,
       .width = 255,
       .height = 285,
       .tabIndex = 0},
      {.name = "lblPlain",
       .kind = Kind::Label,
       .left = 150,
       .top = 750,
       .width = 1500,
       .height = 300,
       .caption = "Fish && &Chips"},
      {.name = "lblLiteral",
       .kind = Kind::Label,
       .left = 1800,
       .top = 750,
       .width = 600,
       .height = 300,
       .caption = "&",
       .accessKeys = false},
      {.name = "cmdGo",
       .kind = Kind::Button,
       .left = 150,
       .top = 1080,
       .width = 900,
       .height = 375,
       .caption = "&Go && Stop",
       .tabIndex = 2},
  };
  return form;
}

const toolkit::FormDesign& Fixture() {
  // Built on the first call and kept until the program ends, so the reference stays good for every
  // form constructed from it.
  static const toolkit::FormDesign layout = FixtureLayout();
  return layout;
}

// Counts what the toolkit calls back, so that a test can tell whether a handler ran and how often.
// The counters belong to the form object, not to its window, and so carry on across an unload and
// a second load.
class FixtureForm : public toolkit::Form {
 public:
  explicit FixtureForm(toolkit::Program& program) : Form(program, Fixture()) {}
  int loads = 0;
  int clicks = 0;
  bool unloadOnClick = false;

 private:
  void Bind() override {
    // The handler captures the form itself, so its counters and flag are read when the click
    // comes; a test may set unloadOnClick at any time before that.
    Me().OnClick("cmdGo", [this] {
      // Counted before the unload, so the click is on record even when the handler goes on to
      // discard the controls it came from.
      ++clicks;
      if (unloadOnClick) Unload();
    });
    Me().OnClick("lblPlain", [this] { ++clicks; });
  }
  void Form_Load() override {
    ++loads;
    // 900 and 450 twips are 60 and 30 pixels, the position the tests look for after a load. Being
    // set here, it is applied afresh at each load.
    Me().SetLeft(900);
    Me().SetTop(450);
  }
};

// Must equal the name in FixtureLayout, as the driver finds the window by it.
constexpr char kForm[] = "FrmFixture";

// Gives each test its own driver, program and form. The members are built in the order they are
// declared and destroyed in reverse: the program needs the driver's backend and the form needs the
// program, so this order must stay.
class ToolkitTest : public ::testing::Test {
 protected:
  // Runs after every test, also where the form was never shown or has already been unloaded, so
  // Unload has to accept both. Settling follows while the driver, the program and the form still
  // exist.
  void TearDown() override {
    form.Unload();
    d.Settle();
  }

  std::unique_ptr<driver::Driver> driver_ = driver::MakeDriver();
  driver::Driver& d = *driver_;
  toolkit::Program program{d.Backend()};
  FixtureForm form{program};
};

TEST_F(ToolkitTest, BuildsTheTableInTwipsWithNamesAndTabOrder) {
  form.Show();
  ASSERT_TRUE(d.FormExists(kForm));
  EXPECT_EQ(d.FormCaption(kForm), "Fixture");
  // 3000 by 1500 twips at 15 to a pixel. The size is that of the client area, without the window's
  // frame.
  EXPECT_EQ(d.ClientSize(kForm), (driver::Size{200, 100}));
  EXPECT_EQ(d.FormPosition(kForm), (driver::Point{60, 30}));
  EXPECT_EQ(d.Geometry(kForm, "txtOne"), (driver::Rect{10, 10, 17, 19}));
  EXPECT_EQ(d.ContainerName(kForm, "txtOne"), "Panel");
  // A control whose table row names no parent sits directly on the form.
  EXPECT_EQ(d.ContainerName(kForm, "Panel"), kForm);
  EXPECT_EQ(d.Background(kForm, ""), (toolkit::Color{1, 2, 3}));
  // Tab order follows the tab indexes, not the table's order; the first has the focus.
  EXPECT_EQ(d.FocusedControl(kForm), "txtTwo");
  // txtTwo has tab index 0, txtOne 1 and cmdGo 2, so two Tabs go from the first box to the button.
  d.PressKey(kForm, "", driver::Key::Tab);
  EXPECT_EQ(d.FocusedControl(kForm), "txtOne");
  d.PressKey(kForm, "", driver::Key::Tab);
  EXPECT_EQ(d.FocusedControl(kForm), "cmdGo");
  // Having a click handler, as lblPlain does from Bind, does not make a label a stop for the
  // focus.
  EXPECT_FALSE(d.TakesFocus(kForm, "lblPlain"));
}

TEST_F(ToolkitTest, CaptionsHideAccessKeyMarkers) {
  form.Show();
  // In "Fish && &Chips" the doubled ampersand shows as one, and the single one before the C is a
  // marker and does not show.
  EXPECT_EQ(d.ShownText(kForm, "lblPlain"), "Fish & Chips");
  // Caption gives back the text as it was set, markers included; only the drawing differs.
  EXPECT_EQ(form.Me().LabelNamed("lblPlain").Caption(), "Fish && &Chips");
  // The ampersand at the end has no letter to mark and is not shown either, so "A&&B&" reads
  // "A&B".
  form.Me().LabelNamed("lblPlain").SetCaption("A&&B&");
  EXPECT_EQ(d.ShownText(kForm, "lblPlain"), "A&B");
  EXPECT_EQ(form.Me().LabelNamed("lblPlain").Caption(), "A&&B&");
  // With accessKeys false the ampersand is plain text: it shows, and it makes no access key, which
  // the driver reports as 0.
  EXPECT_EQ(d.ShownText(kForm, "lblLiteral"), "&");
  EXPECT_EQ(d.AccessKey(kForm, "lblLiteral"), 0);
  EXPECT_EQ(d.ShownText(kForm, "cmdGo"), "Go & Stop");
  // Taken from the G of "&Go" and reported in lower case.
  EXPECT_EQ(d.AccessKey(kForm, "cmdGo"), 'g');
}

TEST_F(ToolkitTest, LabelBorderIsOneFlatLine) {
  form.Show();
  toolkit::Label& label = form.Me().LabelNamed("lblPlain");
  // The style's values are the original toolkit's numbers: 0 none, 1 a single line.
  EXPECT_EQ(label.BorderStyle(), toolkit::BorderStyle{0});
  EXPECT_EQ(d.BorderOf(kForm, "lblPlain"), driver::Border::None);
  // Set by number and read back by name below, which ties the value 1 to FixedSingle.
  label.SetBorderStyle(toolkit::BorderStyle{1});
  EXPECT_EQ(d.BorderOf(kForm, "lblPlain"), driver::Border::FlatLine);
  EXPECT_EQ(label.BorderStyle(), toolkit::BorderStyle::FixedSingle);
  EXPECT_EQ(d.Geometry(kForm, "lblPlain"), (driver::Rect{10, 50, 100, 20}));  // inside, not around
  label.SetBorderStyle(toolkit::BorderStyle::None);
  EXPECT_EQ(d.BorderOf(kForm, "lblPlain"), driver::Border::None);
  EXPECT_EQ(label.BorderStyle(), toolkit::BorderStyle::None);
}

// One character here means what is seen as one, which may be several code points and many bytes:
// the thumb with its skin tone is two code points in eight bytes. Each case starts from an empty
// box and acts on it as a player would.
TEST_F(ToolkitTest, BoxHoldsOneCharacterAsThePlayerSeesIt) {
  const std::string emoji = "\xF0\x9F\x98\x80";                  // 😀
  const std::string thumb = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";  // 👍🏽
  const std::string accent = "\xCC\x81";                         // combining acute
  const std::string hebrew = "\xD7\x90";                         // alef
  const std::string flag = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7";   // two regional indicators
  using Action = std::function<void(driver::Driver&)>;
  // The text is captured by value, because the action runs long after this call has returned.
  const auto type = [](std::string text) -> Action {
    return [text](driver::Driver& d) { d.Type(kForm, "txtOne", text); };
  };
  const auto paste = [](std::string text) -> Action {
    return [text](driver::Driver& d) { d.Paste(kForm, "txtOne", text); };
  };
  // Joins two actions into one, run in order; nesting it makes longer sequences, such as type,
  // select, then paste.
  const auto then = [](Action first, Action second) -> Action {
    return [first, second](driver::Driver& d) {
      first(d);
      second(d);
    };
  };
  const Action selectAll = [](driver::Driver& d) { d.SelectAll(kForm, "txtOne"); };
  const auto press = [](driver::Key key) -> Action {
    return [key](driver::Driver& d) { d.PressKey(kForm, "txtOne", key); };
  };
  const Action backspace = press(driver::Key::Backspace);
  // An empty selection at position 0 puts the cursor before the letter, where Delete has something
  // to remove.
  const Action cursorFirst = [](driver::Driver& d) { d.Select(kForm, "txtOne", 0, 0); };
  struct Case {
    const char* what;
    Action act;
    std::string expected;
  };
  // Typing into a full box is refused, but a selected letter makes room first. A paste is cut to
  // its first whole character: with E selected, pasting THE leaves T, and two flags in a row, four
  // regional indicators, leave the first pair.
  const std::vector<Case> cases = {
      {"a second letter is refused", type("AB"), "A"},
      {"an emoji stays whole", type(emoji), emoji},
      {"a letter after an emoji is refused", then(type(emoji), type("x")), emoji},
      {"an emoji after a letter is refused, not halved", then(type("x"), type(emoji)), "x"},
      {"a combining accent joins its letter", then(type("e"), type(accent)), "e" + accent},
      {"a right-to-left letter", type(hebrew), hebrew},
      {"a pasted word keeps its first letter", paste("XYZ"), "X"},
      {"a pasted emoji with a modifier stays whole", paste(thumb + "abc"), thumb},
      {"a pasted flag stays whole", paste(flag + flag), flag},
      {"a pasted accented letter stays whole", paste("e" + accent + "z"), "e" + accent},
      {"a paste into a full box is refused", then(type("Q"), paste("RS")), "Q"},
      {"a paste over the selected letter replaces it",
       then(then(type("Q"), selectAll), paste("RS")), "R"},
      {"a letter typed over the selected one replaces it",
       then(then(type("Q"), selectAll), type("w")), "w"},
      {"a paste over the selected letter it ends with takes its first",
       then(then(type("E"), selectAll), paste("THE")), "T"},
      {"a paste over the selected letter it starts with",
       then(then(type("T"), selectAll), paste("TEA")), "T"},
      {"Backspace empties the box", then(type("Q"), backspace), ""},
      {"Backspace takes the selected letter", then(then(type("Q"), selectAll), backspace), ""},
      {"Ctrl+Backspace empties the box", then(type("Q"), press(driver::Key::CtrlBackspace)), ""},
      {"Ctrl+Backspace in an empty box puts nothing in it",
       then(press(driver::Key::CtrlBackspace), type("Z")), "Z"},
      {"Delete before the letter empties the box",
       then(then(type("Q"), cursorFirst), press(driver::Key::Delete)), ""},
      {"Delete after the letter leaves it", then(type("Q"), press(driver::Key::Delete)), "Q"},
  };
  form.Show();
  for (const Case& c : cases) {
    // The form is shown once for all the cases, so each has to clear what the last one left, or
    // its first letter would be refused.
    d.SetBoxText(kForm, "txtOne", "");
    d.Focus(kForm, "txtOne");
    c.act(d);
    // The control on the screen and the toolkit's own Text must agree, so a character refused by
    // one cannot linger in the other.
    EXPECT_EQ(d.ShownText(kForm, "txtOne"), c.expected) << c.what;
    EXPECT_EQ(form.Me().TextBoxNamed("txtOne").Text(), c.expected) << c.what;
  }
}

TEST_F(ToolkitTest, SetTextKeepsOneWholeCharacter) {
  form.Show();
  toolkit::TextBox& box = form.Me().TextBoxNamed("txtOne");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"ABC", "A"}, {"\xF0\x9F\x98\x80z", "\xF0\x9F\x98\x80"}, {"", ""}, {" ", " "}};
  // The box is not cleared between cases: each SetText replaces what is there. The empty text
  // comes after the emoji, so it really has something to remove, and a space counts as a
  // character.
  for (const auto& [set, expected] : cases) {
    box.SetText(set);
    EXPECT_EQ(box.Text(), expected) << set;
    EXPECT_EQ(d.ShownText(kForm, "txtOne"), expected) << set;
  }
}

TEST_F(ToolkitTest, UnloadDiscardsControlsAndTheNextUseLoadsAfresh) {
  form.Show();
  // The letter and the move below are changes a fresh load must not keep.
  form.Me().TextBoxNamed("txtOne").SetText("Z");
  d.MoveForm(kForm, {300, 300});
  form.Unload();
  EXPECT_FALSE(form.IsLoaded());
  // The form counts as unloaded at once, but its window is looked for only after pending events
  // have been handled.
  d.Settle();
  EXPECT_FALSE(d.FormExists(kForm));
  form.Show();
  EXPECT_EQ(form.loads, 2);
  EXPECT_EQ(d.ShownText(kForm, "txtOne"), "");
  // Back where Form_Load puts it, not at 300, 300 where it was moved.
  EXPECT_EQ(d.FormPosition(kForm), (driver::Point{60, 30}));
}

TEST_F(ToolkitTest, AFormMayUnloadItselfFromItsOwnClick) {
  form.unloadOnClick = true;
  form.Show();
  // The handler unloads the form while the click is still being delivered. The form object is the
  // fixture's member and outlives this; what goes is its window and controls.
  d.Click(kForm, "cmdGo");
  EXPECT_EQ(form.clicks, 1);
  EXPECT_FALSE(form.IsLoaded());
  d.Settle();
  EXPECT_FALSE(d.FormExists(kForm));
}

TEST_F(ToolkitTest, LabelClicksAndAccessKeysRunHandlers) {
  form.Show();
  d.Click(kForm, "lblPlain");
  EXPECT_EQ(form.clicks, 1);
  d.PressAccessKey(kForm, 'g');
  // The count is 2 with the label's click before it. The key press is waited for, as its effect
  // need not be there when the call returns.
  d.Await("Alt+G to press Go", [&] { return form.clicks == 2; });
  // Enter and Escape press nothing: the forms have no default or cancel button.
  d.Focus(kForm, "txtOne");
  // A box holds one character, so it must be empty for the later "k" to be accepted as the sign
  // that the earlier keys are done.
  d.SetBoxText(kForm, "txtOne", "");
  d.PressKey(kForm, "txtOne", driver::Key::Enter);
  d.PressKey(kForm, "txtOne", driver::Key::Escape);
  // A letter typed after them shows only once they have been handled.
  d.Type(kForm, "txtOne", "k");
  d.ExpectSoon(
      "the letter typed after Enter and Escape", [&] { return d.ShownText(kForm, "txtOne"); },
      std::string("k"));
  EXPECT_EQ(form.clicks, 2);
  EXPECT_TRUE(form.IsLoaded());
}

// Enter and Space press the focused button however the focus came to it; in a box, Enter presses
// nothing, as no button is the window's default.
TEST_F(ToolkitTest, EnterAndSpacePressTheFocusedButtonWhereverTheFocusCameFrom) {
  form.Show();
  const std::vector<std::pair<const char*, std::function<void()>>> routes = {
      {"set by the program", [&] { d.Focus(kForm, "cmdGo"); }},
      {"by Tab",
       [&] {
         // txtOne comes just before cmdGo in tab order, so a single Tab lands on the button.
         d.Focus(kForm, "txtOne");
         d.PressKey(kForm, "", driver::Key::Tab);
       }},
      {"by a click", [&] { d.ClickAsPlayer(kForm, "cmdGo"); }},
  };
  for (const auto& [how, focus] : routes) {
    for (driver::Key key : {driver::Key::Enter, driver::Key::Space}) {
      SCOPED_TRACE(how);
      focus();
      ASSERT_TRUE(d.ExpectSoon(
          "the focus", [&] { return d.FocusedControl(kForm); }, std::string("cmdGo")));
      // Read after the focus has arrived, since reaching the button by a click can itself press Go
      // and add to the count.
      const int before = form.clicks;
      d.PressKey(kForm, "", key);
      d.Await(key == driver::Key::Enter ? "Enter to press Go" : "Space to press Go",
              [&] { return form.clicks == before + 1; });
    }
  }
}

// One handler a control, on every backend; a name the table does not hold is reported.
TEST_F(ToolkitTest, ASecondClickHandlerReplacesTheFirstAndUnknownNamesThrow) {
  form.Show();
  int first = 0;
  int second = 0;
  form.Me().OnClick("cmdGo", [&] { ++first; });
  form.Me().OnClick("cmdGo", [&] { ++second; });
  // Bind had already given cmdGo a handler, so two have been replaced by now; the click goes to
  // the last one set.
  d.Click(kForm, "cmdGo");
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_THROW(form.Me().LabelNamed("lblNone"), std::out_of_range);
  // lblPlain exists, but as a label: asking for it as a text box fails like an unknown name.
  EXPECT_THROW(form.Me().TextBoxNamed("lblPlain"), std::out_of_range);
  EXPECT_THROW(form.Me().OnClick("cmdNone", [] {}), std::out_of_range);
}

TEST_F(ToolkitTest, ShowModalReturnsWhenTheFormCloses) {
  struct Case {
    const char* how;
    std::function<void(FixtureForm&, driver::Driver&)> close;
  };
  const std::vector<Case> cases = {
      {"hidden", [](FixtureForm& f, driver::Driver&) { f.Hide(); }},
      {"unloaded", [](FixtureForm& f, driver::Driver&) { f.Unload(); }},
      {"close control", [](FixtureForm&, driver::Driver& d) { d.Close(kForm); }},
  };
  for (const Case& c : cases) {
    bool wasModal = false;
    // ShowModal does not return until the form closes, so the closing is done by the second
    // function, which runs while the form is up.
    d.WhileModal([&] { form.ShowModal(); },
                 [&] {
                   // Noted before the form is closed, and checked after the loop has ended; it
                   // stays false if the form never came up modal.
                   wasModal = d.IsModal(kForm);
                   c.close(form, d);
                 });
    EXPECT_TRUE(wasModal) << c.how;
    EXPECT_FALSE(d.FormVisible(kForm)) << c.how;
    // A hidden form is still loaded, so it is unloaded here for the next case to start afresh.
    form.Unload();
    d.Settle();
  }
}

// A form that keeps itself open: the close control is reported to it, and it decides.
class StubbornForm : public toolkit::Form {
 public:
  explicit StubbornForm(toolkit::Program& program) : Form(program, Fixture()) {}
  int closes = 0;

 private:
  // Replaces the toolkit's own response, which unloads the form, with a count; the form therefore
  // stays up.
  void CloseControl() override { ++closes; }
};

TEST_F(ToolkitTest, TheCloseControlIsReportedNotObeyed) {
  // Built from the same design, and so under the same name as the fixture's form, which is not
  // shown in this test; kForm can mean only this window.
  StubbornForm stubborn(program);
  stubborn.Show();
  d.Close(kForm);
  d.Settle();
  EXPECT_EQ(stubborn.closes, 1);
  EXPECT_TRUE(stubborn.IsLoaded());
  EXPECT_TRUE(d.FormVisible(kForm));
  // TearDown unloads only the fixture's form, so this local one is unloaded before it goes out of
  // scope.
  stubborn.Unload();
}

TEST_F(ToolkitTest, LastFormUnloadedEndsTheProgram) {
  form.Show();
  EXPECT_FALSE(program.Ended());
  d.Close(kForm);
  // FixtureForm does not override CloseControl, so closing its window unloads it, and as it was
  // the only form loaded the program ends with it.
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_TRUE(program.Ended());
}

TEST_F(ToolkitTest, MessageBoxStylesAndResults) {
  struct Case {
    int style;
    Answer answer;
    int expected;
    BoxIcon icon;
    std::vector<BoxButton> buttons;
  };
  const std::vector<BoxButton> ok = {BoxButton::Ok};
  const std::vector<BoxButton> okCancel = {BoxButton::Ok, BoxButton::Cancel};
  // Style 0 has a single OK button, so Escape gives 1 just as OK does. Style 65 adds Cancel: there
  // Enter still gives 1, while Escape and the close control both give 2, the same as Cancel.
  const std::vector<Case> cases = {
      {0, Answer::Ok, 1, BoxIcon::None, ok},
      {0, Answer::Escape, 1, BoxIcon::None, ok},
      {65, Answer::Ok, 1, BoxIcon::Information, okCancel},
      {65, Answer::Enter, 1, BoxIcon::Information, okCancel},
      {65, Answer::Cancel, 2, BoxIcon::Information, okCancel},
      {65, Answer::Escape, 2, BoxIcon::Information, okCancel},
      {65, Answer::CloseControl, 2, BoxIcon::Information, okCancel},
  };
  for (const Case& c : cases) {
    // The styles and answers are valued as the original toolkit numbered them.
    int result = 0;
    // MsgBox waits for its answer, so the driver is handed the call to make together with the
    // answer to give, and returns what it saw of the box.
    const auto seen = d.AnswerMessageBox(
        [&] {
          result = int(d.Backend().MsgBox("Body", "Title", toolkit::MsgBoxStyle(c.style), nullptr));
        },
        c.answer);
    SCOPED_TRACE(testing::Message() << "style " << c.style << ", answer " << int(c.answer));
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(seen.title, "Title");
    EXPECT_EQ(seen.text, "Body");
    EXPECT_EQ(seen.icon, c.icon);
    EXPECT_EQ(seen.buttons, c.buttons);
  }
}

}  // namespace
