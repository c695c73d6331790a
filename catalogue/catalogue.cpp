/*
 * Builds every puzzle record from its compact entry at compile time, refuses to compile if one
 * breaks an invariant, and hands out views and pointers into that constant table, which callers
 * never own.
 */
#include "catalogue.h"

#include "build_puzzle.h"
#include "entries.h"
#include "invariants.h"

namespace catalogue {
namespace {

constexpr auto BuildAll() {
  std::array<Puzzle, kEntries.size()> puzzles{};
  for (std::size_t i = 0; i < kEntries.size(); ++i)
    puzzles[i] = BuildPuzzle(std::int16_t(i + 1), kEntries[i]);
  return puzzles;
}

constexpr auto kPuzzles = BuildAll();

constexpr bool AllKeepTheInvariants() {
  for (const Puzzle& puzzle : kPuzzles)
    if (CheckInvariants(puzzle).Any()) return false;
  return true;
}
static_assert(AllKeepTheInvariants(), "a catalogue entry breaks an invariant of the record");

}  // namespace

std::span<const Puzzle> PuzzleCatalogue() {
  return kPuzzles;
}

const Puzzle* FindPuzzle(std::int16_t number) {
  // Numbers start at 1 and indexes at 0, so 0 must be refused before the subtraction.
  if (number < 1 || number > std::int16_t(kPuzzles.size())) return nullptr;
  return &kPuzzles[number - 1];
}

}  // namespace catalogue
