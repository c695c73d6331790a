// The toolkit on real Qt widgets, through small forms of the tests' own.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "gui_helpers.h"
#include "toolkit/form.h"
#include "toolkit/qt/qt_backend.h"

namespace {

using testing_gui::Control;
using testing_gui::FindForm;

toolkit::FormSpec FixtureLayout() {
  using toolkit::Kind;
  toolkit::FormSpec form{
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

const toolkit::FormSpec& Fixture() {
  static const toolkit::FormSpec layout = FixtureLayout();
  return layout;
}

class FixtureForm : public toolkit::Form {
 public:
  explicit FixtureForm(toolkit::Program& program) : Form(program, Fixture()) {}
  int loads = 0;
  int clicks = 0;
  bool unloadOnClick = false;

 private:
  void Bind() override {
    Me().OnClick("cmdGo", [this] {
      ++clicks;
      if (unloadOnClick) Unload();
    });
    Me().OnClick("lblPlain", [this] { ++clicks; });
  }
  void Form_Load() override {
    ++loads;
    Me().SetLeft(900);
    Me().SetTop(450);
  }
};

class ToolkitTest : public ::testing::Test {
 protected:
  void TearDown() override {
    form.Unload();
    testing_gui::FlushDeletedWindows();
  }
  QLineEdit* Box(const char* name = "txtOne") { return Control<QLineEdit>("FrmFixture", name); }

  char programName[9] = "fixtures";
  toolkit::qt::QtBackend backend{programName};
  toolkit::Program program{backend};
  FixtureForm form{program};
};

TEST_F(ToolkitTest, BuildsTheTableInTwipsWithNamesAndTabOrder) {
  form.Show();
  QWidget* window = FindForm("FrmFixture");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "Fixture");
  EXPECT_EQ(window->size(), QSize(200, 100));
  EXPECT_EQ(window->pos(), QPoint(60, 30));
  EXPECT_EQ(Box("txtOne")->geometry(), QRect(10, 10, 17, 19));
  EXPECT_EQ(Box("txtOne")->parentWidget()->objectName(), "Panel");
  // Tab order follows the tab indexes, not the table's order; the first has the focus.
  EXPECT_EQ(window->focusWidget(), Box("txtTwo"));
  EXPECT_EQ(Box("txtTwo")->nextInFocusChain(), Box("txtOne"));
  EXPECT_EQ(Control<QLabel>("FrmFixture", "lblPlain")->focusPolicy(), Qt::NoFocus);
}

TEST_F(ToolkitTest, CaptionsHideAccessKeyMarkers) {
  form.Show();
  auto* label = Control<QLabel>("FrmFixture", "lblPlain");
  EXPECT_EQ(label->text(), "Fish & Chips");
  EXPECT_EQ(form.Me().LabelNamed("lblPlain").Caption(), "Fish && &Chips");
  form.Me().LabelNamed("lblPlain").SetCaption("A&&B&");
  EXPECT_EQ(label->text(), "A&B");
  EXPECT_EQ(Control<QLabel>("FrmFixture", "lblLiteral")->text(), "&");

  auto* button = Control<QPushButton>("FrmFixture", "cmdGo");
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(button);
  ASSERT_NE(spoken, nullptr);
  EXPECT_EQ(spoken->text(QAccessible::Name), "Go & Stop");
}

TEST_F(ToolkitTest, LabelBorderIsOneFlatLine) {
  form.Show();
  toolkit::Label& label = form.Me().LabelNamed("lblPlain");
  auto* frame = Control<QLabel>("FrmFixture", "lblPlain");
  EXPECT_EQ(label.BorderStyle(), 0);
  label.SetBorderStyle(1);
  EXPECT_EQ(frame->frameStyle(), QFrame::Box | QFrame::Plain);
  EXPECT_EQ(frame->lineWidth(), 1);
  EXPECT_EQ(label.BorderStyle(), 1);
  label.SetBorderStyle(0);
  EXPECT_EQ(frame->frameShape(), QFrame::NoFrame);
}

// Types `text` as one key press carrying it, the way an input method or a dead key delivers it.
void Type(QWidget* box, const QString& text) {
  QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, text, Qt::NoModifier);
  QTest::sendKeyEvent(QTest::Release, box, Qt::Key_unknown, text, Qt::NoModifier);
}

void Paste(QLineEdit* box, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

TEST_F(ToolkitTest, BoxHoldsOneCharacterAsThePlayerSeesIt) {
  const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");                  // 😀
  const QString thumb = QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");  // 👍🏽
  const QString accent = QString::fromUtf8("\xCC\x81");                         // combining acute
  const QString hebrew = QString::fromUtf8("\xD7\x90");                         // alef
  struct Case {
    const char* what;
    std::function<void(QLineEdit*)> act;
    QString expected;
  };
  const std::vector<Case> cases = {
      {"a second letter is refused", [](QLineEdit* b) { QTest::keyClicks(b, "AB"); }, "A"},
      {"an emoji stays whole", [&](QLineEdit* b) { Type(b, emoji); }, emoji},
      {"a letter after an emoji is refused",
       [&](QLineEdit* b) {
         Type(b, emoji);
         QTest::keyClicks(b, "x");
       },
       emoji},
      {"an emoji after a letter is refused, not halved",
       [&](QLineEdit* b) {
         QTest::keyClicks(b, "x");
         Type(b, emoji);
       },
       "x"},
      {"a combining accent joins its letter",
       [&](QLineEdit* b) {
         QTest::keyClicks(b, "e");
         Type(b, accent);
       },
       "e" + accent},
      {"a right-to-left letter", [&](QLineEdit* b) { Type(b, hebrew); }, hebrew},
      {"a pasted word keeps its first letter", [](QLineEdit* b) { Paste(b, "XYZ"); }, "X"},
      {"a pasted emoji with a modifier stays whole", [&](QLineEdit* b) { Paste(b, thumb + "abc"); },
       thumb},
      {"a pasted accented letter stays whole", [&](QLineEdit* b) { Paste(b, "e" + accent + "z"); },
       "e" + accent},
      {"a paste into a full box is refused",
       [](QLineEdit* b) {
         QTest::keyClicks(b, "Q");
         Paste(b, "RS");
       },
       "Q"},
      {"a paste over the selected letter replaces it",
       [](QLineEdit* b) {
         QTest::keyClicks(b, "Q");
         b->selectAll();
         Paste(b, "RS");
       },
       "R"},
      {"Backspace empties the box",
       [](QLineEdit* b) {
         QTest::keyClicks(b, "Q");
         QTest::keyClick(b, Qt::Key_Backspace);
       },
       ""},
  };
  form.Show();
  for (const Case& c : cases) {
    QLineEdit* box = Box();
    box->clear();
    box->setFocus();
    c.act(box);
    EXPECT_EQ(box->text(), c.expected) << c.what;
    EXPECT_EQ(QString::fromStdString(form.Me().TextBoxNamed("txtOne").Text()), c.expected)
        << c.what;
  }
}

TEST_F(ToolkitTest, SetTextKeepsOneWholeCharacter) {
  form.Show();
  toolkit::TextBox& box = form.Me().TextBoxNamed("txtOne");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"ABC", "A"}, {"\xF0\x9F\x98\x80z", "\xF0\x9F\x98\x80"}, {"", ""}, {" ", " "}};
  for (const auto& [set, expected] : cases) {
    box.SetText(set);
    EXPECT_EQ(box.Text(), expected) << set;
  }
}

