/*
 * Turns the controls of a form's design into styled page elements and keeps the program's view of
 * them in step with the page. Labels and buttons wrap their captions here, with the page font's
 * measured widths, and hand over text whose breaks are already fixed. A text box works the other
 * way round as well: the page only announces an edit, Edit works out the resulting text and
 * selection from the state last shown, and Apply stores it, writes it to the page and tells the
 * program.
 */
#include "web_controls.h"

#include "toolkit/captions.h"
#include "toolkit/picture_pixels.h"
#include "toolkit/text_encoding.h"
#include "toolkit/text_lines.h"

namespace toolkit::web {
namespace {

// Where the control stands and how it looks, as one CSS text: set in one call.
std::string Look(const ControlDesign& design, const PageFont& font) {
  std::string css = "left:" + dom::Px(TwipsToPixels(design.left)) +
                    ";top:" + dom::Px(TwipsToPixels(design.top)) +
                    ";width:" + dom::Px(TwipsToPixels(design.width)) +
                    ";height:" + dom::Px(TwipsToPixels(design.height));
  if (design.font) css += ";font:" + font.css;
  if (design.back) css += ";background-color:" + CssColor(*design.back);
  if (design.align == Align::Center) css += ";text-align:center";
  return css;
}

// The shown caption with a '\n' after the blanks of each break between `lines`, as dom.js takes
// it; `mark`, a byte of the caption, moves with the breaks before it.
std::string Broken(const std::string& shown, const std::vector<std::string>& lines,
                   std::size_t& mark) {
  // For "New game" wrapped into "New" and "game", the blank between them is kept and the result is
  // "New \ngame". A mark at byte 4, the "g", moves to 5, while one at byte 0 stays.
  std::string broken;
  std::size_t from = 0;
  // The breaks are found in positions of the unbroken caption, so the comparison needs the mark as
  // it was, not as already moved.
  const std::size_t marked = mark;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t at = shown.find(lines[i], from);
    if (at == std::string::npos) break;  // WrapLines only drops blanks: never so
    if (i > 0) {
      broken += shown.substr(from, at - from) + '\n';
      if (marked != std::string::npos && marked >= at) ++mark;
    }
    broken += lines[i];
    from = at + lines[i].size();
  }
  // Blanks that wrapping dropped after the last line are still in the caption and are put back
  // here.
  return broken + shown.substr(from);
}

}  // namespace

std::string CssColor(Color color) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string css = "#";
  // Two digits for each part, the high four bits first: red 255, green 128, blue 10 give
  // "#ff800a".
  for (std::uint8_t part : {color.red, color.green, color.blue}) {
    css += kDigits[part >> 4];
    css += kDigits[part & 15];
  }
  return css;
}

// The design and the font are held by reference, so both must outlive the control.
WebControl::WebControl(ElementId element, const ControlDesign& design, const PageFont& font)
    : font_(font), element_(element), design_(design) {
  dom::Attribute(element, "data-name", design.name);
  dom::StyleText(element, Look(design, font));
}

void WebControl::Show(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  if (visible)
    dom::RemoveAttribute(element_, "hidden");
  else
    dom::Attribute(element_, "hidden", "");
}

WebLabel::WebLabel(ElementId element, const ControlDesign& design, const PageFont& font)
    : WebControl(element, design, font) {
  // The caption is the element's own text: a label is one element, as the board shows some two
  // hundred of them at once.
  dom::Style(element, "line-height", dom::Px(font.lineHeight));
  if (!design.accessibleName.empty()) dom::Attribute(element, "aria-label", design.accessibleName);
  caption_ = design.caption;
  // A new element has no text yet, so an empty caption needs no layout.
  if (!caption_.empty()) Lay();
}

void WebLabel::SetCaption(std::string_view caption) {
  if (caption == caption_) return;
  caption_ = caption;
  Lay();
}

void WebLabel::Lay() {
  const std::string shown = Design().accessKeys ? ShownCaption(caption_) : caption_;
  // The border is one pixel on either side: a label 80 pixels wide wraps its text at 78 once it
  // has one.
  const int frame = border_ == toolkit::BorderStyle::None ? 0 : 2;
  const std::vector<std::string> lines =
      Design().wordWrap ? WrapLines(shown, TwipsToPixels(Design().width) - frame,
                                    [this](std::string_view run) { return font_.WidthOf(run); })
                        : std::vector<std::string>{shown};
  // A label marks no access key: with no position to move, Broken leaves this alone, and the page
  // is given -1.
  std::size_t none = std::string::npos;
  dom::Caption(Element(), Broken(shown, lines, none), -1);
}

void WebLabel::SetBorderStyle(toolkit::BorderStyle style) {
  if (style == border_) return;
  border_ = style;
  dom::Style(Element(), "border", style == toolkit::BorderStyle::None ? "none" : "1px solid #000");
  Lay();  // the line takes room from the text
}

void WebLabel::SetAccessibleDescription(std::string_view description) {
  if (description == description_) return;
  description_ = description;
  dom::Attribute(Element(), "aria-description", description_);
}

