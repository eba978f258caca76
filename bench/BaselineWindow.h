// The plain Win32 window the benchmarks measure the framework against: a class of its own
// (registered on first use; registering it again changes nothing) and one window of it.
#pragma once

#include <windows.h>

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
