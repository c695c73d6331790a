// "One character" as the player sees it, for backends whose text controls count UTF-16 units: a
// grapheme cluster, so that an emoji, a flag or a letter with a combining accent is never split.
// A close approximation of Unicode's extended grapheme clusters: combining marks, joiners,
// variation selectors, emoji modifiers and tags, regional-indicator pairs and Hangul jamo.
#pragma once

#include <cstddef>
#include <string_view>

namespace toolkit {

// The number of characters as the player sees them; a lone surrogate counts as one.
std::size_t GraphemeCount(std::u16string_view text);
// The first of them, or nothing for an empty text.
std::u16string_view FirstGrapheme(std::u16string_view text);

}  // namespace toolkit
