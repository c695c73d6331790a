// The link decoder against inputs nobody wrote: random text, real links mutated, and real links'
// bytes mutated and sealed again with a right checksum, which reach the fields' own checks.
// Whatever it takes, it must not fail (the sanitized build watches every access), and whatever
// it accepts must keep the record's rules and spell exactly the link it came from.
// WORDLOOMS_FUZZ_INPUTS sets how many inputs of each kind; WORDLOOMS_FUZZ_SEED replays a run.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "catalogue/build_puzzle.h"
#include "catalogue/catalogue.h"
#include "catalogue/invariants.h"
#include "catalogue/link_encoding.h"
#include "catalogue/wordloom_link.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

long Setting(const char* name, long otherwise) {
  const char* value = std::getenv(name);
  return value ? std::atol(value) : otherwise;
}

class LinkFuzz {
 public:
  explicit LinkFuzz(unsigned seed) : random_(seed) {
    for (const catalogue::Puzzle& puzzle : catalogue::PuzzleCatalogue()) {
      catalogue::LinkedWordloom wordloom = catalogue::FromPuzzle(puzzle);
      wordloom.title = "Wordloom " + std::to_string(puzzle.Number);
      links_.push_back(catalogue::EncodeLink(wordloom).value());
    }
  }

  std::string RandomText() {
    std::string text(Below(600), ' ');
    const bool anyByte = Below(4) == 0;
    for (char& c : text) c = anyByte ? char(Below(256)) : kAlphabet[Below(64)];
    return text;
  }

  std::string MutatedLink() {
    std::string link = AnyLink();
    for (std::size_t changes = 1 + Below(4); changes > 0 && !link.empty(); --changes) {
      const std::size_t at = Below(link.size());
      switch (Below(5)) {
        case 0:
          link[at] = kAlphabet[Below(64)];
          break;
        case 1:
          link.insert(at, 1, kAlphabet[Below(64)]);
          break;
        case 2:
          link.erase(at, 1 + Below(8));
          break;
        case 3:
          link.resize(at);
          break;
        default: {  // the head of one link on the tail of another
          const std::string& other = AnyLink();
          link = link.substr(0, at) + other.substr(std::min(at, other.size()));
          break;
        }
      }
    }
    return link;
  }

  std::string ResealedLink() {
    std::vector<std::uint8_t> bytes =
        catalogue::Unsealed(catalogue::FromBase64Url(AnyLink()).value()).value();
    for (std::size_t changes = 1 + Below(3); changes > 0 && !bytes.empty(); --changes) {
      const std::size_t at = Below(bytes.size());
      switch (Below(4)) {
        case 0:
          bytes[at] ^= std::uint8_t(1u << Below(8));
          break;
        case 1:
          bytes[at] = std::uint8_t(Below(256));
          break;
        case 2:
          bytes.insert(bytes.begin() + long(at), std::uint8_t(Below(256)));
          break;
        default:
          bytes.erase(bytes.begin() + long(at));
          break;
      }
    }
    return catalogue::ToBase64Url(catalogue::Sealed(bytes));
  }

 private:
  std::size_t Below(std::size_t bound) {
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_);
  }
  const std::string& AnyLink() { return links_[Below(links_.size())]; }

  std::mt19937 random_;
  std::vector<std::string> links_;
};

// Empty when the decoder's answer to `link` is sound; else what is wrong with it.
std::string Fault(const std::string& link) {
  const catalogue::DecodedLink decoded = catalogue::DecodeLink(link);
  if (!decoded.wordloom) return "";
  if (catalogue::EncodeLink(*decoded.wordloom) != link) return "accepted, but spells another link";
  const catalogue::Violations broken =
      catalogue::CheckInvariants(catalogue::BuildPuzzle(0, decoded.wordloom->Entry()));
  for (int rule = 1; rule <= catalogue::kInvariantCount; ++rule) {
    const auto invariant = catalogue::Invariant(rule);
    if (invariant != catalogue::Invariant::Title && broken.Has(invariant))
      return "accepted, but breaks " + std::string(catalogue::InvariantName(invariant));
  }
  return "";
}

TEST(WordloomLinkFuzz, AnyInputIsRefusedOrAWholeWordloom) {
  const auto seed = unsigned(Setting("WORDLOOMS_FUZZ_SEED", 1));
  const long inputs = Setting("WORDLOOMS_FUZZ_INPUTS", 20000);
  LinkFuzz fuzz(seed);
  const auto started = std::chrono::steady_clock::now();
  long accepted = 0;
  for (long i = 0; i < inputs; ++i) {
    for (const std::string& link : {fuzz.RandomText(), fuzz.MutatedLink(), fuzz.ResealedLink()}) {
      const std::string fault = Fault(link);
      ASSERT_EQ(fault, "") << "seed " << seed << ", input " << i << ": " << link;
      accepted += catalogue::DecodeLink(link).wordloom.has_value();
    }
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  std::cout << 3 * inputs << " inputs (seed " << seed << "), " << accepted
            << " decoded to a wordloom, in " << took.count() << " s\n";
  // The sealed mutants must get past the checksum, or the fields' checks went untried.
  EXPECT_GT(accepted, 0);
}

}  // namespace
