#include "Zoom.h"

#include "foundation/Types.h"

namespace Jov {

namespace {

ZoomRatio& ScreenZoom()
{
    static ZoomRatio zoom(96, 600);
    return zoom;
}

}

int ZoomRatio::Apply(int v) const
{
    return d ? int(int64(v) * m / d) : 0;
}

int DivideByZoom(int v, ZoomRatio z)
{
    return z.m ? int(int64(v) * z.d / z.m) : 0;
}

int ZoomLineWidth(ZoomRatio z, int width)
{
    if (width == 0)
        return 0;
    int w = z.Apply(width);
    return w > 0 ? w : 1;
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
