// Velmora's Wordlooms on Windows: the program starts on its main menu and ends when that closes.
#include <windows.h>

#include "main_menu.h"
#include "toolkit/program.h"
#include "toolkit/win32/win32_backend.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // The forms are laid out in twips at the screen's real resolution: the manifest declares the
  // program aware of it, so the system does not scale its windows.
  toolkit::win32::Win32Backend backend;
  toolkit::Program program(backend);
  app::MainMenu menu(program);
  menu.Show();
  return program.Run();
}
