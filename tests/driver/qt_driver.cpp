// The test driver on Qt widgets, offscreen or on a screen.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <unordered_map>

#include "driver.h"
#include "driver/stall.h"
#include "gui_helpers.h"
#include "toolkit/captions.h"
#include "toolkit/qt/qt_backend.h"
#include "toolkit/qt/qt_button.h"
#include "toolkit/qt/qt_convert.h"
#include "toolkit/qt/qt_label.h"

namespace driver {
namespace {

QString Q(std::string_view text) {
  return toolkit::qt::ToQString(text);
}

toolkit::Color ToColor(const QColor& color) {
  // QColor gives its channels as ints from 0 to 255, so the narrowing casts lose nothing; alpha is
  // dropped.
  return {std::uint8_t(color.red()), std::uint8_t(color.green()), std::uint8_t(color.blue())};
}

// Finds widgets by object name through Form and Control, then reads their Qt properties or feeds
// them events. Both lookups give null for an unknown name. FormExists, FormVisible, IsModal and
// HasControl allow for that; most other methods use the result at once, so a test must have the
// form loaded and the control on it before calling them.
class QtDriver final : public Driver {
 public:
  QtDriver() {
    // The timer also fires inside the nested loop of a modal window, so it still runs while the
    // handler that opened the window is blocked. GiveUp aborts the whole test program, because
    // control cannot get back to the test.
    QObject::connect(&unaskedTick_, &QTimer::timeout, [this] {
      if (unasked_.Overdue(QApplication::activeModalWidget() != nullptr))
        GiveUp(kUnaskedWindow, testing_gui::WindowsUp());
    });
    unaskedTick_.start(100);
  }

  toolkit::Backend& Backend() override { return backend_; }

  bool FormExists(std::string_view form) override { return Form(form) != nullptr; }
  bool FormVisible(std::string_view form) override { return Form(form) && Form(form)->isVisible(); }
  std::vector<std::string> VisibleForms() override {
    std::vector<std::string> names;
    // Message boxes are top-level widgets too, so one that is up is listed as well, under its
    // object name, which may be empty.
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible()) names.push_back(window->objectName().toStdString());
    return names;
  }
  std::string FormCaption(std::string_view form) override {
    return Form(form)->windowTitle().toStdString();
  }
  Size ClientSize(std::string_view form) override {
    // For a window, width() and height() leave out the title bar and frame.
    return {Form(form)->width(), Form(form)->height()};
  }
  // For a top-level widget x() and y() include the window frame, and move() places that same outer
  // corner, so MoveForm and FormPosition agree.
  Point FormPosition(std::string_view form) override { return {Form(form)->x(), Form(form)->y()}; }
  void MoveForm(std::string_view form, Point to) override { Form(form)->move(to.x, to.y); }
  bool IsModal(std::string_view form) override {
    // The check for null matters: with no such form and no modal window, both sides of the
    // comparison would be null and the answer would be true. Only the topmost modal window counts,
    // so a modal form with a message box over it gives false.
    return Form(form) && QApplication::activeModalWidget() == Form(form);
  }

