// Frames drawn on a scaled screen: every side of a box or a square keeps the same width. CTest
// runs these once more with QT_SCALE_FACTOR=2.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "gui_helpers.h"
#include "toolkit/form_design.h"
#include "toolkit/qt/qt_backend.h"

namespace {

using toolkit::ControlDesign;
using toolkit::Kind;

// How many dark device pixels run inward from one edge, along the middle of the control.
struct Edges {
  int left = 0, right = 0, top = 0, bottom = 0;
};

// Grabs the control as drawn, so the image is measured in device pixels. At a ratio of 2, a frame
// with dark pixels at x = 0 and 1 and a light one at 2 gives left = 2.
Edges FrameWidths(QWidget* control) {
  const QImage image = control->grab().toImage();
  // Gray runs from 0 for black to 255 for white, so a black line counts and the white inside ends
  // the run.
  const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 64; };
  // The width and height also bound the runs: a control that is dark throughout stops at its far
  // edge instead of reading outside the image.
  const int w = image.width();
  const int h = image.height();
  Edges edges;
  while (edges.left < w && dark(edges.left, h / 2)) ++edges.left;
  while (edges.right < w && dark(w - 1 - edges.right, h / 2)) ++edges.right;
  while (edges.top < h && dark(w / 2, edges.top)) ++edges.top;
  while (edges.bottom < h && dark(w / 2, h - 1 - edges.bottom)) ++edges.bottom;
  return edges;
}

TEST(ScaledDrawing, BoxAndSquareFramesAreOneLineOfEqualWidthOnEverySide) {
  // Nine letters and the closing null fill the ten places.
  char programName[10] = "wordlooms";
  toolkit::qt::QtBackend backend{programName};
  const toolkit::FormDesign design{.name = "frmScaled",
                                   .caption = "Scaled",
                                   .width = 1500,
                                   .height = 900,
                                   .back = {255, 255, 255},
                                   .controls = {ControlDesign{.name = "txtBox",
                                                              .kind = Kind::TextBox,
                                                              .left = 150,
                                                              .top = 150,
                                                              .width = 300,
                                                              .height = 300},
                                                ControlDesign{.name = "lblSquare",
                                                              .kind = Kind::Label,
                                                              .left = 600,
                                                              .top = 150,
                                                              .width = 300,
                                                              .height = 300}}};
  const auto window = backend.MakeWindow(design, [] {});
  // The label's border is set on the live window, before it is shown and measured.
  window->LabelNamed("lblSquare").SetBorderStyle(toolkit::BorderStyle::FixedSingle);
  window->Show();

  for (const char* name : {"txtBox", "lblSquare"}) {
    SCOPED_TRACE(name);
    QWidget* control = testing_gui::Control("frmScaled", name);
    // Ends the test here, since the lines below dereference the control.
    ASSERT_NE(control, nullptr);
    // A ratio of 1 expects one device pixel and a ratio of 2 expects two; a fractional ratio is
    // rounded, so 1.5 also expects two.
    const int line = qRound(control->devicePixelRatioF());  // one pixel of the design
    const Edges edges = FrameWidths(control);
    EXPECT_EQ(edges.left, line);
    EXPECT_EQ(edges.right, line);
    EXPECT_EQ(edges.top, line);
    EXPECT_EQ(edges.bottom, line);
  }
}

}  // namespace
