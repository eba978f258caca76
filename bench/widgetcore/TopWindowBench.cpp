// Start-up of a top-level window: TopWindow::Open of an empty dialog until its first WM_PAINT has been
// handled, against a raw Win32 window of the same styles taken through RegisterClass, CreateWindowEx,
// ShowWindow and UpdateWindow to its first WM_PAINT. The framework's classes are registered once at
// start-up; the raw window registers its class in every round, as a program showing one window does.
// Closing the windows is not timed.
#include "bench/widgetcore/WindowLayer.h"
#include "Bench.h"

#include "widgetcore/TopWindow.h"
#include "widgetcore/Win32Layer.h"

using namespace Jov;
using namespace JovBench;

namespace {

const int ROUNDS = 200;

bool painted;

class EmptyDialog : public TopWindow {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        LRESULT result = TopWindow::WindowProc(message, wParam, lParam);
        if (message == WM_PAINT)
            painted = true;
        return result;
    }
};

LRESULT CALLBACK RawProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        painted = true;
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

double OpenDialogs()
{
    double total = 0;
    for (int i = 0; i < ROUNDS; i++) {
        EmptyDialog w;
        w.SetRect(200, 200, 300, 200);
        painted = false;
        double start = Seconds();
        w.OpenMain();
        while (!painted && Seconds() < start + 10)
            Ctrl::ProcessEvents();
        total += Seconds() - start;
        RequireWork(painted, "the dialog handled its first WM_PAINT");
        w.Close();
    }
    return total * 1e9 / ROUNDS;
}

double OpenRawWindows()
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    double total = 0;
    for (int i = 0; i < ROUNDS; i++) {
        painted = false;
        double start = Seconds();
        WNDCLASSW wc = {};
        wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
        wc.lpfnWndProc = RawProc;
        wc.hInstance = instance;
        wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        wc.lpszClassName = L"JovBenchStartup";
        RegisterClassW(&wc);
        RECT r = {200, 200, 500, 400};
        DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
        AdjustWindowRectEx(&r, style, FALSE, WS_EX_DLGMODALFRAME);
        HWND hwnd = CreateWindowExW(WS_EX_DLGMODALFRAME, L"JovBenchStartup", L"", style, r.left, r.top,
                                    r.right - r.left, r.bottom - r.top, nullptr, nullptr, instance,
                                    nullptr);
        ShowWindow(hwnd, SW_SHOWNORMAL);
        UpdateWindow(hwnd);
        total += Seconds() - start;
        RequireWork(painted, "the raw window handled its first WM_PAINT");
        DestroyWindow(hwnd);
        UnregisterClassW(L"JovBenchStartup", instance);
    }
    return total * 1e9 / ROUNDS;
}

}

JOV_BENCH(topwindow)
{
    EnsureWindowLayer();
    // One of each first, so that neither pays for the first window of the process.
    OpenRawWindows();
    OpenDialogs();
    double raw = OpenRawWindows();
    double dialog = OpenDialogs();
    Report("TopWindow::Open of an empty dialog to its first WM_PAINT", dialog,
           "RegisterClass, CreateWindowEx, ShowWindow, UpdateWindow", raw);
}
