/*
 * Turns a picture's rows of key characters into a rectangle of colours, as wide as its longest
 * row.
 */
#include "picture_pixels.h"

#include <algorithm>

namespace toolkit {

Pixels PixelsOf(const Picture& picture) {
  Pixels pixels;
  pixels.height = int(picture.rows.size());
  for (std::string_view row : picture.rows) pixels.width = std::max(pixels.width, int(row.size()));
  // Filling with white first covers the missing ends of shorter rows too.
  pixels.colors.assign(std::size_t(pixels.width * pixels.height), Color{255, 255, 255});
  // Where two inks share a key, the later one wins.
  for (int y = 0; y < pixels.height; ++y)
    for (int x = 0; x < int(picture.rows[y].size()); ++x)
      for (const Picture::Ink& ink : picture.palette)
        if (ink.key == picture.rows[y][x])
          pixels.colors[std::size_t(y * pixels.width + x)] = ink.color;
  return pixels;
}

}  // namespace toolkit
