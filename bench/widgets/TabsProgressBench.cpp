// Tabs and progress against bare Win32: 10^7 progress-dialog updates within the granularity (what an
// operation's inner loop pays) against a loop of GetTickCount alone; 10^4 paints of a progress bar,
// classic and themed, into a back buffer against Wine's progress bar painted into a memory DC with
// WM_PRINTCLIENT; and selecting each of 20 tabs with pages in turn against Wine's tab control
// (TCM_SETCURSEL and showing the page window).
#include "BaselineWindow.h"
#include "Bench.h"
#include "PaintedPixels.h"

#include "widgets/Progress.h"
#include "widgets/TabCtrl.h"

#include "widgetcore/ParentCtrl.h"
#include "widgetcore/Win32Layer.h"

#include "draw/ImageDraw.h"

#include <commctrl.h>

#include <memory>
#include <vector>

using namespace Jov;
using namespace JovBench;

namespace {

void EnsureWindowLayer()
{
    if (!UtilityWindow())
        Ctrl::InitWin32(GetModuleHandleA(nullptr));
}

// The common controls' classes of the native progress bar and tabs.
void EnsureCommonControls()
{
    static bool done = InitCommonControlClasses(ICC_PROGRESS_CLASS | ICC_TAB_CLASSES);
    Keep(done);
}

}

JOV_BENCH(progressupdate)
{
    EnsureWindowLayer();
    const long long n = 10000000;
    Progress p;
    // Every update stays within the granularity, so none opens the dialog or processes events.
    p.SetGranularity(INT_MAX);
    double framework = NsPerOp(n, [&] {
        for (long long i = 0; i < n; i++)
            p.Update(int(i), int(n));
    });
    volatile dword sink = 0;
    double bare = NsPerOp(n, [&] {
        for (long long i = 0; i < n; i++)
            sink = sink + GetTickCount();
    });
    RequireWork(p.GetPos() == int(n - 1) && sink != 0, "every update was taken and every tick read");
    Note("overhead per update beyond the tick: %.2f ns", framework - bare);
    Report("10^7 updates within the granularity", framework, "GetTickCount loop", bare);
    Keep(p.IsOpen());
}

JOV_BENCH(progresspaint)
{
    EnsureWindowLayer();
    EnsureCommonControls();
    const int n = 10000;
    const Size size(200, 18);
    ProgressIndicator classic, themed;
    ProgressIndicatorStyle themedStyle;
    CopyLookStyle<ProgressIndicatorStyle>(themedStyle, ProgressIndicator::DefaultStyle());
    themedStyle.classic = false;
    themed.SetStyle(themedStyle);
    classic.SetRect(0, 0, size.cx, size.cy);
    themed.SetRect(0, 0, size.cx, size.cy);
    ImageDraw buffer(size);
    double classicNs = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++) {
            classic.SetProgress(i % 100, 100);
            classic.Paint(buffer);
        }
    });
    RequireWork(ShowsDrawing(buffer.GetHandle(), 0, 0, size.cx, size.cy), "the classic bar painted the buffer");
    double themedNs = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++) {
            themed.SetProgress(i % 100, 100);
            themed.Paint(buffer);
        }
    });
    RequireWork(ShowsDrawing(buffer.GetHandle(), 0, 0, size.cx, size.cy), "the themed bar painted the buffer");
    HWND bar = CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_POPUP, 0, 0, size.cx, size.cy, nullptr,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
    ImageDraw bare(size);
    HDC dc = bare.GetHandle();
    double win32 = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++) {
            SendMessageW(bar, PBM_SETPOS, WPARAM(i % 100), 0);
            SendMessageW(bar, WM_PRINTCLIENT, WPARAM(dc), PRF_CLIENT | PRF_ERASEBKGND);
        }
    });
    RequireWork(bar && ShowsDrawing(dc, 0, 0, size.cx, size.cy), "the native progress bar printed itself");
    Report("10^4 classic progress-bar paints", classicNs, "Wine's progress bar + WM_PRINTCLIENT", win32);
    Report("10^4 themed progress-bar paints", themedNs, "Wine's progress bar + WM_PRINTCLIENT", win32);
    DestroyWindow(bar);
}

JOV_BENCH(tabselect)
{
    EnsureWindowLayer();
    EnsureCommonControls();
    const int tabs = 20;
    const int rounds = 2000;
    TopWindow dialog;
    TabCtrl tc;
    std::vector<std::unique_ptr<ParentCtrl>> pages;
    tc.SetRect(0, 0, 600, 300);
    dialog.AddChild(&tc);
    for (int i = 0; i < tabs; i++) {
        pages.emplace_back(new ParentCtrl);
        tc.AddTab(*pages.back(), "Page");
    }
    dialog.SetRect(0, 0, 600, 300);
    dialog.Create(nullptr, WS_POPUP, 0, false, SW_HIDE, false);
    Ctrl::ProcessEvents();
    double framework = NsPerOp(rounds * tabs, [&] {
        for (int r = 0; r < rounds; r++)
            for (int i = 0; i < tabs; i++)
                tc.Select(i);
    });
    RequireWork(tc.GetSelected() == tabs - 1 && pages.back()->IsShown(), "the last tab's page is selected and shown");

    HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 600, 300, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    HWND tab = CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 600, 300, parent,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
    std::vector<HWND> pageWindows;
    for (int i = 0; i < tabs; i++) {
        TCITEMW item = {};
        item.mask = TCIF_TEXT;
        wchar_t text[] = L"Page";
        item.pszText = text;
        SendMessageW(tab, TCM_INSERTITEMW, WPARAM(i), LPARAM(&item));
        pageWindows.push_back(CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 10, 30, 580, 260, parent,
                                              nullptr, GetModuleHandleW(nullptr), nullptr));
    }
    int shown = 0;
    double win32 = NsPerOp(rounds * tabs, [&] {
        for (int r = 0; r < rounds; r++)
            for (int i = 0; i < tabs; i++) {
                SendMessageW(tab, TCM_SETCURSEL, WPARAM(i), 0);
                ShowWindow(pageWindows[size_t(shown)], SW_HIDE);
                ShowWindow(pageWindows[size_t(i)], SW_SHOW);
                shown = i;
            }
    });
    RequireWork(SendMessageW(tab, TCM_GETCURSEL, 0, 0) == tabs - 1 &&
                    (GetWindowLongW(pageWindows.back(), GWL_STYLE) & WS_VISIBLE),
                "the native tab control selected the last tab and its page is shown");
    Report("selecting each of 20 tabs with pages", framework, "Wine's tab control: TCM_SETCURSEL + ShowWindow",
           win32);
    DestroyWindow(parent);
    dialog.Close();
}
