// A push button whose caption wraps onto further lines when it is too long for one.
#pragma once

#include <QPushButton>

#include "clickable.h"
#include "toolkit/form_spec.h"

namespace toolkit::qt {

class QtButton final : public QPushButton, public Clickable {
 public:
  QtButton(const ControlSpec& spec, QWidget* parent);
  void SetClickHandler(std::function<void()> handler) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool coloured_;
};

}  // namespace toolkit::qt
