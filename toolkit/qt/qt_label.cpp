#include "qt_label.h"

#include <QPainter>

#include "qt_convert.h"
#include "toolkit/captions.h"
#include "toolkit/text_lines.h"

namespace toolkit::qt {

QtLabel::QtLabel(const ControlSpec& spec, QWidget* parent)
    : ClickableWidget(parent), accessKeys_(spec.accessKeys) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignTop | (spec.align == Align::Center ? Qt::AlignHCenter : Qt::AlignLeft));
  setWordWrap(spec.wordWrap);
  if (spec.back) {
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(*spec.back));
    setPalette(colours);
  }
  if (!spec.accessibleName.empty()) setAccessibleName(ToQString(spec.accessibleName));
  SetCaption(spec.caption);
}

void QtLabel::SetCaption(std::string_view caption) {
  caption_ = caption;
  setText(ToQString(accessKeys_ ? ShownCaption(caption) : caption_));
}

void QtLabel::SetBorderStyle(toolkit::BorderStyle style) {
  // A single flat line, drawn inside the label so that neighbours overlapping by one pixel share
  // it.
  setFrameStyle(style == toolkit::BorderStyle::None ? QFrame::NoFrame
                                                    : QFrame::Box | QFrame::Plain);
  setLineWidth(1);
}

QtLabel::Layout QtLabel::LaidOut() const {
  const QFontMetricsF metrics(font());
  Layout layout{{}, LineHeight(metrics)};
  const std::string shown = ToStdString(text());
  if (!wordWrap()) {
    layout.lines = {shown};
    return layout;
  }
  layout.lines = WrapLines(shown, contentsRect().width(), [&](std::string_view run) {
    return metrics.horizontalAdvance(ToQString(run));
  });
  return layout;
}

void QtLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFrame(&painter);
  const QRect area = contentsRect();
  painter.setClipRect(area);
  painter.setPen(palette().color(QPalette::WindowText));
  const Layout layout = LaidOut();
  const QFontMetricsF metrics(font());
  const bool centred = alignment() & Qt::AlignHCenter;
  // Each line's baseline its rounded ascent below the line's top, as the original toolkit put it.
  double baseline = area.top() + qRound(metrics.ascent());
  for (const std::string& line : layout.lines) {
    const QString text = ToQString(line);
    const double left =
        centred ? area.left() + (area.width() - metrics.horizontalAdvance(text)) / 2 : area.left();
    painter.drawText(QPointF(left, baseline), text);
    baseline += layout.lineHeight;
  }
}

void QtLabel::SetAccessibleDescription(std::string_view description) {
  // Qt tells screen readers of every setting; a set-up that repeats a text should not.
  const QString text = ToQString(description);
  if (text != accessibleDescription()) setAccessibleDescription(text);
}

}  // namespace toolkit::qt
