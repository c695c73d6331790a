// The editing rules of a box that holds at most one character as the player sees it, written once
// for every backend, on the UTF-16 units that their text controls count.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace toolkit {

// What a box holds, and its selection; an empty selection is the cursor.
struct BoxState {
  std::u16string text;
  std::size_t selectionStart = 0;
  std::size_t selectionEnd = 0;
  bool operator==(const BoxState&) const = default;
};

// Text typed, committed by an input method, pasted or dropped into the box. It replaces the
// selection, as in any text field; of a paste only the first line counts, and control characters
// never enter a box. A box that would then hold more than one character keeps what it held,
// unless the replacement emptied it: then it takes the text's first whole character.
BoxState InsertIntoBox(const BoxState& held, std::u16string_view inserted);

enum class EditKey {
  Backspace,      // the character before the cursor
  WordBackspace,  // Ctrl+Backspace: back to the start of the word before the cursor
  Delete,         // the character after the cursor
  WordDelete,     // Ctrl+Delete: on to the end of the word after the cursor
};

// A key that deletes: a selection goes whatever the key, else the character or word it names.
BoxState PressInBox(const BoxState& held, EditKey key);

// A box's whole text, changed by something that said only what it now is (an input method's
// engine, an edit a browser made by itself): the run between what `held` and `now` share at
// either end is taken as typed over the run it replaced, under the rule for typed text.
BoxState BoxTextReplaced(std::u16string_view held, std::u16string_view now);

// What a box shows of a text the program gives it: the first whole character.
std::u16string BoxTextFrom(std::u16string_view text);

}  // namespace toolkit
