// Image helpers: tiles on a grid anchored at the origin (also left of and above it), the dotted focus
// rectangle read back from an image target, and images with a halo or etched when disabled.
#include "GdiTestSupport.h"
#include "LogDraw.h"

#include "draw/CtrlImg.h"
#include "draw/ImageFilter.h"
#include "draw/ImageTextHelpers.h"

using namespace Jov;
using namespace JovTest;

namespace {

// Keeps the images the target was given, beside the log.
class ImageLogDraw : public LogDraw {
public:
    // The log records only positions, sizes and colour, so telling two images of equal size apart
    // needs the images themselves.
    Vector<Image> images;

    void EmitImage(int x, int y, int cx, int cy, const Image& img, const Rect& src, Color c) override
    {
        // The base call keeps the text log complete, so one target serves both kinds of check.
        LogDraw::EmitImage(x, y, cx, cy, img, src, c);
        images.Add(img);
    }
};

// The x of every tile of the first row, and the y of every tile of the first column.
std::string TileOrigins(const LogDraw& w)
{
    std::string xs, ys;
    for (const String& line : w.log) {
        int x, y;
        // Lines for clips and restored states don't match the pattern and are skipped.
        if (sscanf(line.Begin(), "Image %d %d", &x, &y) != 2)
            continue;
        // Each coordinate is stored once, in order of first appearance, with a blank on both
        // sides. The blanks keep 1 from being found inside 10, and they explain the double blanks
        // in the expected strings.
        if (xs.find(" " + std::to_string(x) + " ") == std::string::npos)
            xs += " " + std::to_string(x) + " ";
        if (ys.find(" " + std::to_string(y) + " ") == std::string::npos)
            ys += " " + std::to_string(y) + " ";
    }
    return "x" + xs + "| y" + ys;
}

}

TEST(FillRectWithImageGrid, TilesOnAGridAnchoredAtTheOriginUnlessFromTheCorner)
{
    const Image tile = SolidImage(10, 8, Opaque(Red()));
    // For 15, 4, 20, 8 the rectangle spans x 15 to 35 and y 4 to 12, so the 10 x 8 grid needs
    // tiles at x 10, 20, 30 and y 0, 8. For x = -15 the grid must start at -20; division
    // truncating towards zero would give -10 and leave the first five columns bare.
    struct Case { int x, y, cx, cy; bool from_corner; const char* origins; };
    const Case cases[] = {
        { 15, 4, 20, 8, false, "x 10  20  30 | y 0  8 " },
        { 15, 4, 20, 8, true,  "x 15  25 | y 4 " },
        { 20, 16, 10, 8, false, "x 20 | y 16 " },
        // Left of and above the origin the grid line lies below the coordinate, not above it.
        { -15, -3, 20, 4, false, "x -20  -10  0 | y -8  0 " },
        { -20, -8, 10, 8, false, "x -20 | y -8 " },
    };
    for (const Case& c : cases) {
        LogDraw w;
        FillRectWithImageGrid(w, c.x, c.y, c.cx, c.cy, tile, c.from_corner);
        EXPECT_EQ(TileOrigins(w), c.origins) << c.x << " " << c.y << " " << c.from_corner;
        // ASSERT is used because the checks below index the first and last log lines.
        ASSERT_FALSE(w.log.IsEmpty());
        // Tiles may begin before the rectangle and run past it, so the clip has to be pushed
        // before the first tile and popped after the last.
        String clip;
        clip << "PushClip " << c.x << " " << c.y << " " << c.x + c.cx << " " << c.y + c.cy;
        EXPECT_EQ(w.log[0], clip);
        EXPECT_EQ(w.log.Top(), "PopState");
    }
}

TEST(FillRectWithImageGrid, CoversARectangleLeftOfTheOriginWholly)
{
    ImageDraw w(40, 20);
    w.FillRect(0, 0, 40, 20, White());
    // With the origin at (30, 10), the rectangle (-25, -7, 5, 6) becomes (5, 3, 35, 16) in the
    // image, which is 30 x 13 pixels.
    w.MoveOrigin(30, 10);
    FillRectWithImageGrid(w, Rect(-25, -7, 5, 6), SolidImage(10, 4, Opaque(Blue())), false);
    w.Restore();
    Image img = w;
    EXPECT_EQ(CountPixels(img, Rect(5, 3, 35, 16), Opaque(Blue())), 30 * 13);
    // The same count over the whole image as inside the rectangle proves that no tile spilled
    // outside it.
    EXPECT_EQ(CountPixels(img, Rect(0, 0, 40, 20), Opaque(Blue())), 30 * 13);
}

TEST(ImageHelpers, DrawNothingWithAnEmptyImage)
{
    LogDraw w;
    FillRectWithImageGrid(w, -5, 0, 10, 10, Image(), false);
    FillRectWithImageGrid(w, Rect(0, 0, 10, 10), Image(), true);
    FillRectWithImage(w, 0, 0, 10, 10, Image());
    // An empty log means that not even a clip was pushed for the empty image.
    EXPECT_EQ(w.Joined(), "");
}

