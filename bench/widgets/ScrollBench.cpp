// Scroll bars and the status strip against their Win32 counterparts, each in a shown window with
// its paint flushed after every step: one-line scrolling of a view (the bar's step, the view's
// pixels moved by ViewScroller, the exposed band painted) against ScrollWindowEx with SW_INVALIDATE
// and UpdateWindow doing the same band fill, without a bar and with Wine's bar of the window set at
// each step; a thumb drag in track mode fed by WM_MOUSEMOVE against Wine's SCROLLBAR given the same
// positions by SetScrollInfo; and status texts set and painted against Wine's common-controls status
// bar (SB_SETTEXTW) and against a status strip painted by hand with GDI (a sunken field and its text).
#include "bench/widgetcore/WindowLayer.h"
#include "BaselineWindow.h"
#include "Bench.h"
#include "PaintCounting.h"
#include "PaintedPixels.h"
#include "RawPainted.h"

#include "widgets/ScrollBar.h"
#include "widgets/StatusBar.h"
#include "widgets/ViewScroller.h"

#include "widgetcore/TopWindow.h"
#include "widgetcore/Win32Layer.h"

#include "draw/DrawInterface.h"
#include "foundation/NumberFormat.h"

#include <commctrl.h>

#include <vector>

using namespace Jov;
using namespace JovBench;

namespace {

const int ROW = 16;
const int N = 10000;
// One timed run each: under Wine on a virtual display every flushed paint takes milliseconds.
const int RUNS = 1;

Color RowColor(int r)
{
    return Color(r * 37 & 255, r * 91 & 255, r * 13 & 255);
}

// Rows from the bar's position on; a scroll moves the pixels and paints the band left open.
class RowsView : public Ctrl {
public:
    VScrollBar   bar;
    ViewScroller scroller;

    RowsView()
    {
        AddFrame(bar);
        bar.OnScroll = MakeCallback(this, &RowsView::Scrolled);
    }

    void Scrolled() { scroller.Scroll(*this, Rect(Point(0, 0), GetSize()), bar.GetPos(), ROW); }

    void Paint(Draw& w) override
    {
        Size sz = GetSize();
        for (int y = 0; y < sz.cy; y += ROW)
            w.FillRect(0, y, sz.cx, ROW, RowColor(bar.GetPos() + y / ROW));
    }
};

int rawTop = 0;

LRESULT CALLBACK RowsProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    for (int y = ps.rcPaint.top / ROW * ROW; y < ps.rcPaint.bottom; y += ROW) {
        Color c = RowColor(rawTop + y / ROW);
        HBRUSH brush = CreateSolidBrush(RGB(c.GetRed(), c.GetGreen(), c.GetBlue()));
        RECT r = { ps.rcPaint.left, y, ps.rcPaint.right, y + ROW };
        FillRect(dc, &r, brush);
        DeleteObject(brush);
    }
    EndPaint(hwnd, &ps);
    return 0;
}

HWND CreateRawWindow(const wchar_t* cls, WNDPROC proc, int cx, int cy, DWORD style = 0)
{
    HWND hwnd = CreateBaselineWindow(cls, proc, WS_POPUP | WS_VISIBLE | style, 0, cx, cy);
    UpdateWindow(hwnd);
    return hwnd;
}

// A status strip painted by hand: the face, a sunken field and its text.
class RawStatus : public RawPainted {
public:
    void Set(const WString& text)
    {
        text_ = &text;
        Invalidate();
        Update();
    }

protected:
    void Paint(HDC dc, const RECT&) override
    {
        RECT r;
        GetClientRect(hwnd, &r);
        RawGdi::Fill(dc, 0, 0, r.right, r.bottom, COLOR_BTNFACE);
        RECT field = { 2, 2, r.right - 2, r.bottom - 1 };
        RawGdi::Sunken(dc, field);
        InflateRect(&field, -1, -1);
        if (text_)
            RawGdi::Text(dc, field, text_->Begin(), text_->GetLength(), COLOR_BTNTEXT, COLOR_BTNFACE, textCy);
    }

private:
    const WString* text_ = nullptr;
};

