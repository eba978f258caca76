// Tiling a rectangle with an image.
#include "ImageTextHelpers.h"

namespace Jov {

void FillRectWithImage(Draw& w, int x, int y, int cx, int cy, const Image& img)
{
    // The step is the image's size: an empty image would never cover anything.
    if (img.IsEmpty())
        return;
    Size sz = img.GetSize();
    int64 right = int64(x) + cx, bottom = int64(y) + cy;
    w.ClipTo(x, y, cx, cy);
    for (int64 ty = y; ty < bottom; ty += sz.cy)
        for (int64 tx = x; tx < right; tx += sz.cx)
            w.PutImage(int(tx), int(ty), img);
    w.Restore();
}

void FillRectWithImage(Draw& w, const Rect& r, const Image& img)
{
    FillRectWithImage(w, r.left, r.top, r.GetWidth(), r.GetHeight(), img);
}

}
