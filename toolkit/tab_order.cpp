/*
 * Picks out a form's focusable controls and sorts their positions by tab index, leaving the table
 * itself unchanged.
 */
#include "tab_order.h"

#include <algorithm>

namespace toolkit {

bool TakesFocus(const ControlDesign& control) {
  return control.tabIndex >= 0 && (control.kind == Kind::TextBox || control.kind == Kind::Button);
}

std::vector<std::size_t> TabOrder(const FormDesign& form) {
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < form.controls.size(); ++i)
    if (TakesFocus(form.controls[i])) order.push_back(i);
  // Tab indexes 2, 0, 2 at positions 0, 1, 2 give the order 1, 0, 2.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return form.controls[a].tabIndex < form.controls[b].tabIndex;
  });
  return order;
}

}  // namespace toolkit