void OpenShown(TopWindow& w, int cx, int cy)
{
    w.SetRect(0, 0, cx, cy);
    w.Create(nullptr, WS_POPUP | WS_VISIBLE, 0, false, SW_SHOWNOACTIVATE, false);
    Ctrl::ProcessEvents();
    w.FlushPaint();
}

}

JOV_BENCH(scrolling)
{
    EnsureWindowLayer();
    TopWindow window;
    RowsView view;
    view.SetRect(0, 0, 300, 400);
    window.AddChild(&view);
    OpenShown(window, 300, 400);
    view.bar.Set(0, 400 / ROW, 4 * N);
    double framework = NsPerOp(N, [&] {
        view.bar.Set(0);
        window.FlushPaint();
        for (int i = 0; i < N; i++) {
            view.bar.NextLine();
            window.FlushPaint();
        }
    }, RUNS);
    RequireWork(view.bar.GetPos() == N && WindowShowsDrawing(window.GetHWND()), "the view scrolled and painted its rows");
    window.Close();

    // The raw window scrolls its rows by hand: without a bar, and with Wine's scroll bar of the window
    // moved a line at each step, as the framework's side has one.
    auto rawScrolls = [&](HWND hwnd, bool bar) {
        if (bar) {
            SCROLLINFO si = { sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 4 * N - 1, 400 / ROW, 0, 0 };
            SetScrollInfo(hwnd, SB_VERT, &si, TRUE);
            UpdateWindow(hwnd);
        }
        double ns = NsPerOp(N, [&] {
            rawTop = 0;
            if (bar)
                SetScrollPos(hwnd, SB_VERT, 0, TRUE);
            InvalidateRect(hwnd, nullptr, FALSE);
            UpdateWindow(hwnd);
            for (int i = 0; i < N; i++) {
                rawTop++;
                if (bar)
                    SetScrollPos(hwnd, SB_VERT, rawTop, TRUE);
                ScrollWindowEx(hwnd, 0, -ROW, nullptr, nullptr, nullptr, nullptr, SW_INVALIDATE);
                UpdateWindow(hwnd);
            }
        }, RUNS);
        RequireWork(rawTop == N && (!bar || GetScrollPos(hwnd, SB_VERT) == N) && WindowShowsDrawing(hwnd),
                    "the raw window scrolled and painted its rows");
        DestroyWindow(hwnd);
        return ns;
    };
    double bare = rawScrolls(CreateRawWindow(L"JovBenchRows", RowsProc, 300 - ScrollBarThickness(), 400), false);
    double barredBare = rawScrolls(CreateRawWindow(L"JovBenchBarredRows", RowsProc, 300, 400, WS_VSCROLL), true);
    Report("one-line scroll of a view, band painted", framework,
           "ScrollWindowEx(SW_INVALIDATE) + UpdateWindow", bare);
    Report("one-line scroll of a view, band painted", framework,
           "the same with Wine's scroll bar set each step", barredBare);
}

