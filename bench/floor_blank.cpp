// Floor 1: a blank window of the menu's size, quitting after its first frame. What any Qt program
// with the game's icon pays before it shows anything; reported for reference.
#include <QApplication>
#include <QWidget>

#include "floor_menu.h"
#include "probe.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  bench::PrepareApplication();
  bench::PaintWatch watch;
  QWidget window;
  window.setObjectName("FrmMain");
  window.resize(455, 327);
  window.move(33, 33);
  watch.Expect("FrmMain", [] {
    bench::ReportPainted();
    QApplication::quit();
  });
  window.show();
  return QApplication::exec();
}
