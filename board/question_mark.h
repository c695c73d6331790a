// The hint picture: a white question mark on blue, ten pixels by fourteen.
#pragma once

#include <array>
#include <string_view>

#include "toolkit/form_design.h"

namespace board {

inline constexpr std::array<std::string_view, 14> kQuestionMarkRows = {
    "..........",  //
    "...####...",  //
    "..##..##..",  //
    "..##..##..",  //
    "......##..",  //
    ".....##...",  //
    "....##....",  //
    "....##....",  //
    "....##....",  //
    "..........",  //
    "....##....",  //
    "....##....",  //
    "..........",  //
    "..........",  //
};
inline constexpr std::array<toolkit::Picture::Ink, 2> kQuestionMarkInks = {{
    {'.', {0, 0, 255}},
    {'#', {255, 255, 255}},
}};
inline constexpr toolkit::Picture kQuestionMark{kQuestionMarkRows, kQuestionMarkInks};

}  // namespace board
