// Finding forms and controls by name, and answering modal windows, for tests on real widgets.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace testing_gui {

// The top-level window with this object name, preferring a visible one; nullptr if none.
QWidget* FindForm(const QString& name);

// The named control of the named form. Fails the test (and returns nullptr) when it is missing.
template <typename T = QWidget>
T* Control(const QString& form, const QString& name) {
  QWidget* window = FindForm(form);
  return window ? window->findChild<T*>(name) : nullptr;
}

// Handles events until `condition` holds or the patience of driver/stall.h passes; says whether
// it held.
bool WaitUntil(const std::function<bool()>& condition);

// The top-level windows shown: forms by name, message boxes by title.
std::vector<std::string> WindowsUp();

// Presses Alt+`key` on the form's window, where access keys are looked up as for a player.
void PressAccessKey(const QString& form, Qt::Key key);

// Deletes the windows that unloaded forms left for deletion.
void FlushDeletedWindows();

// What a message box showed before the test answered it.
struct SeenMessageBox {
  bool shown = false;
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Runs `open`, which shows a message box, answers the box by clicking `button` (NoButton: its
// close control) or pressing `key`, and returns what the box showed.
// `whileUp` runs while the box waits, before it is answered. A box that does not come up, or
// does not close once answered, within the patience of driver/stall.h fails the test and is
// closed.
SeenMessageBox AnswerMessageBox(
    const std::function<void()>& open, QMessageBox::StandardButton button,
    const std::function<void()>& whileUp = [] {});
SeenMessageBox AnswerMessageBoxWithKey(
    const std::function<void()>& open, int key, const std::function<void()>& whileUp = [] {});

// Runs `open`, which shows a modal form and returns only when it closes; `inside` runs while the
// form is up. Whatever `inside` leaves open is closed afterwards, so a failed check never hangs;
// a form that does not come up, or does not go once closed, within the patience of
// driver/stall.h fails the test.
void WhileModal(const std::function<void()>& open, const std::function<void()>& inside);

}  // namespace testing_gui
