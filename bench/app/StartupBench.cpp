// Start to first paint, and memory after idle: velmor.exe against RawVelmor.exe, a bare Win32 program
// with a window of the same client size, face colour (the look's, passed on its command line) and
// controls, native ones at the dialog's places. Both are started with CreateProcess and watched from
// outside the same way: the window found by its title, WaitForInputIdle, then the client area read
// back from the screen until it shows the whole first paint, measured against Velmor's own layout:
// every caption (the labels, " = " and the button's) dark text on a light ground, the name field's
// paper, the result's sunken edge, the face at a free corner, and nowhere the colour of the cover the
// benchmark keeps behind the programs (so that neither an unpainted area nor what the previous
// program left on the screen passes). Each program runs alone (they share the title); the median of
// several runs with a warm wineserver is reported. Two seconds after the first paint the working set
// and private bytes of each are read with GetProcessMemoryInfo, and the programs are closed with
// WM_CLOSE.
#include "Bench.h"
#include "PaintedPixels.h"

#include "app/DaysLayout.h"
#include "widgetcore/Ctrl.h"
#include "widgetcore/Win32Layer.h"

#include "draw/LookVars.h"

#include <psapi.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Jov;
using namespace JovBench;

namespace {

const int RUNS = 7;
const COLORREF COVER = RGB(255, 0, 255);

struct Started {
    double seconds = -1;   // start to first paint; negative when the window never painted
    SIZE_T workingSet = 0;
    SIZE_T privateBytes = 0;
};

// What the whole first paint shows, in client coordinates.
struct FirstPaint {
    COLORREF          face, paper;
    std::vector<RECT> captions;
    RECT              field, edge;
};

FirstPaint FirstPaintOfLayout()
{
    WithDaysLayout<TopWindow> dialog;
    ApplyLayout(dialog);
    auto place = [](const Ctrl& c) {
        Rect r = c.GetRect();
        return RECT{r.left, r.top, r.right, r.bottom};
    };
    FirstPaint p;
    p.face = LookFace().GetRaw();
    p.paper = LookPaper().GetRaw();
    p.captions = {place(dialog.dv___5), place(dialog.sndxlabel), place(dialog.equals), place(dialog.computebutton)};
    p.field = place(dialog.name);
    p.edge = place(dialog.soundexcode);
    return p;
}

int Red(DWORD c)   { return int(c >> 16 & 255); }
int Green(DWORD c) { return int(c >> 8 & 255); }
int Blue(DWORD c)  { return int(c & 255); }

// Read-back pixels are 0x00RRGGBB, a COLORREF 0x00BBGGRR.
DWORD Pixel(COLORREF c)
{
    return DWORD(GetRValue(c)) << 16 | DWORD(GetGValue(c)) << 8 | GetBValue(c);
}

bool Dark(DWORD c)  { return std::max({Red(c), Green(c), Blue(c)}) < 0x60; }
bool Light(DWORD c) { return std::min({Red(c), Green(c), Blue(c)}) >= 0xC0; }

// The client area read back from the screen, the window's paint as a person sees it.
struct Shot {
    int                cx = 0, cy = 0;
    std::vector<DWORD> pixels;

    explicit Shot(HWND hwnd)
    {
        RECT client;
        if (!GetClientRect(hwnd, &client))
            return;
        POINT origin = {0, 0};
        ClientToScreen(hwnd, &origin);
        HDC screen = GetDC(nullptr);
        pixels = ReadPixels(screen, origin.x, origin.y, client.right, client.bottom);
        ReleaseDC(nullptr, screen);
        if (!pixels.empty()) {
            cx = client.right;
            cy = client.bottom;
        }
    }

    template <class F>
    bool Any(const RECT& r, F test) const
    {
        for (int y = std::max(int(r.top), 0); y < std::min(int(r.bottom), cy); y++)
            for (int x = std::max(int(r.left), 0); x < std::min(int(r.right), cx); x++)
                if (test(pixels[size_t(y) * size_t(cx) + size_t(x)]))
                    return true;
        return false;
    }
};

bool ShowsFirstPaint(HWND hwnd, const FirstPaint& p)
{
    Shot shot(hwnd);
    if (shot.cx < 4 || shot.cy < 4)
        return false;
    DWORD face = Pixel(p.face), paper = Pixel(p.paper), cover = Pixel(COVER);
    RECT all = {0, 0, shot.cx, shot.cy};
    if (shot.pixels[size_t(shot.cy - 2) * size_t(shot.cx) + 2] != face ||
        shot.Any(all, [&](DWORD c) { return c == cover; }))
        return false;
    for (const RECT& r : p.captions)
        if (!shot.Any(r, Dark) || !shot.Any(r, Light))
            return false;
    RECT inside = {p.field.left + 4, p.field.top + 4, p.field.right - 4, p.field.bottom - 4};
    if (!shot.Any(inside, [&](DWORD c) { return c == paper; }))
        return false;
    int edgeBelow = std::min({Red(face), Green(face), Blue(face)}) - 0x20;
    return shot.Any(p.edge, [&](DWORD c) { return std::max({Red(c), Green(c), Blue(c)}) < edgeBelow; }) &&
           shot.Any(p.edge, Light);
}

void PumpMessages()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
}

