// The window classes of the toolkit's own windows, and what all of its windows share.
#pragma once

#include <windows.h>

#include "toolkit/form_design.h"

namespace toolkit::win32 {

inline constexpr wchar_t kFormClass[] = L"WordloomsForm";
inline constexpr wchar_t kPanelClass[] = L"WordloomsPanel";
inline constexpr wchar_t kPictureClass[] = L"WordloomsPicture";
inline constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
inline constexpr DWORD kFormExStyle = WS_EX_CONTROLPARENT;

inline COLORREF ToColorRef(Color color) {
  return RGB(color.red, color.green, color.blue);
}

}  // namespace toolkit::win32
