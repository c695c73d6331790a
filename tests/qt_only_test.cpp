// What only the Qt backend can be asked: the font Qt resolves for the design's typeface, what a
// screen reader is told of a caption, and when its press of a button lands.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "app/main_menu.h"
#include "gui_helpers.h"
#include "toolkit/form.h"
#include "toolkit/qt/qt_backend.h"

namespace {

using testing_gui::Control;

class QtOnlyTest : public ::testing::Test {
 protected:
  void TearDown() override {
    menu.frmQuote().Unload();
    menu.Unload();
    testing_gui::FlushDeletedWindows();
  }

  char programName[10] = "wordlooms";
  toolkit::qt::QtBackend backend{programName};
  toolkit::Program program{backend};
  app::MainMenu menu{program};
};

TEST_F(QtOnlyTest, TimesNewRomanResolvesToLiberationSerif) {
  menu.Show();
  for (const char* name : {"lblMe", "CmdInstructions"})
    EXPECT_EQ(QFontInfo(Control("FrmMain", name)->font()).family(), "Liberation Serif") << name;
  menu.PuzzleNum = 1;
  menu.frmQuote().Show();
  for (const char* name : {"lblWord01", "txtW01L01", "lblW01L01", "lblltr50", "lbl50"})
    EXPECT_EQ(QFontInfo(Control("frmQuote", name)->font()).family(), "Liberation Serif") << name;
}

TEST_F(QtOnlyTest, ScreenReadersHearCaptionsWithoutTheirMarkers) {
  menu.Show();
  for (const auto& [name, spoken] :
       {std::pair{"CmdExit", "Exit"},
        {"CmdInstructions", "Instructions on How to Solve Wordlooms"}}) {
    QAccessibleInterface* button =
        QAccessible::queryAccessibleInterface(Control<QPushButton>("FrmMain", name));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(QAccessible::Name), spoken);
  }
}

// Qt lands a screen reader's press of a button a moment after it is asked for. One asked for
// behind the Start Over box does nothing, even when the box is answered before it lands.
TEST_F(QtOnlyTest, AScreenReadersPressBehindABoxDoesNothingWhenItLandsLater) {
  menu.PuzzleNum = 1;
  menu.frmQuote().Show();
  for (const char* name : {"cmdStartOver", "CmdExit", "CmdNext"}) {
    SCOPED_TRACE(name);
    const QPointer<QPushButton> pressed = Control<QPushButton>("frmQuote", name);
    bool landed = false;
    QMetaObject::Connection landing;
    testing_gui::AnswerMessageBox(
        [] { QTest::mouseClick(Control("frmQuote", "cmdStartOver"), Qt::LeftButton); },
        QMessageBox::Cancel,
        [&] {
          // Connected while the mouse's click on Start Over is still being handled, so that only
          // the screen reader's click counts: Qt calls no slot connected during an emission.
          landing = QObject::connect(pressed, &QPushButton::clicked, [&] { landed = true; });
          QAccessible::queryAccessibleInterface(pressed)->actionInterface()->doAction(
              QAccessibleActionInterface::pressAction());
        });
    // The press lands with its click, which may come after the button is up again (losing the
    // focus lets a button up, not its pending click); a box it opened is answered so that
    // nothing hangs.
    const auto late = testing_gui::AnswerMessageBox(
        [&] { testing_gui::WaitUntil([&] { return landed; }); }, QMessageBox::Cancel);
    QObject::disconnect(landing);
    EXPECT_TRUE(landed) << "the press did not land";
    EXPECT_FALSE(late.shown);
    ASSERT_TRUE(menu.frmQuote().IsLoaded());
    EXPECT_EQ(menu.PuzzleNum, 1);
  }
}

// A box's context menu offers no Undo or Redo, as Ctrl+Z undoes nothing: a box holds one letter.
TEST_F(QtOnlyTest, ABoxsContextMenuOffersNoUndo) {
  menu.PuzzleNum = 1;
  menu.frmQuote().Show();
  auto* box = Control<QLineEdit>("frmQuote", "txtW01L01");
  QTest::keyClick(box, Qt::Key_V);
  QContextMenuEvent event(QContextMenuEvent::Mouse, box->rect().center(),
                          box->mapToGlobal(box->rect().center()));
  QApplication::sendEvent(box, &event);
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(popup, nullptr) << "no context menu came up";
  QStringList offered;
  for (const QAction* action : popup->actions())
    offered << (action->isSeparator() ? "-" : action->text().remove('&').section('\t', 0, 0));
  popup->close();
  EXPECT_EQ(offered.join(','), "Cut,Copy,Paste,Delete,-,Select All");
}

}  // namespace
