// The painters of a caller's rectangle must cost what the target shows, however far the rectangle
// reaches, and show exactly what a paint of more of the rectangle shows there. An input is generated
// bytes, little-endian: the painter (one byte), the rectangle (four int32), the offset of the 64 x 64
// window the target shows from the rectangle's corner (two int32), the image's width and height (a
// byte each, taken modulo 17), its hot spot and second spot (a byte each coordinate) and its pixels
// (BGRA, missing ones transparent). Each input is painted three times: into the window, into a larger
// target around the window, and, when the rectangle is small enough to paint whole, whole; the window
// must be the same area of the other two. The made-image cache is emptied after each paint.
#include "ReadersTiledPaint.h"

#include "draw/ImageDisplays.h"
#include "draw/ImageDraw.h"
#include "draw/ImageLook.h"
#include "draw/ImageTextHelpers.h"
#include "services/MemStream.h"

#include <algorithm>
#include <climits>
#include <initializer_list>

namespace JovHostile {

using namespace Jov;

namespace {

enum Painter {
    LOOK, LOOK_EDGE, LOOK_BODY, TILES, TILES_ON_GRID, TILES_FROM_CORNER, FOCUS_DOTS, STRETCHED_VALUE, FITTED_VALUE,
    PAINTERS
};

const int HEADER = 1 + 4 * 4 + 2 * 4 + 2 + 4;
const Size WINDOW(64, 64);
// The larger target shows the window with this much around it.
const Point AROUND(37, 53);
const Size AROUND_SIZE(160, 170);
// The rectangles painted whole: no side longer, no more pixels.
const int WHOLE_SIDE = 1024;
const int WHOLE_AREA = 160 * 160;
// Windows and their surroundings stay this far inside the int range, so that moving a target's origin
// there cannot pass it.
const int WINDOW_LIMIT = 1 << 30;

struct Input {
    int   painter;
    Rect  rect;
    Point window;
    Image image;
};

class Bytes {
public:
    explicit Bytes(const String& s) : s_(s) {}

