// Finds answer words whose letters, taken together, are exactly the letters of a saying.
#pragma once

#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "word_list.h"

namespace wordloom_author {

// A multiset of capitals.
class LetterBag {
 public:
  static LetterBag Of(std::string_view letters);  // non-capitals are ignored

  int Count(char letter) const { return counts_[letter - 'A']; }
  int Size() const;
  bool Holds(const LetterBag& other) const;  // every letter of `other`, as often
  void Remove(const LetterBag& other);
  void Add(const LetterBag& other);
  bool operator==(const LetterBag&) const = default;

 private:
  std::array<int, 26> counts_{};
};

struct SearchOptions {
  std::size_t sets = 5;            // how many of the cheapest answer sets to keep
  long stepBudget = 2'000'000;     // search steps before settling for what has been found
  std::set<std::string> excluded;  // words never offered as answers
};

struct AnswerSet {
  std::vector<std::string> answers;  // one per requested length, in the same order
  int cost = 0;                      // sum of the words' costs; one-letter answers cost nothing
};

// Answer sets for the given answer lengths that use `letters` exactly, no word twice, cheapest
// first. A one-letter answer may be any letter not excluded. Multi-letter answers come from
// `words`.
std::vector<AnswerSet> FindAnswerSets(std::string_view letters, const std::vector<int>& lengths,
                                      const std::vector<Word>& words, const SearchOptions& options);

// The saying's own words, with and without a plural -S or -ES, and the parts of words joined by
// a hyphen or an apostrophe: answers that would only repeat the saying.
std::set<std::string> WordsOfSaying(std::string_view saying);

}  // namespace wordloom_author
