// The page without a browser: the elements the browser backend makes, held in C++ and written out
// as HTML. A native build of the program runs its start against this and writes the first window
// into the served page, so that building the page needs no browser.
#pragma once

#include <string>

namespace toolkit::web {

// The screen's first window as markup, as the program has made it so far: each element that the
// program made (rather than its captions' own pieces) marked data-pre, for dom.js to take over.
std::string FirstWindowMarkup();

}  // namespace toolkit::web
