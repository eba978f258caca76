// Tabs and progress against bare Win32: 10^7 progress-dialog updates within the granularity (what an
// operation's inner loop pays) against a loop of GetTickCount alone; 10^4 paints of a progress bar,
// classic and themed, into a back buffer against Wine's progress bar painted into a memory DC with
// WM_PRINTCLIENT and against the same bar painted by hand with GDI; and selecting each of 20 tabs
// with pages in turn against Wine's tab control (TCM_SETCURSEL and showing the page window) and
// against a tab strip painted by hand with GDI, hidden (as the dialog is) and shown with every
// selection painted.
#include "bench/widgetcore/WindowLayer.h"
#include "BaselineWindow.h"
#include "Bench.h"
#include "PaintCounting.h"
#include "PaintedPixels.h"
#include "RawPainted.h"

#include "widgets/Progress.h"
#include "widgets/TabCtrl.h"

#include "widgetcore/ParentCtrl.h"
#include "widgetcore/TopWindow.h"
#include "widgetcore/Win32Layer.h"

#include "draw/ImageDraw.h"

#include <commctrl.h>

#include <memory>
#include <vector>

using namespace Jov;
using namespace JovBench;

namespace {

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

namespace {

// Times the paints of body into the target, which starts in the unpainted colour: some pixel must
// change.
template <class F>
double TimedPaints(long long n, HDC dc, Size size, F body, const char* what)
{
    double ns;
    RequireWork(AnyPainted(TimedPaint(dc, RECT{ 0, 0, size.cx, size.cy }, n, body, ns)), what);
    return ns;
}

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
    double classicNs = TimedPaints(n, buffer.GetHandle(), size, [&] {
        for (int i = 0; i < n; i++) {
            classic.SetProgress(i % 100, 100);
            classic.Paint(buffer);
        }
    }, "the classic bar painted the buffer");
    double themedNs = TimedPaints(n, buffer.GetHandle(), size, [&] {
        for (int i = 0; i < n; i++) {
            themed.SetProgress(i % 100, 100);
            themed.Paint(buffer);
        }
    }, "the themed bar painted the buffer");
    HWND bar = CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_POPUP, 0, 0, size.cx, size.cy, nullptr,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
    RequireWork(bar != nullptr, "the native progress bar was made");
    ImageDraw bare(size);
    HDC dc = bare.GetHandle();
    double win32 = TimedPaints(n, dc, size, [&] {
        for (int i = 0; i < n; i++) {
            SendMessageW(bar, PBM_SETPOS, WPARAM(i % 100), 0);
            SendMessageW(bar, WM_PRINTCLIENT, WPARAM(dc), PRF_CLIENT | PRF_ERASEBKGND);
        }
    }, "the native progress bar printed itself");
    DestroyWindow(bar);
    // The same bar painted by hand: a sunken frame, the filled stretch and the paper after it.
    double raw = TimedPaints(n, dc, size, [&] {
        for (int i = 0; i < n; i++) {
            RawGdi::Sunken(dc, RECT{ 0, 0, size.cx, size.cy });
            int inner = size.cx - 2;
            int done = inner * (i % 100) / 100;
            RawGdi::Fill(dc, 1, 1, done, size.cy - 2, COLOR_HIGHLIGHT);
            RawGdi::Fill(dc, 1 + done, 1, inner - done, size.cy - 2, COLOR_WINDOW);
        }
    }, "the raw progress bar was painted");
    Report("10^4 classic progress-bar paints", classicNs, "Wine's progress bar + WM_PRINTCLIENT", win32);
    Report("10^4 classic progress-bar paints", classicNs, "raw GDI: frame lines + 2 FillRect", raw);
    Report("10^4 themed progress-bar paints", themedNs, "Wine's progress bar + WM_PRINTCLIENT", win32);
    Report("10^4 themed progress-bar paints", themedNs, "raw GDI: frame lines + 2 FillRect", raw);
}

namespace {

const int tabs = 20;
const int tabsCx = 600, tabsCy = 300;

// A tab strip painted by hand above its page area: each tab measured once, the strip scrolled to
// keep the selected one in view, every tab a caption between lines, the selected one raised and
// joined to the page's frame. Selecting repaints the strip: the pages are empty, as the framework's
// side has them.
class RawTabs : public RawPainted {
public:
    int selected = 0;

    void Open(bool shown)
    {
        RawPainted::Open(tabsCx, tabsCy, shown);
        HDC dc = GetDC(hwnd);
        HGDIOBJ old = SelectObject(dc, RawGdi::Font());
        SIZE size;
        GetTextExtentPoint32W(dc, caption_, int(wcslen(caption_)), &size);
        SelectObject(dc, old);
        ReleaseDC(hwnd, dc);
        tabCx_ = size.cx + 12;
        stripCy_ = textCy + 8;
    }

