// A push button with a plain raised face, whose caption wraps onto further lines when it is too
// long for one.
#pragma once

#include <QPushButton>
#include <string>
#include <vector>

#include "clickable.h"
#include "toolkit/form_spec.h"

namespace toolkit::qt {

class QtButton final : public QPushButton, public Clickable {
 public:
  QtButton(const ControlSpec& spec, QWidget* parent);
  void SetClickHandler(std::function<void()> handler) override { click_ = std::move(handler); }

  // The caption's lines (access-key marks kept) as the button lays them out inside its edge.
  struct Layout {
    std::vector<std::string> lines;
    int lineHeight = 0;
    QRect area;
  };
  Layout LaidOut() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  std::function<void()> click_;
};

}  // namespace toolkit::qt
