/*
 * Reads captions byte by byte from the left, taking "&&" as a pair before a lone "&" can count as
 * a marker; a lone "&" at the end is dropped and marks nothing.
 */
#include "captions.h"

namespace toolkit {

std::string ShownCaption(std::string_view caption) {
  std::string shown;
  shown.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != '&') {
      shown += caption[i];
    } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
      shown += '&';
      ++i;
    }
  }
  return shown;
}

std::size_t AccessKeyPosition(std::string_view caption) {
  std::size_t shown = 0;
  // In "A && &B" the pair advances `shown` by one, so B is found at 4, its place in "A & B".
  for (std::size_t i = 0; i + 1 < caption.size(); ++i, ++shown) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return shown;
    ++i;
  }
  return std::string_view::npos;
}

char AccessKeyOf(std::string_view caption) {
  const std::size_t at = AccessKeyPosition(caption);
  if (at == std::string_view::npos) return 0;
  const char key = ShownCaption(caption)[at];
  return key >= 'A' && key <= 'Z' ? char(key - 'A' + 'a') : key;
}

}  // namespace toolkit
