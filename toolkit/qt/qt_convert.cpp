#include "qt_convert.h"

namespace toolkit::qt {

QFont ToQFont(const Font& font) {
  QFont qfont(ToQString(font.family));
  qfont.setPointSizeF(font.points);
  qfont.setBold(font.bold);
  qfont.setItalic(font.italic);
  return qfont;
}

}  // namespace toolkit::qt
