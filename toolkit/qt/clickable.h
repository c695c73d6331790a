// Controls that run a handler when they are clicked.
#pragma once

#include <QMouseEvent>
#include <functional>

namespace toolkit::qt {

class Clickable {
 public:
  virtual void SetClickHandler(std::function<void()> handler) = 0;

 protected:
  ~Clickable() = default;
};

// A widget of kind `Base` that, once given a handler, runs it when a left click is released over
// it; without one, clicks pass on to the widget's parent as usual.
template <typename Base>
class ClickableWidget : public Base, public Clickable {
 public:
  using Base::Base;

  void SetClickHandler(std::function<void()> handler) override { click_ = std::move(handler); }
  bool IsClickable() const { return bool(click_); }
  void Click() {
    const auto handler = click_;  // the handler may unload the form and this control with it
    handler();
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (click_ && event->button() == Qt::LeftButton)
      event->accept();
    else
      Base::mousePressEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (click_ && event->button() == Qt::LeftButton &&
        this->rect().contains(event->position().toPoint()))
      Click();
    else
      Base::mouseReleaseEvent(event);
  }

 private:
  std::function<void()> click_;
};

}  // namespace toolkit::qt