TEST_F(ToolkitTest, UnloadDiscardsControlsAndTheNextUseLoadsAfresh) {
  form.Show();
  form.Me().TextBoxNamed("txtOne").SetText("Z");
  FindForm("FrmFixture")->move(300, 300);
  form.Unload();
  EXPECT_FALSE(form.IsLoaded());
  testing_gui::FlushDeletedWindows();
  EXPECT_EQ(FindForm("FrmFixture"), nullptr);
  form.Show();
  EXPECT_EQ(form.loads, 2);
  EXPECT_EQ(Box()->text(), "");
  EXPECT_EQ(FindForm("FrmFixture")->pos(), QPoint(60, 30));
}

TEST_F(ToolkitTest, AFormMayUnloadItselfFromItsOwnClick) {
  form.unloadOnClick = true;
  form.Show();
  QTest::mouseClick(Control<QPushButton>("FrmFixture", "cmdGo"), Qt::LeftButton);
  EXPECT_EQ(form.clicks, 1);
  EXPECT_FALSE(form.IsLoaded());
  testing_gui::FlushDeletedWindows();
  EXPECT_EQ(FindForm("FrmFixture"), nullptr);
}

TEST_F(ToolkitTest, LabelClicksAndAccessKeysRunHandlers) {
  form.Show();
  QTest::mouseClick(Control<QLabel>("FrmFixture", "lblPlain"), Qt::LeftButton);
  EXPECT_EQ(form.clicks, 1);
  testing_gui::PressAccessKey("FrmFixture", Qt::Key_G);
  EXPECT_TRUE(testing_gui::WaitUntil([&] { return form.clicks == 2; }));
}

