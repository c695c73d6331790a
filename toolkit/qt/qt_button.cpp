#include "qt_button.h"

#include <qdrawutil.h>

#include <QApplication>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <utility>

#include "qt_convert.h"
#include "toolkit/captions.h"
#include "toolkit/focus_rules.h"
#include "toolkit/text_lines.h"

namespace toolkit::qt {

QtButton::QtButton(const ControlDesign& design, QWidget* parent)
    : QPushButton(ToQString(design.caption), parent) {
  setAutoDefault(false);
  // Every way of pressing (mouse, keys, a screen reader's action) starts with this signal. A
  // screen reader's press lands a moment later: if it was asked for while another window held
  // input, it must not act once that window has gone.
  connect(this, &QPushButton::pressed, this, [this] {
    QWidget* modal = QApplication::activeModalWidget();
    pressedWhileBlocked_ = modal && modal != window();
  });
  // One handler at a time, as on every backend. The handler may unload the form: the button then
  // goes only once control is back in the event loop, so the click's own signal delivery never
  // touches a freed widget.
  // Pressed by any channel, a screen reader's action too, it has the focus as a clicked one does.
  const bool focusOnPress = FocusAfterClick(design, false) == ClickFocus::Moves;
  connect(this, &QPushButton::clicked, this, [this, focusOnPress] {
    if (std::exchange(pressedWhileBlocked_, false)) return;
    if (focusOnPress) setFocus(Qt::OtherFocusReason);
    if (const auto handler = click_) handler();
  });
  if (design.back) {
    QPalette colours = palette();
    colours.setColor(QPalette::Button, ToQColor(*design.back));
    setPalette(colours);
  }
}

const QtButton::Layout& QtButton::LaidOut() const {
  if (layout_ && layout_->caption == text()) return *layout_;
  const QFontMetricsF metrics(font());
  Layout& layout = layout_.emplace();
  layout.caption = text();
  layout.lineHeight = LineHeight(metrics);
  layout.area = rect().adjusted(kButtonEdge, kButtonEdge, -kButtonEdge, -kButtonEdge);
  layout.lines = WrapLines(ToStdString(text()), layout.area.width(), [&](std::string_view run) {
    return metrics.horizontalAdvance(ToQString(ShownCaption(run)));
  });
  return layout;
}

void QtButton::resizeEvent(QResizeEvent* event) {
  layout_.reset();
  QPushButton::resizeEvent(event);
}

void QtButton::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) layout_.reset();
  QPushButton::changeEvent(event);
}

void QtButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // A flat face in the button's colour with a plain raised edge, as the forms were designed. The
  // style's own button keeps a cached picture for each window's palette, and those pile up as
  // boards are opened one after another.
  const QBrush face = palette().button();
  qDrawWinButton(&painter, rect(), palette(), isDown(), &face);
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(4, 4, -4, -4);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }

  const Layout& layout = LaidOut();
  const int spare = layout.area.height() - int(layout.lines.size()) * layout.lineHeight;
  QRect line(layout.area.left(), layout.area.top() + std::max(spare, 0) / 2, layout.area.width(),
             layout.lineHeight);
  if (isDown()) line.translate(1, 1);
  int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine;
  flags |= style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this) ? Qt::TextShowMnemonic
                                                                           : Qt::TextHideMnemonic;
  painter.setPen(palette().color(QPalette::ButtonText));
  for (const std::string& text : layout.lines) {
    painter.drawText(line, flags, ToQString(text));
    line.translate(0, layout.lineHeight);
  }
}

}  // namespace toolkit::qt
