// Tiled images and looks, focus dots and stretched images painted into rectangles reaching far beyond
// the target: only what the target shows is put or made, so such a paint ends at once, and what shows
// is the same area of the whole paint. A recording reports its whole size visible whatever its origin
// and so keeps every tile. Calls that stalled run in a child process with a time limit.
#include "GdiTestSupport.h"
#include "ImageFixtures.h"

#include "draw/DrawingDraw.h"
#include "draw/ImageDisplays.h"
#include "draw/ImageTextHelpers.h"
#include "draw/Look.h"
#include "support/Child.h"

#include <functional>
#include <string>
#include <vector>

using namespace Jov;
using namespace JovTest;

namespace {

// 11 x 1 with hot spots (10, 0) and (2, 0): the middle, columns 2 to 10, tiles across.
Image TiledAcrossStrip()
{
    return Pixels(11, 1, { 0xFF2BAABF, 0, 0xFF4A151B, 0, 0xFF307123, 0xFFE71E22, 0xFF7F18F9, 0xFF23DF46, 0,
                           0xFF879E52, 0 },
                  Point(10, 0), Point(2, 0));
}

// 7 x 5 of distinct colours, some transparent, with its hot spot past the half on both axes: the
// middle tiles across and down.
Image TiledBothWays()
{
    PixelBuffer b(7, 5);
    for (int y = 0; y < 5; y++)
        for (int x = 0; x < 7; x++)
            b[y][x] = (x + y) % 4 == 3 ? Pixel{ 0, 0, 0, 0 } : Word(0xFF000000 | (x * 36 << 16) | (y * 60 << 8) | 99);
    b.SetHotSpot(Point(5, 3));
    return Image(b);
}

// 5 x 4, every pixel its own colour and one of them half transparent.
Image Tile()
{
    PixelBuffer b(5, 4);
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 5; x++)
            b[y][x] = Word(0xFF000000 | (x * 50 << 16) | (y * 80 << 8) | 7);
    b[2][3] = Word(0x80402010);
    return Image(b);
}

typedef std::function<void(Draw& w)> Painter;

void PaintImageLook(Draw& w, const Rect& r, const Image& look)
{
    RegisterLookFunction(StandardLookFunction);
    PaintLook(w, r, look);
}

void PaintImageValue(Draw& w, const Display& d, const Rect& r, const Image& img)
{
    d.PaintValue(w, r, img, Black(), Null, 0);
}

struct TiledCase {
    const char* name;
    Painter     paint;
};

std::vector<TiledCase> TiledCases()
{
    Image strip = TiledAcrossStrip(), both = TiledBothWays(), tile = Tile();
    return {
        { "a strip tiled across", [=](Draw& w) { PaintImageLook(w, Rect(3, 10, 397, 290), strip); } },
        { "a look tiled both ways", [=](Draw& w) { PaintImageLook(w, Rect(-6, 7, 391, 283), both); } },
        { "tiles from the corner", [=](Draw& w) { FillRectWithImage(w, Rect(5, 9, 382, 271), tile); } },
        { "tiles on the grid", [=](Draw& w) { FillRectWithImageGrid(w, Rect(5, 9, 382, 271), tile, false); } },
        { "focus dots", [](Draw& w) { DrawFocusDots(w, Rect(5, 9, 382, 271), Color(30, 60, 200)); } },
        { "an image stretched by its display", [=](Draw& w) { PaintImageValue(w, GetImageDisplay(), Rect(3, 10, 397, 290), both); } },
        { "an image fitted by its display", [=](Draw& w) { PaintImageValue(w, GetFittedImageDisplay(), Rect(-6, 7, 391, 283), both); } },
    };
}

const Size WHOLE(400, 300);

Image PaintedWhole(const Painter& paint)
{
    ImageDraw w(WHOLE);
    w.FillRect(0, 0, WHOLE.cx, WHOLE.cy, White());
    paint(w);
    return w;
}

// The area of the whole paint at `at`, as a target of its own size.
Image AreaOf(const Image& whole, const Rect& at)
{
    ImageDraw w(at.GetSize());
    w.PutImage(-at.left, -at.top, whole);
    return w;
}

std::string Where(const char* name, const Rect& area)
{
    return std::string(name) + " in " + area.ToString().Begin();
}

const Rect AREAS[] = { Rect(0, 0, 64, 64), Rect(131, 77, 195, 141), Rect(333, 229, 397, 293), Rect(201, 3, 224, 290) };

// Every case with its whole paint, for every area.
void ForEachArea(const std::function<void(const TiledCase& c, const Image& whole, const Rect& area)>& check)
{
    for (const TiledCase& c : TiledCases()) {
        Image whole = PaintedWhole(c.paint);
        for (const Rect& area : AREAS)
            check(c, whole, area);
    }
}

// The paint on a target the size of the area, its origin moved so that the area falls on it.
void PaintArea(Draw& w, const TiledCase& c, const Rect& area)
{
    w.FillRect(0, 0, area.GetWidth(), area.GetHeight(), White());
    w.MoveOrigin(-area.left, -area.top);
    c.paint(w);
    w.Restore();
}

}

TEST(FarRectanglePaint, APartlyShownTiledPaintIsThatAreaOfTheWholePaint)
{
    ForEachArea([](const TiledCase& c, const Image& whole, const Rect& area) {
        ImageDraw small(area.GetSize());
        PaintArea(small, c, area);
        EXPECT_EQ(PixelDifference(small, AreaOf(whole, area)), "") << Where(c.name, area);

        // The whole target clipped to the area: the area as in the whole paint, white around it.
        ImageDraw clipped(WHOLE), expected(WHOLE);
        clipped.FillRect(0, 0, WHOLE.cx, WHOLE.cy, White());
        clipped.ClipTo(area);
        c.paint(clipped);
        clipped.Restore();
        expected.FillRect(0, 0, WHOLE.cx, WHOLE.cy, White());
        expected.PutImage(area.left, area.top, AreaOf(whole, area));
        EXPECT_EQ(PixelDifference(clipped, expected), "") << Where(c.name, area);
    });
}

