// Text between the toolkit (UTF-8) and the Windows API (UTF-16), and what a window holds.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace toolkit::win32 {

std::wstring Wide(std::string_view text);
std::string Narrow(std::wstring_view text);
std::wstring WindowText(HWND window);
// The same UTF-16 units as the toolkit's rules take them (wchar_t is a UTF-16 unit on Windows).
std::u16string_view Units(std::wstring_view text);
std::wstring FromUnits(std::u16string_view units);

}  // namespace toolkit::win32
