/*
 * Draws a small picture stretched over its control and presents it to screen readers. The picture
 * is converted to a QImage once, in the constructor, and scaled at each paint, so a resize needs
 * no new conversion. The accessible object keeps no state of its own and asks the widget whether
 * it can be clicked.
 */
#include "qt_picture.h"

#include <QAccessibleWidget>
#include <QPainter>

#include "qt_convert.h"
#include "toolkit/picture_pixels.h"

namespace toolkit::qt {
namespace {

QImage ToImage(const Picture& picture) {
  const toolkit::Pixels pixels = PixelsOf(picture);
  QImage image(pixels.width, pixels.height, QImage::Format_RGB32);
  for (int y = 0; y < pixels.height; ++y)
    for (int x = 0; x < pixels.width; ++x) image.setPixelColor(x, y, ToQColor(pixels.At(x, y)));
  return image;
}

class AccessiblePicture final : public QAccessibleWidget {
 public:
  explicit AccessiblePicture(QtPicture* picture) : QAccessibleWidget(picture) {}

  // The click handler is connected after the control is built: ask each time.
  QAccessible::Role role() const override {
    return Picture()->IsClickable() ? QAccessible::Button : QAccessible::Graphic;
  }
  // Press is put ahead of the base class's actions, and is missing while the picture has nothing
  // to do on a click.
  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (Picture()->IsClickable()) names.prepend(pressAction());
    return names;
  }
  void doAction(const QString& action) override {
    if (action == pressAction() && Picture()->IsClickable())
      Picture()->Click();
    else
      QAccessibleWidget::doAction(action);
  }

 private:
  // The cast holds because the constructor accepts nothing but a QtPicture.
  QtPicture* Picture() const { return static_cast<QtPicture*>(widget()); }
};

}  // namespace

// Null for any other object tells Qt that this factory does not serve it.
QAccessibleInterface* PictureAccessibility(const QString&, QObject* object) {
  auto* picture = dynamic_cast<QtPicture*>(object);
  return picture ? new AccessiblePicture(picture) : nullptr;
}

QtPicture::QtPicture(const ControlDesign& design, QWidget* parent) : ClickableWidget(parent) {
  // Without a picture image_ stays null, and painting it draws nothing.
  if (design.picture) image_ = ToImage(*design.picture);
  if (!design.accessibleName.empty()) setAccessibleName(ToQString(design.accessibleName));
}

void QtPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // No smoothing: the picture's pixels are stretched into crisp blocks.
  painter.drawImage(rect(), image_);
}

}  // namespace toolkit::qt
