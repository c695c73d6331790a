/*
 * Converts between UTF-8 and UTF-16 through single code points: each whole-string function decodes
 * one at its offset, appends it in the other encoding and advances by the length the decoder
 * reported. That length is at least one, so the loops end on broken input too. What cannot be
 * decoded becomes U+FFFD rather than an error.
 */
#include "text_encoding.h"

namespace toolkit {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The bytes a well-formed sequence may have after its lead, by position: only the second byte's
// range depends on the lead (it rules out overlong forms, surrogates and code points past
// U+10FFFF).
struct Lead {
  // Zero for a byte that cannot start a sequence.
  std::size_t length;
  unsigned char secondLow;
  unsigned char secondHigh;
};

Lead LeadOf(unsigned char byte) {
  if (byte < 0x80) return {1, 0, 0};
  // C0 and C1 fall through to length zero: they could only begin overlong forms of ASCII.
  if (byte >= 0xC2 && byte <= 0xDF) return {2, 0x80, 0xBF};
  if (byte == 0xE0) return {3, 0xA0, 0xBF};
  if (byte == 0xED) return {3, 0x80, 0x9F};
  if (byte >= 0xE1 && byte <= 0xEF) return {3, 0x80, 0xBF};
  if (byte == 0xF0) return {4, 0x90, 0xBF};
  if (byte == 0xF4) return {4, 0x80, 0x8F};
  if (byte >= 0xF1 && byte <= 0xF3) return {4, 0x80, 0xBF};
  return {0, 0, 0};
}

bool IsHighSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

// `at` must be inside the text, since the lead byte is read without a check.
Decoded DecodeUtf8(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const Lead lead = LeadOf(byte(at));
  if (lead.length == 1) return {byte(at), 1};
  if (lead.length == 0) return {kReplacement, 1};
  // The shift leaves the lead's payload bits. E2 82 AC has length 3, so the mask is 0F: 2, then
  // 82, then 20AC.
  char32_t code = byte(at) & (0x7F >> lead.length);
  for (std::size_t k = 1; k < lead.length; ++k) {
    // The bounds test comes first, so a sequence cut off by the end of the text reads nothing past
    // it.
    const bool fits = at + k < text.size() &&
                      (k == 1 ? byte(at + k) >= lead.secondLow && byte(at + k) <= lead.secondHigh
                              : (byte(at + k) & 0xC0) == 0x80);
    // The byte that failed is not counted, as it may start the next character: E2 82 41 gives one
    // U+FFFD of length 2, then "A".
    if (!fits) return {kReplacement, k};
    code = (code << 6) | (byte(at + k) & 0x3F);
  }
  return {code, lead.length};
}

Decoded DecodeUtf16(std::u16string_view text, std::size_t at) {
  const char32_t unit = text[at];
  // D83D DE00 gives 10000 + F400 + 200 = 1F600, in hex.
  if (IsHighSurrogate(unit) && at + 1 < text.size() && IsLowSurrogate(text[at + 1]))
    return {0x10000 + ((unit - 0xD800) << 10) + (char32_t(text[at + 1]) - 0xDC00), 2};
  if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) return {kReplacement, 1};
  return {unit, 1};
}

// Surrogates and values past 10FFFF are not checked for here; the two decoders return neither.
void AppendUtf8(std::string& text, char32_t code) {
  if (code < 0x80) {
    text += char(code);
  } else if (code < 0x800) {
    text += {char(0xC0 | (code >> 6)), char(0x80 | (code & 0x3F))};
  } else if (code < 0x10000) {
    text +=
        {char(0xE0 | (code >> 12)), char(0x80 | ((code >> 6) & 0x3F)), char(0x80 | (code & 0x3F))};
  } else {
    text += {char(0xF0 | (code >> 18)), char(0x80 | ((code >> 12) & 0x3F)),
             char(0x80 | ((code >> 6) & 0x3F)), char(0x80 | (code & 0x3F))};
  }
}

void AppendUtf16(std::u16string& text, char32_t code) {
  if (code < 0x10000) {
    text += char16_t(code);
  } else {
    // Less 10000, the code fits in 20 bits: the upper ten go in the first unit, the lower ten in
    // the second.
    text += char16_t(0xD800 + ((code - 0x10000) >> 10));
    text += char16_t(0xDC00 + ((code - 0x10000) & 0x3FF));
  }
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string out;
  for (std::size_t at = 0; at < text.size();) {
    const Decoded decoded = DecodeUtf8(text, at);
    AppendUtf16(out, decoded.code);
    at += decoded.length;
  }
  return out;
}

std::string ToUtf8(std::u16string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const Decoded decoded = DecodeUtf16(text, at);
    AppendUtf8(out, decoded.code);
    at += decoded.length;
  }
  return out;
}

}  // namespace toolkit
