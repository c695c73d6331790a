// A form's design-time controls as data: what each control is, where it stands (in twips),
// and how it looks. A backend builds the real controls from this table.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

inline constexpr int kTwipsPerPixel = 15;  // at 96 dots per inch

constexpr int TwipsToPixels(int twips) {
  return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  constexpr bool operator==(const Color&) const = default;
};

struct Font {
  std::string_view family;
  double points = 0;
  bool bold = false;
  bool italic = false;
  constexpr bool operator==(const Font&) const = default;
};

// A small bitmap: one character per pixel, each a key into the palette.
struct Picture {
  struct Ink {
    char key;
    Color color;
  };
  std::span<const std::string_view> rows;
  std::span<const Ink> palette;
};

enum class Kind { Panel, Label, TextBox, Button, Image };
enum class Align { Left, Center };

struct ControlDesign {
  std::string name;
  Kind kind = Kind::Label;
  std::string parent;  // the panel that holds it; empty for the form itself
  int left = 0;        // twips, relative to the parent
  int top = 0;
  int width = 0;
  int height = 0;
  std::string caption;        // "&" marks an access key, "&&" shows one "&"
  std::optional<Font> font;   // none: the default dialog font
  std::optional<Color> back;  // panel colour, button face or opaque label; none: transparent
  Align align = Align::Left;
  bool wordWrap = false;
  bool accessKeys = true;  // a label that shows its caption literally has this off
  int tabIndex = -1;       // keyboard order of a control that takes the focus
  const Picture* picture = nullptr;
  std::string accessibleName;  // what a screen reader calls a control that shows no caption
};

struct FormDesign {
  std::string name;
  std::string caption;
  int width = 0;  // client area, twips
  int height = 0;
  Color back;
  // In drawing order: a control is drawn over those listed before it.
  std::vector<ControlDesign> controls;
};

}  // namespace toolkit