// A window of the benchmark's own over the whole screen in a colour no dialog paint has, behind every
// program started after it.
HWND CreateCover()
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = CreateSolidBrush(COVER);
    wc.lpszClassName = L"JovBenchStartupCover";
    RegisterClassW(&wc);
    return CreateWindowExW(WS_EX_NOACTIVATE, wc.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 0, 0,
                           GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr,
                           wc.hInstance, nullptr);
}

// Repaints the cover and waits until the screen shows it, so that what a program left is gone.
void RestoreCover(HWND cover)
{
    RedrawWindow(cover, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    for (double limit = Seconds() + 5; Seconds() < limit; Sleep(1)) {
        PumpMessages();
        HDC screen = GetDC(nullptr);
        COLORREF c = GetPixel(screen, GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2);
        ReleaseDC(nullptr, screen);
        if (c == COVER)
            return;
    }
}

std::wstring BuildFolder()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring p = path;
    p.resize(p.find_last_of(L"\\/"));   // bench
    p.resize(p.find_last_of(L"\\/"));   // the build folder
    return p;
}

Started Start(const std::wstring& commandLine, const FirstPaint& paint, HWND cover, bool measureMemory)
{
    Started result;
    RestoreCover(cover);
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    std::wstring line = commandLine;
    double start = Seconds();
    if (!CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return result;
    HWND hwnd = nullptr;
    double limit = start + 20;
    while (!hwnd && Seconds() < limit) {
        hwnd = FindWindowW(nullptr, L"Velmor");
        if (!hwnd)
            Sleep(1);
    }
    if (hwnd) {
        WaitForInputIdle(pi.hProcess, 10000);
        while (!ShowsFirstPaint(hwnd, paint) && Seconds() < limit)
            Sleep(1);
        if (Seconds() < limit)
            result.seconds = Seconds() - start;
    }
    if (measureMemory && result.seconds >= 0) {
        Sleep(2000);
        PROCESS_MEMORY_COUNTERS_EX m = {};
        m.cb = sizeof(m);
        if (GetProcessMemoryInfo(pi.hProcess, (PROCESS_MEMORY_COUNTERS*)&m, sizeof(m))) {
            result.workingSet = m.WorkingSetSize;
            // Wine leaves PrivateUsage at 0; its PagefileUsage counts the same committed private memory.
            result.privateBytes = m.PrivateUsage ? m.PrivateUsage : m.PagefileUsage;
        }
    }
    if (hwnd)
        PostMessageW(hwnd, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(pi.hProcess, 10000) != WAIT_OBJECT_0)
        TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return result;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}

JOV_BENCH(startup)
{
    if (!UtilityWindow())
        Ctrl::InitWin32(GetModuleHandleA(nullptr));
    Size client = WithDaysLayout<TopWindow>::GetLayoutSize();
    FirstPaint paint = FirstPaintOfLayout();
    std::wstring folder = BuildFolder();
    std::wstring velmor = L"\"" + folder + L"\\velmor.exe\"";
    std::wstring raw = L"\"" + folder + L"\\bench\\RawVelmor.exe\" " + std::to_wstring(client.cx) + L" " +
                       std::to_wstring(client.cy) + L" " + std::to_wstring(paint.face);
    HWND cover = CreateCover();
    // One start of each first, so that both run with a warm wineserver and warm file caches.
    Start(velmor, paint, cover, false);
    Start(raw, paint, cover, false);
    std::vector<double> velmorTimes, rawTimes;
    Started velmorMemory, rawMemory;
    for (int i = 0; i < RUNS; i++) {
        Started v = Start(velmor, paint, cover, i == 0);
        Started r = Start(raw, paint, cover, i == 0);
        RequireWork(v.seconds >= 0, "velmor.exe showed its whole first paint within 20 s");
        RequireWork(r.seconds >= 0, "RawVelmor.exe showed its whole first paint within 20 s");
        velmorTimes.push_back(v.seconds);
        rawTimes.push_back(r.seconds);
        if (i == 0) {
            velmorMemory = v;
            rawMemory = r;
        }
    }
    DestroyWindow(cover);
    Report("velmor.exe start to its whole first paint (median of 7)", Median(velmorTimes) * 1e9,
           "raw Win32 program, Wine's EDIT, STATIC, BUTTON", Median(rawTimes) * 1e9);
    Note("memory 2 s after the first paint: velmor.exe working set %d KB, private %d KB; raw working set %d KB, "
         "private %d KB; difference %d KB and %d KB",
         int(velmorMemory.workingSet / 1024), int(velmorMemory.privateBytes / 1024), int(rawMemory.workingSet / 1024),
         int(rawMemory.privateBytes / 1024), int((long long)(velmorMemory.workingSet - rawMemory.workingSet) / 1024),
         int((long long)(velmorMemory.privateBytes - rawMemory.privateBytes) / 1024));
}
