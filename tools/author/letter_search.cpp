/*
 * Finds sets of words that together use up a bag of letters. FindAnswerSets filters the word list
 * and starts a Search, whose Step places one answer, recurses with the candidates that still fit,
 * then undoes the placement. Once only one-letter slots are open, Record deals out the remaining
 * letters and stores the set, which can lower bound_ and so cut later branches. WordsOfSaying
 * supplies words a caller may want excluded.
 */
#include "letter_search.h"

#include <algorithm>
#include <map>

namespace wordloom_author {

LetterBag LetterBag::Of(std::string_view letters) {
  LetterBag bag;
  for (char c : letters)
    if (c >= 'A' && c <= 'Z') ++bag.counts_[c - 'A'];
  return bag;
}

int LetterBag::Size() const {
  int size = 0;
  for (int count : counts_) size += count;
  return size;
}

bool LetterBag::Holds(const LetterBag& other) const {
  for (int i = 0; i < 26; ++i)
    if (other.counts_[i] > counts_[i]) return false;
  return true;
}

// Counts go negative if `other` is not contained, so the caller must make sure of that first, as
// Step does with Holds.
void LetterBag::Remove(const LetterBag& other) {
  for (int i = 0; i < 26; ++i) counts_[i] -= other.counts_[i];
}

void LetterBag::Add(const LetterBag& other) {
  for (int i = 0; i < 26; ++i) counts_[i] += other.counts_[i];
}

namespace {

// Points into the caller's word list, which must stay unchanged during the search. The bag is
// counted once here because Step consults it at every depth.
struct Candidate {
  const Word* word;
  LetterBag bag;
};

// Depth-first search that always branches on the letter with the fewest ways to be used, so
// that rare letters are placed first and dead ends show early. Words are tried cheapest first.
class Search {
 public:
  Search(const std::vector<int>& lengths, const SearchOptions& options)
      : lengths_(lengths), options_(options), chosen_(lengths.size()) {}

  void Run(LetterBag bag, const std::vector<Candidate>& candidates) { Step(bag, candidates, 0); }

  std::vector<AnswerSet> Results() const {
    std::vector<AnswerSet> sets;
    for (const auto& [key, set] : found_) sets.push_back(set);
    // The map yields sets in order of their sorted answers, and the stable sort keeps that order
    // among equal costs. There can be more sets than asked for, as Record never removes one.
    std::stable_sort(sets.begin(), sets.end(),
                     [](const AnswerSet& a, const AnswerSet& b) { return a.cost < b.cost; });
    if (sets.size() > options_.sets) sets.resize(options_.sets);
    return sets;
  }

 private:
  // Cost a new set must stay below to be worth keeping.
  int Bound() const {
    // Until enough sets are found nothing is cut by cost. After that the bound is the cost of the
    // last set that would be kept: with two wanted and costs 7, 3 and 5 it is 5. Zero wanted sets
    // must be turned away beforehand, as FindAnswerSets does, or the index below would wrap.
    if (found_.size() < options_.sets) return 1 << 30;
    std::vector<int> costs;
    for (const auto& [key, set] : found_) costs.push_back(set.cost);
    std::nth_element(costs.begin(), costs.begin() + long(options_.sets) - 1, costs.end());
    return costs[options_.sets - 1];
  }

  void Record(const LetterBag& rest, int cost) {
    AnswerSet set{chosen_, cost};
    std::string left;
    for (char c = 'A'; c <= 'Z'; ++c) left.append(std::size_t(rest.Count(c)), c);
    std::size_t next = 0;
    // The letters left match the open one-letter slots in number, because the lengths add up to
    // the size of the whole bag and each placement takes as many letters as its slot holds.
    for (std::size_t slot = 0; slot < lengths_.size(); ++slot)
      if (lengths_[slot] == 1 && set.answers[slot].empty())
        set.answers[slot] = std::string(1, left[next++]);
    for (std::size_t slot = 0; slot < lengths_.size(); ++slot)
      if (lengths_[slot] == 1 && options_.excluded.contains(set.answers[slot])) return;
    // Sorting makes the same words in swapped slots one key, so such a set is stored once, in the
    // arrangement found first.
    std::vector<std::string> key = set.answers;
    std::sort(key.begin(), key.end());
    found_.emplace(key, set);
    bound_ = Bound();
  }

  int OpenSlot(int length) const {
    for (std::size_t slot = 0; slot < lengths_.size(); ++slot)
      if (lengths_[slot] == length && chosen_[slot].empty()) return int(slot);
    return -1;
  }

  bool Used(const Word* word) const {
    return std::find(chosen_.begin(), chosen_.end(), word->text) != chosen_.end();
  }