// A recording sees its whole size as visible whatever the origin: recorded through a moved origin,
// the tiles that show after the move are still there when it is played.
TEST(FarRectanglePaint, ARecordingThroughAMovedOriginKeepsEveryTile)
{
    ForEachArea([](const TiledCase& c, const Image& whole, const Rect& area) {
        DrawingDraw rec(area.GetSize());
        PaintArea(rec, c, area);
        ImageDraw played(area.GetSize());
        played.PutDrawing(Rect(Point(0, 0), area.GetSize()), rec.GetResult());
        EXPECT_EQ(PixelDifference(played, AreaOf(whole, area)), "") << Where(c.name, area);
    });
}

const Rect HUGE_SQUARE(-(1 << 28), -(1 << 28), 1 << 28, 1 << 28);

TEST_CHILD(TiledAroundASmallTarget)
{
    RegisterLookFunction(StandardLookFunction);
    ImageDraw w(64, 64);
    PaintLook(w, Rect(-(1 << 27), -5640, 1 << 27, 94360), TiledAcrossStrip());
    PaintLook(w, Rect(-500000, -270, 500000, 270), TiledBothWays());
    FillRectWithImageGrid(w, HUGE_SQUARE, Tile(), false);
}

TEST_CHILD(FocusDotsAroundASmallTarget)
{
    ImageDraw w(64, 64);
    DrawFocusDots(w, HUGE_SQUARE, Black());
}

TEST_CHILD(StretchedValuesAroundASmallTarget)
{
    ImageDraw w(64, 64);
    PaintImageValue(w, GetImageDisplay(), Rect(-8000, -8000, 8000, 8000), TiledBothWays());
    PaintImageValue(w, GetFittedImageDisplay(), Rect(-8000, -8000, 8000, 8000), TiledBothWays());
}

// Seen through an origin the platform holds a few dots off, and through one that carries the
// rectangle past the int range on the device, where the platform's test answers that it shows.
TEST_CHILD(PaintsThroughFarOrigins)
{
    RegisterLookFunction(StandardLookFunction);
    ImageDraw w(160, 170);
    w.MoveOrigin(37, 53);
    PaintLook(w, Rect(-(1 << 27), -5640, 1 << 27, 94360), TiledAcrossStrip());
    w.Restore();
    w.MoveOrigin(927310651, 14060187);
    DrawFocusDots(w, Rect(-13, -14060194, 1899126582, 2122425048), Black());
    FillRectWithImage(w, Rect(-13, -14060194, 1899126582, 2122425048), Tile());
    w.Restore();
    // Clipped to a rectangle that misses the target, whose visible rectangle is then empty and lies
    // where the device is not.
    ImageDraw small(64, 64);
    small.MoveOrigin(1 << 30, 1 << 30);
    DrawFocusDots(small, Rect(671089153, -2094661789, 1864761240, 32870), Black());
    small.Restore();
}

TEST_CHILD(EmptyRectanglesWithALongSide)
{
    ImageDraw w(64, 64);
    DrawFocusDots(w, 7, 9, 2000000000, -5, Black());
    FillRectWithImageGrid(w, Rect(-(1 << 30), 6, 1 << 30, 5), Tile(), false);
    // Given backwards so far that the sides pass the int range and come out positive.
    Rect backwards(932484339, 1827650047, -1588928769, -693828609);
    PaintImageValue(w, GetImageDisplay(), backwards, TiledBothWays());
    PaintImageValue(w, GetFittedImageDisplay(), backwards, TiledBothWays());
}

// Every tile or dot strip of these rectangles used to be put for the clip to refuse (also along the
// long side of an empty one), and the displays made the whole stretched image: past 20 seconds each.
TEST(FarRectanglePaint, PaintsReachingFarBeyondTheTargetEndAtOnce)
{
    for (const char* name : { "TiledAroundASmallTarget", "FocusDotsAroundASmallTarget",
                              "StretchedValuesAroundASmallTarget", "PaintsThroughFarOrigins",
                              "EmptyRectanglesWithALongSide" }) {
        ChildResult r = RunChild(name, 10000);
        EXPECT_EQ(r.exitCode, 0u) << name << "\n" << r.output;
    }
}

// An image stretched over a rectangle whose whole rescaled image would pass what an image may hold
// showed nothing; it shows the part the target rescales itself when given the image and the rectangle.
TEST(FarRectanglePaint, AnImageStretchedOverAHugeRectangleShowsItsPart)
{
    Image img = TiledBothWays();
    Rect huge(-30000, -20000, 30000, 20000);
    Rect fitted(huge.CenterPos(Size(56000, 40000)), Size(56000, 40000));
    const struct {
        const char*    name;
        const Display& display;
        Rect           image;   // where the display puts the image
    } cases[] = {
        { "stretched", GetImageDisplay(), huge },
        { "fitted", GetFittedImageDisplay(), fitted },
    };
    for (const auto& c : cases) {
        ImageDraw shown(64, 64), rescaled(64, 64);
        PaintImageValue(shown, c.display, huge, img);
        rescaled.PutImage(c.image, img);
        EXPECT_FALSE(InkBox(rescaled, Pixel{ 0, 0, 0, 0 }).IsEmpty()) << c.name;
        EXPECT_EQ(PixelDifference(shown, rescaled), "") << c.name;
    }
}
