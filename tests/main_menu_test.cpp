// The main menu, the instructions and the way between the screens, on real widgets.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/instructions_layout.h"
#include "app/main_menu.h"
#include "catalogue/catalogue.h"
#include "gui_helpers.h"
#include "toolkit/qt/qt_backend.h"

namespace {

using testing_gui::Control;
using testing_gui::FindForm;
using testing_gui::WhileModal;

QString Serif(const QWidget* widget) {
  return QFontInfo(widget->font()).family();
}

class MainMenuTest : public ::testing::Test {
 protected:
  void SetUp() override { menu.Show(); }
  void TearDown() override {
    menu.FrmInstructions().Unload();
    menu.frmQuote().Unload();
    menu.Unload();
    testing_gui::FlushDeletedWindows();
  }

  QWidget* Menu() { return FindForm("FrmMain"); }
  QPushButton* MenuButton(const QString& name) { return Control<QPushButton>("FrmMain", name); }
  void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }
  QString PuzzleButton(int n) { return QString("CmdPuz%1").arg(n, 2, 10, QChar('0')); }

  char programName[10] = "wordlooms";
  toolkit::qt::QtBackend backend{programName};
  toolkit::Program program{backend};
  app::MainMenu menu{program};
};

TEST_F(MainMenuTest, WindowIsPlacedAndColouredAsDesigned) {
  ASSERT_NE(Menu(), nullptr);
  EXPECT_EQ(Menu()->windowTitle(), "Velmora's Wordlooms");
  EXPECT_EQ(Menu()->size(), QSize(6825 / 15, 4905 / 15));
  EXPECT_EQ(Menu()->pos(), QPoint(500 / 15, 500 / 15));
  EXPECT_EQ(Menu()->palette().color(QPalette::Window), QColor(128, 128, 255));
  EXPECT_EQ(menu.PuzzleNum, 0);
}

TEST_F(MainMenuTest, ControlsStandWhereTheDesignPutsThem) {
  struct Expected {
    QString name;
    int left, top, width, height;
    QString caption;
  };
  std::vector<Expected> table = {
      {"CmdInstructions", 120, 120, 2055, 855, "&Instructions on How to Solve Wordlooms"}};
  for (int n = 1; n <= 25; ++n) {
    const int left = n <= 8 ? 120 : n <= 18 ? 2400 : 4680;
    const int top = n <= 8    ? 1080 + 480 * (n - 1)
                    : n <= 18 ? 120 + 480 * (n - 9)
                              : 120 + 480 * (n - 19);
    table.push_back({PuzzleButton(n), left, top, 2055, 375, QString("Wordloom #%1").arg(n)});
  }
  table.push_back({"CmdExit", 5880, 4320, 855, 495, "E&xit"});
  for (const Expected& e : table) {
    QPushButton* button = MenuButton(e.name);
    ASSERT_NE(button, nullptr) << e.name.toStdString();
    EXPECT_EQ(button->geometry(), QRect(e.left / 15, e.top / 15, e.width / 15, e.height / 15))
        << e.name.toStdString();
    EXPECT_EQ(button->text(), e.caption) << e.name.toStdString();
    EXPECT_FALSE(button->isDefault() || button->autoDefault()) << e.name.toStdString();
  }

  auto* credit = Control<QLabel>("FrmMain", "lblMe");
  ASSERT_NE(credit, nullptr);
  EXPECT_EQ(credit->geometry(), QRect(4680 / 15, 3480 / 15, 2055 / 15, 615 / 15));
  EXPECT_EQ(credit->text(), "Designed & created by Velmora Brindlecott");
  EXPECT_TRUE(credit->alignment() & Qt::AlignHCenter);
  EXPECT_TRUE(credit->autoFillBackground());
  EXPECT_EQ(credit->palette().color(QPalette::Window), QColor(255, 128, 255));
  EXPECT_EQ(Serif(credit), "Liberation Serif");
  EXPECT_EQ(credit->font().pointSizeF(), 12);
  EXPECT_TRUE(credit->font().bold() && credit->font().italic());

  QPushButton* instructions = MenuButton("CmdInstructions");
  EXPECT_EQ(instructions->palette().color(QPalette::Button), QColor(255, 128, 255));
  EXPECT_EQ(Serif(instructions), "Liberation Serif");
  EXPECT_EQ(instructions->font().pointSizeF(), 11.25);
  EXPECT_TRUE(instructions->font().bold());
  EXPECT_EQ(MenuButton("CmdPuz01")->font(), QApplication::font());
}

