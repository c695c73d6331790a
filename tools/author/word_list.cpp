/*
 * Builds a ranked word list in two passes. LoadWords gathers every line with its file's cost, and
 * RankWords filters and merges them into a map, then adds the inflection cost and sorts. The
 * second pass needs the finished map, because a stem may sort after or come from another file than
 * its inflected form. DefaultSources only names files; they are opened in LoadWords.
 */
#include "word_list.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

namespace wordloom_author {
namespace {

// Stored with each letter rotated by 13 places, so that the source does not spell them out.
constexpr std::string_view kBlockedRot13[] = {
    "avttre", "snt",    "snttbg", "qlxr",  "xvxr",  "fcvp", "puvax", "ergneq",  "tbbx", "jbc",
    "pbba",   "genaal", "fyhg",   "juber", "ovgpu", "phag", "gjng",  "cnxv",    "wnc",  "ubzb",
    "dhrre",  "fuvg",   "shpx",   "pbpx",  "qvpx",  "cvff", "penc",  "onfgneq", "qnza", "nff",
    "nefr",   "gvg",    "gvgf",   "jnax",  "cevpx", "encr", "cbea",  "arteb",   "fcnm", "gheq"};

std::string Rot13(std::string_view text) {
  std::string plain(text);
  for (char& c : plain)
    if (c >= 'a' && c <= 'z') c = char('a' + (c - 'a' + 13) % 26);
  return plain;
}

// The set is decoded once, on first use, and shared by all later calls.
const std::set<std::string>& Blocked() {
  static const std::set<std::string> blocked = [] {
    std::set<std::string> words;
    for (std::string_view word : kBlockedRot13) words.insert(Rot13(word));
    return words;
  }();
  return blocked;
}

// Takes only a to z, so a line that ends in a carriage return is rejected too.
bool IsPlainLowerWord(std::string_view line) {
  return !line.empty() &&
         std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Needs a word of a to z only, which RankWords has checked before it calls this.
std::string Upper(std::string_view word) {
  std::string upper(word);
  for (char& c : upper) c = char(c - 'a' + 'A');
  return upper;
}

// Whether `word` is a bare inflection of another word in the list.
bool IsInflected(const std::string& word, const std::map<std::string, int>& costs) {
  // Stems of one letter do not count, so a short word such as "as" is not taken for a plural of
  // "a".
  auto has = [&](const std::string& stem) { return stem.size() >= 2 && costs.contains(stem); };
  auto cut = [&](std::size_t n) { return word.substr(0, word.size() - n); };
  // "boxes" is found through "box", "baked" through "bake" and "making" through "mak" + "e". The
  // "ss" test keeps words like "glass" from being cut.
  if (word.ends_with("s") && !word.ends_with("ss") &&
      (has(cut(1)) || (word.ends_with("es") && has(cut(2)))))
    return true;
  if (word.ends_with("ed") && (has(cut(2)) || has(cut(1)))) return true;
  if (word.ends_with("ing") && (has(cut(3)) || has(cut(3) + "e"))) return true;
  return false;
}

}  // namespace

bool IsBlocked(std::string_view word) {
  std::string lower(word);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return Blocked().contains(lower);
}

std::vector<Word> RankWords(const std::vector<std::pair<std::string, int>>& words) {
  std::map<std::string, int> costs;
  for (const auto& [word, cost] : words) {
    if (!IsPlainLowerWord(word) || IsBlocked(word)) continue;
    auto [at, inserted] = costs.emplace(word, cost);
    // A repeated word keeps its lowest cost, whatever the order of the sources.
    if (!inserted) at->second = std::min(at->second, cost);
  }
  std::vector<Word> ranked;
  for (const auto& [word, cost] : costs)
    ranked.push_back({Upper(word), cost + (IsInflected(word, costs) ? kInflectionCost : 0)});
  // The map yields words alphabetically and the stable sort keeps that order among equal costs; a
  // plain sort would not promise it.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const Word& a, const Word& b) { return a.cost < b.cost; });
  return ranked;
}

std::vector<Word> LoadWords(const std::vector<WordSource>& sources) {
  std::vector<std::pair<std::string, int>> words;
  for (const WordSource& source : sources) {
    std::ifstream in(source.path);
    // One unreadable file stops the whole load rather than giving a shorter list.
    if (!in) throw std::runtime_error("cannot read word list " + source.path);
    std::string line;
    while (std::getline(in, line)) words.emplace_back(line, source.cost);
  }
  return RankWords(words);
}

std::vector<WordSource> DefaultSources(std::string_view tier) {
  const std::string scowl = "/usr/share/dict/scowl/";
  std::vector<WordSource> sources;
  const std::pair<std::string, int> tiers[] = {{"10", 0}, {"20", 1}, {"35", 4}};
  for (const auto& [size, cost] : tiers) {
    // Leaving the loop works because "35" is the last tier. An unknown tier name gets just the
    // first two.
    if (size == "35" && tier != "35" && tier != "all") break;
    sources.push_back({scowl + "english-words." + size, cost});
    sources.push_back({scowl + "american-words." + size, cost});
  }
  // Words also found in the tiers above keep their lower cost when ranked, so 8 applies only to
  // the extra ones.
  if (tier == "all") sources.push_back({"/usr/share/dict/american-english", 8});
  return sources;
}

}  // namespace wordloom_author
