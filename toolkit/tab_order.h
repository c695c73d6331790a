// The keyboard order of a form's controls, the same on every backend.
#pragma once

#include <cstddef>
#include <vector>

#include "form_design.h"

namespace toolkit {

// Only boxes and buttons with a tab index take the keyboard focus; labels, pictures and panels
// never do.
bool TakesFocus(const ControlDesign& control);

// The positions in `form.controls` of the controls that take the focus, in tab order; two with
// the same tab index keep the order of the table.
std::vector<std::size_t> TabOrder(const FormDesign& form);

}  // namespace toolkit
