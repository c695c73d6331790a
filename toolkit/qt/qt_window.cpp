/*
 * Builds a form's window from its design table, finds its controls by name, and shows, moves and
 * hides it. Build makes the widgets, fills the name maps and the tab order, and hands the keys to
 * QtKeys. The window object can go before its widget does: the destructor hides the widget and
 * leaves its deletion to the event loop, while alive_ tells a ShowModal still waiting that the
 * object is gone. modalLoop_ points to that wait's loop, which Hide or the destructor ends.
 */
#include "qt_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>
#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

#include "qt_button.h"
#include "qt_convert.h"
#include "qt_keys.h"
#include "qt_label.h"
#include "qt_picture.h"
#include "qt_text_box.h"
#include "toolkit/tab_order.h"

namespace toolkit::qt {
namespace {

void Paint(QWidget* widget, Color color) {
  QPalette colours = widget->palette();
  colours.setColor(QPalette::Window, ToQColor(color));
  widget->setPalette(colours);
  // A plain child widget does not paint its palette's background unless told to.
  widget->setAutoFillBackground(true);
}

// One QFont for each font the table names, shared by all the controls that use it.
class FontCache {
 public:
  // The reference stays good as further fonts are added, since a std::map does not move its
  // elements.
  const QFont& operator()(const Font& font) {
    const auto key = std::make_tuple(font.family, font.points, font.bold, font.italic);
    auto found = fonts_.find(key);
    if (found == fonts_.end()) found = fonts_.emplace(key, ToQFont(font)).first;
    return found->second;
  }

