// A picture of the design tables as the pixels every backend draws, stretched without smoothing.
#pragma once

#include <vector>

#include "form_design.h"

namespace toolkit {

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<Color> colors;  // row by row from the top; a key no ink names is white
  Color At(int x, int y) const { return colors[std::size_t(y * width + x)]; }
};

Pixels PixelsOf(const Picture& picture);

}  // namespace toolkit
