// Window painting against bare GDI: a window of 1,000 opaque and 100 transparent children repainted
// whole and after one small refresh, with the whole-window buffer switch on and off, against a raw
// window whose WM_PAINT fills the same rectangles in the same colours with FillRect (straight to the
// window, or through a memory DC); and 1,000 one-line view scrolls, each painted, against
// ScrollWindowEx by hand. Each group stops unless the windows show what they were to paint.
#include "bench/widgetcore/WindowLayer.h"
#include "BaselineWindow.h"
#include "Bench.h"

#include "widgetcore/Ctrl.h"
#include "widgetcore/Win32Layer.h"

#include "draw/DrawInterface.h"

#include <memory>
#include <vector>

using namespace Jov;
using namespace JovBench;

namespace {

const int windowCx = 800;
const int windowCy = 500;

struct Fill {
    RECT  rect;
    Color color;
};

// The colour of cell i, one of eight.
Color CellColor(int i)
{
    return Color(i * 37 % 256, i * 91 % 256, i * 53 % 256 & 0xF8);
}

class FilledCtrl : public Ctrl {
public:
    explicit FilledCtrl(Color c) : color_(c) {}
    void Paint(Draw& w) override
    {
        Size sz = GetSize();
        w.FillRect(0, 0, sz.cx, sz.cy, color_);
    }

private:
    Color color_;
};

// Transparent: paints a 10 x 10 mark in its corner only.
class MarkCtrl : public Ctrl {
public:
    MarkCtrl() { Transparent(); }
    void Paint(Draw& w) override { w.FillRect(0, 0, 10, 10, Color(0, 0, 0)); }
};

// 1,000 cells of 20 x 20 in a 40 x 25 grid, and 100 transparent 60 x 40 controls over them; the
// fills a raw paint makes for the same picture, back to front.
struct PaintScene {
    FilledCtrl                               top{Color(255, 255, 255)};
    std::vector<std::unique_ptr<FilledCtrl>> cells;
    std::vector<std::unique_ptr<MarkCtrl>>   marks;
    std::vector<Fill>                        fills;

    PaintScene()
    {
        fills.push_back({RECT{0, 0, windowCx, windowCy}, Color(255, 255, 255)});
        for (int i = 0; i < 1000; i++) {
            Color c = CellColor(i % 8);
            cells.emplace_back(new FilledCtrl(c));
            RECT r = {i % 40 * 20, i / 40 * 20, i % 40 * 20 + 20, i / 40 * 20 + 20};
            cells.back()->SetRect(r.left, r.top, 20, 20);
            top.AddChild(cells.back().get());
            fills.push_back({r, c});
        }
        for (int i = 0; i < 100; i++) {
            marks.emplace_back(new MarkCtrl);
            int x = i % 10 * 79 + 5, y = i / 10 * 49 + 3;
            marks.back()->SetRect(x, y, 60, 40);
            top.AddChild(marks.back().get());
            fills.push_back({RECT{x, y, x + 10, y + 10}, Color(0, 0, 0)});
        }
        top.SetRect(0, 0, windowCx, windowCy);
        top.Create(nullptr, WS_POPUP, 0, false, SW_SHOWNOACTIVATE, false);
        Ctrl::ProcessEvents();
    }

    ~PaintScene() { top.Close(); }
};

struct RawPainter {
    std::vector<Fill> fills;
    bool              buffered = false;
    long long         paints = 0;
    int               scrollRows = 0;    // >0: paints rows of that many pixels instead

    void PaintFills(HDC dc)
    {
        // One brush per colour, made once per paint, as a careful program would.
        std::vector<std::pair<Color, HBRUSH>> brushes;
        for (const Fill& f : fills) {
            HBRUSH brush = nullptr;
            for (auto& b : brushes)
                if (b.first == f.color)
                    brush = b.second;
            if (!brush) {
                brush = CreateSolidBrush(f.color.Packed());
                brushes.push_back({f.color, brush});
            }
            FillRect(dc, &f.rect, brush);
        }
        for (auto& b : brushes)
            DeleteObject(b.second);
    }

    void Paint(HWND hwnd)
    {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        paints++;
        if (!buffered)
            PaintFills(dc);
        else {
            RECT& r = ps.rcPaint;
            HDC mem = CreateCompatibleDC(dc);
            HBITMAP bitmap = CreateCompatibleBitmap(dc, r.right - r.left, r.bottom - r.top);
            HGDIOBJ old = SelectObject(mem, bitmap);
            SetWindowOrgEx(mem, r.left, r.top, nullptr);
            PaintFills(mem);
            SetWindowOrgEx(mem, 0, 0, nullptr);
            BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, mem, 0, 0, SRCCOPY);
            SelectObject(mem, old);
            DeleteObject(bitmap);
            DeleteDC(mem);
        }
        EndPaint(hwnd, &ps);
    }
};

LRESULT CALLBACK RawPaintProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    RawPainter* p = reinterpret_cast<RawPainter*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (p && message == WM_PAINT) {
        p->Paint(hwnd);
        return 0;
    }
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

