#include "qt_convert.h"

namespace toolkit::qt {

QFont ToQFont(const Font& font) {
  QFont qfont(ToQString(font.family));
  qfont.setPointSizeF(font.points);
  qfont.setBold(font.bold);
  qfont.setItalic(font.italic);
  // Whole-pixel advances without kerning, as the forms' original toolkit measured text, so that
  // a caption breaks into the same lines on every backend.
  qfont.setHintingPreference(QFont::PreferFullHinting);
  qfont.setKerning(false);
  return qfont;
}

QFont DialogFont() {
  return ToQFont({"Liberation Sans", 8, false, false});
}

int LineHeight(const QFontMetricsF& metrics) {
  return qRound(metrics.ascent()) + qRound(metrics.descent());
}

}  // namespace toolkit::qt