TEST_F(MainMenuTest, TabRunsFromInstructionsThroughThePuzzlesToExit) {
  QStringList expected = {"CmdInstructions"};
  for (int n = 1; n <= 25; ++n) expected << PuzzleButton(n);
  expected << "CmdExit";
  QStringList order;
  QWidget* at = Menu()->focusWidget();
  for (int step = 0; at && step < 200; ++step, at = at->nextInFocusChain())
    if (at->focusPolicy() & Qt::TabFocus && !order.contains(at->objectName()))
      order << at->objectName();
  EXPECT_EQ(order, expected);
  EXPECT_EQ(Menu()->focusWidget(), MenuButton("CmdInstructions"));
}

TEST_F(MainMenuTest, EachPuzzleButtonOpensItsPuzzleOverTheMenu) {
  for (int n = 1; n <= 25; ++n) {
    QString caption;
    bool boardIsModal = false;
    bool menuVisible = false;
    WhileModal([&] { Click(MenuButton(PuzzleButton(n))); },
               [&] {
                 EXPECT_EQ(menu.PuzzleNum, n);
                 QWidget* board = FindForm("frmQuote");
                 caption = board->windowTitle();
                 boardIsModal = QApplication::activeModalWidget() == board;
                 menuVisible = Menu()->isVisible();
                 Click(Control<QPushButton>("frmQuote", "CmdExit"));
               });
    EXPECT_EQ(caption, QString("Velmora's Wordlooms - Wordloom #%1").arg(n));
    EXPECT_TRUE(boardIsModal && menuVisible) << n;
    EXPECT_FALSE(menu.frmQuote().IsLoaded());
    EXPECT_EQ(menu.PuzzleNum, n);
  }
}

TEST_F(MainMenuTest, MenuTakesNoInputWhileTheBoardIsOpen) {
  WhileModal([&] { Click(MenuButton("CmdPuz03")); },
             [&] {
               // Through the window system, as a player's click would come.
               QPushButton* other = MenuButton("CmdPuz09");
               QTest::mouseClick(Menu()->windowHandle(), Qt::LeftButton, {},
                                 other->mapTo(Menu(), other->rect().center()));
               testing_gui::PressAccessKey("FrmMain", Qt::Key_X);
               QTest::qWait(200);
               EXPECT_EQ(menu.PuzzleNum, 3);
               EXPECT_TRUE(menu.IsLoaded());
             });
  EXPECT_EQ(menu.PuzzleNum, 3);
}

TEST_F(MainMenuTest, NextAfterTheLastPuzzleReturnsToTheMenuAtPuzzleOne) {
  WhileModal([&] { Click(MenuButton("CmdPuz25")); },
             [&] { Click(Control<QPushButton>("frmQuote", "CmdNext")); });
  EXPECT_FALSE(menu.frmQuote().IsLoaded());
  EXPECT_TRUE(Menu()->isVisible());
  EXPECT_EQ(menu.PuzzleNum, 1);

  QString caption;
  WhileModal([&] { Click(MenuButton("CmdPuz25")); },
             [&] { caption = FindForm("frmQuote")->windowTitle(); });
  EXPECT_EQ(caption, "Velmora's Wordlooms - Wordloom #25");
}

TEST_F(MainMenuTest, ABoardOpenedAgainStartsEmpty) {
  const std::vector<std::pair<const char*, std::function<void()>>> closers = {
      {"Exit",
       [] { QTest::mouseClick(Control<QPushButton>("frmQuote", "CmdExit"), Qt::LeftButton); }},
      {"close control", [] { FindForm("frmQuote")->close(); }},
  };
  for (const auto& [how, close] : closers) {
    WhileModal([&] { Click(MenuButton("CmdPuz01")); },
               [&] {
                 QTest::keyClicks(Control("frmQuote", "txtW01L01"), "V");
                 Click(Control("frmQuote", "cmdUpdate"));
                 close();
               });
    testing_gui::FlushDeletedWindows();
    QString box = "?", square = "?";
    WhileModal([&] { Click(MenuButton("CmdPuz01")); },
               [&] {
                 box = Control<QLineEdit>("frmQuote", "txtW01L01")->text();
                 square = Control<QLabel>("frmQuote", "lblLtr15")->text();
               });
    EXPECT_EQ(box, "") << how;
    EXPECT_EQ(square, "") << how;
    EXPECT_EQ(menu.PuzzleNum, 1) << how;
  }
}

