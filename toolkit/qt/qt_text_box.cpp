#include "qt_text_box.h"

#include <qdrawutil.h>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QValidator>
#include <algorithm>
#include <optional>

#include "qt_convert.h"
#include "toolkit/graphemes.h"

namespace toolkit::qt {
namespace {

std::u16string Units(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())};
}

QString FromUnits(std::u16string_view text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

// What a box holds and where its selection or cursor is.
BoxState StateOf(const QLineEdit& box) {
  const std::u16string text = Units(box.text());
  if (!box.hasSelectedText()) {
    const auto cursor = std::size_t(box.cursorPosition());
    return {text, cursor, cursor};
  }
  const auto start = std::size_t(box.selectionStart());
  return {text, start, start + std::size_t(box.selectedText().size())};
}

// Every edit QLineEdit makes of its own (typing, a paste from the keys, the menu or the mouse, a
// drop) ends in the validator, with the text as it would become. Read as what it inserts into the
// selection the box held before, it goes through the toolkit's rule.
class OneCharacterValidator final : public QValidator {
 public:
  explicit OneCharacterValidator(QLineEdit* box)
      : QValidator(box), box_(box), held_(StateOf(*box)) {
    // The box's signals come after each change is validated: what they leave is the state the
    // next edit starts from.
    const auto track = [this] { held_ = StateOf(*box_); };
    connect(box, &QLineEdit::textChanged, this, track);
    connect(box, &QLineEdit::cursorPositionChanged, this, track);
    connect(box, &QLineEdit::selectionChanged, this, track);
  }

  State validate(QString& input, int& position) const override {
    const std::u16string candidate = Units(input);
    BoxState result;
    const std::optional<std::u16string> inserted = Inserted(candidate);
    if (inserted && !inserted->empty())
      result = InsertIntoBox(held_, *inserted);
    else if (GraphemeCount(std::u16string_view(candidate)) <= 1)
      return Acceptable;  // a deletion, or the program's own text
    else
      result = {BoxTextFrom(candidate), 0, 0};
    input = FromUnits(result.text);
    position = int(result.selectionEnd);
    return Acceptable;
  }

 private:
  // What `candidate` inserts in place of the held selection, if that is what it is.
  std::optional<std::u16string> Inserted(const std::u16string& candidate) const {
    const std::u16string_view before =
        std::u16string_view(held_.text).substr(0, held_.selectionStart);
    const std::u16string_view after = std::u16string_view(held_.text).substr(held_.selectionEnd);
    if (candidate.size() < before.size() + after.size() || !candidate.starts_with(before) ||
        !candidate.ends_with(after))
      return std::nullopt;
    return candidate.substr(before.size(), candidate.size() - before.size() - after.size());
  }

  QLineEdit* box_;
  BoxState held_;
};

std::optional<EditKey> DeletingKey(QKeyEvent* event) {
  if (event->matches(QKeySequence::DeleteStartOfWord)) return EditKey::WordBackspace;
  if (event->matches(QKeySequence::DeleteEndOfWord)) return EditKey::WordDelete;
  if (event->matches(QKeySequence::Delete)) return EditKey::Delete;
  if (event->key() == Qt::Key_Backspace) return EditKey::Backspace;
  return std::nullopt;
}

}  // namespace

// The first text is held to the one-character rule and set before anything listens for changes.
QtTextBox::QtTextBox(const ControlDesign& design, QWidget* parent)
    : QLineEdit(FromUnits(BoxTextFrom(Units(ToQString(design.caption)))), parent) {
  setFrame(false);
  setAlignment(Qt::AlignCenter);
  setValidator(new OneCharacterValidator(this));
  connect(this, &QLineEdit::textChanged, this, [this] { TextChanged(); });
  if (!design.accessibleName.empty()) setAccessibleName(ToQString(design.accessibleName));
}

void QtTextBox::SetAccessibleName(std::string_view name) {
  // Qt tells screen readers of every setting; a set-up that repeats a text should not.
  const QString text = ToQString(name);
  if (text != accessibleName()) setAccessibleName(text);
}

void QtTextBox::SetText(std::string_view text) {
  setText(FromUnits(BoxTextFrom(Units(ToQString(text)))));
}

std::string QtTextBox::Text() const {
  return ToStdString(text());
}

void QtTextBox::Apply(const BoxState& state) {
  if (Units(text()) != state.text) setText(FromUnits(state.text));
  setCursorPosition(int(state.selectionEnd));
}

void QtTextBox::keyPressEvent(QKeyEvent* event) {
  if (const std::optional<EditKey> key = DeletingKey(event); key && !isReadOnly()) {
    Apply(PressInBox(StateOf(*this), *key));
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void QtTextBox::inputMethodEvent(QInputMethodEvent* event) {
  if (event->commitString().isEmpty() || isReadOnly()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  // QLineEdit reports the cursor moved past a commit before it validates the commit, so the
  // validator would take the committed text as held already: the commit is inserted here, over
  // the selection or the run the input method replaces, and only the composition is left to Qt.
  BoxState held = StateOf(*this);
  if (event->replacementLength() > 0) {
    held.selectionStart = std::size_t(std::max(0, cursorPosition() + event->replacementStart()));
    held.selectionEnd = held.selectionStart + std::size_t(event->replacementLength());
  }
  Apply(InsertIntoBox(held, Units(event->commitString())));
  QInputMethodEvent composing(event->preeditString(), event->attributes());
  QLineEdit::inputMethodEvent(&composing);
}

void QtTextBox::contextMenuEvent(QContextMenuEvent* event) {
  // Without Undo and Redo: a box holds one character, and Ctrl+Z undoes nothing either.
  QMenu* menu = createStandardContextMenu();
  // Known by their captions, translated as Qt's own menu translates them.
  for (QAction* action : menu->actions()) {
    if (action->text().startsWith(QLineEdit::tr("&Undo")) ||
        action->text().startsWith(QLineEdit::tr("&Redo")))
      menu->removeAction(action);
  }
  // The separator that followed them would now lead the menu.
  if (!menu->actions().isEmpty() && menu->actions().first()->isSeparator())
    menu->removeAction(menu->actions().first());
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void QtTextBox::TextChanged() {
  // Text set from outside the box's own editing (a screen reader's edit sets it whole) is held to
  // the same rule as the program's.
  if (GraphemeCount(std::u16string_view(Units(text()))) > 1) {
    SetText(Text());
    return;
  }
  if (const auto handler = changed_) handler();
}

void QtTextBox::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  // Filled inside the edges as a framed label's line is, so that all four sides keep one width
  // when the screen is scaled.
  qDrawPlainRect(&painter, rect(), palette().color(QPalette::WindowText), 1);
}

}  // namespace toolkit::qt
