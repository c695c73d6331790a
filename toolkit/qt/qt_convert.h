// Conversions between the toolkit's plain values and Qt's.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QRect>
#include <QString>
#include <string>
#include <string_view>

#include "toolkit/form_design.h"
#include "toolkit/text_encoding.h"

namespace toolkit::qt {

inline QRect PixelRect(const ControlDesign& design) {
  return {TwipsToPixels(design.left), TwipsToPixels(design.top), TwipsToPixels(design.width),
          TwipsToPixels(design.height)};
}

inline QColor ToQColor(Color color) {
  return {color.red, color.green, color.blue};
}

// Through the toolkit's own decoder, so that a broken text reads as the same characters here as
// on every other backend.
inline QString ToQString(std::string_view text) {
  const std::u16string units = ToUtf16(text);
  return QString::fromUtf16(units.data(), qsizetype(units.size()));
}

inline std::string ToStdString(const QString& text) {
  return ToUtf8({reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())});
}

QFont ToQFont(const Font& font);

// The forms' standard dialog font: an 8-point sans serif, as the forms were designed around,
// whatever the desktop's own font.
QFont DialogFont();

// A line of text is the font's ascent and descent, each rounded as the original toolkit rounded
// them: no leading between lines.
int LineHeight(const QFontMetricsF& metrics);

}  // namespace toolkit::qt
