// "One character" as the player sees it: an extended grapheme cluster as Unicode defines it, so
// that an emoji, a flag or a letter with its accents is never split. Every backend counts with
// this one segmenter, on the UTF-16 units its text controls hold or on the game's UTF-8.
#pragma once

#include <cstddef>
#include <string_view>

namespace toolkit {

// The number of characters as the player sees them; a lone surrogate counts as one.
std::size_t GraphemeCount(std::u16string_view text);
// The first of them, or nothing for an empty text.
std::u16string_view FirstGrapheme(std::u16string_view text);
// The same on UTF-8; a byte that starts no valid sequence counts as one character.
std::size_t GraphemeCount(std::string_view text);
std::string_view FirstGrapheme(std::string_view text);

}  // namespace toolkit
