// Writes a puzzle in the compact form of the catalogue's entries, ready to paste.
#pragma once

#include <string>
#include <vector>

#include "catalogue/wordloom_link.h"
#include "layout.h"
#include "numbering.h"
#include "shape.h"

namespace wordloom_author {

// The row's answers as the catalogue spells them: the first answer, then a blank per empty
// column before the second, or '|' when the second starts in the very next column.
std::string RowAnswers(const Shape& shape, const std::vector<std::string>& answers, int row);

// The whole entry; clues are placeholders naming the answers, for the author to replace.
// `answers` and `numbers` follow the order of the shape's slots.
std::string FormatEntry(int puzzleNumber, const GridLines& lines, const Shape& shape,
                        const std::vector<std::string>& answers, const BoxNumbers& numbers);

// A wordloom from a link as a catalogue entry, its title and maker in the comment above it.
std::string FormatEntry(const catalogue::LinkedWordloom& wordloom);

}  // namespace wordloom_author