    void Select(int i)
    {
        selected = i;
        int x = i * tabCx_ - scrollX_;
        if (x < 0)
            scrollX_ += x;
        else if (x + tabCx_ > tabsCx)
            scrollX_ += x + tabCx_ - tabsCx;
        RECT strip = { 0, 0, tabsCx, stripCy_ + 1 };
        Invalidate(&strip);
    }

    bool InView(int i) const
    {
        int x = i * tabCx_ - scrollX_;
        return x >= 0 && x + tabCx_ <= tabsCx;
    }

protected:
    void Paint(HDC dc, const RECT& update) override
    {
        RawGdi::Fill(dc, 0, 0, tabsCx, stripCy_, COLOR_BTNFACE);
        for (int i = 0; i < tabs; i++) {
            int x = i * tabCx_ - scrollX_;
            if (x + tabCx_ <= 0 || x >= tabsCx)
                continue;
            bool on = i == selected;
            int top = on ? 0 : 2;
            RECT r = { x + 1, top + 1, x + tabCx_ - 1, stripCy_ };
            RawGdi::Text(dc, r, caption_, int(wcslen(caption_)), COLOR_BTNTEXT, COLOR_BTNFACE, textCy, 5);
            RawGdi::Fill(dc, x, top, tabCx_, 1, COLOR_BTNHIGHLIGHT);
            RawGdi::Fill(dc, x, top, 1, stripCy_ - top, COLOR_BTNHIGHLIGHT);
            RawGdi::Fill(dc, x + tabCx_ - 1, top, 1, stripCy_ - top, COLOR_BTNSHADOW);
        }
        if (update.bottom > stripCy_ + 1)
            RawGdi::Fill(dc, 0, stripCy_, tabsCx, tabsCy - stripCy_, COLOR_BTNFACE);
        RawGdi::Fill(dc, 0, stripCy_, tabsCx, 1, COLOR_BTNHIGHLIGHT);
        RawGdi::Fill(dc, 0, stripCy_, 1, tabsCy - stripCy_, COLOR_BTNHIGHLIGHT);
        RawGdi::Fill(dc, 0, tabsCy - 1, tabsCx, 1, COLOR_BTNSHADOW);
        RawGdi::Fill(dc, tabsCx - 1, stripCy_, 1, tabsCy - stripCy_, COLOR_BTNSHADOW);
        int x = selected * tabCx_ - scrollX_;
        RawGdi::Fill(dc, x + 1, stripCy_, tabCx_ - 2, 1, COLOR_BTNFACE);
    }

private:
    const wchar_t* caption_ = L"Page";
    int            tabCx_ = 0, stripCy_ = 0, scrollX_ = 0;
};

// Wine's tab control with a STATIC page window per tab in a parent of its own.
struct NativeTabs {
    HWND              parent, tab;
    std::vector<HWND> pages;
    int               shown = 0;

    explicit NativeTabs(bool visible)
    {
        parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | (visible ? WS_VISIBLE : 0), 0, 0, tabsCx, tabsCy,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        tab = CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE, 0, 0, tabsCx, tabsCy, parent, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
        for (int i = 0; i < tabs; i++) {
            TCITEMW item = {};
            item.mask = TCIF_TEXT;
            wchar_t text[] = L"Page";
            item.pszText = text;
            SendMessageW(tab, TCM_INSERTITEMW, WPARAM(i), LPARAM(&item));
            pages.push_back(CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 10, 30, tabsCx - 20, tabsCy - 40, parent,
                                            nullptr, GetModuleHandleW(nullptr), nullptr));
        }
    }
    ~NativeTabs() { DestroyWindow(parent); }

    void Select(int i)
    {
        SendMessageW(tab, TCM_SETCURSEL, WPARAM(i), 0);
        ShowWindow(pages[size_t(shown)], SW_HIDE);
        ShowWindow(pages[size_t(i)], SW_SHOW);
        shown = i;
    }
    bool Selected(int i) const
    {
        return SendMessageW(tab, TCM_GETCURSEL, 0, 0) == i && (GetWindowLongW(pages[size_t(i)], GWL_STYLE) & WS_VISIBLE);
    }
};

// A dialog holding a tab control with a page per tab.
struct TabDialog {
    TopWindow                                dialog;
    PaintCounting<TabCtrl>                   tc;
    std::vector<std::unique_ptr<ParentCtrl>> pages;

