#include "qt_label.h"

#include "qt_convert.h"
#include "toolkit/captions.h"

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

void QtLabel::SetAccessibleDescription(std::string_view description) {
  // Qt tells screen readers of every setting; a set-up that repeats a text should not.
  const QString text = ToQString(description);
  if (text != accessibleDescription()) setAccessibleDescription(text);
}

}  // namespace toolkit::qt
