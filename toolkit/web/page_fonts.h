// The fonts the page serves, as the forms' layout needs them: measured from their own tables, in
// whole pixels per character as the hinted desktop fonts measure, so that a caption breaks where
// it breaks on the desktop, and without waiting for the browser to load them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/form_design.h"

namespace toolkit::web {

struct FaceMetrics;

struct PageFont {
  std::string css;                    // the CSS `font` shorthand
  double pixels = 0;                  // the size the browser draws it at
  int lineHeight = 0;                 // ascent and descent, each rounded: no leading between lines
  const FaceMetrics* face = nullptr;  // none for a face the page does not serve
  double WidthOf(std::string_view text) const;
};

// The page's font for a control's font; none: the forms' dialog font.
const PageFont& PageFontOf(const std::optional<Font>& font);

}  // namespace toolkit::web
