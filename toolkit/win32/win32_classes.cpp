// Registering the toolkit's window classes, and finding a form from its window.
#include "win32_classes.h"
#include "win32_window.h"

namespace toolkit::win32 {

void Win32Window::RegisterClasses() {
  // The static's initialiser runs once in the process, so a second backend does not register the
  // classes again.
  static const bool registered = [] {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // Fields not set here stay zero; with no background brush, the system does not erase these
    // windows by itself.
    const auto classOf = [instance](const wchar_t* name, WNDPROC procedure) {
      WNDCLASSEXW windowClass{};
      windowClass.cbSize = sizeof(windowClass);
      windowClass.lpfnWndProc = procedure;
      windowClass.hInstance = instance;
      windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
      windowClass.lpszClassName = name;
      return windowClass;
    };
    WNDCLASSEXW form = classOf(kFormClass, &FormProcedure);
    // The program's icon when it links one in as resource 1, the system's otherwise.
    form.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    if (!form.hIcon) form.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    form.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                 GetSystemMetrics(SM_CXSMICON),
                                                 GetSystemMetrics(SM_CYSMICON), 0));
    // The system copies the description, so the local may go.
    RegisterClassExW(&form);
    const WNDCLASSEXW panel = classOf(kPanelClass, &PanelProcedure);
    RegisterClassExW(&panel);
    const WNDCLASSEXW picture = classOf(kPictureClass, &PictureProcedure);
    RegisterClassExW(&picture);
    return true;
  }();
  (void)registered;
}

Win32Window* Win32Window::FromHandle(HWND window) {
  // The class is checked before the user data is read: another window's, a message box's say,
  // would be taken for a Win32Window pointer. The 13 letters of kFormClass fit the buffer, and a
  // longer name cut to 31 cannot match.
  wchar_t className[32] = {};
  if (!window || !GetClassNameW(window, className, 32) || lstrcmpW(className, kFormClass) != 0)
    return nullptr;
  // A form belongs to the thread that made its window, so other threads get null.
  if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) return nullptr;
  return reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

}  // namespace toolkit::win32
