// The image-look reader: mutated stored images (any small size, any hot spot, and a second spot taken
// from their dots) painted as looks at several sizes, measured, and run through the image operations.
// Pieces must come from inside the image, margins must fit it, and every result must have the size
// its operation promises. The made-image cache is emptied after each input, so that what one input
// leaves there is not counted against the next.
#include "ReadersDrawInternal.h"

#include "draw/CtrlsImg.h"
#include "draw/DrawingDraw.h"
#include "draw/ImageCompose.h"
#include "draw/ImageColorOps.h"
#include "draw/ImageFilter.h"
#include "draw/ImageGeometry.h"
#include "draw/ImageLook.h"
#include "draw/ImageMakers.h"

#include <initializer_list>

namespace JovHostile {

using namespace Jov;

namespace {

// Turning an image grows its canvas with the square of its longer side: only images up to this side
// are turned.
const int TURNED_SIDE = 128;

String Stored(Image img)
{
    StringStream s;
    img.Serialize(s);
    return s.GetText();
}

bool Inside(const Rect& r, Size sz)
{
    return r.left >= 0 && r.top >= 0 && r.left <= r.right && r.top <= r.bottom && r.right <= sz.cx &&
           r.bottom <= sz.cy;
}

// A recording target that checks each image piece as it comes: a look of one-pixel tiles makes a
// command per pixel of the rectangle, which is not kept decoded.
struct CheckingDraw : DrawingDraw {
    CheckingDraw() : DrawingDraw(256, 256) {}

    void EmitImage(int x, int y, int cx, int cy, const Image& img, const Rect& src, Color c) override
    {
        if (!Inside(src, img.GetSize()))
            HostileFail("an image look paints a piece from outside its image");
        DrawingDraw::EmitImage(x, y, cx, cy, img, src, c);
    }
};

void CheckLook(const Image& img)
{
    Size sz = img.GetSize();
    Rect m = LookMargins(img);
    if (!img.IsEmpty() && (m.left < 0 || m.top < 0 || m.right < 0 || m.bottom < 0 || m.left + m.right > sz.cx ||
                           m.top + m.bottom > sz.cy))
        HostileFail("the margins of an image look do not fit the image");
    IsLookOpaque(img);
    IsLookWhollyOpaque(img);
    for (Size area : { Size(0, 0), Size(1, 1), Size(3, 2), Size(17, 9), Size(40, 30), Size(120, 20), Size(20, 120) }) {
        CheckingDraw w;
        Rect r(Point(5, 3), area);
        PaintLook(w, r, img);
        PaintLookEdge(w, r, img);
        PaintLookBody(w, r, img);
    }
}

void Expect(const Image& img, Size sz, const char* what)
{
    if (img.GetSize() != sz)
        HostileFail(what);
}

void RunOperations(const Image& img)
{
    Size sz = img.GetSize();
    for (Rect r : { Rect(1, 1, 4, 3), Rect(-3, -2, sz.cx / 2, sz.cy + 5), Rect(sz.cx, 0, sz.cx + 9, 9),
                    Rect(0, 0, sz.cx, sz.cy) }) {
        Rect part = r & Rect(Point(0, 0), sz);
        Expect(Crop(img, r), part.IsEmpty() ? Size(0, 0) : part.GetSize(), "a crop has another size than its part");
    }
    if (sz.cx <= TURNED_SIDE && sz.cy <= TURNED_SIDE)
        for (int angle : { 0, 450, 900, -1234, 1800 })
            Rotate(img, angle);
    Expect(Magnify(img, 2, 3), Size(2 * sz.cx, 3 * sz.cy), "a magnified image has another size");
    Expect(Magnify(img, -1, 2), Size(0, 0), "a negative magnification gives an image");
    Expect(Contrast(img, 300), sz, "a contrast changes the size");
    Expect(EtchedImage(img), sz, "etching changes the size");
    Expect(Sharpen(img, 200), sz, "sharpening changes the size");
    Expect(CachedResize(img, sz), sz, "a resize to the own size changes the size");
    if (!img.IsEmpty())
        Expect(CachedResize(img, Size(13, 7)), Size(13, 7), "a resize gives another size");
}

}

void ImageLookSeeds(Vector<String>& seeds)
{
    ImageStreamSeeds(seeds);
    for (int i : { 0, 20, 46, 78, 79, 85 })
        seeds.Add(Stored(CtrlsImg::Get(i)));
}

bool RunImageLook(const String& input)
{
    // Programs register the standard look function when their system look resets the look variables.
    RegisterLookFunction(StandardLookFunction);
    StringStream s(input);
    s.SetLoading();
    Image img;
    img.Serialize(s);
    if (s.IsError())
        return false;
    Size dots = img.GetPhysicalSize();
    for (Point second : { Point(0, 0), Point(dots.cx, dots.cy) }) {
        Image look = CopyWithHotSpots(img, img.GetHotSpot(), second);
        CheckLook(look);
    }
    RunOperations(img);
    ClearImageCache();
    return true;
}

}
