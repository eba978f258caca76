// Start to first paint, and memory after idle: velmor.exe against RawVelmor.exe, a bare Win32 program
// with one window of the same client size, face colour (the look's, passed on its command line) and
// texts. Both are started with CreateProcess
// and watched from outside the same way: the window found by its title, WaitForInputIdle, then a
// pixel of the client area read from the screen until it shows the face colour. Each program runs
// alone (they share the title); the median of several runs with a warm wineserver is reported. Two
// seconds after the first paint the working set and private bytes of each are read with
// GetProcessMemoryInfo, and the programs are closed with WM_CLOSE.
#include "Bench.h"

#include "widgetcore/Ctrl.h"
#include "widgetcore/Win32Layer.h"
#include "app/DaysLayout.h"

#include "draw/LookVars.h"

#include <psapi.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Jov;
using namespace JovBench;

namespace {

const int RUNS = 7;

struct Started {
    double seconds = -1;   // start to first paint; negative when the window never painted
    SIZE_T workingSet = 0;
    SIZE_T privateBytes = 0;
};

std::wstring BuildFolder()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring p = path;
    p.resize(p.find_last_of(L"\\/"));   // bench
    p.resize(p.find_last_of(L"\\/"));   // the build folder
    return p;
}

bool ShowsFace(HWND hwnd, COLORREF face)
{
    RECT client;
    if (!GetClientRect(hwnd, &client) || client.right < 4 || client.bottom < 4)
        return false;
    POINT p = {2, client.bottom - 2};   // a corner no text or control covers
    ClientToScreen(hwnd, &p);
    HDC screen = GetDC(nullptr);
    COLORREF c = GetPixel(screen, p.x, p.y);
    ReleaseDC(nullptr, screen);
    return c == face;
}

Started Start(const std::wstring& commandLine, COLORREF face, bool measureMemory)
{
    Started result;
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
        while (!ShowsFace(hwnd, face) && Seconds() < limit)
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
    std::wstring folder = BuildFolder();
    std::wstring velmor = L"\"" + folder + L"\\velmor.exe\"";
    COLORREF face = LookFace().GetRaw();
    std::wstring raw = L"\"" + folder + L"\\bench\\RawVelmor.exe\" " + std::to_wstring(client.cx) + L" " +
                       std::to_wstring(client.cy) + L" " + std::to_wstring(face);
    // One start of each first, so that both run with a warm wineserver and warm file caches.
    Start(velmor, face, false);
    Start(raw, face, false);
    std::vector<double> velmorTimes, rawTimes;
    Started velmorMemory, rawMemory;
    for (int i = 0; i < RUNS; i++) {
        Started v = Start(velmor, face, i == 0);
        Started r = Start(raw, face, i == 0);
        if (v.seconds < 0 || r.seconds < 0) {
            Note("startup: a program did not paint within 20 s (velmor %s, raw %s)",
                 v.seconds < 0 ? "no" : "yes", r.seconds < 0 ? "no" : "yes");
            return;
        }
        velmorTimes.push_back(v.seconds);
        rawTimes.push_back(r.seconds);
        if (i == 0) {
            velmorMemory = v;
            rawMemory = r;
        }
    }
    Report("velmor.exe start to first paint (median of 7)", Median(velmorTimes) * 1e9, "raw Win32 program",
           Median(rawTimes) * 1e9);
    Note("memory 2 s after the first paint: velmor.exe working set %d KB, private %d KB; raw working set %d KB, "
         "private %d KB; difference %d KB and %d KB",
         int(velmorMemory.workingSet / 1024), int(velmorMemory.privateBytes / 1024), int(rawMemory.workingSet / 1024),
         int(rawMemory.privateBytes / 1024), int((long long)(velmorMemory.workingSet - rawMemory.workingSet) / 1024),
         int((long long)(velmorMemory.privateBytes - rawMemory.privateBytes) / 1024));
}