  void Step(LetterBag& bag, const std::vector<Candidate>& candidates, int cost) {
    // Once the budget is spent each further call returns at once, so the search unwinds with the
    // sets found so far. The cost cut relies on words never having a negative cost.
    if (++steps_ > options_.stepBudget || cost >= bound_) return;
    int openSingles = 0;
    bool openWords = false;
    for (std::size_t slot = 0; slot < lengths_.size(); ++slot) {
      if (!chosen_[slot].empty()) continue;
      if (lengths_[slot] == 1) {
        ++openSingles;
      } else {
        openWords = true;
      }
    }
    if (!openWords) {
      Record(bag, cost);
      return;
    }

    std::vector<Candidate> fitting;
    std::array<int, 26> ways{};
    for (const Candidate& candidate : candidates) {
      // A word that fails here cannot fit deeper down either, since the bag and the open slots
      // only shrink. That is why the recursion gets `fitting` instead of the full list.
      if (!bag.Holds(candidate.bag) || OpenSlot(int(candidate.word->text.size())) < 0 ||
          Used(candidate.word))
        continue;
      fitting.push_back(candidate);
      for (char c = 'A'; c <= 'Z'; ++c) ways[c - 'A'] += candidate.bag.Count(c) > 0;
    }
    char pick = 0;
    int fewest = 1 << 30;
    for (char c = 'A'; c <= 'Z'; ++c) {
      if (bag.Count(c) == 0) continue;
      // Any open one-letter slot counts as one more way: a J found in a single fitting word has 2
      // options with such a slot open, otherwise 1.
      const int options = ways[c - 'A'] + (openSingles > 0);
      if (options < fewest) {
        fewest = options;
        pick = c;
      }
    }
    // Some remaining letter has no place to go, so this branch cannot be completed.
    if (fewest == 0) return;

    // Every complete set must place `pick` somewhere, so trying only the words that contain it
    // misses none.
    for (const Candidate& candidate : fitting) {
      if (candidate.bag.Count(pick) == 0) continue;
      const int slot = OpenSlot(int(candidate.word->text.size()));
      chosen_[slot] = candidate.word->text;
      bag.Remove(candidate.bag);
      Step(bag, fitting, cost + candidate.word->cost);
      // The bag is shared by reference with all depths, so each Remove needs its Add, and the slot
      // must be empty again for OpenSlot to find it.
      bag.Add(candidate.bag);
      chosen_[slot].clear();
    }
    if (openSingles > 0) {
      // The letter goes to a one-letter answer; the answer's letter is settled when recording.
      const int slot = OpenSlot(1);
      const LetterBag single = LetterBag::Of(std::string(1, pick));
      chosen_[slot] = std::string(1, pick);
      bag.Remove(single);
      Step(bag, fitting, cost);
      bag.Add(single);
      chosen_[slot].clear();
    }
  }

  const std::vector<int>& lengths_;
  const SearchOptions& options_;
  std::vector<std::string> chosen_;  // per slot; empty while open
  std::map<std::vector<std::string>, AnswerSet> found_;
  long steps_ = 0;
  int bound_ = 1 << 30;
};

}  // namespace

std::vector<AnswerSet> FindAnswerSets(std::string_view letters, const std::vector<int>& lengths,
                                      const std::vector<Word>& words,
                                      const SearchOptions& options) {
  int total = 0;
  for (int length : lengths) total += length;
  const LetterBag bag = LetterBag::Of(letters);
  // An exact fit is impossible when the totals differ, and Record relies on them being equal.
  if (total != bag.Size() || options.sets == 0) return {};

  std::vector<Candidate> candidates;
  for (const Word& word : words) {
    const bool wanted = word.text.size() >= 2 && std::find(lengths.begin(), lengths.end(),
                                                           int(word.text.size())) != lengths.end();
    if (!wanted || options.excluded.contains(word.text)) continue;
    const LetterBag wordBag = LetterBag::Of(word.text);
    if (bag.Holds(wordBag)) candidates.push_back({&word, wordBag});
  }
  Search search(lengths, options);
  LetterBag rest = bag;
  search.Run(rest, candidates);
  return search.Results();
}

std::set<std::string> WordsOfSaying(std::string_view saying) {
  std::set<std::string> words;
  auto add = [&](const std::string& word) {
    words.insert(word);
    words.insert(word + "S");
    words.insert(word + "ES");
    // SAVES also bars SAVE; the length test leaves IS alone.
    if (word.size() > 2 && word.ends_with('S')) words.insert(word.substr(0, word.size() - 1));
  };
  std::string whole;
  std::vector<std::string> parts(1);
  // The added blank closes the last word. A comma matches no branch and is passed over, while
  // DON'T gives DONT as the whole and DON and T as parts.
  for (char c : std::string(saying) + " ") {
    if (c >= 'A' && c <= 'Z') {
      whole += c;
      parts.back() += c;
    } else if (c == '\'' || c == '-') {
      parts.emplace_back();
    } else if (c == ' ') {
      if (!whole.empty()) add(whole);
      // The pieces of DON'T or STABLE-DOOR count as words, but not a lone letter such as the T.
      if (parts.size() > 1)
        for (const std::string& part : parts)
          if (part.size() >= 2) add(part);
      whole.clear();
      parts.assign(1, "");
    }
  }
  return words;
}

}  // namespace wordloom_author
