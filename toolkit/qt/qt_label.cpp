#include "qt_label.h"

#include <QPainter>

#include "qt_convert.h"
#include "toolkit/captions.h"
#include "toolkit/text_lines.h"

namespace toolkit::qt {

QtLabel::QtLabel(const ControlDesign& design, QWidget* parent)
    : ClickableWidget(parent), accessKeys_(design.accessKeys) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignTop | (design.align == Align::Center ? Qt::AlignHCenter : Qt::AlignLeft));
  setWordWrap(design.wordWrap);
  if (design.back) {
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(*design.back));
    setPalette(colours);
  }
  if (!design.accessibleName.empty()) setAccessibleName(ToQString(design.accessibleName));
  SetCaption(design.caption);
}

void QtLabel::SetCaption(std::string_view caption) {
  caption_ = caption;
  layout_.reset();
  setText(ToQString(accessKeys_ ? ShownCaption(caption) : caption_));
}

void QtLabel::SetBorderStyle(toolkit::BorderStyle style) {
  // A single flat line, drawn inside the label so that neighbours overlapping by one pixel share
  // it.
  setFrameStyle(style == toolkit::BorderStyle::None ? QFrame::NoFrame
                                                    : QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  layout_.reset();  // the frame takes room from the text
}

const QtLabel::Layout& QtLabel::LaidOut() const {
  if (layout_) return *layout_;
  const QFontMetricsF metrics(font());
  Layout& layout = layout_.emplace();
  layout.lineHeight = LineHeight(metrics);
  layout.ascent = qRound(metrics.ascent());
  const std::string shown = ToStdString(text());
  const auto widthOf = [&](std::string_view run) {
    return metrics.horizontalAdvance(ToQString(run));
  };
  layout.lines = wordWrap() ? WrapLines(shown, contentsRect().width(), widthOf)
                            : std::vector<std::string>{shown};
  if (alignment() & Qt::AlignHCenter)  // only a centred line needs its width
    for (const std::string& line : layout.lines) layout.widths.push_back(widthOf(line));
  return layout;
}

void QtLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFrame(&painter);
  const QRect area = contentsRect();
  painter.setClipRect(area);
  painter.setPen(palette().color(QPalette::WindowText));
  const Layout& layout = LaidOut();
  const bool centred = alignment() & Qt::AlignHCenter;
  // Each line's baseline its rounded ascent below the line's top, as the original toolkit put it.
  double baseline = area.top() + layout.ascent;
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const double left = centred ? area.left() + (area.width() - layout.widths[i]) / 2 : area.left();
    painter.drawText(QPointF(left, baseline), ToQString(layout.lines[i]));
    baseline += layout.lineHeight;
  }
}

void QtLabel::resizeEvent(QResizeEvent* event) {
  layout_.reset();
  ClickableWidget<QLabel>::resizeEvent(event);
}

void QtLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) layout_.reset();
  ClickableWidget<QLabel>::changeEvent(event);
}

void QtLabel::SetAccessibleDescription(std::string_view description) {
  // Qt tells screen readers of every setting; a set-up that repeats a text should not.
  const QString text = ToQString(description);
  if (text != accessibleDescription()) setAccessibleDescription(text);
}

}  // namespace toolkit::qt
