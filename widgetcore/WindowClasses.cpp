// The framework's eight window classes: save-bits and drop shadow in every combination, each in an
// ANSI ("-A") and a Unicode ("-W") form, all served by Ctrl::StaticWindowProc.
#include "Win32Layer.h"

namespace Jov {

struct FrameworkClass {
    const char*    nameA;
    const wchar_t* nameW;
    UINT           style;
    bool           dropshadow;
};

// Indexed by savebits * 2 + dropshadow.
static const FrameworkClass frameworkClasses[] = {
    {"JOV-CLASS-A",       L"JOV-CLASS-W",       CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS,                  false},
    {"JOV-CLASS-DS-A",    L"JOV-CLASS-DS-W",    CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_DROPSHADOW,  true},
    {"JOV-CLASS-SB-A",    L"JOV-CLASS-SB-W",    CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_SAVEBITS,    false},
    {"JOV-CLASS-SB-DS-A", L"JOV-CLASS-SB-DS-W",
     CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_SAVEBITS | CS_DROPSHADOW,                                true},
};

static const FrameworkClass& ClassFor(bool savebits, bool dropshadow)
{
    return frameworkClasses[savebits * 2 + dropshadow];
}

const char* FrameworkClassNameA(bool savebits, bool dropshadow)
{
    return ClassFor(savebits, dropshadow).nameA;
}

const wchar_t* FrameworkClassNameW(bool savebits, bool dropshadow)
{
    return ClassFor(savebits, dropshadow).nameW;
}

// Results are not checked: a class that fails to register only makes its windows fail to open.
void RegisterFrameworkClasses(HINSTANCE instance)
{
    HBRUSH brush = IsWindowsVistaOrLater() ? HBRUSH(COLOR_WINDOW + 1) : nullptr;
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    if (IsWindowsNT())
        for (const FrameworkClass& c : frameworkClasses) {
            WNDCLASSW wc = {};
            wc.style = c.style;
            wc.lpfnWndProc = Ctrl::StaticWindowProc;
            wc.hInstance = instance;
            wc.hCursor = arrow;
            wc.hbrBackground = brush;
            wc.lpszClassName = c.nameW;
            RegisterClassW(&wc);
        }
    for (const FrameworkClass& c : frameworkClasses) {
        if (c.dropshadow && !IsWindowsXpOrLater())
            continue;
        WNDCLASSA wc = {};
        wc.style = c.style;
        wc.lpfnWndProc = Ctrl::StaticWindowProc;
        wc.hInstance = instance;
        wc.hCursor = arrow;
        wc.hbrBackground = brush;
        wc.lpszClassName = c.nameA;
        RegisterClassA(&wc);
    }
}

}
