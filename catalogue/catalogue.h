// The built-in wordlooms, numbered from 1, and the lookup by number.
#pragma once

#include <cstdint>
#include <span>

#include "puzzle.h"

namespace catalogue {

std::span<const Puzzle> PuzzleCatalogue();

// The puzzle numbered `number`, or nullptr when there is none.
const Puzzle* FindPuzzle(std::int16_t number);

}  // namespace catalogue
