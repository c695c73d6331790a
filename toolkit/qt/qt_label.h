// A label: plain text, top-aligned, transparent unless it has a colour, optionally framed.
#pragma once

#include <QLabel>
#include <functional>

#include "clickable.h"
#include "toolkit/controls.h"
#include "toolkit/form_spec.h"

namespace toolkit::qt {

class QtLabel final : public QLabel, public toolkit::Label, public Clickable {
 public:
  QtLabel(const ControlSpec& spec, QWidget* parent);

  void SetCaption(std::string_view caption) override;
  std::string Caption() const override { return caption_; }
  void SetVisible(bool visible) override { setVisible(visible); }
  bool Visible() const override { return !isHidden(); }
  void SetBorderStyle(int style) override;
  int BorderStyle() const override { return frameShape() == QFrame::NoFrame ? 0 : 1; }
  void SetAccessibleDescription(std::string_view description) override;
  void SetClickHandler(std::function<void()> handler) override { click_ = std::move(handler); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::string caption_;
  bool accessKeys_;
  std::function<void()> click_;
};

}  // namespace toolkit::qt
