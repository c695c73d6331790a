// The program's icon, linked in as a resource, on every window the backend makes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <algorithm>

#include "gui_helpers.h"
#include "toolkit/form_design.h"
#include "toolkit/qt/qt_backend.h"

namespace {

// The sizes a window manager shows; the larger ones are the launcher's, installed as theme icons.
TEST(ProgramIcon, TheWindowManagersSizesAreOfferedToTheWindows) {
  char programName[10] = "wordlooms";
  toolkit::qt::QtBackend backend{programName};
  const QIcon icon = QApplication::windowIcon();
  QList<int> sizes;
  for (const QSize& size : icon.availableSizes()) {
    EXPECT_EQ(size.width(), size.height());
    sizes << size.width();
  }
  std::sort(sizes.begin(), sizes.end());
  EXPECT_EQ(sizes, QList<int>({16, 32, 48}));

  const toolkit::FormDesign design{
      .name = "frmPlain", .caption = "Plain", .width = 1500, .height = 1500};
  const auto window = backend.MakeWindow(design, [] {});
  window->Show();
  QWidget* shown = testing_gui::FindForm("frmPlain");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->windowIcon().cacheKey(), icon.cacheKey());
}

// The icon is the game's own: framed squares on the board's pink over its light blue.
TEST(ProgramIcon, ShowsFramedSquaresInTheBoardsColours) {
  char programName[10] = "wordlooms";
  toolkit::qt::QtBackend backend{programName};
  const QImage drawn = QApplication::windowIcon().pixmap(48).toImage();
  ASSERT_EQ(drawn.size(), QSize(48, 48));
  EXPECT_EQ(drawn.pixelColor(34, 15), QColor(255, 128, 255));  // upper right square
  EXPECT_EQ(drawn.pixelColor(15, 34), QColor(128, 128, 255));  // lower left square
  EXPECT_EQ(drawn.pixelColor(24, 34), QColor(0, 0, 0));        // the frame between them
}

}  // namespace
