// The catalogue's entries in compact form, puzzle 1 first.
#pragma once

#include <array>

#include "entry_text.h"

namespace catalogue {

// An entry's position gives its puzzle number, so inserting one renumbers those after it. Box
// numbers count the quotation's capitals: VIOLIN starts with 10 because its V is the tenth, after
// MAKING, A and LI.
inline constexpr std::array kEntries = {
    // 1
    EntryText{{"   MAKING A LIVING   ", "   IS NOT THE SAME   ", "   AS MAKING A LIFE  "},
              {{{"string instrument", "VIOLIN", {10, 36, 17, 35, 4, 32}},
                {"point at", "AIM", {26, 9, 1}},
                {"puzzle", "ENIGMA", {21, 5, 31, 13, 24, 2}},
                {"heroic fighter", "KNIGHT", {30, 16, 11, 6, 20, 18}},
                {"gather", "AMASS", {7, 28, 34, 15, 22}},
                {"trick/cheat", "FINAGLE", {37, 14, 12, 29, 33, 8, 25}},
                {"cut of meat", "STEAK", {27, 19, 38, 23, 3}}}}},
};

}  // namespace catalogue
