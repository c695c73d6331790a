// The instructions screen's design and its text.
#pragma once

#include <string_view>

#include "toolkit/form_design.h"

namespace app {

inline constexpr int kInstructionsLeft = 900;
inline constexpr int kInstructionsTop = 500;

// One paragraph, in five pieces as first written; the label breaks it into lines.
// clang-format off
inline constexpr std::string_view kInstructionText =
    "Fill in the answers to the clues and click on the Update button to transfer your answers to the "
    "corresponding numbered squares in the quotation.  If you make a mistake, backspace over or delete the letter(s) in the clue(s) and click on Update again.  "
    "If you know a letter in the quote, type it in the corresponding numbered box in the clues section and click Update.  It will then appear in the quote.  "
    "To learn the first letter of each clue answer (except one-letter answers), click on the Question Mark next to the Exit button.  Click on the Get the Answers button to reveal all answers (clues and quote) in capital letters.  Click on Start this Wordloom Over if you want to "
    "erase it and start again.  Clicking on the Exit button will erase everything and return you to the main menu.";
// clang-format on

const toolkit::FormDesign& InstructionsLayout();

}  // namespace app
