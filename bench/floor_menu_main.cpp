// Floor 2: the main menu written directly against Qt, quitting after its first frame.
#include <QApplication>
#include <QWidget>
#include <memory>

#include "floor_menu.h"
#include "probe.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  bench::PrepareApplication();
  bench::PaintWatch watch;
  const std::unique_ptr<QWidget> menu(bench::BuildMenu([](int) {}));
  watch.Expect("FrmMain", [] {
    bench::ReportPainted();
    QApplication::quit();
  });
  menu->show();
  return QApplication::exec();
}
