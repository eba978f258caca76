// The primitives of the GDI target, drawn on white and read back as pixels: what each one covers,
// what a Null colour, width or pen leaves alone, XOR drawing, inversion and 8 x 8 patterns; and the
// pen and brush caching.
#include "GdiTestSupport.h"

#include <functional>

using namespace Jov;
using namespace JovTest;

namespace {

const int SIDE = 40;

// A pixel that must stay untouched is probed with White, not with Null, because a Null probe is
// skipped.
struct Probe {
    int   x, y;
    Color color;
};

struct PrimitiveCase {
    const char*                name;
    std::function<void(Draw&)> draw;
    Probe                      probes[4];   // unused entries have a Null colour
    int                        changed;     // pixels no longer white; -1 when not checked
};

// A fill without outline leaves out the right and bottom edges: it covers 5 to 34 each way, 30 x
// 30 = 900 pixels.
const Point square[] = { Point(5, 5), Point(35, 5), Point(35, 35), Point(5, 35) };
// The second four vertices cut a 10 x 10 hole, so 900 - 100 = 800 pixels are filled.
const Point squareWithHole[] = { Point(5, 5), Point(35, 5), Point(35, 35), Point(5, 35),
                                 Point(15, 15), Point(25, 15), Point(25, 25), Point(15, 25) };
// Vertices in each of the two parts, for the square with its hole and for the two separate squares
// alike. The sum must equal the 8 vertices passed along.
const int holeCounts[] = { 4, 4 };
const Point twoSquares[] = { Point(0, 0), Point(10, 0), Point(10, 10), Point(0, 10),
                             Point(20, 20), Point(30, 20), Point(30, 30), Point(20, 30) };
const Point zigzag[] = { Point(2, 2), Point(20, 2), Point(20, 20) };
// The bytes AA and 55 alternate, so neighbouring bits differ both along a row and from row to row.
// Half of the square's 900 pixels are filled, 450.
const uint64 checker = 0xAA55AA55AA55AA55ull;

// The counts follow from the shapes on a white ground. For the inversion, red covers columns 0 to
// 9 and the inverted part columns 5 to 14: 5 columns turn cyan, 5 turn from white to black, and 15
// x 10 = 150 pixels have changed.
const PrimitiveCase primitiveCases[] = {
    { "FillRect", [](Draw& w) { w.FillRect(5, 5, 10, 10, Red()); },
      { { 5, 5, Red() }, { 14, 14, Red() }, { 15, 15, White() }, { 4, 4, White() } }, 100 },
    { "FillRect cx 0", [](Draw& w) { w.FillRect(5, 5, 0, 10, Red()); }, {}, 0 },
    { "FillRect negative height", [](Draw& w) { w.FillRect(5, 5, 10, -3, Red()); }, {}, 0 },
    { "FillRect Null", [](Draw& w) { w.FillRect(5, 5, 10, 10, Null); }, {}, 0 },
    { "FillRect InvertColor", [](Draw& w) { w.FillRect(0, 0, 10, 10, Red()); w.FillRect(5, 0, 10, 10, InvertColor()); },
      { { 2, 2, Red() }, { 7, 2, Color(0, 255, 255) }, { 12, 2, Black() } }, 150 },
    // GDI leaves the end point out.
    { "PutLine", [](Draw& w) { w.PutLine(2, 2, 20, 2, 1, Blue()); },
      { { 2, 2, Blue() }, { 19, 2, Blue() }, { 20, 2, White() } }, 18 },
    { "PutLine width 3", [](Draw& w) { w.PutLine(2, 10, 30, 10, 3, Blue()); },
      { { 15, 9, Blue() }, { 15, 10, Blue() }, { 15, 11, Blue() }, { 15, 13, White() } }, -1 },
    { "PutLine Null width", [](Draw& w) { w.PutLine(2, 2, 20, 2, Null, Blue()); }, {}, 0 },
    { "PutLine Null colour", [](Draw& w) { w.PutLine(2, 2, 20, 2, 1, Null); }, {}, 0 },
    { "PutLine width -1 draws no line", [](Draw& w) { w.PutLine(2, 2, 20, 2, -1, Blue()); }, {}, 0 },
    { "PutEllipse", [](Draw& w) { w.PutEllipse(Rect(5, 5, 35, 35), Green(), 1, Black()); },
      { { 20, 20, Green() }, { 20, 5, Black() }, { 6, 6, White() } }, -1 },
    // A Null pen draws no outline.
    { "PutEllipse Null pen", [](Draw& w) { w.PutEllipse(Rect(5, 5, 35, 35), Green(), 1, Null); },
      { { 20, 20, Green() }, { 20, 5, Green() }, { 6, 6, White() } }, -1 },
    { "PutArc Null colour", [](Draw& w) { w.PutArc(Rect(0, 0, 40, 40), Point(40, 20), Point(20, 0), 3, Null); },
      {}, 0 },
    { "PutPolyline one vertex", [](Draw& w) { w.PutPolyline(zigzag, 1, 1, Red()); }, {}, 0 },
    { "PutPolyline", [](Draw& w) { w.PutPolyline(zigzag, 3, 1, Red()); },
      { { 10, 2, Red() }, { 20, 10, Red() }, { 10, 10, White() } }, -1 },
    { "PutPolygon", [](Draw& w) { w.PutPolygon(square, 4, Red(), 1, Null); },
      { { 5, 5, Red() }, { 34, 34, Red() }, { 35, 35, White() } }, 900 },
    { "PutPolygonWithHoles", [](Draw& w) { w.PutPolygonWithHoles(squareWithHole, 8, holeCounts, 2, Red(), 1, Null); },
      { { 10, 10, Red() }, { 20, 20, White() }, { 30, 30, Red() } }, 800 },
    { "PutPolygons", [](Draw& w) { w.PutPolygons(twoSquares, 8, holeCounts, 2, Blue(), 1, Null); },
      { { 5, 5, Blue() }, { 25, 25, Blue() }, { 15, 15, White() } }, 200 },
    { "PutPolygon outline", [](Draw& w) { w.PutPolygon(square, 4, Null, 1, Black()); },
      { { 5, 5, Black() }, { 20, 5, Black() }, { 20, 20, White() } }, -1 },
    // Pixels under 1 bits keep the destination, pixels under 0 bits take the fill.
    { "pattern all ones", [](Draw& w) { w.PutPolygon(square, 4, Red(), 1, Null, ~uint64(0)); }, {}, 0 },
    { "pattern checker", [](Draw& w) { w.PutPolygon(square, 4, Red(), 1, Null, checker); },
      { { 10, 10, White() }, { 11, 10, Red() }, { 10, 11, Red() }, { 11, 11, White() } }, 450 },
    { "pattern checker with outline", [](Draw& w) { w.PutPolygon(square, 4, Red(), 1, Black(), checker); },
      { { 20, 5, Black() }, { 11, 10, Red() }, { 10, 10, White() } }, -1 },
    // A Null fill paints nothing of the pattern.
    { "pattern Null fill", [](Draw& w) { w.PutPolygon(square, 4, Null, 1, Null, checker); }, {}, 0 },
    // XOR with the background's colour gives the colour; drawing again takes it away.
    { "polyline XOR", [](Draw& w) { w.PutPolyline(zigzag, 3, 1, Red(), White()); },
      { { 10, 2, Red() }, { 20, 10, Red() } }, -1 },
    { "polyline XOR twice", [](Draw& w) { w.PutPolyline(zigzag, 3, 1, Red(), White());
                                          // The first pass XORs with red ^ white = 00FFFF, which
                                          // turns white FFFFFF into FF0000. The second XORs the
                                          // same value again and restores white, so no pixel
                                          // counts as changed.
                                          w.PutPolyline(zigzag, 3, 1, Red(), White()); }, {}, 0 },
    { "polygon XOR", [](Draw& w) { w.PutPolygon(square, 4, Red(), 1, Null, 0, White()); },
      { { 20, 20, Red() }, { 2, 2, White() } }, 900 },
    { "polygon XOR twice", [](Draw& w) { w.PutPolygon(square, 4, Red(), 1, Null, 0, White());
                                         // The pattern 0 has no bit that keeps the destination, so
                                         // the fill is solid and both passes reach the same 900
                                         // pixels.
                                         w.PutPolygon(square, 4, Red(), 1, Null, 0, White()); }, {}, 0 },
    { "pattern XOR", [](Draw& w) { w.PutPolygon(square, 4, Red(), -1, Null, checker, White()); },
      { { 11, 10, Red() } }, -1 },
};

// Each drawing gets a fresh target, so no pen, brush or pixel carries over from the case before.
// The white ground is what the change counts and the XOR cases rely on.
Image Drawn(const std::function<void(Draw&)>& draw)
{
    ImageDraw w(SIDE, SIDE);
    w.FillRect(0, 0, SIDE, SIDE, White());
    draw(w);
    return w;
}

}

