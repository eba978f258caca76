// The XOR frame drawn with GDI: regions for the two frames, a monochrome pattern brush, one PatBlt.
#include "DragFrame.h"
#include "ViewDraw.h"

#include "Ctrl.h"

#include "draw/LookVars.h"
#include "draw/SystemDraw.h"

namespace Jov {

namespace {

// A rectangle's frame of the given width, in device coordinates; a rectangle too small for a hole
// is filled.
HRGN FrameRegion(const Rect& r, int width)
{
    HRGN frame = CreateRectRgn(r.left, r.top, r.right, r.bottom);
    Rect inner = r.Deflated(width);
    if (!inner.IsEmpty()) {
        HRGN hole = CreateRectRgn(inner.left, inner.top, inner.right, inner.bottom);
        CombineRgn(frame, frame, hole, RGN_XOR);
        DeleteObject(hole);
    }
    return frame;
}

// Monochrome bitmaps have rows of 16 bits; the row's pixels come from its first byte, most
// significant bit first.
HBRUSH PatternBrush(uint64 pattern)
{
    byte rows[16] = {};
    for (int y = 0; y < 8; y++)
        rows[2 * y] = byte(pattern >> (8 * (7 - y)));
    HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, rows);
    HBRUSH brush = CreatePatternBrush(bitmap);
    DeleteObject(bitmap);
    return brush;
}

}

void DrawDragFrame(Ctrl& master, const Rect& r1, const Rect& r2, const Rect& clip, int width,
                   Color color, uint64 pattern)
{
    if (!master.IsOpen())
        return;
    ViewDraw w(&master);
    DrawDragFrame(w, r1, r2, clip, width, color, pattern);
}

// The text and background colours are put back, as the drawing caches the ones it set.
void DrawDragFrame(Draw& d, const Rect& r1, const Rect& r2, const Rect& clip, int width,
                   Color color, uint64 pattern)
{
    SystemDraw* w = dynamic_cast<SystemDraw*>(&d);
    HDC hdc = w ? w->GetHandle() : nullptr;
    if (!hdc)
        return;
    POINT viewport = {0, 0};
    GetViewportOrgEx(hdc, &viewport);
    Point offset = w->GetOffset() + Point(viewport.x, viewport.y);
    HRGN region = FrameRegion(r1 + offset, width);
    HRGN other = FrameRegion(r2 + offset, width);
    CombineRgn(region, region, other, RGN_XOR);
    DeleteObject(other);
    Rect c = clip + offset;
    HRGN cliprgn = CreateRectRgn(c.left, c.top, c.right, c.bottom);
    CombineRgn(region, region, cliprgn, RGN_AND);
    DeleteObject(cliprgn);

    w->PushState();
    SelectClipRgn(hdc, region);
    DeleteObject(region);
    RECT box;
    if (GetClipBox(hdc, &box) != NULLREGION) {
        HBRUSH brush = PatternBrush(pattern);
        // The 0 bits of the pattern take color, the 1 bits the text colour of the look.
        COLORREF text = SetTextColor(hdc, w->ToDeviceColor(color));
        COLORREF back = SetBkColor(hdc, w->ToDeviceColor(LookText()));
        HGDIOBJ old = SelectObject(hdc, brush);
        PatBlt(hdc, box.left, box.top, box.right - box.left, box.bottom - box.top, PATINVERT);
        SelectObject(hdc, old);
        SetTextColor(hdc, text);
        SetBkColor(hdc, back);
        DeleteObject(brush);
    }
    w->PopState();
}

uint64 RotateDragPattern(uint64 pattern, int s)
{
    s &= 7;
    uint64 result = 0;
    for (int j = 0; j < 8; j++) {
        unsigned b = byte(pattern >> (8 * ((j - s) & 7)));
        result |= uint64(byte((b >> s) | (b << (8 - s)))) << (8 * (7 - j));
    }
    return result;
}

}
