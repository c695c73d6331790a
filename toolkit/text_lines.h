// How a caption (a label's or a button's) breaks into lines, as the forms' original toolkit broke
// it: at the blanks between words, never inside a word; the blanks at a break are not shown. A word
// wider than the line stands on a line of its own. A line that breaks before more words must leave
// room for one blank after its last word.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

// A button's caption wraps inside the button's raised edge, this many pixels on each side.
inline constexpr int kButtonEdge = 2;

// `widthOf` measures a run of text in the control's font; `width` is what a line may take.
std::vector<std::string> WrapLines(std::string_view text, double width,
                                   const std::function<double(std::string_view)>& widthOf);

}  // namespace toolkit
