// The test helpers' waits are bounded: a box whose answer is lost, or a window that never comes
// up, fails the test in a few seconds instead of holding it until its time limit.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <memory>

#include "driver/driver.h"
#include "driver/stall.h"
#include "gui_helpers.h"

namespace {

using driver::PatienceMs;

int ShowBox(const QString& title = "Waiting") {
  QMessageBox box;
  box.setWindowTitle(title);
  box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
  return box.exec();
}

TEST(BoundedWaits, ABoxThatIgnoresItsAnswerFailsTheTestAndIsClosed) {
  QElapsedTimer clock;
  clock.start();
  int result = -1;
  testing_gui::SeenMessageBox seen;
  // F5 answers nothing in a message box: the answer is lost, as a dropped key would be.
  EXPECT_NONFATAL_FAILURE(
      seen = testing_gui::AnswerMessageBoxWithKey([&] { result = ShowBox(); }, Qt::Key_F5),
      "the message box \"Waiting\" to close after key");
  EXPECT_TRUE(seen.shown);
  EXPECT_EQ(result, QMessageBox::Cancel);
  EXPECT_LT(clock.elapsed(), 2 * PatienceMs());
}

// The shape of a late press that opened a second box behind the answered one's back.
TEST(BoundedWaits, ABoxThatNothingAnswersFailsTheTestAndIsClosed) {
  int second = -1;
  EXPECT_NONFATAL_FAILURE(testing_gui::AnswerMessageBox(
                              [&] {
                                ShowBox();
                                second = ShowBox("Unasked");
                              },
                              QMessageBox::Ok),
                          "the message box \"Unasked\", which nothing answers, to go");
  EXPECT_EQ(second, QMessageBox::Cancel);
}

TEST(BoundedWaits, AWindowThatIsNotAMessageBoxFailsTheTestAndIsClosed) {
  QDialog dialog;
  testing_gui::SeenMessageBox seen;
  EXPECT_NONFATAL_FAILURE(
      seen = testing_gui::AnswerMessageBox([&] { dialog.exec(); }, QMessageBox::Ok),
      "a message box to come up; windows up: ");
  EXPECT_FALSE(seen.shown);
  EXPECT_FALSE(dialog.isVisible());
}

TEST(BoundedWaits, AModalWindowThatNeverComesUpFailsTheTest) {
  bool inside = false;
  EXPECT_NONFATAL_FAILURE(testing_gui::WhileModal([] {}, [&] { inside = true; }),
                          "a modal window to come up");
  EXPECT_FALSE(inside);
}

// A click or key meant to open nothing opened a box: the handler that showed it waits for an
// answer no test will give. The driver ends the test within the patience, saying so, rather than
// leaving it to its time limit.
TEST(BoundedWaitsDeathTest, ABoxNoTestAskedForEndsTheTest) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        const std::unique_ptr<driver::Driver> d = driver::MakeDriver();
        ShowBox("Unasked");
      },
      "came up where the test opened none.*message box \"Unasked\"");
}

TEST(BoundedWaits, AnAnsweredBoxEndsTheWaitAtOnce) {
  QElapsedTimer clock;
  clock.start();
  int result = -1;
  const auto seen =
      testing_gui::AnswerMessageBoxWithKey([&] { result = ShowBox(); }, Qt::Key_Escape);
  EXPECT_TRUE(seen.shown);
  EXPECT_EQ(result, QMessageBox::Cancel);
  EXPECT_LT(clock.elapsed(), PatienceMs());
}

}  // namespace
