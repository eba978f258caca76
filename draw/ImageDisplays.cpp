// The image displays and their shared instances.
#include "ImageDisplays.h"

#include "ImageMakers.h"
#include "ImageTextHelpers.h"
#include "LookVars.h"
#include "PartToPaint.h"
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

// The image resized to the target rectangle, made whole by `whole` while the target shows all of it;
// of a larger one only the part shown is made (a display may be asked to fill a rectangle far larger
// than its target, and the whole would take gigabytes). A rectangle given backwards, whose sides
// pass the int range and come out positive, shows nothing.
void PutResized(Draw& w, const Rect& target, const Image& img, Image (*whole)(const Image& img, Size size))
{
    if (target.IsEmpty())
        return;
    Rect shown = PartToPaint(w, target);
    if (shown == target)
        w.PutImage(target.left, target.top, whole(img, target.GetSize()));
    else if (!shown.IsEmpty())
        w.PutImage(shown.left, shown.top, ResizeImagePart(img, target.GetSize(), Rect(Point(0, 0), img.GetSize()),
                                                          shown - target.TopLeft()));
}

Image Resized(const Image& img, Size size)
{
    return ResizeImage(img, size);
}

}

void ImageDisplayCls::PaintValue(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword style) const
{
    PaintPaper(w, r, v, ink, paper, style);
    Image img = v;
    // Resizing to a side of 0 or less gives nothing to draw.
    if (img.IsEmpty() || r.GetWidth() <= 0 || r.GetHeight() <= 0)
        return;
    PutResized(w, r, img, Resized);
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
    PutResized(w, Rect(r.CenterPos(sz), sz), img, CachedResize);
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
