#include "graphemes.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "text_encoding.h"

namespace toolkit {
namespace {

enum class Break {
  Other,
  CR,
  LF,
  Control,
  Extend,
  ZWJ,
  RegionalIndicator,
  Prepend,
  SpacingMark,
  L,
  V,
  T,
  LV,
  LVT,
  ExtendedPictographic,
};

struct Range {
  char32_t first;
  char32_t last;
  Break value;
};

constexpr auto kTable = std::to_array<Range>({
#include "grapheme_table.inc"
});
static_assert(std::is_sorted(kTable.begin(), kTable.end(),
                             [](const Range& a, const Range& b) { return a.first < b.first; }));

Break BreakOf(char32_t c) {
  // Hangul syllables: every 28th is a leading-vowel pair, the others also carry a trailing jamo.
  if (c >= 0xAC00 && c <= 0xD7A3) return (c - 0xAC00) % 28 == 0 ? Break::LV : Break::LVT;
  const auto after = std::upper_bound(kTable.begin(), kTable.end(), c,
                                      [](char32_t u, const Range& r) { return u < r.first; });
  if (after == kTable.begin()) return Break::Other;
  const Range& range = *std::prev(after);
  return c <= range.last ? range.value : Break::Other;
}

bool IsControlLike(Break b) {
  return b == Break::CR || b == Break::LF || b == Break::Control;
}

bool HangulJoins(Break previous, Break next) {
  switch (previous) {
    case Break::L:
      return next == Break::L || next == Break::V || next == Break::LV || next == Break::LVT;
    case Break::LV:
    case Break::V:
      return next == Break::V || next == Break::T;
    case Break::LVT:
    case Break::T:
      return next == Break::T;
    default:
      return false;
  }
}

// Unicode's rules for grapheme cluster boundaries, applied from the start of a cluster: says
// whether each next character stays in the cluster.
class Cluster {
 public:
  explicit Cluster(Break first)
      : previous_(first),
        regionalIndicators_(first == Break::RegionalIndicator ? 1 : 0),
        pictograph_(first == Break::ExtendedPictographic) {}

  bool Joins(Break next) {
    const bool joins = Decide(next);
    if (joins) Advance(next);
    return joins;
  }

 private:
  bool Decide(Break next) const {
    if (previous_ == Break::CR && next == Break::LF) return true;       // GB3
    if (IsControlLike(previous_) || IsControlLike(next)) return false;  // GB4, GB5
    if (HangulJoins(previous_, next)) return true;                      // GB6 to GB8
    if (next == Break::Extend || next == Break::ZWJ) return true;       // GB9
    if (next == Break::SpacingMark) return true;                        // GB9a
    if (previous_ == Break::Prepend) return true;                       // GB9b
    // GB11: a pictograph, any extending marks, a joiner, then a pictograph.
    if (previous_ == Break::ZWJ && pictographJoined_ && next == Break::ExtendedPictographic)
      return true;
    // GB12, GB13: regional indicators pair up.
    if (next == Break::RegionalIndicator && regionalIndicators_ % 2 == 1) return true;
    return false;  // GB999
  }

  void Advance(Break next) {
    pictographJoined_ = pictograph_ && next == Break::ZWJ;
    if (next == Break::ExtendedPictographic)
      pictograph_ = true;
    else if (next != Break::Extend)
      pictograph_ = false;
    regionalIndicators_ = next == Break::RegionalIndicator ? regionalIndicators_ + 1 : 0;
    previous_ = next;
  }

  Break previous_;
  int regionalIndicators_;
  bool pictograph_;  // a pictograph followed by extending marks alone so far
  bool pictographJoined_ = false;
};

// One code point at `at` and its length in units; a broken sequence reads as U+FFFD.
Decoded Decode(std::u16string_view text, std::size_t at) {
  return DecodeUtf16(text, at);
}

Decoded Decode(std::string_view text, std::size_t at) {
  return DecodeUtf8(text, at);
}

template <typename Text>
std::size_t ClusterEnd(Text text, std::size_t start) {
  Decoded decoded = Decode(text, start);
  Cluster cluster(BreakOf(decoded.code));
  std::size_t at = start + decoded.length;
  for (; at < text.size(); at += decoded.length) {
    decoded = Decode(text, at);
    if (!cluster.Joins(BreakOf(decoded.code))) break;
  }
  return at;
}

template <typename Text>
std::size_t Count(Text text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at = ClusterEnd(text, at)) ++count;
  return count;
}

template <typename Text>
Text First(Text text) {
  return text.empty() ? text : text.substr(0, ClusterEnd(text, 0));
}

}  // namespace

std::size_t GraphemeCount(std::u16string_view text) {
  return Count(text);
}

std::u16string_view FirstGrapheme(std::u16string_view text) {
  return First(text);
}

std::size_t GraphemeCount(std::string_view text) {
  return Count(text);
}

std::string_view FirstGrapheme(std::string_view text) {
  return First(text);
}

}  // namespace toolkit
