// The one reading of UTF-8 and UTF-16 that the segmenter, every backend's conversions and the tests
// share, so that a broken text is the same characters wherever it is counted or shown.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace toolkit {

struct Decoded {
  char32_t code;
  std::size_t length;  // in the text's units, at least one
};

// The code point that starts at `at`. A broken sequence reads as U+FFFD, standing for its longest
// start that could have begun a valid one (at least one unit), as browsers decode: E0 80 80 is
// three of them, a truncated E2 82 one, a lone surrogate one.
Decoded DecodeUtf8(std::string_view text, std::size_t at);
Decoded DecodeUtf16(std::u16string_view text, std::size_t at);

void AppendUtf8(std::string& text, char32_t code);
void AppendUtf16(std::u16string& text, char32_t code);

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);

}  // namespace toolkit
