/*
 * Gives each invariant its readable name; the list must follow the enum's order, whose values
 * start at 1.
 */
#include "invariants.h"

namespace catalogue {

std::string_view InvariantName(Invariant invariant) {
  static constexpr std::array<std::string_view, kInvariantCount> kNames = {
      "numbering", "size", "one box per number", "answers agree", "columns", "rows in use", "hints",
      "title",     "marks"};
  return kNames[int(invariant) - 1];
}

}  // namespace catalogue
