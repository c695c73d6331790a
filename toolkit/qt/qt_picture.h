// An image control: a small picture stretched pixel for pixel over the whole control.
#pragma once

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

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage image_;
  std::function<void()> click_;
};

}  // namespace toolkit::qt
