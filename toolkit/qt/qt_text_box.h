// A one-character answer box: centred text, a flat single-line border, and the toolkit's
// one-character editing rules on every way text arrives.
#pragma once

#include <QLineEdit>
#include <functional>

#include "toolkit/controls.h"
#include "toolkit/form_design.h"
#include "toolkit/one_character_box.h"

namespace toolkit::qt {

class QtTextBox final : public QLineEdit, public toolkit::TextBox {
 public:
  QtTextBox(const ControlDesign& design, QWidget* parent);

  void SetText(std::string_view text) override;
  std::string Text() const override;
  void SetVisible(bool visible) override { setVisible(visible); }
  bool Visible() const override { return !isHidden(); }
  void SetAccessibleName(std::string_view name) override;
  void OnChange(std::function<void()> handler) override { changed_ = std::move(handler); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Apply(const BoxState& state);
  void TextChanged();

  std::function<void()> changed_;
};

}  // namespace toolkit::qt
