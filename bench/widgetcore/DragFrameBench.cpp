// The tracker's frame redraw, which runs on every mouse move: 10,000 DrawDragFrame calls each moving a
// 200 x 100 checkered frame by one pixel in a window, against the same region XOR done with raw GDI
// (CreateRectRgn, CombineRgn, SelectClipRgn, PatBlt with PATINVERT) on the same window. Measured on
// one device context held for the run, and with the context taken for each call as a tracker on a
// master control does; the raw side makes its pattern brush once. Each side must change pixels of the
// window, or the benchmark stops.
#include "bench/widgetcore/WindowLayer.h"
#include "Bench.h"

#include "widgetcore/Ctrl.h"
#include "widgetcore/DragFrame.h"
#include "widgetcore/Win32Layer.h"

#include "draw/SystemDraw.h"

#include <functional>

using namespace Jov;
using namespace JovBench;

namespace {

const int CALLS = 10000;
const uint64 CHECKER = 0x55AA55AA55AA55AAull;

// Back and forth along the diagonal, one pixel per call.
Rect FrameAt(int i)
{
    int k = i % 200;
    int d = k < 100 ? k : 200 - k;
    return Rect(20 + d, 20 + d, 220 + d, 120 + d);
}

HRGN RawFrame(const Rect& r)
{
    HRGN outer = CreateRectRgn(r.left, r.top, r.right, r.bottom);
    HRGN inner = CreateRectRgn(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1);
    CombineRgn(outer, outer, inner, RGN_XOR);
    DeleteObject(inner);
    return outer;
}

HBRUSH CheckerBrush()
{
    byte rows[16] = {};
    for (int y = 0; y < 8; y++)
        rows[2 * y] = byte(CHECKER >> (8 * (7 - y)));
    HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, rows);
    HBRUSH brush = CreatePatternBrush(bitmap);
    DeleteObject(bitmap);
    return brush;
}

void RawDragFrame(HDC hdc, HBRUSH brush, const Rect& r1, const Rect& r2, const Rect& clip)
{
    HRGN region = RawFrame(r1);
    HRGN other = RawFrame(r2);
    CombineRgn(region, region, other, RGN_XOR);
    HRGN cliprgn = CreateRectRgn(clip.left, clip.top, clip.right, clip.bottom);
    CombineRgn(region, region, cliprgn, RGN_AND);
    SelectClipRgn(hdc, region);
    SetTextColor(hdc, RGB(255, 255, 255));
    SetBkColor(hdc, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(hdc, brush);
    RECT box;
    GetClipBox(hdc, &box);
    PatBlt(hdc, box.left, box.top, box.right - box.left, box.bottom - box.top, PATINVERT);
    SelectObject(hdc, old);
    SelectClipRgn(hdc, nullptr);
    DeleteObject(other);
    DeleteObject(cliprgn);
    DeleteObject(region);
}

// How many of the first 8 pixels of the top edge of FrameAt(0) one draw changes on the window; the
// second draw erases it again.
int PixelsChangedByFrame(HWND hwnd, const std::function<void()>& draw)
{
    HDC dc = GetDC(hwnd);
    COLORREF before[8];
    for (int i = 0; i < 8; i++)
        before[i] = GetPixel(dc, 20 + i, 20);
    draw();
    GdiFlush();
    int changed = 0;
    for (int i = 0; i < 8; i++)
        changed += GetPixel(dc, 20 + i, 20) != before[i];
    ReleaseDC(hwnd, dc);
    draw();
    GdiFlush();
    return changed;
}

}

JOV_BENCH(DragFrame)
{
    EnsureWindowLayer();
    Ctrl top, master;
    top.AddChild(&master);
    master.SetRect(0, 0, 400, 300);
    top.SetRect(100, 100, 400, 300);
    top.Create(nullptr, WS_POPUP, 0, false, SW_SHOWNOACTIVATE, false);
    HWND hwnd = top.GetHWND();
    Rect clip(0, 0, 400, 300);
    HBRUSH brush = CheckerBrush();

    HDC hdc = GetDC(hwnd);
    double held = NsPerOp(CALLS, [&] {
        SystemDraw w(hdc);
        for (int i = 1; i <= CALLS; i++)
            DrawDragFrame(w, FrameAt(i - 1), FrameAt(i), clip, 1, White(), CHECKER);
        GdiFlush();
    });
    double rawHeld = NsPerOp(CALLS, [&] {
        for (int i = 1; i <= CALLS; i++)
            RawDragFrame(hdc, brush, FrameAt(i - 1), FrameAt(i), clip);
        GdiFlush();
    });
    ReleaseDC(hwnd, hdc);
    RequireWork(PixelsChangedByFrame(hwnd, [&] {
                    HDC dc = GetDC(hwnd);
                    {
                        SystemDraw w(dc);
                        DrawDragFrame(w, Rect(), FrameAt(0), clip, 1, White(), CHECKER);
                    }
                    ReleaseDC(hwnd, dc);
                }) > 0, "DrawDragFrame changed no pixel of the window");
    RequireWork(PixelsChangedByFrame(hwnd, [&] {
                    HDC dc = GetDC(hwnd);
                    RawDragFrame(dc, brush, Rect(), FrameAt(0), clip);
                    ReleaseDC(hwnd, dc);
                }) > 0, "the raw region XOR changed no pixel of the window");
    Report("DrawDragFrame, one DC held", held, "raw GDI region XOR", rawHeld);

    double perCall = NsPerOp(CALLS, [&] {
        for (int i = 1; i <= CALLS; i++)
            DrawDragFrame(master, FrameAt(i - 1), FrameAt(i), clip, 1, White(), CHECKER);
        GdiFlush();
    });
    double rawPerCall = NsPerOp(CALLS, [&] {
        for (int i = 1; i <= CALLS; i++) {
            HDC dc = GetDC(hwnd);
            RawDragFrame(dc, brush, FrameAt(i - 1), FrameAt(i), clip);
            ReleaseDC(hwnd, dc);
        }
        GdiFlush();
    });
    RequireWork(PixelsChangedByFrame(hwnd, [&] {
                    DrawDragFrame(master, Rect(), FrameAt(0), clip, 1, White(), CHECKER);
                }) > 0, "DrawDragFrame on the master changed no pixel of its window");
    Report("DrawDragFrame on a master, DC per call", perCall, "raw GDI region XOR, DC per call", rawPerCall);

    DeleteObject(brush);
    top.DestroyNativeWindow();
}
