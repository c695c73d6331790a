// The game's colours and typeface, shared by all of its forms.
#pragma once

#include <string_view>

#include "toolkit/form_design.h"

namespace look {

inline constexpr toolkit::Color kLightBlue{128, 128, 255};
inline constexpr toolkit::Color kPink{255, 128, 255};
inline constexpr std::string_view kSerif = "Times New Roman";

inline constexpr toolkit::Font Serif(double points, bool bold = false, bool italic = false) {
  return {kSerif, points, bold, italic};
}

}  // namespace look
