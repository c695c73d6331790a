// Which answer boxes a puzzle's set-up shows on a clue row: one table for the board's model and
// for the board on every backend, so both are held to the same rows.
#pragma once

#include <vector>

namespace testing_catalogue {

struct ShownBoxes {
  int puzzle;
  int row;
  std::vector<int> columns;  // none: the row and its clue are hidden
};

// Rows of six letters, unused rows at either end, a second answer after a gap, and the widest.
inline const std::vector<ShownBoxes> kShownBoxes = {
    {1, 1, {1, 2, 3, 4, 5, 6}},
    {2, 1, {}},
    {2, 2, {1, 2, 3, 4, 5, 6}},
    {2, 7, {}},
    {20, 1, {1, 2, 3, 4, 7}},
    {22, 7, {1, 2, 3, 6}},
    {3, 6, {1, 2, 3, 4, 5, 7, 8}},
    {16, 6, {1, 2, 3, 4, 5, 6, 7, 8}},
    {3, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
};

}  // namespace testing_catalogue
