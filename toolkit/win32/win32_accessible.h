// What Windows accessibility (a screen reader) is told of a control: the system's own account of
// it, with the game's name, description, role and default action laid over it. A control's
// window procedure answers WM_GETOBJECT with AccessibleObject, and kAccessibleFacts and
// kAccessiblePress as asked below; the object asks afresh at every call, so a name that the
// set-up changes is read as it is now, and a control that is gone is reported as gone.
#pragma once

#include <windows.h>

#include <string>

namespace toolkit::win32 {

struct AccessibleFacts {
  std::wstring name;         // empty: the system's own
  std::wstring description;  // empty: the system's own
  long role = 0;             // 0: the system's own
  bool pressable = false;    // a default action "Press" that clicks the control
};

// wParam: an AccessibleFacts* to fill in; the control returns TRUE once it has.
inline constexpr UINT kAccessibleFacts = WM_APP + 0x51;
// The control does its default action: it is clicked, as its handler would be by the mouse.
inline constexpr UINT kAccessiblePress = WM_APP + 0x52;

// The answer to WM_GETOBJECT; 0 (the system's answer) for anything but the control's own client
// object.
LRESULT AccessibleObject(HWND control, WPARAM wParam, LPARAM lParam);

}  // namespace toolkit::win32