TEST_F(MainMenuTest, InstructionsHideTheMenuAndComeBackTheSameWay) {
  const QString text = QString::fromStdString(std::string(app::kInstructionText));
  const std::vector<std::pair<const char*, std::function<void()>>> closers = {
      {"OK",
       [] { QTest::mouseClick(Control<QPushButton>("FrmInstructions", "cmdOK"), Qt::LeftButton); }},
      {"Alt+O", [] { testing_gui::PressAccessKey("FrmInstructions", Qt::Key_O); }},
      {"close control", [] { FindForm("FrmInstructions")->close(); }},
  };
  menu.PuzzleNum = 7;
  for (const auto& [how, close] : closers) {
    SCOPED_TRACE(how);
    WhileModal(
        [&] { Click(MenuButton("CmdInstructions")); },
        [&, close = close] {
          QWidget* screen = FindForm("FrmInstructions");
          EXPECT_FALSE(Menu()->isVisible());
          EXPECT_EQ(QApplication::activeModalWidget(), screen);
          EXPECT_EQ(screen->windowTitle(), "Velmora's Wordlooms - Instructions");
          EXPECT_EQ(screen->pos(), QPoint(900 / 15, 500 / 15));
          EXPECT_EQ(screen->size(), QSize(6495 / 15, 4095 / 15));
          EXPECT_EQ(Control<QLabel>("FrmInstructions", "lblInstructions")->text(), text);
          EXPECT_EQ(screen->focusWidget(), Control("FrmInstructions", "cmdOK"));
          screen->move(5, 5);  // the next opening is placed afresh
          close();
          EXPECT_TRUE(testing_gui::WaitUntil([&] { return !menu.FrmInstructions().IsLoaded(); }));
        });
    EXPECT_TRUE(Menu()->isVisible());
    EXPECT_FALSE(menu.FrmInstructions().IsLoaded());
    EXPECT_EQ(menu.PuzzleNum, 7);
    testing_gui::FlushDeletedWindows();
  }
}

TEST_F(MainMenuTest, InstructionTextIsOneParagraphNamingTheBoardsButtons) {
  const std::string_view text = app::kInstructionText;
  EXPECT_EQ(text.find('\n'), std::string_view::npos);
  EXPECT_NE(text.find("Start this Wordloom Over"), std::string_view::npos);
  EXPECT_NE(text.find("return you to the main menu."), std::string_view::npos);
  EXPECT_NE(text.find("quotation.  If you make a mistake"), std::string_view::npos);
  EXPECT_TRUE(text.starts_with("Fill in the answers"));
}

TEST_F(MainMenuTest, CreditLineShowsTheContactAddress) {
  const auto seen =
      testing_gui::AnswerMessageBox([&] { Click(Control("FrmMain", "lblMe")); }, QMessageBox::Ok);
  EXPECT_TRUE(seen.shown);
  EXPECT_EQ(seen.title, "Velmora's Wordlooms");
  EXPECT_EQ(seen.text, QString::fromStdString(std::string(app::kContactAddress)));
  EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
  EXPECT_EQ(seen.buttons, QMessageBox::Ok);
  EXPECT_TRUE(menu.IsLoaded());
}

TEST_F(MainMenuTest, CreditBoxSurvivesTheBoardClosedJustBefore) {
  // The closed board's window is deleted while the box waits for its answer.
  WhileModal([&] { Click(MenuButton("CmdPuz01")); },
             [&] { Click(Control("frmQuote", "CmdExit")); });
  const auto seen = testing_gui::AnswerMessageBox(
      [&] { Click(Control("FrmMain", "lblMe")); }, QMessageBox::Ok);
  EXPECT_TRUE(seen.shown);
  EXPECT_TRUE(menu.IsLoaded());
}

TEST_F(MainMenuTest, ExitOrClosingTheMenuEndsTheProgram) {
  const std::vector<std::pair<const char*, std::function<void()>>> enders = {
      {"Exit", [&] { Click(MenuButton("CmdExit")); }},
      {"Alt+X", [&] { testing_gui::PressAccessKey("FrmMain", Qt::Key_X); }},
      {"close control", [&] { Menu()->close(); }},
  };
  menu.Unload();
  testing_gui::FlushDeletedWindows();
  for (const auto& [how, end] : enders) {
    toolkit::Program run{backend};
    app::MainMenu fresh{run};
    fresh.Show();
    end();
    EXPECT_TRUE(testing_gui::WaitUntil([&] { return run.Ended(); })) << how;
    EXPECT_FALSE(fresh.IsLoaded()) << how;
    testing_gui::FlushDeletedWindows();
    for (QWidget* window : QApplication::topLevelWidgets())
      EXPECT_FALSE(window->isVisible()) << how << ": " << window->objectName().toStdString();
  }
}

}  // namespace
