// A label: plain text, top-aligned, transparent unless it has a colour, optionally framed. Its text
// is laid out as the forms' original toolkit laid it out: broken at blanks within the label's
// width, lines as tall as the font (no leading between them), the first at the top edge.
#pragma once

#include <QLabel>
#include <optional>
#include <string>
#include <vector>

#include "clickable.h"
#include "toolkit/controls.h"
#include "toolkit/form_design.h"

namespace toolkit::qt {

class QtLabel final : public ClickableWidget<QLabel>, public toolkit::Label {
 public:
  QtLabel(const ControlDesign& design, QWidget* parent);

  void SetCaption(std::string_view caption) override;
  std::string Caption() const override { return caption_; }
  void SetVisible(bool visible) override { setVisible(visible); }
  bool Visible() const override { return !isHidden(); }
  void SetBorderStyle(toolkit::BorderStyle style) override;
  toolkit::BorderStyle BorderStyle() const override {
    return frameShape() == QFrame::NoFrame ? toolkit::BorderStyle::None
                                           : toolkit::BorderStyle::FixedSingle;
  }
  void SetAccessibleDescription(std::string_view description) override;

  // The caption's lines as the label lays them out, each line's width (when centred), the height
  // of a line and the baseline's depth in it. Worked out again only when the caption, size or font
  // changes.
  struct Layout {
    std::vector<std::string> lines;
    std::vector<double> widths;
    int lineHeight = 0;
    int ascent = 0;
  };
  const Layout& LaidOut() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  std::string caption_;
  bool accessKeys_;
  mutable std::optional<Layout> layout_;
};

}  // namespace toolkit::qt
