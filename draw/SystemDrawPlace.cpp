// Where SystemDraw's primitives land: the one place that turns a logical place into the coordinates GDI
// is handed. Places are found in 64 bits from the origin and cut to the visible rectangle before any
// int arithmetic or GDI call, so that a shape near the end of the int range neither wraps round it nor
// reaches GDI when nothing of it shows; the vertices of lines, polylines, polygons, ellipses and arcs
// stay in 64 bits until they are cut along their own segments (GdiShapes.cpp). GDI keeps a device
// context's origin in single precision, which beyond 2^24 moves every place by up to 128 pixels; on
// such an axis GDI's window origin stays 0 and the origin is added here instead, exactly.
#include "SystemDraw.h"

#include "GdiInternal.h"

#include "foundation/NumericHelpers.h"

#include <algorithm>

namespace Jov {

namespace {

// Every integer up to 2^24 is a single-precision value.
const int EXACT_ORIGIN = 1 << 24;

int64 ShiftFor(int64 origin)
{
    return origin < -EXACT_ORIGIN || origin > EXACT_ORIGIN ? origin : 0;
}

int Saturated(int64 v)
{
    return ClampToInt(double(v));
}

int Held(int64 v)
{
    return int(std::clamp(v, -GDI_COORDINATE_LIMIT, GDI_COORDINATE_LIMIT));
}

}

void SystemDraw::ApplyOrigin()
{
    gdi_shift_ = Point64(ShiftFor(origin_.x), ShiftFor(origin_.y));
    SetWindowOrgEx(hdc_, int(gdi_shift_.x - origin_.x), int(gdi_shift_.y - origin_.y), nullptr);
}

// Between BeginNativeUnits and EndNativeUnits on a dot target the visible rectangle is still in dots,
// so there GDI's range alone cuts.
bool SystemDraw::PlaceOnGdi(int64 left, int64 top, int64 right, int64 bottom, Rect& placed) const
{
    int64 sx = gdi_shift_.x, sy = gdi_shift_.y;
    left = std::max(left, -GDI_COORDINATE_LIMIT - sx);
    top = std::max(top, -GDI_COORDINATE_LIMIT - sy);
    right = std::min(right, GDI_COORDINATE_LIMIT - sx);
    bottom = std::min(bottom, GDI_COORDINATE_LIMIT - sy);
    if (native_level_ == 0) {
        int64 ox = origin_.x, oy = origin_.y;
        left = std::max(left, device_visible_.left - ox);
        top = std::max(top, device_visible_.top - oy);
        right = std::min(right, device_visible_.right - ox);
        bottom = std::min(bottom, device_visible_.bottom - oy);
    }
    if (left >= right || top >= bottom)
        return false;
    placed = Rect(int(left + sx), int(top + sy), int(right + sx), int(bottom + sy));
    return true;
}

Point SystemDraw::ToGdi(Point p) const
{
    return Point(Saturated(p.x + gdi_shift_.x), Saturated(p.y + gdi_shift_.y));
}

Point SystemDraw::FromGdi(Point p) const
{
    return Point(Saturated(p.x - gdi_shift_.x), Saturated(p.y - gdi_shift_.y));
}

Rect SystemDraw::ToGdiHeld(const Rect& r) const
{
    return Rect(Held(r.left + gdi_shift_.x), Held(r.top + gdi_shift_.y), Held(r.right + gdi_shift_.x),
                Held(r.bottom + gdi_shift_.y));
}

Point64 SystemDraw::Placed(Point p) const
{
    return Point64(p.x + gdi_shift_.x, p.y + gdi_shift_.y);
}

Rect64 SystemDraw::Placed(const Rect& r) const
{
    return Rect64(r.left + gdi_shift_.x, r.top + gdi_shift_.y, r.right + gdi_shift_.x, r.bottom + gdi_shift_.y);
}

const Point64* SystemDraw::Placed(const Point* vertices, int n, Vector<Point64>& buffer) const
{
    buffer.Resize(std::max(n, 0));
    for (int i = 0; i < n; i++)
        buffer[i] = Placed(vertices[i]);
    return buffer.Begin();
}

}
