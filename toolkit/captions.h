// Access-key markers in captions: "&" marks the next letter and is not shown, "&&" shows one "&".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace toolkit {

// The caption as it is shown and read out, without its access-key marker.
std::string ShownCaption(std::string_view caption);
// Where the marked letter stands in the shown caption, in bytes; npos for none.
std::size_t AccessKeyPosition(std::string_view caption);
// The letter that the caption marks as its access key, in lower case; 0 for none.
char AccessKeyOf(std::string_view caption);

}  // namespace toolkit