TEST(SystemDrawPrimitives, EachPrimitiveCoversItsPixelsAndNullPartsDrawNothing)
{
    for (const PrimitiveCase& c : primitiveCases) {
        Image img = Drawn(c.draw);
        for (const Probe& p : c.probes) {
            if (IsNull(p.color))
                continue;
            // The pixels are compared as text, so that a failure prints them in readable form.
            EXPECT_EQ(PixelText(At(img, p.x, p.y)), PixelText(Opaque(p.color))) << c.name << " at " << p.x << ", " << p.y;
        }
        if (c.changed >= 0) {
            // Counts whatever is not opaque white, so stray pixels outside the probes are found as
            // well.
            EXPECT_EQ(SIDE * SIDE - CountPixels(img, Rect(0, 0, SIDE, SIDE), Opaque(White())), c.changed) << c.name;
        }
    }
}

// The centre is (20, 20). Drawn the other way round, the arc would cover the other three quarters,
// and its box would reach the left and bottom edges.
TEST(SystemDrawPrimitives, AnArcRunsCounterClockwiseFromItsStartRay)
{
    // From the ray to the right to the ray to the top: the top-right quarter only.
    Image img = Drawn([](Draw& w) { w.PutArc(Rect(0, 0, 40, 40), Point(40, 20), Point(20, 0), 1, Red()); });
    Rect ink = InkBox(img, Opaque(White()));
    // Without ink the box is empty and the limits below would say nothing, so the test stops here.
    ASSERT_FALSE(ink.IsEmpty());
    // The limits 19 and 21 leave one pixel of play around the centre lines at 20.
    EXPECT_GE(ink.left, 19);
    EXPECT_LE(ink.bottom, 21);
    EXPECT_GT(CountPixels(img, ink, Opaque(Red())), 20);
}