JOV_BENCH(thumbdrag)
{
    EnsureWindowLayer();
    TopWindow window;
    HScrollBar bar;
    bar.SetRect(0, 0, 600, ScrollBarThickness());
    window.AddChild(&bar);
    OpenShown(window, 600, ScrollBarThickness());
    bar.Set(0, 10, 1000);
    int y = ScrollBarThickness() / 2;
    int start = bar.GetSliderRect().left + bar.GetThumbSize() / 2;
    int span = bar.GetSliderRect().GetWidth() - bar.GetThumbSize();
    HWND hwnd = window.GetHWND();
    double framework = NsPerOp(N, [&] {
        bar.Set(0);
        SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(start, y));
        for (int i = 0; i < N; i++) {
            SendMessageW(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(start + i % span, y));
            window.FlushPaint();
        }
        SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(start, y));
    }, RUNS);
    RequireWork(bar.GetPos() > 0, "the thumb drag moved the bar");
    window.Close();

    HWND native = CreateWindowExW(0, L"SCROLLBAR", L"", WS_POPUP | WS_VISIBLE | SBS_HORZ, 0, 0, 600,
                                  ScrollBarThickness(), nullptr, nullptr, GetModuleHandleW(nullptr),
                                  nullptr);
    SCROLLINFO si = { sizeof(si), SIF_ALL, 0, 999, 10, 0, 0 };
    SetScrollInfo(native, SB_CTL, &si, TRUE);
    double bare = NsPerOp(N, [&] {
        for (int i = 0; i < N; i++) {
            SCROLLINFO p = { sizeof(p), SIF_POS, 0, 0, 0, MulDiv(i % span, 990, span), 0 };
            SetScrollInfo(native, SB_CTL, &p, TRUE);
            UpdateWindow(native);
        }
    }, RUNS);
    RequireWork(GetScrollPos(native, SB_CTL) > 0, "the native scroll bar moved");
    DestroyWindow(native);
    Report("thumb drag step (WM_MOUSEMOVE, track mode, repaint)", framework,
           "Wine's SCROLLBAR: SetScrollInfo + UpdateWindow", bare);
}

JOV_BENCH(statustext)
{
    EnsureWindowLayer();
    std::vector<String> texts;
    std::vector<WString> wide;
    for (int i = 0; i < 100; i++) {
        texts.push_back(String("Processing record ") + FormatInt(i * 7919) + " of 792,000");
        wide.push_back(WString(texts.back().Begin()));
    }
    // The window is the status bar and nothing more; each side's window starts in the unpainted
    // colour, so that texts never painted leave it so.
    TopWindow window;
    PaintCounting<StatusBar> status;
    window.AddFrame(status);
    const int cy = status.GetHeight();
    OpenShown(window, 500, cy);
    FillWindowUnpainted(window.GetHWND());
    status.paints = 0;
    double framework = NsPerOp(N, [&] {
        for (int i = 0; i < N; i++) {
            status.Set(texts[size_t(i % 100)]);
            window.FlushPaint();
        }
    }, RUNS);
    RequireWork(status.paints >= N && WindowRepainted(window.GetHWND()), "the status bar painted every text");
    window.Close();

    // The common controls are loaded by name, so the program carries no import of them.
    HMODULE comctl = LoadLibraryW(L"comctl32.dll");
    typedef void (WINAPI *InitFn)();
    InitFn init = comctl ? InitFn(GetProcAddress(comctl, "InitCommonControls")) : nullptr;
    if (init)
        init();
    HWND native = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_POPUP | WS_VISIBLE, 0, 0, 500, cy, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
    RequireWork(native != nullptr, "the common-controls status bar was created");
    UpdateWindow(native);
    FillWindowUnpainted(native);
    double bare = NsPerOp(N, [&] {
        for (int i = 0; i < N; i++) {
            SendMessageW(native, SB_SETTEXTW, 0, LPARAM(wide[size_t(i % 100)].Begin()));
            UpdateWindow(native);
        }
    }, RUNS);
    RequireWork(SendMessageW(native, SB_GETTEXTLENGTHW, 0, 0) > 0 && WindowRepainted(native),
                "the native status bar painted its texts");
    DestroyWindow(native);

    RawStatus raw;
    raw.Open(500, cy);
    FillWindowUnpainted(raw.hwnd);
    raw.paints = 0;
    double painted = NsPerOp(N, [&] {
        for (int i = 0; i < N; i++)
            raw.Set(wide[size_t(i % 100)]);
    }, RUNS);
    RequireWork(raw.paints >= N && WindowRepainted(raw.hwnd), "the raw status strip painted every text");
    Report("status text set and painted", framework, "Wine's status bar: SB_SETTEXTW", bare);
    Report("status text set and painted", framework, "raw GDI strip: field + ExtTextOutW", painted);
}