TEST(DrawFocusDots, DotsTheBorderOfTheRectangleFromTheStrips)
{
    const Rect r(5, 4, 45, 30);
    ImageDraw w(60, 40);
    w.FillRect(0, 0, 60, 40, White());
    DrawFocusDots(w, r, Black());
    Image img = w;
    Image h = CtrlImg::focus_h();
    Image v = CtrlImg::focus_v();
    // These must hold before the loops, which take remainders by the strip's width and height.
    ASSERT_FALSE(h.IsEmpty());
    ASSERT_FALSE(v.IsEmpty());
    for (int y = 0; y < 40; y++)
        for (int x = 0; x < 60; x++) {
            bool dot = false;
            if (r.Contains(Point(x, y))) {
                // The pattern is counted from the rectangle's own corner, not from the target's,
                // so i and j are relative and wrap at the length of the strip.
                int i = x - r.left, j = y - r.top;
                // Right and bottom are exclusive, so the last column and row are at - 1. A corner
                // belongs to two strips and is dotted if either has a dot there.
                dot = ((y == r.top || y == r.bottom - 1) && h[0][i % h.GetWidth()].a) ||
                      ((x == r.left || x == r.right - 1) && v[j % v.GetHeight()][0].a);
            }
            EXPECT_EQ(img[y][x] != Opaque(White()), dot) << x << " " << y;
        }
}

TEST(DrawFocusDots, PaintsTheStripsAsMasksInsideAClipThatMovesTheOrigin)
{
    LogDraw w;
    DrawFocusDots(w, 10, 20, 40, 3, Red());
    // The rectangle is 40 x 3, and tiles are placed relative to its corner. Horizontal strips need
    // two tiles of 32, at y = 0 and y = 2; the second reaches x = 64 and the clip cuts it at 40.
    // Vertical strips need one tile each, at x = 0 and x = 39.
    std::string expected = "PushClipOffset 10 20 50 23; "
                           "Image 0 0 32 1 32x1 src 0 0 32 1 #FF0000; Image 0 2 32 1 32x1 src 0 0 32 1 #FF0000; "
                           "Image 32 0 32 1 32x1 src 0 0 32 1 #FF0000; Image 32 2 32 1 32x1 src 0 0 32 1 #FF0000; "
                           "Image 0 0 1 32 1x32 src 0 0 1 32 #FF0000; Image 39 0 1 32 1x32 src 0 0 1 32 #FF0000; "
                           "PopState";
    EXPECT_EQ(w.Joined(), expected);
}

TEST(DrawFocusDots, DrawNothingWhenAStripWasReplacedByAnEmptyImage)
{
    // Only the vertical strip is emptied, yet the horizontal dots must be left out as well.
    CtrlImg::Set("focus_v", Image());
    LogDraw w;
    DrawFocusDots(w, 0, 0, 40, 30, Black());
    // The replacement is shared state, so it is undone before the checks; the last one confirms
    // that the strip is back.
    CtrlImg::Reset();
    EXPECT_EQ(w.Joined(), "");
    EXPECT_FALSE(CtrlImg::focus_v().IsEmpty());
}

TEST(DrawHaloImage, PutsTheMaskAroundTheImageInTheHaloColour)
{
    ImageDraw w(20, 20);
    w.FillRect(0, 0, 20, 20, White());
    DrawHaloImage(w, 8, 8, SolidImage(3, 3, Opaque(Red())), true, true, Blue());
    Image img = w;
    // The halo must not cover the image: all nine pixels remain red, and the blue shows only as
    // three pixels along each side.
    EXPECT_EQ(CountPixels(img, Rect(8, 8, 11, 11), Opaque(Red())), 9);
    EXPECT_EQ(CountPixels(img, Rect(7, 8, 8, 11), Opaque(Blue())), 3);
    EXPECT_EQ(CountPixels(img, Rect(11, 8, 12, 11), Opaque(Blue())), 3);
    EXPECT_EQ(CountPixels(img, Rect(8, 7, 11, 8), Opaque(Blue())), 3);
    EXPECT_EQ(CountPixels(img, Rect(8, 11, 11, 12), Opaque(Blue())), 3);
    // A one-pixel offset never reaches the corners diagonally.
    EXPECT_EQ(At(img, 7, 7), Opaque(White()));
    EXPECT_EQ(At(img, 11, 11), Opaque(White()));
}

TEST(DrawHaloImage, DrawsTheEtchedImageWhenDisabledAndNoHaloWithoutOne)
{
    Image source = SolidImage(4, 4, Opaque(Color(20, 40, 60)));
    // The halo is the same image painted in the halo colour one pixel right, left, below and
    // above, in that order. The image itself follows last at 2, 3, and null there means that no
    // colour was given.
    struct Case { bool halo, enabled; const char* slots; };
    const Case cases[] = {
        { false, true, "Image 2 3 4 4 4x4 src 0 0 4 4 null" },
        { false, false, "Image 2 3 4 4 4x4 src 0 0 4 4 null" },
        { true, false, "Image 3 3 4 4 4x4 src 0 0 4 4 #00FF00; Image 1 3 4 4 4x4 src 0 0 4 4 #00FF00; "
                       "Image 2 4 4 4 4x4 src 0 0 4 4 #00FF00; Image 2 2 4 4 4x4 src 0 0 4 4 #00FF00; "
                       "Image 2 3 4 4 4x4 src 0 0 4 4 null" },
    };
    for (const Case& c : cases) {
        ImageLogDraw w;
        DrawHaloImage(w, 2, 3, source, c.halo, c.enabled, Color(0, 255, 0));
        EXPECT_EQ(w.Joined(), c.slots);
        ASSERT_FALSE(w.images.IsEmpty());
        // The log line for the image is the same whether it is etched or not, so the last image
        // received is compared by its contents.
        EXPECT_EQ(w.images.Top(), c.enabled ? source : EtchedImage(source)) << c.halo << c.enabled;
    }
}
