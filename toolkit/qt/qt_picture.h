// An image control: a small picture stretched pixel for pixel over the whole control.
#pragma once

#include <QAccessibleInterface>
#include <QImage>
#include <QWidget>
#include <functional>

#include "clickable.h"
#include "toolkit/form_spec.h"

namespace toolkit::qt {

class QtPicture final : public QWidget, public Clickable {
 public:
  QtPicture(const ControlSpec& spec, QWidget* parent);
  void SetClickHandler(std::function<void()> handler) override { click_ = std::move(handler); }
  bool IsClickable() const { return bool(click_); }
  void Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage image_;
  std::function<void()> click_;
};

// Presents pictures to screen readers: a clickable one as a button that can be pressed.
QAccessibleInterface* PictureAccessibility(const QString& className, QObject* object);

}  // namespace toolkit::qt
