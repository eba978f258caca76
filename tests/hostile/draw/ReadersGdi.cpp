// The GDI target's readers: mutated recorded drawings replayed into a 64 x 64 image target, and
// mutated stored images painted on one, whole, with a colour, stretched and from source rectangles
// reaching outside the image. Each input must leave the target's state depth and the count of GDI
// objects cached on images where they were, and the target able to paint all of itself.
#include "ReadersDrawInternal.h"

#include "draw/Drawing.h"
#include "draw/GdiInternal.h"
#include "draw/ImageDraw.h"
#include "draw/ImagePaint.h"

#include <initializer_list>

namespace JovHostile {

using namespace Jov;

namespace {

const int SIDE = 64;

// The GDI objects cached on images are a bounded cache: a paint past its limit takes the objects of
// the blocks painted least recently, which earlier inputs and readers keep alive, and the count then
// ends lower than it began. Emptied first, it counts this input's objects alone, which must go with
// its images.
int SettledGdiObjectCount()
{
    ReleaseImageGdiObjects(0);
    return GdiObjectCount;
}

// After an input the target's every state is its own again: a fill reaches its corners.
void CheckTarget(ImageDraw& w, int depth)
{
    if (w.GetStateDepth() != depth) {
        HostileFail("the state depth of the target changed");
        return;
    }
    w.FillRect(0, 0, SIDE, SIDE, Color(1, 2, 3));
    Image img = w;
    Pixel mark = Color(1, 2, 3).ToPixel();
    if (img.IsEmpty() || img[0][0] != mark || img[SIDE - 1][SIDE - 1] != mark)
        HostileFail("the target no longer paints all of itself");
}

}

bool RunDrawingGdi(const String& input)
{
    int objects = SettledGdiObjectCount();
    {
        StringStream s(input);
        s.SetLoading();
        Drawing d;
        d.Serialize(s);
        if (s.IsError())
            return false;
        ImageDraw w(SIDE, SIDE);
        w.Save();
        w.PutDrawing(Rect(Point(0, 0), d.size), d);
        w.PutDrawing(Rect(3, 2, 61, 50), d);
        CheckTarget(w, 1);
    }
    if (GdiObjectCount != objects)
        HostileFail("the images of a replayed drawing left GDI objects counted");
    return true;
}

bool RunImagePaint(const String& input)
{
    int objects = SettledGdiObjectCount();
    {
        StringStream s(input);
        s.SetLoading();
        Image img;
        img.Serialize(s);
        if (s.IsError())
            return false;
        Size sz = img.GetSize();
        ImageDraw w(SIDE, SIDE);
        // Twice each: the second paint of a block takes its GDI objects.
        for (int pass = 0; pass < 2; pass++) {
            w.PutImage(3, 3, img);
            w.PutImage(3, 3, img, Color(200, 10, 10));
            w.PutImage(-7, 5, 2 * sz.cx + 1, sz.cy / 2 + 1, img);
            w.PutImage(1, 1, SIDE, SIDE, img, Blue());
            for (const Rect& src : { Rect(-5, -5, sz.cx + 5, sz.cy + 5), Rect(sz.cx, 0, sz.cx + 10, 10),
                                     Rect(-sz.cx, -sz.cy, 0, 0), Rect(sz.cx / 2, sz.cy / 2, sz.cx * 3, 1) }) {
                w.PutImage(2, 2, img, src);
                w.PutImage(2, 2, 20, 30, img, src);
            }
        }
        CheckTarget(w, 0);
    }
    if (GdiObjectCount != objects)
        HostileFail("a painted image left GDI objects counted");
    return true;
}

}