TEST_F(ToolkitTest, ShowModalReturnsWhenTheFormCloses) {
  struct Case {
    const char* how;
    std::function<void(FixtureForm&)> close;
  };
  const std::vector<Case> cases = {
      {"hidden", [](FixtureForm& f) { f.Hide(); }},
      {"unloaded", [](FixtureForm& f) { f.Unload(); }},
      {"close control", [](FixtureForm&) { FindForm("FrmFixture")->close(); }},
  };
  for (const Case& c : cases) {
    bool wasModal = false;
    testing_gui::WhileModal([&] { form.ShowModal(); },
                            [&] {
                              wasModal =
                                  QApplication::activeModalWidget() == FindForm("FrmFixture");
                              c.close(form);
                            });
    EXPECT_TRUE(wasModal) << c.how;
    EXPECT_FALSE(FindForm("FrmFixture") && FindForm("FrmFixture")->isVisible()) << c.how;
    form.Unload();
  }
}

TEST_F(ToolkitTest, LastFormUnloadedEndsTheProgram) {
  form.Show();
  EXPECT_FALSE(program.Ended());
  FindForm("FrmFixture")->close();
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_TRUE(program.Ended());
}

TEST_F(ToolkitTest, MessageBoxStylesAndResults) {
  using Opener = std::function<void()>;
  struct Case {
    int style;
    std::function<testing_gui::SeenMessageBox(const std::function<void()>&)> answer;
    int expected;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
  };
  const auto ok = [](const Opener& open) {
    return testing_gui::AnswerMessageBox(open, QMessageBox::Ok);
  };
  const auto cancel = [](const Opener& open) {
    return testing_gui::AnswerMessageBox(open, QMessageBox::Cancel);
  };
  const auto escape = [](const Opener& open) {
    return testing_gui::AnswerMessageBoxWithKey(open, Qt::Key_Escape);
  };
  const auto close = [](const Opener& open) {
    return testing_gui::AnswerMessageBox(open, QMessageBox::NoButton);
  };
  const auto enter = [](const Opener& open) {
    return testing_gui::AnswerMessageBoxWithKey(open, Qt::Key_Return);
  };
  const auto okCancel = QMessageBox::Ok | QMessageBox::Cancel;
  const std::vector<Case> cases = {
      {0, ok, 1, QMessageBox::NoIcon, QMessageBox::Ok},
      {0, escape, 1, QMessageBox::NoIcon, QMessageBox::Ok},
      {65, ok, 1, QMessageBox::Information, okCancel},
      {65, enter, 1, QMessageBox::Information, okCancel},
      {65, cancel, 2, QMessageBox::Information, okCancel},
      {65, escape, 2, QMessageBox::Information, okCancel},
      {65, close, 2, QMessageBox::Information, okCancel},
  };
  for (const Case& c : cases) {
    int result = 0;
    const auto seen = c.answer([&] { result = backend.MsgBox("Body", "Title", c.style); });
    SCOPED_TRACE(c.style);
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(seen.title, "Title");
    EXPECT_EQ(seen.text, "Body");
    EXPECT_EQ(seen.icon, c.icon);
    EXPECT_EQ(seen.buttons, c.buttons);
  }
}

}  // namespace
