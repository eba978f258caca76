// The plain Win32 windows the benchmarks measure the framework against: a class of its own
// (registered on first use; registering it again changes nothing) and one window of it, and the
// common controls' classes for the native widgets compared.
#pragma once

#include <windows.h>

#include <commctrl.h>

inline HWND CreateBaselineWindow(const wchar_t* className, WNDPROC proc, DWORD style, DWORD exStyle, int cx,
                                 int cy)
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = className;
    RegisterClassW(&wc);
    return CreateWindowExW(exStyle, className, L"", style, 0, 0, cx, cy, nullptr, nullptr, wc.hInstance, nullptr);
}

// Registers the common controls' classes named by the ICC_ flags; true when they are there.
inline bool InitCommonControlClasses(DWORD classes)
{
    INITCOMMONCONTROLSEX icc = {sizeof(icc), classes};
    return InitCommonControlsEx(&icc) != FALSE;
}