WebButton::WebButton(ElementId element, const ControlDesign& design, const PageFont& font)
    : WebControl(element, design, font), accessKey_(AccessKeyOf(design.caption)) {
  const ElementId text = dom::Create(element, "span", "wl-text");
  dom::Style(text, "line-height", dom::Px(font.lineHeight));
  const std::string shown = ShownCaption(design.caption);
  const std::vector<std::string> lines =
      WrapLines(shown, TwipsToPixels(design.width) - 2 * kButtonEdge,
                [this](std::string_view run) { return font_.WidthOf(run); });
  // A byte position in the caption as shown, or npos without an access key; Broken moves it past
  // the line breaks it adds before it.
  std::size_t marked = AccessKeyPosition(design.caption);
  const std::string broken = Broken(shown, lines, marked);
  // The page counts UTF-16 units, not bytes: a key after "Café " stands at byte 6 but at unit 5,
  // as the é takes two bytes and one unit.
  dom::Caption(text, broken,
               marked == std::string::npos ? -1 : int(ToUtf16(broken.substr(0, marked)).size()));
  if (accessKey_) {
    // Lower-case ASCII letters lie 32 above their capitals, so 'n' (110) is announced as 'N' (78);
    // other characters stay as they are.
    const char upper = accessKey_ >= 'a' && accessKey_ <= 'z' ? char(accessKey_ - 32) : accessKey_;
    dom::Attribute(element, "aria-keyshortcuts", std::string("Alt+") + upper);
  }
}

WebPicture::WebPicture(ElementId element, const ControlDesign& design, const PageFont& font)
    : WebControl(element, design, font) {
  dom::Attribute(element, "role", "img");
  if (!design.accessibleName.empty()) dom::Attribute(element, "aria-label", design.accessibleName);
  if (!design.picture) return;
  const Pixels pixels = PixelsOf(*design.picture);
  std::vector<unsigned char> rgba;
  // Four bytes for each pixel, the last an alpha of 255 for fully opaque: a picture of 2 by 3
  // pixels takes 24 bytes.
  rgba.reserve(pixels.colors.size() * 4);
  for (const Color& color : pixels.colors)
    rgba.insert(rgba.end(), {color.red, color.green, color.blue, 255});
  dom::Pixels(element, pixels.width, pixels.height, rgba.data());
}

void WebPicture::Clickable() {
  dom::Attribute(Element(), "role", "button");
}

WebTextBox::WebTextBox(ElementId element, const ControlDesign& design, const PageFont& font)
    : WebControl(element, design, font), shown_{BoxTextFrom(ToUtf16(design.caption))} {
  dom::Attribute(element, "type", "text");
  dom::Attribute(element, "autocomplete", "off");
  dom::Attribute(element, "spellcheck", "false");
  if (!design.accessibleName.empty()) SetAccessibleName(design.accessibleName);
  dom::SetBoxText(element, shown_.text, -1, -1);
}

void WebTextBox::SetText(std::string_view text) {
  const std::u16string shown = BoxTextFrom(ToUtf16(text));
  // The cursor goes behind the new text. As this passes through Apply, a text set by the program
  // runs the change handler too, if it differs from the one shown.
  Apply({shown, shown.size(), shown.size()});
}

std::string WebTextBox::Text() const {
  return ToUtf8(shown_.text);
}

void WebTextBox::SetAccessibleName(std::string_view name) {
  if (name == name_) return;
  name_ = name;
  dom::Attribute(Element(), "aria-label", name_);
}

void WebTextBox::Edit(const Event& event) {
  const auto edit = EditKind(event.a);
  const std::u16string& text = shown_.text;
  if (edit == EditKind::WholeText) {
    Apply(BoxTextReplaced(text, ToUtf16(event.text)));
    return;
  }
  // The page's selection lags when the edit came before the page showed the one before it.
  const bool pageBehind = event.b < 0;
  // The event's b and c are the selection's start and end in UTF-16 units. They are held within
  // the text known here, the start first, so that the end cannot fall before it: in a text of one
  // unit, 0 to 5 becomes 0 to 1.
  const std::size_t start =
      pageBehind ? shown_.selectionStart : std::min<std::size_t>(event.b, text.size());
  const std::size_t end =
      pageBehind ? shown_.selectionEnd : std::clamp<std::size_t>(event.c, start, text.size());
  const BoxState held{text, start, end};
  switch (edit) {
    case EditKind::Insert:
      Apply(InsertIntoBox(held, ToUtf16(event.text)));
      break;
    case EditKind::DeleteSelection:
      // With nothing selected there is nothing to delete; Backspace would then act on the letter
      // before the cursor.
      if (start != end) Apply(PressInBox(held, EditKey::Backspace));
      break;
    case EditKind::Backspace:
      Apply(PressInBox(held, EditKey::Backspace));
      break;
    case EditKind::WordBackspace:
      Apply(PressInBox(held, EditKey::WordBackspace));
      break;
    case EditKind::Delete:
      Apply(PressInBox(held, EditKey::Delete));
      break;
    case EditKind::WordDelete:
      Apply(PressInBox(held, EditKey::WordDelete));
      break;
    case EditKind::WholeText:
      break;
  }
}

void WebTextBox::Apply(const BoxState& state) {
  const bool changed = state.text != shown_.text;
  // Stored before the handler runs, so that a handler that reads Text gets the new text, and one
  // that sets the same text again does not call itself without end.
  shown_ = state;
  dom::SetBoxText(Element(), shown_.text, int(state.selectionStart), int(state.selectionEnd));
  // The handler is run from a copy, as it may set another handler or unload the box; nothing of
  // the box is touched after it.
  if (changed)
    if (const auto handler = changed_) handler();
}

}  // namespace toolkit::web
