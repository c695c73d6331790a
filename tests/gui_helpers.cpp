#include "gui_helpers.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace testing_gui {

QWidget* FindForm(const QString& name) {
  QWidget* hidden = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() != name) continue;
    if (window->isVisible()) return window;
    hidden = window;
  }
  return hidden;
}

bool WaitUntil(const std::function<bool()>& condition) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > 2000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QTest::qSleep(5);
  }
  return true;
}

void PressAccessKey(const QString& form, Qt::Key key) {
  QTest::keyClick(FindForm(form)->windowHandle(), key, Qt::AltModifier);
}

void FlushDeletedWindows() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {

SeenMessageBox Answer(const std::function<void()>& open, const std::function<void()>& whileUp,
                      const std::function<void(QMessageBox&)>& answer) {
  SeenMessageBox seen;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    poll.stop();
    seen = {true,        box->windowTitle(),     box->text(),
            box->icon(), box->standardButtons(), box->standardButton(box->defaultButton())};
    const QPointer<QMessageBox> waiting = box;
    whileUp();
    if (waiting) answer(*waiting);
  });
  poll.start();
  open();
  poll.stop();
  return seen;
}

}  // namespace

SeenMessageBox AnswerMessageBox(const std::function<void()>& open,
                                QMessageBox::StandardButton button,
                                const std::function<void()>& whileUp) {
  return Answer(open, whileUp, [button](QMessageBox& box) {
    if (QAbstractButton* pressed = box.button(button))
      pressed->click();
    else
      box.close();  // the title bar's close control
  });
}

SeenMessageBox AnswerMessageBoxWithKey(const std::function<void()>& open, int key,
                                       const std::function<void()>& whileUp) {
  return Answer(open, whileUp, [key](QMessageBox& box) { QTest::keyClick(&box, Qt::Key(key)); });
}

void WhileModal(const std::function<void()>& open, const std::function<void()>& inside) {
  // Waits for the window that `open` shows modally: an event loop may run before it is up.
  QWidget* const before = QApplication::activeModalWidget();
  QTimer poll;
  poll.setInterval(0);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == before) return;
    poll.stop();
    inside();
    // Close whatever modal window is still up, so that `open` can return.
    if (QApplication::activeModalWidget() == modal) modal->close();
  });
  poll.start();
  open();
  poll.stop();
}

}  // namespace testing_gui