TEST(SystemDrawPrimitives, DashedAndDottedPensLeaveGapsWhereSolidOnesDoNot)
{
    const int widths[] = { -2, -3, -4, -5, -6 };
    for (int width : widths) {
        // The line ends at x = 40, one past the last column. GDI leaves out the end point, so a
        // solid line still covers all 40 pixels of the row.
        Image img = Drawn([=](Draw& w) { w.PutLine(0, 5, SIDE, 5, width, Black()); });
        int ink = CountPixels(img, Rect(0, 5, SIDE, 6), Opaque(Black()));
        // Of these widths only -2 draws a solid line. The others must leave some ink and some
        // gaps; the exact dash lengths are not fixed here.
        if (width == -2) {
            EXPECT_EQ(ink, SIDE);
        }
        else {
            EXPECT_GT(ink, 0) << width;
            EXPECT_LT(ink, SIDE) << width;
        }
    }
}

// A width below the pen styles (a recorded drawing may hold any) draws no line.
TEST(SystemDrawPrimitives, AWidthBelowThePenStylesDrawsNothing)
{
    // -7 lies just below -6, the last width that draws a dashed or dotted line, and -1000 far
    // below it.
    Image img = Drawn([](Draw& w) { w.PutLine(0, 5, SIDE, 5, -7, Black()); w.PutLine(0, 9, SIDE, 9, -1000, Red()); });
    EXPECT_EQ(CountPixels(img, Rect(0, 0, SIDE, SIDE), Opaque(White())), SIDE * SIDE);
}

TEST(SystemDrawPrimitives, RectsInOneColourShareOneBrushAndAnotherColourReplacesIt)
{
    ImageDraw w(10, 10);
    HDC dc = w.GetHandle();
    // The brush the context came with, taken before the first fill selects another;
    // ReleaseGdiObjects has to bring it back.
    HGDIOBJ initial = GetCurrentObject(dc, OBJ_BRUSH);
    w.FillRect(0, 0, 5, 5, Red());
    HGDIOBJ red = GetCurrentObject(dc, OBJ_BRUSH);
    EXPECT_NE(red, initial);
    w.FillRect(5, 5, 5, 5, Red());
    // The same handle after a second red fill shows that the brush stayed selected and was used
    // again.
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), red);
    // Inversion takes no brush.
    w.FillRect(0, 0, 2, 2, InvertColor());
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), red);
    w.FillRect(0, 0, 5, 5, Blue());
    EXPECT_NE(GetCurrentObject(dc, OBJ_BRUSH), red);
    // GetObjectType gives 0 for a handle that no longer names an object, so the red brush was
    // deleted and not just deselected. The new brush has to be selected first, because GDI does
    // not delete a brush still selected into a context.
    EXPECT_EQ(GetObjectType(red), 0u);

    HGDIOBJ blue = GetCurrentObject(dc, OBJ_BRUSH);
    // The initial brush goes back into the context before the cached one is deleted, so the
    // context is never left with a dead handle.
    w.ReleaseGdiObjects();
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), initial);
    EXPECT_EQ(GetObjectType(blue), 0u);
}

TEST(SystemDrawPrimitives, LinesInOnePenShareItAndANewWidthMakesAnother)
{
    ImageDraw w(10, 10);
    HDC dc = w.GetHandle();
    HGDIOBJ initial = GetCurrentObject(dc, OBJ_PEN);
    w.PutLine(0, 0, 5, 5, 1, Red());
    HGDIOBJ pen = GetCurrentObject(dc, OBJ_PEN);
    // Other end points but the same width and colour: the pen depends only on the last two.
    w.PutLine(0, 5, 5, 0, 1, Red());
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen);
    // The colour stays the same, so the width alone must be enough to replace the pen and delete
    // the old one.
    w.PutLine(0, 5, 5, 0, 2, Red());
    EXPECT_NE(GetCurrentObject(dc, OBJ_PEN), pen);
    EXPECT_EQ(GetObjectType(pen), 0u);
    // As with the brush, releasing puts back the pen the context had before the first line.
    w.ReleaseGdiObjects();
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), initial);
}
