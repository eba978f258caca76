/*
 * Thin wrappers over Win32 calls for sounds, the mouse position and a window listing, where the
 * system calls DescribeWindow back for each window and that call logs one line.
 */
#include "PlatformHelpers.h"
#include "Ctrl.h"

#include "services/Format.h"
#include "services/Log.h"
#include "services/Null.h"

namespace Jov {

void BeepQuestion()
{
    MessageBeep(MB_ICONQUESTION);
}

void BeepExclamation()
{
    MessageBeep(MB_ICONEXCLAMATION);
}

void BeepInformation()
{
    MessageBeep(MB_ICONASTERISK);
}

Point MouseScreenPos()
{
    POINT p;
    if (!GetCursorPos(&p))
        return Point(Null, Null);
    return Point(p.x, p.y);
}

// Handles print at their full width on 64-bit systems.
static String HandleText(HWND hwnd)
{
    return Format("0x%x", int64(uintptr_t(hwnd)));
}

static BOOL CALLBACK DescribeWindow(HWND hwnd, LPARAM detail)
{
    String text;
    text << (IsWindowEnabled(hwnd) ? "ena" : "dis") << " " << (IsWindowVisible(hwnd) ? "vis" : "hid")
         << " owner=" << HandleText(GetWindow(hwnd, GW_OWNER)) << " ";
    if (detail && !Ctrl::CtrlFromHWND(hwnd)) {
        char className[256];
        char title[1024];
        // A zero return may leave the buffer unwritten, so it is made an empty string before being
        // appended.
        if (!GetClassNameA(hwnd, className, sizeof(className)))
            className[0] = 0;
        if (!GetWindowTextA(hwnd, title, sizeof(title)))
            title[0] = 0;
        text << "HWND: " << HandleText(hwnd) << ", class = " << className << ", title = " << title;
    }
    UserLog(text.Begin());
    // TRUE keeps the enumeration going; FALSE would end the list at this window.
    return TRUE;
}

void DumpWindowList(bool detail)
{
    // With a null parent EnumChildWindows walks the top-level windows; detail reaches the callback
    // as its LPARAM.
    if (IsUserLogEnabled())
        EnumChildWindows(nullptr, DescribeWindow, detail);
}

}
