// Text filled from its glyph outlines, for glyphs too large for the platform to render as bitmaps.
// Wine builds and flattens a text's path in device pixels with integer divisions that round toward
// zero (thirds where it turns an outline's quadratic curves into cubic ones, halves where it splits a
// curve to flatten it): a curve whose points lie above or left of the device's origin comes out a
// pixel different from the same curve drawn further down or right, so a large glyph painted partly
// above a small target differed from that area of a taller target's paint. The path is therefore
// built and flattened where every point is at least 1 (ROUNDING_MARGIN), and moved back as straight
// lines.
#include "GdiInternal.h"

#include <algorithm>

namespace Jov {

namespace {

// Where the sums lie below 0, a build rounds points up by a pixel from where a build further down or
// right puts them, so that a point at 0 may stand for one at -1: a build moved until every point is at
// least this rounds every point alike.
const LONG ROUNDING_MARGIN = 1;

// The context's path in device pixels, read and replaced while the context maps logical units one to
// one onto them.
struct DevicePath {
    Vector<POINT> points;
    Vector<BYTE>  types;

    // False when the context holds no path or no point.
    bool Read(HDC hdc)
    {
        int n = GetPath(hdc, nullptr, nullptr, 0);
        if (n <= 0)
            return false;
        points.Resize(n);
        types.Resize(n);
        return GetPath(hdc, points.Begin(), types.Begin(), n) == n;
    }

    void Move(int dx, int dy)
    {
        for (POINT& p : points) {
            p.x += dx;
            p.y += dy;
        }
    }

    void MakeCurrent(HDC hdc) const
    {
        BeginPath(hdc);
        PolyDraw(hdc, points.Begin(), types.Begin(), points.GetCount());
        EndPath(hdc);
    }
};

void MapOneToOne(HDC hdc)
{
    SetMapMode(hdc, MM_TEXT);
    SetWindowOrgEx(hdc, 0, 0, nullptr);
    SetViewportOrgEx(hdc, 0, 0, nullptr);
}

// The text's path, built at (x, y) with the device's pixels moved by shift, in device pixels (still
// moved); false when it holds nothing. The context's state is as it was.
bool BuildPath(HDC hdc, int x, int y, const wchar* text, int n, const int* dx, POINT shift, DevicePath& path)
{
    int saved = SaveDC(hdc);
    if (!saved)
        return false;
    OffsetViewportOrgEx(hdc, shift.x, shift.y, nullptr);
    BeginPath(hdc);
    GetGdiCalls().extTextOut(hdc, x, y, 0, nullptr, text, UINT(n), dx);
    EndPath(hdc);
    MapOneToOne(hdc);
    bool built = path.Read(hdc);
    AbortPath(hdc);
    RestoreDC(hdc, saved);
    return built;
}

// Fills the path, built with the device's pixels moved by shift, in its place: flattened where it was
// built, then moved back.
void FillMovedBack(HDC hdc, DevicePath& path, POINT shift)
{
    int saved = SaveDC(hdc);
    if (!saved)
        return;
    MapOneToOne(hdc);
    path.MakeCurrent(hdc);
    if (shift.x || shift.y) {
        FlattenPath(hdc);
        if (path.Read(hdc)) {
            path.Move(-shift.x, -shift.y);
            path.MakeCurrent(hdc);
        }
        else
            AbortPath(hdc);
    }
    FillPath(hdc);
    RestoreDC(hdc, saved);
}

}

void FillTextOutlines(HDC hdc, int x, int y, const wchar* text, int n, const int* dx)
{
    DevicePath path;
    if (!BuildPath(hdc, x, y, text, n, dx, POINT{ 0, 0 }, path))
        return;
    LONG left = ROUNDING_MARGIN, top = ROUNDING_MARGIN;
    for (const POINT& p : path.points) {
        left = std::min(left, p.x);
        top = std::min(top, p.y);
    }
    // The path reaches no farther than the glyphs kept for the paintable box, well inside the
    // coordinates GDI takes, so moved by its own extent it stays inside them.
    POINT shift = { ROUNDING_MARGIN - left, ROUNDING_MARGIN - top };
    if ((shift.x || shift.y) && !BuildPath(hdc, x, y, text, n, dx, shift, path))
        return;
    FillMovedBack(hdc, path, shift);
}

}
