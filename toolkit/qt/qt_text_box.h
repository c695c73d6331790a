// A one-character answer box: centred text, a flat single-line border.
#pragma once

#include <QLineEdit>

#include "toolkit/controls.h"
#include "toolkit/form_spec.h"

namespace toolkit::qt {

class QtTextBox final : public QLineEdit, public toolkit::TextBox {
 public:
  QtTextBox(const ControlSpec& spec, QWidget* parent);

  void SetText(std::string_view text) override;
  std::string Text() const override;
  void SetVisible(bool visible) override { setVisible(visible); }
  bool Visible() const override { return !isHidden(); }
  void SetAccessibleName(std::string_view name) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace toolkit::qt
