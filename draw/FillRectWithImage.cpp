// Tiling a rectangle with an image, from its corner or on a grid anchored at the origin.
#include "ImageTextHelpers.h"

namespace Jov {

namespace {

// Rounds towards minus infinity: a grid column left of the origin starts below x, never above it.
int64 GridStart(int v, int step)
{
    int64 q = v / step;
    if (v % step < 0)
        q--;
    return q * step;
}

void Tile(Draw& w, int x, int y, int cx, int cy, const Image& img, int64 startx, int64 starty)
{
    Size sz = img.GetSize();
    int64 right = int64(x) + cx, bottom = int64(y) + cy;
    w.ClipTo(x, y, cx, cy);
    for (int64 ty = starty; ty < bottom; ty += sz.cy)
        for (int64 tx = startx; tx < right; tx += sz.cx)
            w.PutImage(int(tx), int(ty), img);
    w.Restore();
}

}

void FillRectWithImage(Draw& w, int x, int y, int cx, int cy, const Image& img)
{
    // The step is the image's size: an empty image would never cover anything.
    if (img.IsEmpty())
        return;
    Tile(w, x, y, cx, cy, img, x, y);
}

void FillRectWithImage(Draw& w, const Rect& r, const Image& img)
{
    FillRectWithImage(w, r.left, r.top, r.GetWidth(), r.GetHeight(), img);
}

void FillRectWithImageGrid(Draw& w, int x, int y, int cx, int cy, const Image& img, bool from_corner)
{
    if (img.IsEmpty())
        return;
    Size sz = img.GetSize();
    if (from_corner)
        Tile(w, x, y, cx, cy, img, x, y);
    else
        Tile(w, x, y, cx, cy, img, GridStart(x, sz.cx), GridStart(y, sz.cy));
}

void FillRectWithImageGrid(Draw& w, const Rect& r, const Image& img, bool from_corner)
{
    FillRectWithImageGrid(w, r.left, r.top, r.GetWidth(), r.GetHeight(), img, from_corner);
}

}
