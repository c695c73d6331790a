#include "qt_text_box.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QValidator>

#include "one_character.h"
#include "qt_convert.h"

namespace toolkit::qt {
namespace {

// Keeps a box at one character whichever way text arrives (typed, committed by an input method,
// pasted, dropped). A box that still holds its character refuses more; text that replaces the
// whole content is cut to its first character, as a length-limited edit would do.
class OneCharacterValidator final : public QValidator {
 public:
  explicit OneCharacterValidator(QLineEdit* box) : QValidator(box) {
    QObject::connect(box, &QLineEdit::textChanged, this,
                     [this](const QString& text) { held_ = text; });
  }

  State validate(QString& input, int& position) const override {
    if (GraphemeCount(input) <= 1) return Acceptable;
    const bool keepsHeld = !held_.isEmpty() && (input.startsWith(held_) || input.endsWith(held_));
    if (keepsHeld) return Invalid;
    input = FirstGrapheme(input);
    position = int(input.size());
    return Acceptable;
  }

 private:
  QString held_;
};

}  // namespace

QtTextBox::QtTextBox(const ControlSpec& spec, QWidget* parent) : QLineEdit(parent) {
  setFrame(false);
  setAlignment(Qt::AlignCenter);
  setValidator(new OneCharacterValidator(this));
  if (!spec.accessibleName.empty()) setAccessibleName(ToQString(spec.accessibleName));
  SetText(spec.caption);
}

void QtTextBox::SetAccessibleName(std::string_view name) {
  // Qt tells screen readers of every setting; a set-up that repeats a text should not.
  const QString text = ToQString(name);
  if (text != accessibleName()) setAccessibleName(text);
}

void QtTextBox::SetText(std::string_view text) {
  // Set directly, text bypasses the validator: hold it to the same rule here.
  setText(FirstGrapheme(ToQString(text)));
}

std::string QtTextBox::Text() const {
  return ToStdString(text());
}

void QtTextBox::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  // Filled inside the edges as a framed label's line is, so that all four sides keep one width
  // when the screen is scaled.
  qDrawPlainRect(&painter, rect(), palette().color(QPalette::WindowText), 1);
}

}  // namespace toolkit::qt
