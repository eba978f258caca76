#include "Zoom.h"

#include "foundation/NumericHelpers.h"

namespace Jov {

namespace {

ZoomRatio& ScreenZoom()
{
    static ZoomRatio zoom(96, 600);
    return zoom;
}

}

// A result past the int range stays at its end: a space near the range at a zoom above 1 would
// otherwise wrap around to the other end, and with it a height or a band to paint.
int ZoomRatio::Apply(int v) const
{
    return d ? ClampToInt(double(int64(v) * m / d)) : 0;
}

int DivideByZoom(int v, ZoomRatio z)
{
    return z.m ? ClampToInt(double(int64(v) * z.d / z.m)) : 0;
}

int DivideByZoomUp(int v, ZoomRatio z)
{
    if (z.m <= 0 || z.d <= 0)
        return DivideByZoom(v, z);
    // Apply truncates toward zero: above 0 a place zooms to v from v * d / m on, rounded up; at
    // and below 0 from just past (v - 1) * d / m.
    const int64 p = (v > 0 ? int64(v) : int64(v) - 1) * z.d;
    int64 q = p / z.m;
    if (v > 0)
        q += p % z.m != 0;
    else
        q += 1 - (p % z.m != 0);
    return ClampToInt(double(q));
}

int ZoomLineWidth(ZoomRatio z, int width)
{
    if (width == 0)
        return 0;
    int w = z.Apply(width);
    return w > 0 ? w : 1;
}

void ZoomRect(Rect& r, int m, int d)
{
    ZoomRatio z(m, d);
    r = Rect(z.Apply(r.left), z.Apply(r.top), z.Apply(r.right), z.Apply(r.bottom));
}

Size operator*(ZoomRatio z, Size s)
{
    return Size(z.Apply(s.cx), z.Apply(s.cy));
}

ZoomRatio GetRichTextScreenZoom()
{
    return ScreenZoom();
}

void SetRichTextScreenZoom(int m, int d)
{
    ScreenZoom() = ZoomRatio(m, d);
}

}