HWND CreateRawWindow(RawPainter& painter, int cx, int cy)
{
    HWND hwnd = CreateBaselineWindow(L"JovBenchRawPaint", RawPaintProc, WS_POPUP, 0, cx, cy);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, LONG_PTR(&painter));
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    UpdateWindow(hwnd);
    return hwnd;
}

// The colour a window shows at (x, y).
COLORREF ShownAt(HWND hwnd, int x, int y)
{
    HDC dc = GetDC(hwnd);
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(hwnd, dc);
    return c;
}

double RepaintNs(HWND hwnd, const RECT* area, int n)
{
    return NsPerOp(n, [&] {
        for (int i = 0; i < n; i++) {
            InvalidateRect(hwnd, area, FALSE);
            UpdateWindow(hwnd);
        }
    });
}

}

JOV_BENCH(paint)
{
    EnsureWindowLayer();
    bool wasOn = IsWholeWindowBuffering();
    PaintScene scene;
    HWND hwnd = scene.top.GetHWND();
    RawPainter painter;
    painter.fills = scene.fills;
    HWND raw = CreateRawWindow(painter, windowCx, windowCy);
    const int n = 50;
    const int small = 2000;
    double rawDirect = RepaintNs(raw, nullptr, n);
    RECT cell = {200, 100, 220, 120};
    double rawSmall = RepaintNs(raw, &cell, small);
    painter.buffered = true;
    double rawBuffered = RepaintNs(raw, nullptr, n);
    double rawSmallBuffered = RepaintNs(raw, &cell, small);

    FilledCtrl& one = *scene.cells[5 * 40 + 10];
    for (bool on : {false, true}) {
        SetWholeWindowBuffering(on);
        double whole = RepaintNs(hwnd, nullptr, n);
        double part = NsPerOp(small, [&] {
            for (int i = 0; i < small; i++) {
                one.Refresh();
                UpdateWindow(hwnd);
            }
        });
        Report(on ? "whole repaint, 1,100 children, buffer switch on" : "whole repaint, 1,100 children, switch off",
               whole, on ? "raw FillRects through a memory DC" : "raw FillRects", on ? rawBuffered : rawDirect);
        Report(on ? "one cell refreshed, switch on" : "one cell refreshed, switch off", part,
               on ? "InvalidateRect, raw paint through a memory DC" : "InvalidateRect, raw paint",
               on ? rawSmallBuffered : rawSmall);
    }
    SetWholeWindowBuffering(wasOn);
    Note("raw paints %lld", painter.paints);
    // A cell, the one refreshed, a mark over a cell and the white between the marks.
    const POINT probes[] = {{5, 15}, {215, 105}, {7, 5}, {790, 495}};
    bool same = painter.paints > 0;
    for (POINT p : probes)
        same = same && ShownAt(hwnd, p.x, p.y) == ShownAt(raw, p.x, p.y);
    RequireWork(same, "the window does not show the raw window's picture");
    DestroyWindow(raw);
}

namespace {

// 40 rows of 16 pixels in alternating colours; scrolled by one row at a time.
class RowsCtrl : public Ctrl {
public:
    int first = 0;
    void Paint(Draw& w) override
    {
        Size sz = GetSize();
        for (int i = 0; i * 16 < sz.cy; i++)
            w.FillRect(0, i * 16, sz.cx, 16, (first + i) % 2 ? Color(200, 200, 255) : Color(255, 255, 255));
    }
};

}

JOV_BENCH(scroll)
{
    EnsureWindowLayer();
    const int n = 1000;
    const int cx = 400, cy = 640;
    Ctrl top;
    RowsCtrl rows;
    top.AddChild(&rows);
    rows.SetRect(0, 0, cx, cy);
    top.SetRect(0, 0, cx, cy);
    top.Create(nullptr, WS_POPUP, 0, false, SW_SHOWNOACTIVATE, false);
    Ctrl::ProcessEvents();
    HWND hwnd = top.GetHWND();

    RawPainter painter;
    for (int i = 0; i * 16 < cy; i++)
        painter.fills.push_back({RECT{0, i * 16, cx, i * 16 + 16},
                                 i % 2 ? Color(200, 200, 255) : Color(255, 255, 255)});
    HWND raw = CreateRawWindow(painter, cx, cy);

    double framework = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++) {
            rows.first++;
            rows.ScrollView(0, -16);
            UpdateWindow(hwnd);
        }
    });
    RECT all = {0, 0, cx, cy};
    double bare = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++) {
            ScrollWindowEx(raw, 0, -16, &all, &all, nullptr, nullptr, SW_INVALIDATE);
            UpdateWindow(raw);
        }
    });
    // The view shows its rows as they are after all the scrolls.
    bool shown = painter.paints >= n;
    for (int i : {0, 1, cy / 16 - 1})
        shown = shown && ShownAt(hwnd, 5, i * 16 + 8) ==
                             ((rows.first + i) % 2 ? Color(200, 200, 255) : Color(255, 255, 255)).Packed();
    RequireWork(shown, "the scrolled view does not show its rows");
    Report("1,000 one-row view scrolls, each painted", framework, "ScrollWindowEx by hand, raw paint", bare);
    DestroyWindow(raw);
    top.Close();
}
