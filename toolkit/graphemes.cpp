#include "graphemes.h"

#include <algorithm>
#include <array>
#include <iterator>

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

// One code point at `at` and its length in units; a lone surrogate stands for itself.
char32_t Decode(std::u16string_view text, std::size_t at, std::size_t& units) {
  const char16_t unit = text[at];
  if (unit >= 0xD800 && unit <= 0xDBFF && at + 1 < text.size() && text[at + 1] >= 0xDC00 &&
      text[at + 1] <= 0xDFFF) {
    units = 2;
    return 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[at + 1]) - 0xDC00);
  }
  units = 1;
  return unit;
}

// A byte that starts no valid UTF-8 sequence is read as a control character of its own.
constexpr char32_t kBrokenByte = 0x80;

std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead < 0xE0) return 2;
  if (lead >= 0xE0 && lead < 0xF0) return 3;
  if (lead >= 0xF0 && lead < 0xF5) return 4;
  return 0;
}

char32_t Decode(std::string_view text, std::size_t at, std::size_t& units) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  units = SequenceLength(byte(at));
  if (units == 1) return byte(at);
  if (units == 0 || at + units > text.size()) {
    units = 1;
    return kBrokenByte;
  }
  char32_t c = byte(at) & (0x7F >> units);
  for (std::size_t i = 1; i < units; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) {
      units = 1;
      return kBrokenByte;
    }
    c = (c << 6) | (byte(at + i) & 0x3F);
  }
  return c;
}

template <typename Text>
std::size_t ClusterEnd(Text text, std::size_t start) {
  std::size_t units = 0;
  Cluster cluster(BreakOf(Decode(text, start, units)));
  std::size_t at = start + units;
  while (at < text.size() && cluster.Joins(BreakOf(Decode(text, at, units)))) at += units;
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
