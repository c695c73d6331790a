#include "qt_backend.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QIcon>
#include <QMessageBox>

#include "qt_convert.h"
#include "qt_picture.h"
#include "qt_window.h"

namespace toolkit::qt {
namespace {

// Screen readers take a form for a window, and a picture for what it does.
QAccessibleInterface* AccessibleControl(const QString& className, QObject* object) {
  // Qt asks for each class of an object's line in turn; forms and pictures are plain widgets.
  if (className != QLatin1StringView("QWidget")) return nullptr;
  if (auto* form = dynamic_cast<FormWidget*>(object))
    return new QAccessibleWidget(form, QAccessible::Window);
  return PictureAccessibility(className, object);
}

// Every size of the program's icon that it links in, for all of its windows and message boxes.
void SetProgramIcon() {
  QIcon icon;
  for (const QFileInfo& file : QDir(kIconResourceFolder).entryInfoList(QDir::Files))
    icon.addFile(file.filePath());
  if (!icon.isNull()) QApplication::setWindowIcon(icon);
}

}  // namespace

void UseQtEventLoop() {
  if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
}

QtBackend::QtBackend(char* programName) : argv_{programName, nullptr} {
  UseQtEventLoop();
  if (!QApplication::instance()) application_ = std::make_unique<QApplication>(argc_, argv_);
  // The forms are designed in Times New Roman; Liberation Serif has the same metrics.
  QFont::insertSubstitution("Times New Roman", "Liberation Serif");
  // The program ends when its last form unloads, not when a window closes.
  QApplication::setQuitOnLastWindowClosed(false);
  SetProgramIcon();
  [[maybe_unused]] static const bool accessibility = [] {
    QAccessible::installFactory(AccessibleControl);
    return true;
  }();
}

QtBackend::~QtBackend() = default;

std::unique_ptr<Window> QtBackend::MakeWindow(const FormDesign& design,
                                              std::function<void()> closeControl) {
  return std::make_unique<QtWindow>(design, std::move(closeControl));
}

MsgBoxResult QtBackend::MsgBox(std::string_view text, std::string_view title, MsgBoxStyle style,
                               const Window*) {
  // No parent: a form closed just before may be deleted while the box waits, and would take a
  // child box with it. Qt makes the window that was active active again by itself.
  QMessageBox box;
  box.setWindowTitle(ToQString(title));
  box.setTextFormat(Qt::PlainText);
  box.setText(ToQString(text));
  if (style == MsgBoxStyle::OkCancelInformation) {
    box.setIcon(QMessageBox::Information);
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
  }
  return box.exec() == QMessageBox::Ok ? MsgBoxResult::Ok : MsgBoxResult::Cancel;
}

int QtBackend::Run() {
  running_ = true;
  const int status = QApplication::exec();
  running_ = false;
  return status;
}

void QtBackend::Quit() {
  // Leaving an event loop that is not running would make every later modal loop return at once.
  if (running_) QCoreApplication::exit(0);
}

}  // namespace toolkit::qt
