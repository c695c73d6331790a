#include "gui_helpers.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "driver/stall.h"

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
    if (clock.elapsed() > driver::PatienceMs()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QTest::qSleep(5);
  }
  return true;
}

std::vector<std::string> WindowsUp() {
  std::vector<std::string> windows;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    windows.push_back(qobject_cast<QMessageBox*>(window)
                          ? "message box \"" + window->windowTitle().toStdString() + '"'
                          : window->objectName().toStdString());
  }
  return windows;
}

void PressAccessKey(const QString& form, Qt::Key key) {
  QTest::keyClick(FindForm(form)->windowHandle(), key, Qt::AltModifier);
}

void FlushDeletedWindows() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {

void ReportStall(const std::string& waitedFor) {
  driver::ReportStall(waitedFor, WindowsUp());
}
[[noreturn]] void GiveUp(const std::string& waitedFor) {
  driver::GiveUp(waitedFor, WindowsUp());
}

SeenMessageBox Answer(const std::function<void()>& open, const std::function<void()>& whileUp,
                      const std::function<void(QMessageBox&)>& answer, const std::string& how) {
  const driver::AwaitingWindow awaiting;
  SeenMessageBox seen;
  bool answered = false;
  QPointer<QMessageBox> waiting;
  QElapsedTimer clock;
  clock.start();
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    // Still inside `open` once the answer was given: a box up now is the answered one, which did
    // not take its answer, or one that nobody will answer.
    if (answered) {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) {
        clock.restart();  // the handler goes on after its box, for as long as it takes
        return;
      }
      if (clock.elapsed() < driver::PatienceMs()) return;
      poll.stop();
      const std::string title = '"' + box->windowTitle().toStdString() + '"';
      ReportStall(box == waiting ? "the message box " + title + " to close after " + how
                                 : "the message box " + title + ", which nothing answers, to go");
      box->done(QMessageBox::Cancel);
      return;
    }
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      if (clock.elapsed() < driver::PatienceMs()) return;
      poll.stop();
      ReportStall("a message box to come up");
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
      return;
    }
    poll.stop();  // whileUp may handle events: this must not run again meanwhile
    seen = {true,        box->windowTitle(),     box->text(),
            box->icon(), box->standardButtons(), box->standardButton(box->defaultButton())};
    waiting = box;
    whileUp();
    if (waiting) answer(*waiting);
    answered = true;
    clock.restart();
    poll.start();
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
  return Answer(
      open, whileUp,
      [button](QMessageBox& box) {
        if (QAbstractButton* pressed = box.button(button))
          pressed->click();
        else
          box.close();  // the title bar's close control
      },
      "its button " + std::to_string(int(button)) + " was clicked");
}

SeenMessageBox AnswerMessageBoxWithKey(const std::function<void()>& open, int key,
                                       const std::function<void()>& whileUp) {
  return Answer(
      open, whileUp, [key](QMessageBox& box) { QTest::keyClick(&box, Qt::Key(key)); },
      "key " + std::to_string(key) + " was pressed on it");
}

void WhileModal(const std::function<void()>& open, const std::function<void()>& inside) {
  const driver::AwaitingWindow awaiting;
  // Waits for the window that `open` shows modally: an event loop may run before it is up.
  QWidget* const before = QApplication::activeModalWidget();
  bool ran = false;
  QString closingName;
  QElapsedTimer clock;
  clock.start();
  QTimer poll;
  poll.setInterval(0);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (ran) {
      // Still inside `open`: nothing else can end the loop of a form that will not go. Once it
      // has gone, the handler that showed it goes on for as long as it takes.
      if (!QApplication::activeModalWidget() || QApplication::activeModalWidget() == before)
        clock.restart();
      else if (clock.elapsed() > driver::PatienceMs())
        GiveUp("the modal window " + closingName.toStdString() + " to go after it was closed");
      return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == before) {
      if (clock.elapsed() > driver::PatienceMs()) GiveUp("a modal window to come up");
      return;
    }
    ran = true;
    poll.stop();  // `inside` handles events: this must not run again meanwhile
    inside();
    // Close whatever modal window is still up, so that `open` can return.
    if (QApplication::activeModalWidget() == modal) {
      closingName = modal->objectName();
      modal->close();
      clock.restart();
      poll.start(10);
    }
  });
  poll.start();
  open();
  poll.stop();
  if (!ran) ReportStall("a modal window to come up (the call that was to show it returned)");
}

}  // namespace testing_gui
