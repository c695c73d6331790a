// Writes the browser's page with the main menu in it, as the program first shows it, so that a
// browser paints the menu before the program has loaded. The program's own start, built natively
// against the page held in C++ (toolkit/web/page_markup.cpp): the build needs no browser.
// Usage: wordlooms_write_page PAGE OUTPUT, PAGE holding the place for the menu once.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "main_menu.h"
#include "toolkit/program.h"
#include "toolkit/web/page_markup.h"
#include "toolkit/web/web_backend.h"

namespace {

constexpr std::string_view kPlace = "<!-- first window -->";

std::string FirstWindow() {
  toolkit::web::WebBackend backend;
  toolkit::Program program(backend);
  app::MainMenu menu(program);
  menu.Show();
  return toolkit::web::FirstWindowMarkup();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: wordlooms_write_page PAGE OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  std::stringstream page;
  page << in.rdbuf();
  std::string html = page.str();
  const std::size_t place = html.find(kPlace);
  if (!in || place == std::string::npos || html.find(kPlace, place + 1) != std::string::npos) {
    std::cerr << argv[1] << " has no single place for the first window (" << kPlace << ")\n";
    return 1;
  }
  const std::string markup = FirstWindow();
  if (markup.empty()) {
    std::cerr << "the program showed no window\n";
    return 1;
  }
  html.replace(place, kPlace.size(), markup);
  std::ofstream out(argv[2], std::ios::binary);
  out << html;
  return out.good() ? 0 : 1;
}
