// The image displays and their shared instances.
#include "ImageDisplays.h"

#include "ImageMakers.h"
#include "ImageTextHelpers.h"
#include "LookVars.h"
#include "Rescale.h"

#include "foundation/Geometry.h"
#include "foundation/Singleton.h"

namespace Jov {

namespace {

Size ImageSizeOf(const Value& v)
{
    return Image(v).GetSize();
}

// Where an image of size sz lies centred in r; the divisions truncate and are not clamped.
Point CenteredAt(const Rect& r, Size sz)
{
    return Point(r.left + (r.GetWidth() - sz.cx) / 2, r.top + (r.GetHeight() - sz.cy) / 2);
}

}

void ImageDisplayCls::PaintValue(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword style) const
{
    PaintPaper(w, r, v, ink, paper, style);
    Image img = v;
    // Resizing to a side of 0 or less gives nothing to draw.
    if (img.IsEmpty() || r.GetWidth() <= 0 || r.GetHeight() <= 0)
        return;
    w.PutImage(r.left, r.top, ResizeImage(img, r.GetSize()));
}

Size ImageDisplayCls::PreferredSize(const Value& v) const
{
    return ImageSizeOf(v);
}

void FittedImageDisplayCls::PaintValue(Draw& w, const Rect& r, const Value& v, Color ink, Color paper,
                                       dword style) const
{
    PaintPaper(w, r, v, ink, paper, style);
    Image img = v;
    if (img.IsEmpty())
        return;
    Size sz = FitSize(img.GetSize(), r.GetSize());
    if (sz.cx <= 0 || sz.cy <= 0)
        return;
    Point p = r.CenterPos(sz);
    w.PutImage(p.x, p.y, CachedResize(img, sz));
}

Size FittedImageDisplayCls::PreferredSize(const Value& v) const
{
    return ImageSizeOf(v);
}

void CenteredImageDisplayCls::PaintValue(Draw& w, const Rect& r, const Value& v, Color ink, Color paper,
                                         dword style) const
{
    PaintPaper(w, r, v, ink, paper, style);
    Image img = v;
    if (img.IsEmpty())
        return;
    Point p = CenteredAt(r, img.GetSize());
    w.PutImage(p.x, p.y, img);
}

Size CenteredImageDisplayCls::PreferredSize(const Value& v) const
{
    return ImageSizeOf(v);
}

void CenteredHighlightImageDisplayCls::PaintValue(Draw& w, const Rect& r, const Value& v, Color ink, Color paper,
                                                  dword style) const
{
    PaintPaper(w, r, v, ink, paper, style);
    Image img = v;
    if (img.IsEmpty())
        return;
    Point p = CenteredAt(r, img.GetSize());
    DrawHaloImage(w, p.x, p.y, img, true, true, LookPaper());
}

Size CenteredHighlightImageDisplayCls::PreferredSize(const Value& v) const
{
    return ImageSizeOf(v);
}

const Display& GetImageDisplay()
{
    return StaticInstance<ImageDisplayCls>();
}

const Display& GetFittedImageDisplay()
{
    return StaticInstance<FittedImageDisplayCls>();
}

const Display& GetCenteredImageDisplay()
{
    return StaticInstance<CenteredImageDisplayCls>();
}

const Display& GetCenteredHighlightImageDisplay()
{
    return StaticInstance<CenteredHighlightImageDisplayCls>();
}

}