 private:
  std::map<std::tuple<std::string_view, double, bool, bool>, QFont> fonts_;
};

}  // namespace

void FormWidget::closeEvent(QCloseEvent* event) {
  // Refused, so that Qt does not close the window itself; whether it goes is left to the handler.
  event->ignore();
  // The handler unloads the form, which forgets this handler: run a copy.
  if (const auto handler = closeControl_) handler();
}

// The design must outlive the widget, not just this call: QtKeys keeps a reference to it.
QtWindow::QtWindow(const FormDesign& design, std::function<void()> closeControl)
    : widget_(new FormWidget(std::move(closeControl))) {
  widget_->setObjectName(ToQString(design.name));
  widget_->setWindowTitle(ToQString(design.caption));
  widget_->resize(TwipsToPixels(design.width), TwipsToPixels(design.height));
  widget_->setFont(DialogFont());
  Paint(widget_, design.back);
  Build(design);
}

QtWindow::~QtWindow() {
  *alive_ = false;
  // This only marks the loop to end; ShowModal, further up the stack, goes on after the destructor
  // has finished.
  if (modalLoop_) modalLoop_->quit();
  widget_->ForgetCloseControl();
  widget_->hide();
  // A handler of one of its controls may still be running: delete once back in the event loop.
  widget_->deleteLater();
}

void QtWindow::Build(const FormDesign& design) {
  std::unordered_map<std::string_view, QWidget*> panels;
  std::vector<QWidget*> made;
  FontCache fonts;
  for (const ControlDesign& control : design.controls) {
    // A panel must stand in the table before the controls it holds: at() throws for a parent not
    // made yet.
    QWidget* parent = control.parent.empty() ? widget_ : panels.at(control.parent);
    QWidget* widget = nullptr;
    switch (control.kind) {
      case Kind::Panel:
        widget = new QWidget(parent);
        if (control.back) Paint(widget, *control.back);
        panels.emplace(control.name, widget);
        break;
      case Kind::Label: {
        auto* label = new QtLabel(control, parent);
        // A label is entered twice, once to be found for its text and once for its clicks.
        labels_.emplace(control.name, label);
        clickables_.emplace(control.name, label);
        widget = label;
        break;
      }
      case Kind::TextBox: {
        auto* box = new QtTextBox(control, parent);
        textBoxes_.emplace(control.name, box);
        widget = box;
        break;
      }
      case Kind::Button: {
        auto* button = new QtButton(control, parent);
        clickables_.emplace(control.name, button);
        widget = button;
        break;
      }
      case Kind::Image: {
        auto* picture = new QtPicture(control, parent);
        clickables_.emplace(control.name, picture);
        widget = picture;
        break;
      }
    }
    widget->setObjectName(ToQString(control.name));
    widget->setGeometry(PixelRect(control));
    if (control.font) widget->setFont(fonts(*control.font));
    // Must be settled before QtKeys is made, which watches only the controls that can take the
    // focus at that moment.
    if (!TakesFocus(control)) widget->setFocusPolicy(Qt::NoFocus);
    // One widget for each table entry, in the same order, so that an index from TabOrder or the
    // keyboard rule finds the right one.
    made.push_back(widget);
  }
  for (std::size_t index : TabOrder(design)) tabOrder_.push_back(made[index]);
  // Qt links the chain pair by pair from the front: for a, b, c first a to b, then b to c.
  for (std::size_t i = 1; i < tabOrder_.size(); ++i)
    QWidget::setTabOrder(tabOrder_[i - 1], tabOrder_[i]);
  // Owned by the form's widget, its QObject parent. It comes last because it takes over the list
  // of widgets.
  new QtKeys(design, std::move(made), widget_);
}

toolkit::Label& QtWindow::LabelNamed(std::string_view name) {
  return Named(labels_, name);
}

toolkit::TextBox& QtWindow::TextBoxNamed(std::string_view name) {
  return Named(textBoxes_, name);
}

// Labels, buttons and images can be named here; panels and text boxes are not in the map.
void QtWindow::OnClick(std::string_view control, std::function<void()> handler) {
  Named(clickables_, control).SetClickHandler(std::move(handler));
}

void QtWindow::SetCaption(std::string_view caption) {
  widget_->setWindowTitle(ToQString(caption));
}

std::string QtWindow::Caption() const {
  return ToStdString(widget_->windowTitle());
}

void QtWindow::SetTop(int twips) {
  widget_->move(widget_->x(), TwipsToPixels(twips));
}

void QtWindow::SetLeft(int twips) {
  widget_->move(TwipsToPixels(twips), widget_->y());
}

void QtWindow::Show() {
  widget_->show();
  widget_->activateWindow();
  // A form shown again keeps the focus where it was.
  if (!widget_->focusWidget()) FocusFirstControl();
}

void QtWindow::FocusFirstControl() {
  const auto first = std::ranges::find_if(tabOrder_, [](QWidget* w) { return !w->isHidden(); });
  // With every control hidden, or none in the order, the focus is left alone.
  if (first != tabOrder_.end()) (*first)->setFocus(Qt::OtherFocusReason);
}

void QtWindow::ShowModal() {
  // Noted before Show activates this form. The QPointer turns null if the opener is destroyed
  // during the wait.
  const QPointer<QWidget> opener = QApplication::activeWindow();
  widget_->setWindowModality(Qt::ApplicationModal);
  Show();
  // A handler run by showing may have hidden the form already. Hide had no loop to end then, so
  // waiting now could last for ever.
  if (widget_->isHidden()) return;
  QEventLoop loop;
  modalLoop_ = &loop;
  // A copy of its own keeps the flag readable after this object is destroyed.
  const std::shared_ptr<bool> alive = alive_;
  loop.exec(QEventLoop::DialogExec);
  // The keys go back to the window beneath, as a window manager would send them; without one, the
  // window system would give them to no window at all.
  if (opener && opener->isVisible()) opener->activateWindow();
  if (!*alive) return;  // unloaded while shown: this object is gone
  // Cleared before the local loop goes out of scope, so that a later Hide does not reach for it.
  modalLoop_ = nullptr;
  widget_->setWindowModality(Qt::NonModal);
}

void QtWindow::Hide() {
  widget_->hide();
  // For a modal form this is what lets ShowModal return to its caller.
  if (modalLoop_) modalLoop_->quit();
}

bool QtWindow::Visible() const {
  return widget_->isVisible();
}

}  // namespace toolkit::qt
