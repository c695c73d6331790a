/*
 * Measures text and line heights from built-in font tables, and asks the browser only where a face
 * or a character is not in them. PageFontOf makes a font's CSS text, drawn size and line height on
 * first use and keeps them for the rest of the run. WidthOf then adds up the widths character by
 * character, from the face that was found when the font was made.
 */
#include "page_fonts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "dom.h"
#include "toolkit/text_encoding.h"

namespace toolkit::web {

// Kept outside the unnamed namespace because the header declares it for PageFont's pointer.
struct FaceMetrics {
  std::string_view family;
  bool bold;
  bool italic;
  int unitsPerEm;
  int ascent;
  int descent;
  // Must be sorted by character: WidthOf finds entries by binary search.
  std::vector<std::pair<char32_t, int>> advances;  // by character, in font units
};

namespace {

// Every PageFont with a face points into this vector, so it must not change after start-up.
const std::vector<FaceMetrics> kFaces = {
#include "font_table.inc"
};

// The forms' dialog font: an 8-point sans serif.
constexpr Font kDialogFont{"Wordlooms Sans", 8, false, false};

const FaceMetrics* FaceOf(const Font& font) {
  for (const FaceMetrics& face : kFaces)
    if (face.family == font.family && face.bold == font.bold && face.italic == font.italic)
      return &face;
  return nullptr;
}

PageFont MakePageFont(const Font& font) {
  // Points at 96 pixels to the inch, to a thousandth of a pixel; the browser draws at the
  // nearest 64th below.
  const long thousandths = std::lround(font.points * 4000 / 3);
  // Adding 1000 and dropping the first digit keeps leading zeros: a remainder of 7 becomes "007".
  const std::string fraction = std::to_string(1000 + thousandths % 1000).substr(1);
  PageFont made;
  made.css = std::string(font.italic ? "italic " : "") + (font.bold ? "700 " : "400 ") +
             std::to_string(thousandths / 1000) + "." + fraction + "px \"" +
             std::string(font.family) + "\"";
  // For 8 points, 10667 thousandths are 682.7 sixty-fourths, cut to 682, so the size is 10.65625
  // pixels.
  made.pixels = std::floor(double(thousandths) * 64 / 1000) / 64;
  made.face = FaceOf(font);
  if (made.face) {
    const double scale = made.pixels / made.face->unitsPerEm;
    made.lineHeight =
        int(std::lround(made.face->ascent * scale) + std::lround(made.face->descent * scale));
  } else {
    made.lineHeight =
        int(std::lround(dom::FontAscent(made.css)) + std::lround(dom::FontDescent(made.css)));
  }
  return made;
}

}  // namespace

double PageFont::WidthOf(std::string_view text) const {
  double width = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto [c, length] = DecodeUtf8(text, i);
    const auto found =
        face ? std::lower_bound(face->advances.begin(), face->advances.end(), c,
                                [](const auto& entry, char32_t key) { return entry.first < key; })
             : std::vector<std::pair<char32_t, int>>::const_iterator();
    // The face is tested first: without one, `found` is a blank iterator that must not be compared
    // or read. Each character is rounded by itself: an advance of 1000 in 2048 units at 10.65625
    // pixels is 5.2 and counts as 5.
    if (face && found != face->advances.end() && found->first == c)
      width += std::lround(found->second * pixels / face->unitsPerEm);
    else  // a character the page's fonts do not hold: the browser's fallback measures it
      width += dom::TextWidth(css, text.substr(i, length));
    i += length;
  }
  return width;
}

// The reference stays valid as fonts are added, since a map does not move its entries.
const PageFont& PageFontOf(const std::optional<Font>& font) {
  static std::map<std::tuple<std::string_view, double, bool, bool>, PageFont> fonts;
  const Font& f = font ? *font : kDialogFont;
  // The key views the family name without copying it, so the name's characters must last as long
  // as the map.
  const auto key = std::make_tuple(f.family, f.points, f.bold, f.italic);
  auto found = fonts.find(key);
  if (found == fonts.end()) found = fonts.emplace(key, MakePageFont(f)).first;
  return found->second;
}

}  // namespace toolkit::web
