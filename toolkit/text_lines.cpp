#include "text_lines.h"

#include <algorithm>

namespace toolkit {

std::vector<std::string> WrapLines(std::string_view text, double width,
                                   const std::function<double(std::string_view)>& widthOf) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    // The blanks before the next word, then the word.
    const std::size_t wordStart = std::min(text.find_first_not_of(' ', at), text.size());
    const std::size_t wordEnd = std::min(text.find(' ', wordStart), text.size());
    const std::string blanks(text.substr(at, wordStart - at));
    const std::string word(text.substr(wordStart, wordEnd - wordStart));
    at = wordEnd;
    // A line that more words follow must have room for the blank after it too, as the original
    // toolkit measured its lines.
    const bool more = text.find_first_not_of(' ', at) != std::string_view::npos;
    if (word.empty()) break;  // blanks that end the text show nothing
    if (line.empty()) {
      line = blanks + word;  // the first line keeps its leading blanks (" 4")
    } else if (widthOf(line + blanks + word + (more ? " " : "")) <= width) {
      line += blanks + word;
    } else {
      lines.push_back(line);
      line = word;
    }
  }
  lines.push_back(line);
  return lines;
}

}  // namespace toolkit