    explicit TabDialog(bool shown)
    {
        tc.SetRect(0, 0, tabsCx, tabsCy);
        dialog.AddChild(&tc);
        for (int i = 0; i < tabs; i++) {
            pages.emplace_back(new ParentCtrl);
            tc.AddTab(*pages.back(), "Page");
        }
        dialog.SetRect(0, 0, tabsCx, tabsCy);
        dialog.Create(nullptr, WS_POPUP | (shown ? WS_VISIBLE : 0), 0, false, shown ? SW_SHOWNOACTIVATE : SW_HIDE,
                      false);
        Ctrl::ProcessEvents();
        dialog.FlushPaint();
    }
    ~TabDialog() { dialog.Close(); }

    bool Selected(int i) const { return tc.GetSelected() == i && pages[size_t(i)]->IsShown(); }
};

}

// Selecting in a hidden dialog, which paints nothing on any side, and in a shown one with every
// selection painted before the next.
JOV_BENCH(tabselect)
{
    EnsureWindowLayer();
    EnsureCommonControls();
    const int rounds = 2000;
    double framework, win32, raw;
    {
        TabDialog d(false);
        framework = NsPerOp(rounds * tabs, [&] {
            for (int r = 0; r < rounds; r++)
                for (int i = 0; i < tabs; i++)
                    d.tc.Select(i);
        });
        RequireWork(d.Selected(tabs - 1), "the last tab's page is selected and shown");
    }
    {
        NativeTabs native(false);
        win32 = NsPerOp(rounds * tabs, [&] {
            for (int r = 0; r < rounds; r++)
                for (int i = 0; i < tabs; i++)
                    native.Select(i);
        });
        RequireWork(native.Selected(tabs - 1), "the native tab control selected the last tab and its page is shown");
    }
    {
        RawTabs bare;
        bare.Open(false);
        raw = NsPerOp(rounds * tabs, [&] {
            for (int r = 0; r < rounds; r++)
                for (int i = 0; i < tabs; i++)
                    bare.Select(i);
        });
        RequireWork(bare.selected == tabs - 1 && bare.InView(tabs - 1),
                    "the raw strip selected the last tab and scrolled it into view");
    }
    Report("selecting each of 20 tabs with pages", framework, "Wine's tab control: TCM_SETCURSEL + ShowWindow",
           win32);
    Report("selecting each of 20 tabs with pages", framework, "raw GDI strip, hidden: selection + InvalidateRect",
           raw);

    const int paintedRounds = 10;
    const long long selections = paintedRounds * tabs;
    // Each window starts in the unpainted colour, so that a side whose selections painted nothing
    // leaves it so.
    {
        TabDialog d(true);
        // From the last tab, so that every timed selection, the first too, changes the tab.
        d.tc.Select(tabs - 1);
        d.dialog.FlushPaint();
        FillWindowUnpainted(d.dialog.GetHWND());
        d.tc.paints = 0;
        framework = NsPerOp(selections, [&] {
            for (int r = 0; r < paintedRounds; r++)
                for (int i = 0; i < tabs; i++) {
                    d.tc.Select(i);
                    d.dialog.FlushPaint();
                }
        });
        RequireWork(d.Selected(tabs - 1) && d.tc.paints >= 3 * selections && WindowRepainted(d.dialog.GetHWND()),
                    "every selection of the shown tabs was painted");
    }
    {
        NativeTabs native(true);
        FillWindowUnpainted(native.tab);
        win32 = NsPerOp(selections, [&] {
            for (int r = 0; r < paintedRounds; r++)
                for (int i = 0; i < tabs; i++) {
                    native.Select(i);
                    RedrawWindow(native.parent, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
                }
        });
        RequireWork(native.Selected(tabs - 1) && WindowRepainted(native.tab),
                    "the shown native tab control selected the last tab and painted");
    }
    {
        RawTabs bare;
        bare.Open(true);
        FillWindowUnpainted(bare.hwnd);
        bare.paints = 0;
        raw = NsPerOp(selections, [&] {
            for (int r = 0; r < paintedRounds; r++)
                for (int i = 0; i < tabs; i++) {
                    bare.Select(i);
                    bare.Update();
                }
        });
        RequireWork(bare.selected == tabs - 1 && bare.paints >= 3 * selections && WindowRepainted(bare.hwnd),
                    "every selection of the raw strip was painted");
    }
    Report("selecting each of 20 tabs, painted", framework, "Wine's tab control, painted: + RedrawWindow", win32);
    Report("selecting each of 20 tabs, painted", framework, "raw GDI strip: selection + UpdateWindow", raw);
}
