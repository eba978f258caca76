// Tiling a rectangle with an image, from its corner or on a grid anchored at the origin.
#include "ImageTextHelpers.h"
#include "PartToPaint.h"

#include <algorithm>
#include <climits>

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

// Only the tiles that meet the part of the rectangle the target shows are put, in the places the
// tiling of the whole rectangle gives them: a rectangle reaching millions of pixels beyond the target
// (a recorded drawing's, a look's) would otherwise put every tile for the clip to refuse.
void Tile(Draw& w, int x, int y, int cx, int cy, const Image& img, int64 startx, int64 starty)
{
    Size sz = img.GetSize();
    Rect r(x, y, int(std::min<int64>(int64(x) + cx, INT_MAX)), int(std::min<int64>(int64(y) + cy, INT_MAX)));
    w.ClipTo(r);
    Rect shown = PartToPaint(w, r);
    if (!shown.IsEmpty())
        for (int64 ty = FirstPieceReaching(starty, sz.cy, shown.top); ty < shown.bottom; ty += sz.cy)
            for (int64 tx = FirstPieceReaching(startx, sz.cx, shown.left); tx < shown.right; tx += sz.cx)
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
