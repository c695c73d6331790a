// The game's UTF-8 and the UTF-16 units that the page's text boxes count.
#pragma once

#include <string>
#include <string_view>

namespace toolkit::web {

// A byte that starts no valid sequence becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
// A lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

}  // namespace toolkit::web