  bool HasControl(std::string_view form, std::string_view control) override {
    return Form(form) && Control(form, control);
  }
  std::string ShownText(std::string_view form, std::string_view control) override {
    QWidget* widget = Control(form, control);
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
    if (auto* box = qobject_cast<QLineEdit*>(widget)) return box->text().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
      return toolkit::ShownCaption(button->text().toStdString());
    return {};
  }
  char AccessKey(std::string_view form, std::string_view control) override {
    // A label shows its caption without the marker and has no access key of its own.
    if (auto* button = qobject_cast<QAbstractButton*>(Control(form, control)))
      return toolkit::AccessKeyOf(button->text().toStdString());
    return 0;
  }
  bool Visible(std::string_view form, std::string_view control) override {
    // isHidden() tells whether the widget itself was hidden, while isVisible() would also be false
    // whenever its panel or window is not shown.
    return !Control(form, control)->isHidden();
  }
  Rect Geometry(std::string_view form, std::string_view control) override {
    const QRect place = Control(form, control)->geometry();
    return {place.x(), place.y(), place.width(), place.height()};
  }
  std::string ContainerName(std::string_view form, std::string_view control) override {
    return Control(form, control)->parentWidget()->objectName().toStdString();
  }
  Border BorderOf(std::string_view form, std::string_view control) override {
    auto* frame = qobject_cast<QFrame*>(Control(form, control));
    // QLabel is a QFrame, so labels land here with their frame; a widget that is no QFrame, such
    // as a QLineEdit, gives Other.
    if (!frame) return Border::Other;
    if (frame->frameShape() == QFrame::NoFrame) return Border::None;
    return frame->frameStyle() == (QFrame::Box | QFrame::Plain) && frame->lineWidth() == 1
               ? Border::FlatLine
               : Border::Other;
  }
  FontSeen FontOf(std::string_view form, std::string_view control) override {
    // pointSizeF() is -1 for a font whose size was set in pixels.
    const QFont font = Control(form, control)->font();
    return {font.family().toStdString(), font.pointSizeF(), font.bold(), font.italic()};
  }
  bool UsesDialogFont(std::string_view form, std::string_view control) override {
    return Control(form, control)->font() == toolkit::qt::DialogFont();
  }
  TextRoom TextRoomOf(std::string_view form, std::string_view control) override {
    QWidget* widget = Control(form, control);
    if (auto* label = dynamic_cast<toolkit::qt::QtLabel*>(widget)) {
      // The lines as the label itself lays them out.
      const QRect area = label->contentsRect();
      const QFontMetricsF metrics(label->font());
      const toolkit::qt::QtLabel::Layout& layout = label->LaidOut();
      double widest = 0;
      for (const std::string& line : layout.lines)
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(line)));
      // bottom() is measured from the baseline with y growing downwards. Text whose ink stays
      // above the baseline, such as a dash, would give a negative value, hence the floor of zero.
      const double inkBelow = std::max(0.0, metrics.tightBoundingRect(label->text()).bottom());
      // Takes the full line heights, removes the descent of the last line and puts back only the
      // ink found below the baseline. Two lines of 16 pixels with a descent of 3.6 give 32 - 4 =
      // 28 without such ink, and 31 when the ink reaches 2.3 pixels down.
      const int height = int(layout.lines.size()) * layout.lineHeight - qRound(metrics.descent()) +
                         int(std::ceil(inkBelow));
      return {{int(std::ceil(widest)), height}, {area.width(), area.height()}};
    }
    // Anything that is not a QtLabel is taken to be a QtButton, so the caller may ask only about
    // those two kinds. A button's lines count at full height, with no allowance for an unused
    // descent.
    const auto* button = dynamic_cast<toolkit::qt::QtButton*>(widget);
    const toolkit::qt::QtButton::Layout& layout = button->LaidOut();
    const QFontMetricsF metrics(button->font());
    double widest = 0;
    // The laid-out lines still carry the access-key marker, which ShownCaption removes before
    // measuring; otherwise the marker would widen the text.
    for (const std::string& line : layout.lines)
      widest = std::max(
          widest, metrics.horizontalAdvance(QString::fromStdString(toolkit::ShownCaption(line))));
    return {{int(std::ceil(widest)), int(layout.lines.size()) * layout.lineHeight},
            {layout.area.width(), layout.area.height()}};
  }
  std::vector<std::string> LinesOf(std::string_view form, std::string_view control) override {
    QWidget* widget = Control(form, control);
    if (const auto* label = dynamic_cast<toolkit::qt::QtLabel*>(widget))
      return label->LaidOut().lines;
    std::vector<std::string> lines;
    for (const std::string& line : dynamic_cast<toolkit::qt::QtButton*>(widget)->LaidOut().lines)
      lines.push_back(toolkit::ShownCaption(line));
    return lines;
  }
  bool Centred(std::string_view form, std::string_view control) override {
    QWidget* widget = Control(form, control);
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->alignment() & Qt::AlignHCenter;
    if (auto* box = qobject_cast<QLineEdit*>(widget)) return box->alignment() & Qt::AlignHCenter;
    return false;
  }
  std::optional<toolkit::Color> Background(std::string_view form,
                                           std::string_view control) override {
    // A button reports its Button colour whether or not it fills its background automatically. Any
    // other widget, the form included, has a colour only when autoFillBackground is set.
    QWidget* widget = control.empty() ? Form(form) : Control(form, control);
    if (qobject_cast<QAbstractButton*>(widget))
      return ToColor(widget->palette().color(QPalette::Button));
    if (!widget->autoFillBackground()) return std::nullopt;
    return ToColor(widget->palette().color(QPalette::Window));
  }
  bool TakesFocus(std::string_view form, std::string_view control) override {
    // TabFocus is one bit of the policy: StrongFocus contains it and passes, while ClickFocus
    // alone does not.
    return Control(form, control)->focusPolicy() & Qt::TabFocus;
  }
  bool IsDefaultButton(std::string_view form, std::string_view control) override {
    auto* button = qobject_cast<QPushButton*>(Control(form, control));
    // An autoDefault button counts too, since a dialog makes it the default when it gets the
    // focus. Several buttons of one form can therefore give true.
    return button && (button->isDefault() || button->autoDefault());
  }
  bool DrawnOver(std::string_view form, std::string_view upper, std::string_view lower) override {
    QWidget* top = Control(form, upper);
    QWidget* bottom = Control(form, lower);
    // Qt paints siblings in the order of the parent's child list, later ones on top, and raise()
    // moves a widget to the end. Widgets with different parents have no such order and give false.
    const auto siblings = top->parentWidget()->children();
    return bottom->parentWidget() == top->parentWidget() &&
           siblings.indexOf(top) > siblings.indexOf(bottom);
  }
  int TextBoxCount(std::string_view form) override {
    // The search goes down through panels and counts hidden boxes too.
    return int(Form(form)->findChildren<QLineEdit*>().size());
  }
  std::string FocusedControl(std::string_view form) override {
    // focusWidget() is the child that would have the focus if the window were active, so the
    // answer does not depend on the window being activated.
    QWidget* focus = Form(form)->focusWidget();
    return focus ? focus->objectName().toStdString() : std::string();
  }
  std::vector<std::string> WindowsUp() override { return testing_gui::WindowsUp(); }

  void Click(std::string_view form, std::string_view control) override {
    QTest::mouseClick(Control(form, control), Qt::LeftButton);
  }
  void ClickAsPlayer(std::string_view form, std::string_view control) override {
    // Through the window, which respects modality, as a player's click would come.
    QWidget* window = Form(form);
    QWidget* target = Control(form, control);
    // The press goes to the native window, so the control's centre is mapped to window coordinates
    // first. windowHandle() is null until the native window exists, so the form must have been
    // shown.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      target->mapTo(window, target->rect().center()));
    QCoreApplication::processEvents();  // what the click posted
  }
  void Type(std::string_view form, std::string_view box, std::string_view text) override {
    QWidget* target = Control(form, box);
    const QString characters = Q(text);
    // Steps through UTF-16 units but keeps a surrogate pair together: U+1F600 is two units, sent
    // as one key press, and the extra increment skips its second half. Split, each half would
    // arrive as an invalid character.
    for (qsizetype i = 0; i < characters.size(); ++i) {
      const bool pair = characters[i].isHighSurrogate() && i + 1 < characters.size();
      const QString one = characters.mid(i, pair ? 2 : 1);
      if (pair) ++i;
      // Printable ASCII runs from 0x20 to 0x7E, so a space goes through keyClicks, while "é"
      // (0xE9) and control characters take the other branch.
      if (one.size() == 1 && one[0].unicode() >= 0x20 && one[0].unicode() < 0x7F) {
        QTest::keyClicks(target, one);
      } else {
        // QTest's key table knows ASCII alone: send the key press with its text.
        QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, one, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, one, Qt::NoModifier);
      }
    }
  }
  void Paste(std::string_view form, std::string_view box, std::string_view text) override {
    // Replaces the clipboard's content and leaves the text there afterwards; the box then handles
    // Ctrl+V with its own paste code.
    QGuiApplication::clipboard()->setText(Q(text));
    QTest::keyClick(Control(form, box), Qt::Key_V, Qt::ControlModifier);
  }
  void PressKey(std::string_view form, std::string_view control, Key key) override {
    QWidget* target = control.empty() ? Form(form)->focusWidget() : Control(form, control);
    // Indexed by the value of Key, so the entries must stay in the order of that enum.
    // CtrlBackspace shares the Backspace key and differs only in the modifier added below.
    const Qt::Key keys[] = {Qt::Key_Tab,    Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_Return,
                            Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Space};
    QTest::keyClick(target, keys[int(key)],
                    key == Key::CtrlBackspace ? Qt::ControlModifier : Qt::NoModifier);
  }
  void PressAccessKey(std::string_view form, char letter) override {
    // Qt's letter keys are consecutive, so 'n' or 'N' gives Key_A + 13, which is Key_N.
    testing_gui::PressAccessKey(Q(form), Qt::Key(Qt::Key_A + (std::tolower(letter) - 'a')));
  }
  void SendKeystroke(std::string_view form, const Keystroke& stroke) override {
    // Through the window, as the platform hands a key over: shortcuts first, then the focus.
    const QPointer<QWindow> window = Form(form)->windowHandle();
    // This table and the texts below are both indexed by the value of Key and must change together
    // with that enum.
    static constexpr Qt::Key kKeys[] = {Qt::Key_Tab,    Qt::Key_Backspace, Qt::Key_Escape,
                                        Qt::Key_Return, Qt::Key_Delete,    Qt::Key_Backspace,
                                        Qt::Key_Space};
    static constexpr const char* kTexts[] = {"\t", "\b", "\x1b", "\r", "\x7f", "", " "};
    Qt::KeyboardModifiers modifiers;
    if (stroke.alt) modifiers |= Qt::AltModifier;
    if (stroke.ctrl) modifiers |= Qt::ControlModifier;
    if (stroke.shift) modifiers |= Qt::ShiftModifier;
    int code = 0;
    QString text;
    if (stroke.key) {
      code = kKeys[int(*stroke.key)];
      // Qt reports Shift+Tab as Key_Backtab with Shift still held; a plain Key_Tab would not stand
      // for moving the focus backwards.
      if (code == Qt::Key_Tab && stroke.shift) code = Qt::Key_Backtab;
      text = QString::fromLatin1(kTexts[int(*stroke.key)]);
    } else {
      code = Qt::Key_A + (stroke.letter - 'a');
      // With Ctrl held, a letter's text is its control character: 'v' gives 21 + 1 = 22, or 0x16.
      // The arithmetic here and in the key code needs a lower-case letter, even when Shift is
      // held.
      text = stroke.ctrl ? QString(QChar(stroke.letter - 'a' + 1))
                         : QString(QChar(stroke.shift ? stroke.letter - 'a' + 'A' : stroke.letter));
    }
    QTest::simulateEvent(window, true, code, modifiers, text, stroke.repeat);
    // The press may have closed the window; the release then goes nowhere.
    if (window && window->isVisible())
      QTest::simulateEvent(window, false, code, modifiers, text, false);
    QCoreApplication::processEvents();  // what the key posted
  }
  bool CommitComposition(std::string_view form, std::string_view text) override {
    // As a platform input context hands it over: to the window's focus object, the text shown
    // as a composition first, then committed.
    QObject* focus = Form(form)->windowHandle()->focusObject();
    const QString composed = Q(text);
    // The cursor attribute puts a visible cursor behind the last composed unit.
    QInputMethodEvent composing(composed,
                                {{QInputMethodEvent::Cursor, int(composed.size()), 1, QVariant()}});
    QCoreApplication::sendEvent(focus, &composing);
    // This event has an empty composition, so the composed text is removed as the committed text
    // goes in and does not appear twice.
    QInputMethodEvent commit;
    commit.setCommitString(composed);
    QCoreApplication::sendEvent(focus, &commit);
    QCoreApplication::processEvents();  // what the commit posted
    return true;
  }
  void Focus(std::string_view form, std::string_view control) override {
    Control(form, control)->setFocus();
  }
  void SelectAll(std::string_view form, std::string_view box) override {
    qobject_cast<QLineEdit*>(Control(form, box))->selectAll();
  }
  void Select(std::string_view form, std::string_view box, int start, int end) override {
    auto* edit = qobject_cast<QLineEdit*>(Control(form, box));
    // setSelection takes a start and a length: 2 to 5 becomes (2, 3) with the cursor at 5, and 5
    // to 2 becomes (5, -3) with the cursor at 2. Equal ends select nothing and only move the
    // cursor.
    if (start == end)
      edit->setCursorPosition(start);
    else
      edit->setSelection(start, end - start);
  }
  void Activate(std::string_view form, std::string_view control) override {
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(Control(form, control));
    QAccessibleActionInterface* actions = accessible ? accessible->actionInterface() : nullptr;
    // A widget with no accessible actions is left alone, and the test gets no failure from here.
    if (!actions || actions->actionNames().isEmpty()) return;
    const QStringList names = actions->actionNames();
    // Prefers the press action and falls back on the first one the widget offers.
    actions->doAction(names.contains(QAccessibleActionInterface::pressAction())
                          ? QAccessibleActionInterface::pressAction()
                          : names.first());
    // A button's press is an animated click: it is down until the click lands.
    if (auto* button = qobject_cast<QAbstractButton*>(Control(form, control)))
      if (!testing_gui::WaitUntil([button] { return !button->isDown(); }))
        ReportStall("a screen reader's press of " + std::string(control) + " to land", WindowsUp());
  }
  void SetBoxText(std::string_view form, std::string_view box, std::string_view text) override {
    // setText() emits textChanged but not textEdited, so handlers that listen for the player's
    // edits do not run.
    qobject_cast<QLineEdit*>(Control(form, box))->setText(Q(text));
  }
  // close() sends a close event, which the form may refuse, so the form can still be up
  // afterwards.
  void Close(std::string_view form) override { Form(form)->close(); }

  bool WaitUntil(const std::function<bool()>& condition) override {
    return testing_gui::WaitUntil(condition);
  }
  void Pause(int milliseconds) override { QTest::qWait(milliseconds); }
  void Settle() override {
    // A plain processEvents() can leave widgets passed to deleteLater() waiting, so those windows
    // are flushed in a separate step.
    QCoreApplication::processEvents();
    testing_gui::FlushDeletedWindows();
  }
  using Driver::AnswerMessageBox;
  SeenMessageBox AnswerMessageBox(const std::function<void()>& open, Answer answer,
                                  const std::function<void()>& whileUp) override {
    testing_gui::SeenMessageBox box;
    switch (answer) {
      case Answer::Ok:
        box = testing_gui::AnswerMessageBox(open, QMessageBox::Ok, whileUp);
        break;
      case Answer::Cancel:
        box = testing_gui::AnswerMessageBox(open, QMessageBox::Cancel, whileUp);
        break;
      // NoButton tells the helper to close the box without pressing a button.
      case Answer::CloseControl:
        box = testing_gui::AnswerMessageBox(open, QMessageBox::NoButton, whileUp);
        break;
      case Answer::Escape:
        box = testing_gui::AnswerMessageBoxWithKey(open, Qt::Key_Escape, whileUp);
        break;
      case Answer::Enter:
        box = testing_gui::AnswerMessageBoxWithKey(open, Qt::Key_Return, whileUp);
        break;
    }
    SeenMessageBox seen{box.shown, box.title.toStdString(), box.text.toStdString()};
    seen.icon = box.icon == QMessageBox::NoIcon        ? BoxIcon::None
                : box.icon == QMessageBox::Information ? BoxIcon::Information
                                                       : BoxIcon::Other;
    // The helper gives the buttons as a bit set without order; these tests put OK before Cancel.
    // Other is added once, however many further buttons there are.
    if (box.buttons & QMessageBox::Ok) seen.buttons.push_back(BoxButton::Ok);
    if (box.buttons & QMessageBox::Cancel) seen.buttons.push_back(BoxButton::Cancel);
    if (box.buttons & ~(QMessageBox::Ok | QMessageBox::Cancel))
      seen.buttons.push_back(BoxButton::Other);
    // A default button other than these two leaves defaultButton empty, just as having none does.
    if (box.defaultButton == QMessageBox::Ok) seen.defaultButton = BoxButton::Ok;
    if (box.defaultButton == QMessageBox::Cancel) seen.defaultButton = BoxButton::Cancel;
    return seen;
  }
  void WhileModal(const std::function<void()>& open, const std::function<void()>& inside) override {
    testing_gui::WhileModal(open, inside);
  }

 private:
  // Searches afresh on every call, so a form that was unloaded or loaded again is never answered
  // from a stored pointer.
  QWidget* Form(std::string_view form) { return testing_gui::FindForm(Q(form)); }
  QWidget* Control(std::string_view form, std::string_view control) {
    QWidget* window = Form(form);
    if (!window) return nullptr;
    // Found once for each window: a walk reads every control after every step.
    if (window != controlsOf_) {
      // The map is filled once per window, so a form must have all its controls before the first
      // lookup. Going back and forth between two forms refills it each time.
      controlsOf_ = window;
      controls_.clear();
      // Takes in children at every depth, so controls inside panels are found by name alone.
      // emplace keeps the first widget of a name, so a later one with the same name cannot be
      // reached.
      for (QWidget* child : window->findChildren<QWidget*>())
        controls_.emplace(child->objectName().toStdString(), child);
    }
    const auto found = controls_.find(std::string(control));
    // The stored QPointer turns null when its widget is destroyed, so a deleted control reads as
    // missing.
    return found == controls_.end() ? nullptr : found->second.data();
  }

  // Becomes null when the window is destroyed, so a new form allocated at the same address is not
  // mistaken for the old one and gets a fresh map.
  QPointer<QWidget> controlsOf_;
  std::unordered_map<std::string, QPointer<QWidget>> controls_;

  // Nine letters and the terminating zero. It is declared before backend_, which is built from it,
  // so it is ready first and destroyed later.
  char programName_[10] = "wordlooms";
  toolkit::qt::QtBackend backend_{programName_};
  UnaskedWindowWatch unasked_;
  // Declared last, so it is destroyed first and cannot fire while the watch and the backend go
  // away.
  QTimer unaskedTick_;
};

}  // namespace

std::unique_ptr<Driver> MakeDriver() {
  // The caller owns the driver, and the backend goes with it, being its member.
  return std::make_unique<QtDriver>();
}

}  // namespace driver
