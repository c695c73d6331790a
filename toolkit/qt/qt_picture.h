// An image control: a small picture stretched pixel for pixel over the whole control.
#pragma once

#include <QAccessibleInterface>
#include <QImage>
#include <QWidget>

#include "clickable.h"
#include "toolkit/form_design.h"

namespace toolkit::qt {

class QtPicture final : public ClickableWidget<QWidget> {
 public:
  QtPicture(const ControlDesign& design, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

// Presents pictures to screen readers: a clickable one as a button that can be pressed.
QAccessibleInterface* PictureAccessibility(const QString& className, QObject* object);

}  // namespace toolkit::qt