    byte Byte()  { return pos_ < s_.GetLength() ? byte(s_[pos_++]) : 0; }
    int  Int32()
    {
        dword v = 0;
        for (int i = 0; i < 4; i++)
            v |= dword(Byte()) << (8 * i);
        return int(v);
    }

private:
    const String& s_;
    int           pos_ = 0;
};

Input Read(const String& s)
{
    Bytes b(s);
    Input in;
    in.painter = b.Byte() % PAINTERS;
    int l = b.Int32(), t = b.Int32(), r = b.Int32(), bt = b.Int32();
    in.rect = Rect(l, t, r, bt);
    int64 wx = int64(l) + b.Int32(), wy = int64(t) + b.Int32();
    in.window = Point(int(std::clamp<int64>(wx, -WINDOW_LIMIT, WINDOW_LIMIT)), int(std::clamp<int64>(wy, -WINDOW_LIMIT, WINDOW_LIMIT)));
    int cx = b.Byte() % 17, cy = b.Byte() % 17;
    int hx = b.Byte(), hy = b.Byte(), sx = b.Byte(), sy = b.Byte();
    PixelBuffer pixels(cx, cy);
    for (Pixel* p = pixels.Begin(); p != pixels.End(); p++) {
        p->b = b.Byte();
        p->g = b.Byte();
        p->r = b.Byte();
        p->a = b.Byte();
        // Images hold premultiplied pixels.
        p->b = std::min(p->b, p->a);
        p->g = std::min(p->g, p->a);
        p->r = std::min(p->r, p->a);
    }
    pixels.SetHotSpot(Point(hx, hy));
    pixels.SetSecondSpot(Point(sx, sy));
    in.image = Image(pixels);
    return in;
}

void Paint(Draw& w, const Input& in)
{
    Color ink(40, 90, 160);
    switch (in.painter) {
    case LOOK:              PaintLook(w, in.rect, in.image); break;
    case LOOK_EDGE:         PaintLookEdge(w, in.rect, in.image); break;
    case LOOK_BODY:         PaintLookBody(w, in.rect, in.image); break;
    case TILES:             FillRectWithImage(w, in.rect, in.image); break;
    case TILES_ON_GRID:     FillRectWithImageGrid(w, in.rect, in.image, false); break;
    case TILES_FROM_CORNER: FillRectWithImageGrid(w, in.rect, in.image, true); break;
    case FOCUS_DOTS:        DrawFocusDots(w, in.rect, ink); break;
    case STRETCHED_VALUE:   GetImageDisplay().PaintValue(w, in.rect, in.image, ink, Null, 0); break;
    case FITTED_VALUE:      GetFittedImageDisplay().PaintValue(w, in.rect, in.image, ink, Null, 0); break;
    }
}

// The paint seen by a target of the size whose top-left corner shows the point at.
Image Painted(const Input& in, Point at, Size size)
{
    ImageDraw w(size);
    w.FillRect(0, 0, size.cx, size.cy, White());
    w.MoveOrigin(-at.x, -at.y);
    Paint(w, in);
    w.Restore();
    if (w.GetStateDepth() != 0)
        HostileFail("a paint left a state of the target pushed");
    // What one paint made is not counted against the next.
    ClearImageCache();
    return w;
}

// The platform holds a target's origin in single precision: placed from an origin beyond 2^24 dots,
// a paint may land a few dots off, differently for each origin. Paints are compared only where every
// origin they use is exact: the target's, and the rectangle's corner for painters that move there.
bool PlacedExactly(const Input& in, Point at)
{
    const int64 EXACT = 1 << 24;
    bool moves = in.painter == LOOK || in.painter == LOOK_EDGE || in.painter == LOOK_BODY || in.painter == FOCUS_DOTS;
    return std::abs(int64(at.x)) <= EXACT && std::abs(int64(at.y)) <= EXACT &&
           (!moves || (std::abs(int64(in.rect.left) - at.x) <= EXACT && std::abs(int64(in.rect.top) - at.y) <= EXACT));
}

// Whether the area of img at `at` is the window.
bool SameArea(const Image& window, const Image& img, Point at)
{
    for (int y = 0; y < window.GetHeight(); y++)
        for (int x = 0; x < window.GetWidth(); x++)
            if (window[y][x] != img[at.y + y][at.x + x])
                return false;
    return true;
}

bool PaintedWhole(const Input& in)
{
    Size sz = in.rect.GetSize();
    return int64(in.rect.right) - in.rect.left == sz.cx && int64(in.rect.bottom) - in.rect.top == sz.cy &&
           sz.cx > 0 && sz.cy > 0 && sz.cx <= WHOLE_SIDE && sz.cy <= WHOLE_SIDE && sz.cx * sz.cy <= WHOLE_AREA &&
           std::abs(in.rect.left) < WINDOW_LIMIT && std::abs(in.rect.top) < WINDOW_LIMIT;
}

// The window as the whole paint gives it: the rectangle's paint where they meet, white around it.
Image WindowOfWhole(const Input& in)
{
    Image whole = Painted(in, in.rect.TopLeft(), in.rect.GetSize());
    ImageDraw w(WINDOW);
    w.FillRect(0, 0, WINDOW.cx, WINDOW.cy, White());
    w.PutImage(in.rect.left - in.window.x, in.rect.top - in.window.y, whole);
    return w;
}

String Generated(int painter, const Rect& r, Point offset, Size size, Point hot, Point second)
{
    StringStream s;
    s.PutByte(painter);
    for (int v : { r.left, r.top, r.right, r.bottom, offset.x, offset.y })
        s.Put32LE(v);
    for (int v : { size.cx, size.cy, hot.x, hot.y, second.x, second.y })
        s.PutByte(v);
    // Pixels of many colours, some half and some wholly transparent.
    for (int i = 0; i < size.cx * size.cy; i++) {
        int a = i % 5 == 3 ? 0 : i % 7 == 2 ? 128 : 255;
        for (int c : { (i * 37) % 256, (i * 91 + 40) % 256, (i * 53 + 99) % 256 })
            s.PutByte(c * a / 255);
        s.PutByte(a);
    }
    return s.GetText();
}

}

void TiledPaintSeeds(Vector<String>& seeds)
{
    const Rect distant(-(1 << 27), -5640, 1 << 27, 94360);
    const Rect huge(-500000, -270, 500000, 270);
    const Rect small(-13, 7, 120, 101);
    for (int painter = 0; painter < PAINTERS; painter++) {
        // An 11 x 1 look tiling across, seen from the middle of a rectangle 2^28 wide.
        seeds.Add(Generated(painter, distant, Point(1 << 27, 5640), Size(11, 1), Point(10, 0), Point(2, 0)));
        // Tiling both ways, seen at the rectangle's edge and inside it.
        seeds.Add(Generated(painter, huge, Point(-20, 250), Size(7, 5), Point(5, 3), Point(0, 0)));
        seeds.Add(Generated(painter, huge, Point(123457, 99), Size(3, 9), Point(2, 7), Point(1, 2)));
        // Small rectangles, painted whole, seen at a corner, across and from outside.
        seeds.Add(Generated(painter, small, Point(-30, -20), Size(9, 6), Point(6, 4), Point(2, 1)));
        seeds.Add(Generated(painter, small, Point(50, 40), Size(16, 16), Point(3, 12), Point(0, 0)));
        seeds.Add(Generated(painter, small, Point(200, 0), Size(1, 1), Point(0, 0), Point(0, 0)));
    }
}

bool RunTiledPaint(const String& input)
{
    if (input.GetLength() < HEADER)
        return false;
    // Programs register the standard look function when their system look resets the look variables.
    RegisterLookFunction(StandardLookFunction);
    Input in = Read(input);
    Image window = Painted(in, in.window, WINDOW);
    Image around = Painted(in, in.window - AROUND, AROUND_SIZE);
    bool exact = PlacedExactly(in, in.window) && PlacedExactly(in, in.window - AROUND);
    if (exact && !SameArea(window, around, AROUND))
        HostileFail("the window differs from the same area of a paint that shows more around it");
    else if (exact && PaintedWhole(in) && PlacedExactly(in, in.rect.TopLeft()) &&
             !SameArea(window, WindowOfWhole(in), Point(0, 0)))
        HostileFail("the window differs from the same area of the whole paint");
    return true;
}

}
