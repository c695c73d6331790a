// Velmora's Wordlooms in a browser: the program starts on its main menu and ends when that closes;
// the page then says so.
#include <string>
#include <utility>

#include "main_menu.h"
#include "toolkit/program.h"
#include "toolkit/web/dom.h"
#include "toolkit/web/web_backend.h"

int main() {
  int status = 0;
  {
    toolkit::web::WebBackend backend;
    toolkit::Program program(backend);
    app::MainMenu menu(program);
    menu.Show();
    // A link to a wordloom opens its board over the menu once the program runs.
    if (std::string link = toolkit::web::dom::AddressFragment(); !link.empty())
      backend.Post([&menu, link = std::move(link)] { menu.PlayLink(link); });
    status = program.Run();
  }
  toolkit::web::dom::Ended();
  return status;
}
