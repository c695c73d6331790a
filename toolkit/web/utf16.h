// The game's UTF-8 and the UTF-16 units that the page's text boxes count.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace toolkit::web {

// The code point that starts at byte `at`, and how many bytes it takes; a byte that starts no valid
// sequence is U+FFFD, one byte long.
std::pair<char32_t, std::size_t> DecodeUtf8(std::string_view text, std::size_t at);
// A byte that starts no valid sequence becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
// A lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

}  // namespace toolkit::web
