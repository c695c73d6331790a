#include "win32_text.h"

#include "toolkit/text_encoding.h"

namespace toolkit::win32 {
// Through the toolkit's own decoder, so that a broken text reads as the same characters here as
// on every other backend.
std::wstring Wide(std::string_view text) {
  return FromUnits(ToUtf16(text));
}

std::string Narrow(std::wstring_view text) {
  return ToUtf8(Units(text));
}

std::wstring WindowText(HWND window) {
  std::wstring text(std::size_t(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(std::size_t(GetWindowTextW(window, text.data(), int(text.size()))));
  return text;
}

std::u16string_view Units(std::wstring_view text) {
  static_assert(sizeof(wchar_t) == sizeof(char16_t));
  return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

std::wstring FromUnits(std::u16string_view units) {
  return {reinterpret_cast<const wchar_t*>(units.data()), units.size()};
}

}  // namespace toolkit::win32
