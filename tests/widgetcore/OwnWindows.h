// The top-level windows of this process. Other programs of the same desktop (other test runs among
// them) have windows of the same classes, so every search filters by process.
#pragma once

#include <windows.h>

#include <cstring>
#include <string>

namespace JovTest {

struct OwnWindowSearch {
    const char* cls;     // null: collect every class name
    HWND        found;
    std::string classes;

    static BOOL CALLBACK Visit(HWND hwnd, LPARAM p)
    {
        OwnWindowSearch& s = *reinterpret_cast<OwnWindowSearch*>(p);
        DWORD pid = 0;
        GetWindowThreadProcessId(hwnd, &pid);
        char name[64] = {};
        GetClassNameA(hwnd, name, sizeof(name));
        // The system's own input-method window of a GUI thread is no window of the program.
        if (pid != GetCurrentProcessId() || !strcmp(name, "IME"))
            return TRUE;
        if (!s.cls) {
            s.classes += (s.classes.empty() ? "" : " ") + std::string(name);
            return TRUE;
        }
        if (strcmp(name, s.cls))
            return TRUE;
        s.found = hwnd;
        return FALSE;
    }
};

inline HWND OwnWindowOfClass(const char* cls)
{
    OwnWindowSearch s = {cls, nullptr, std::string()};
    EnumWindows(OwnWindowSearch::Visit, LPARAM(&s));
    return s.found;
}

// The class names of the process's top-level windows, in the system's order.
inline std::string OwnWindowClasses()
{
    OwnWindowSearch s = {nullptr, nullptr, std::string()};
    EnumWindows(OwnWindowSearch::Visit, LPARAM(&s));
    return s.classes;
}

}
