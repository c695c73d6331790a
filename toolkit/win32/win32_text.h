// Text between the toolkit (UTF-8) and the Windows API (UTF-16), and what a window holds.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace toolkit::win32 {

std::wstring Wide(std::string_view text);
std::string Narrow(std::wstring_view text);
std::wstring WindowText(HWND window);
// The first character as the player sees it (a whole grapheme cluster).
std::wstring FirstCharacter(std::wstring_view text);
std::size_t CharacterCount(std::wstring_view text);

}  // namespace toolkit::win32
