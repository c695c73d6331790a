// Velmora's Wordlooms: the program starts on its main menu and ends when that closes.
#include "main_menu.h"
#include "toolkit/program.h"
#include "toolkit/qt/qt_backend.h"

int main(int, char** argv) {
  toolkit::qt::QtBackend backend(argv[0]);
  toolkit::Program program(backend);
  app::MainMenu menu(program);
  menu.Show();
  return program.Run();
}
