// A message box as a dialog in the page: title bar with its close control, the information icon
// where the style has one, the text, OK (the default button) and Cancel.
#pragma once

#include <string_view>

#include "toolkit/backend.h"

namespace toolkit::web {

class WebBackend;

// Shows the box over every window, which stay inert until it is answered; Escape and the close
// control answer as its last button does. Gives the focus back to where it was.
MsgBoxResult ShowMessageBox(WebBackend& backend, std::string_view text, std::string_view title,
                            MsgBoxStyle style);

}  // namespace toolkit::web
