// A push button with a plain raised face, whose caption wraps onto further lines when it is too
// long for one.
#pragma once

#include <QPushButton>
#include <optional>
#include <string>
#include <vector>

#include "clickable.h"
#include "toolkit/form_design.h"

namespace toolkit::qt {

class QtButton final : public QPushButton, public Clickable {
 public:
  QtButton(const ControlDesign& design, QWidget* parent);
  void SetClickHandler(std::function<void()> handler) override { click_ = std::move(handler); }

  // The caption's lines (access-key marks kept) as the button lays them out inside its edge.
  // Worked out again only when the caption, size or font changes.
  struct Layout {
    QString caption;
    std::vector<std::string> lines;
    int lineHeight = 0;
    QRect area;
  };
  const Layout& LaidOut() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  std::function<void()> click_;
  bool pressedWhileBlocked_ = false;
  mutable std::optional<Layout> layout_;
};

}  // namespace toolkit::qt
