// Candidate answer words, each with a cost: familiar words cost little, rarer tiers and bare
// inflected forms (plural -S, -ED, -ING) cost more.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wordloom_author {

struct Word {
  std::string text;  // capitals
  int cost = 0;
};

struct WordSource {
  std::string path;
  int cost = 0;  // what a word first found in this file costs
};

// Extra cost of a word whose stem is itself in the list: CATS, WALKED, WALKING.
inline constexpr int kInflectionCost = 3;

// Reads plain lower-case words (one a line; names, possessives and anything with other
// characters are skipped), keeps each word at the lowest cost it is found at, drops blocked
// words, adds the inflection cost and sorts by cost, then alphabetically. Throws
// std::runtime_error when a file cannot be read.
std::vector<Word> LoadWords(const std::vector<WordSource>& sources);

// The same ranking for words already in memory, as (lower-case word, cost) pairs.
std::vector<Word> RankWords(const std::vector<std::pair<std::string, int>>& words);

// True for a word that is never offered as an answer (slurs and vulgar words).
bool IsBlocked(std::string_view word);

// The default sources: the two most common tiers of the Debian word lists, optionally the
// third; "all" uses the full American dictionary, its extra words at the highest cost.
std::vector<WordSource> DefaultSources(std::string_view tier);

}  // namespace wordloom_author
