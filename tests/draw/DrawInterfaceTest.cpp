// Draw's public layer: which slot each call reaches with which arguments, the state each pushes, the
// Null colours that draw nothing, the queries and units, and NilDraw.
#include "LogDraw.h"

#include "draw/NilDraw.h"
#include "draw/DrawingDraw.h"

#include <cmath>
#include <functional>

using namespace Jov;
using JovTest::LogDraw;

namespace {

Image TestImage(int cx, int cy)
{
    PixelBuffer b(cx, cy);
    for (int i = 0; i < b.GetPixelCount(); i++)
        b.Pixels()[i] = Red().ToPixel();
    return Image(b);
}

const Point triangle[] = { Point(0, 0), Point(5, 0), Point(5, 5) };
// Two triangles in one flat list, the second lying within the first, so the same points serve both
// for separate polygons and for a hole.
const Point twoTriangles[] = { Point(0, 0), Point(5, 0), Point(5, 5), Point(1, 1), Point(3, 1), Point(3, 3) };
// Splits the six points of twoTriangles into runs of three; the counts have to add up to the
// number of points passed.
const int threeAndThree[] = { 3, 3 };

// Copies the first n points, so a case can also use just the start of a longer array.
Vector<Point> PointsOf(const Point* p, int n)
{
    Vector<Point> v;
    for (int i = 0; i < n; i++)
        v.Add(p[i]);
    return v;
}

Vector<int> IntsOf(std::initializer_list<int> list)
{
    Vector<int> v;
    for (int x : list)
        v.Add(x);
    return v;
}

// One public call, the slot text it should produce, and a name that is printed when the two
// differ. An empty slots text means that the call must not reach any logged slot.
struct CallCase {
    const char*               call;
    std::function<void(Draw&)> run;
    const char*               slots;
};

// Width and height differ, so exchanged sides would show in the log. The lambdas below use this
// namespace-scope object directly, without capturing it.
const Image img = TestImage(4, 3);

// The arguments 1, 2, 3, 4 tell the overloads apart: as a rectangle they are corners, as x, y, cx,
// cy they give the corners 1 2 4 6. Clip, ellipse and image source areas are logged as corners,
// while Rect and the image target are logged as position and size. A Null colour still reaches the
// Rect slot, but an image or text call given one stops before any slot.
const CallCase callCases[] = {
    { "Save",               [](Draw& w) { w.Save(); },                          "PushState" },
    { "Restore",            [](Draw& w) { w.Restore(); },                       "PopState" },
    { "MoveOrigin point",   [](Draw& w) { w.MoveOrigin(Point(3, 4)); },         "PushOffset 3 4" },
    { "MoveOrigin x y",     [](Draw& w) { w.MoveOrigin(3, 4); },                "PushOffset 3 4" },
    { "ClipTo rect",        [](Draw& w) { w.ClipTo(Rect(1, 2, 3, 4)); },        "PushClip 1 2 3 4" },
    { "ClipTo x y cx cy",   [](Draw& w) { w.ClipTo(1, 2, 3, 4); },              "PushClip 1 2 4 6" },
    { "ClipAndMove rect",   [](Draw& w) { w.ClipAndMove(Rect(1, 2, 3, 4)); },   "PushClipOffset 1 2 3 4" },
    { "ClipAndMove sized",  [](Draw& w) { w.ClipAndMove(1, 2, 3, 4); },         "PushClipOffset 1 2 4 6" },
    { "ExcludeRect rect",   [](Draw& w) { w.ExcludeRect(Rect(1, 2, 3, 4)); },   "ClipExclude 1 2 3 4" },
    { "ExcludeRect sized",  [](Draw& w) { w.ExcludeRect(1, 2, 3, 4); },         "ClipExclude 1 2 4 6" },
    { "IntersectRect rect", [](Draw& w) { w.IntersectRect(Rect(1, 2, 3, 4)); }, "ClipIntersect 1 2 3 4" },
    { "IntersectRect sized", [](Draw& w) { w.IntersectRect(1, 2, 3, 4); },      "ClipIntersect 1 2 4 6" },
    { "IsVisible rect",     [](Draw& w) { w.IsVisible(Rect(1, 2, 3, 4)); },     "TestRectVisible 1 2 3 4" },
    { "IsVisible sized",    [](Draw& w) { w.IsVisible(1, 2, 3, 4); },           "TestRectVisible 1 2 4 6" },

    { "FillRect sized",     [](Draw& w) { w.FillRect(1, 2, 3, 4, Red()); },            "Rect 1 2 3 4 #FF0000" },
    { "FillRect rect",      [](Draw& w) { w.FillRect(Rect(1, 2, 4, 6), Red()); },      "Rect 1 2 3 4 #FF0000" },
    // The target decides what a Null fill does.
    { "FillRect Null",      [](Draw& w) { w.FillRect(1, 2, 3, 4, Null); },             "Rect 1 2 3 4 null" },
    { "PutLine ints",       [](Draw& w) { w.PutLine(1, 2, 3, 4, 2, Blue()); },         "Line 1 2 3 4 2 #0000FF" },
    { "PutLine points",     [](Draw& w) { w.PutLine(Point(1, 2), Point(3, 4), -3, Blue()); }, "Line 1 2 3 4 -3 #0000FF" },
    { "PutArc",             [](Draw& w) { w.PutArc(Rect(0, 0, 10, 10), Point(10, 5), Point(5, 0), 1, Blue()); },
                            "Arc 0 0 10 10 10 5 5 0 1 #0000FF" },
    { "PutEllipse rect",    [](Draw& w) { w.PutEllipse(Rect(1, 2, 4, 6), Red(), 1, Blue()); },
                            "Ellipse 1 2 4 6 #FF0000 1 #0000FF" },
    { "PutEllipse sized",   [](Draw& w) { w.PutEllipse(1, 2, 3, 4, Null, 2, Blue()); },
                            "Ellipse 1 2 4 6 null 2 #0000FF" },

    { "PutPolyline",        [](Draw& w) { w.PutPolyline(triangle, 3, 1, Red()); },
                            "PolyPolyline 0,0 5,0 5,5 [3] 1 #FF0000 null" },
    { "PutPolyline vector", [](Draw& w) { w.PutPolyline(PointsOf(triangle, 3), 1, Red(), Blue()); },
                            "PolyPolyline 0,0 5,0 5,5 [3] 1 #FF0000 #0000FF" },
    { "PutPolyPolyline",    [](Draw& w) { w.PutPolyPolyline(twoTriangles, 6, threeAndThree, 2, 2, Red()); },
                            "PolyPolyline 0,0 5,0 5,5 1,1 3,1 3,3 [3 3] 2 #FF0000 null" },
    { "PutPolyPolyline vectors", [](Draw& w) {
                                // Just the first four points, in two lines of two: 0,0 to 5,0 and
                                // 5,5 to 1,1.
                                w.PutPolyPolyline(PointsOf(twoTriangles, 4), IntsOf({ 2, 2 }), 2, Red()); },
                            "PolyPolyline 0,0 5,0 5,5 1,1 [2 2] 2 #FF0000 null" },
    { "PutPolygon",         [](Draw& w) { w.PutPolygon(triangle, 3, Red(), 1, Blue()); },
                            "PolyPolyPolygon 0,0 5,0 5,5 [3] [3] #FF0000 1 #0000FF 0 null" },
    { "PutPolygon vector",  [](Draw& w) { w.PutPolygon(PointsOf(triangle, 3), Red(), 1, Null, 0xAA55, Blue()); },
                            "PolyPolyPolygon 0,0 5,0 5,5 [3] [3] #FF0000 1 null 43605 #0000FF" },
    // Each polygon filled on its own.
    { "PutPolygons",        [](Draw& w) { w.PutPolygons(twoTriangles, 6, threeAndThree, 2, Red(), 1, Blue()); },
                            "PolyPolyPolygon 0,0 5,0 5,5 1,1 3,1 3,3 [3 3] [3 3] #FF0000 1 #0000FF 0 null" },
    { "PutPolygons vectors", [](Draw& w) {
                                // The vector form takes no separate numbers of points and polygons
                                // and must log the same as the pointer form.
                                w.PutPolygons(PointsOf(twoTriangles, 6), IntsOf({ 3, 3 }), Red(), 1, Blue()); },
                            "PolyPolyPolygon 0,0 5,0 5,5 1,1 3,1 3,3 [3 3] [3 3] #FF0000 1 #0000FF 0 null" },
    // One disjunct polygon: the inner triangle cuts a hole.
    { "PutPolygonWithHoles", [](Draw& w) {
                                // The second bracket counts points per disjunct polygon. A single
                                // entry of 6 puts both outlines into one polygon, where
                                // PutPolygons logs 3 3 for two separate ones.
                                w.PutPolygonWithHoles(twoTriangles, 6, threeAndThree, 2, Red(), 1, Blue()); },
                            "PolyPolyPolygon 0,0 5,0 5,5 1,1 3,1 3,3 [3 3] [6] #FF0000 1 #0000FF 0 null" },
    { "PutPolygonWithHoles vectors", [](Draw& w) {
                                w.PutPolygonWithHoles(PointsOf(twoTriangles, 6), IntsOf({ 3, 3 }), Red(), 1, Blue()); },
                            "PolyPolyPolygon 0,0 5,0 5,5 1,1 3,1 3,3 [3 3] [6] #FF0000 1 #0000FF 0 null" },
    { "PutPolyPolyPolygon", [](Draw& w) {
                                // Here the caller passes both count lists, and all the paint
                                // arguments: Null fill, line width 2 in blue, pattern 7 in red.
                                w.PutPolyPolyPolygon(PointsOf(twoTriangles, 6), IntsOf({ 3, 3 }), IntsOf({ 3, 3 }),
                                                     Null, 2, Blue(), 7, Red()); },
                            "PolyPolyPolygon 0,0 5,0 5,5 1,1 3,1 3,3 [3 3] [3 3] null 2 #0000FF 7 #FF0000" },

    { "PutImage x y",       [](Draw& w) { w.PutImage(1, 2, img); },                  "Image 1 2 4 3 4x3 src 0 0 4 3 null" },
    { "PutImage x y color", [](Draw& w) { w.PutImage(1, 2, img, Blue()); },          "Image 1 2 4 3 4x3 src 0 0 4 3 #0000FF" },
    { "PutImage x y Null",  [](Draw& w) { w.PutImage(1, 2, img, Null); },            "" },
    { "PutImage x y src",   [](Draw& w) { w.PutImage(1, 2, img, Rect(1, 1, 3, 2)); }, "Image 1 2 2 1 4x3 src 1 1 3 2 null" },
    { "PutImage x y src color", [](Draw& w) { w.PutImage(1, 2, img, Rect(1, 1, 3, 2), Blue()); },
                            "Image 1 2 2 1 4x3 src 1 1 3 2 #0000FF" },
    { "PutImage x y src Null", [](Draw& w) { w.PutImage(1, 2, img, Rect(1, 1, 3, 2), Null); }, "" },
    { "PutImage sized",     [](Draw& w) { w.PutImage(1, 2, 8, 6, img); },            "Image 1 2 8 6 4x3 src 0 0 4 3 null" },
    { "PutImage sized color", [](Draw& w) { w.PutImage(1, 2, 8, 6, img, Blue()); },  "Image 1 2 8 6 4x3 src 0 0 4 3 #0000FF" },
    { "PutImage sized Null", [](Draw& w) { w.PutImage(1, 2, 8, 6, img, Null); },     "" },
    { "PutImage sized src", [](Draw& w) { w.PutImage(1, 2, 8, 6, img, Rect(0, 1, 4, 3)); },
                            "Image 1 2 8 6 4x3 src 0 1 4 3 null" },
    { "PutImage sized src color", [](Draw& w) { w.PutImage(1, 2, 8, 6, img, Rect(0, 1, 4, 3), Blue()); },
                            "Image 1 2 8 6 4x3 src 0 1 4 3 #0000FF" },
    { "PutImage sized src Null", [](Draw& w) { w.PutImage(1, 2, 8, 6, img, Rect(0, 1, 4, 3), Null); }, "" },
    { "PutImage rect",      [](Draw& w) { w.PutImage(Rect(1, 2, 9, 8), img); },      "Image 1 2 8 6 4x3 src 0 0 4 3 null" },
    { "PutImage rect color", [](Draw& w) { w.PutImage(Rect(1, 2, 9, 8), img, Blue()); },
                            "Image 1 2 8 6 4x3 src 0 0 4 3 #0000FF" },
    { "PutImage rect src",  [](Draw& w) { w.PutImage(Rect(1, 2, 9, 8), img, Rect(0, 1, 4, 3)); },
                            "Image 1 2 8 6 4x3 src 0 1 4 3 null" },
    { "PutImage rect src color", [](Draw& w) { w.PutImage(Rect(1, 2, 9, 8), img, Rect(0, 1, 4, 3), Blue()); },
                            "Image 1 2 8 6 4x3 src 0 1 4 3 #0000FF" },
    { "PutImage rect src Null", [](Draw& w) { w.PutImage(Rect(1, 2, 9, 8), img, Rect(0, 1, 4, 3), Null); }, "" },

    // Without a renderer a painting draws nothing; a drawing with a zero side, or into one, neither.
    { "PutPainting",        [](Draw& w) { w.PutPainting(0, 0, 10, 10, Painting()); }, "" },
    { "PutDrawing empty rect", [](Draw& w) {
                                // The drawing has content, so the empty log comes from the target
                                // width of 0 and not from a drawing without anything to play back.
                                DrawingDraw dd(10, 10);
                                dd.FillRect(0, 0, 5, 5, Red());
                                w.PutDrawing(0, 0, 0, 10, dd.GetResult()); },
                            "" },
    { "PutText Null ink",   [](Draw& w) { w.PutText(0, 0, "abc", Font(2, 0, 12, 0), Null); }, "" },
    { "PutText no text",    [](Draw& w) { w.PutText(0, 0, L"abc", Font(2, 0, 12, 0), Black(), 0); }, "" },
};

}

TEST(DrawInterface, EachPublicCallReachesItsSlotWithNormalisedArguments)
{
    for (const CallCase& c : callCases) {
        // A new target for each case, so that neither log text nor pushed states carry over to the
        // next one.
        LogDraw w;
        c.run(w);
        EXPECT_EQ(w.Joined(), c.slots) << c.call;
    }
}

TEST(DrawInterface, ClipCallsPushOneStateEvenWhenNothingStaysVisible)
{
    LogDraw w;
    // Makes the logging target answer that nothing is left visible after a clip.
    w.clipResult = false;
    w.Save();
    w.MoveOrigin(1, 1);
    EXPECT_FALSE(w.ClipTo(100, 100, 10, 10));
    EXPECT_FALSE(w.ClipAndMove(Rect(5, 5, 6, 6)));
    // Save, MoveOrigin, ClipTo and ClipAndMove have pushed one state each. The two clip calls do
    // so although they returned false, so a caller has to call Restore whatever the result was.
    EXPECT_EQ(w.GetStateDepth(), 4);
    // ExcludeRect and IntersectRect narrow the current state without pushing one, so they need no
    // Restore of their own and the depth stays 4.
    EXPECT_FALSE(w.ExcludeRect(0, 0, 1, 1));
    EXPECT_FALSE(w.IntersectRect(0, 0, 1, 1));
    EXPECT_EQ(w.GetStateDepth(), 4);
    for (int i = 0; i < 4; i++)
        w.Restore();
    EXPECT_EQ(w.GetStateDepth(), 0);
    // The depth never fell below zero on the way, which the final value alone would not show.
    EXPECT_EQ(w.lowestDepth, 0);
}

TEST(DrawInterface, FlagQueriesTestOneBitEach)
{
    // The flags to set, then the answer expected from each query.
    struct Case { int flags; bool dots, pixels, screen, native, printer; };
    // A pixel target is simply one without TargetDots, so flags of 0 make a pixel target that is
    // still not a screen. The other queries each follow their own flag.
    const Case cases[] = {
        { 0,                               false, true,  false, false, false },
        { TargetDots,                      true,  false, false, false, false },
        { TargetScreen,                    false, true,  true,  false, false },
        { TargetDots | TargetPrinter,      true,  false, false, false, true  },
        { TargetScreen | TargetNativeUnits, false, true, true,  true,  false },
    };
    for (const Case& c : cases) {
        LogDraw w;
        w.flags = c.flags;
        EXPECT_EQ(w.IsDotTarget(), c.dots) << c.flags;
        EXPECT_EQ(w.IsPixelTarget(), c.pixels) << c.flags;
        EXPECT_EQ(w.IsScreenTarget(), c.screen) << c.flags;
        EXPECT_EQ(w.HasNativeUnits(), c.native) << c.flags;
        EXPECT_EQ(w.IsPrinterTarget(), c.printer) << c.flags;
    }
}

TEST(DrawInterface, UnitsPerInchAndNativeConversionFollowTheTarget)
{
    LogDraw printer;
    printer.flags = TargetDots | TargetPrinter;
    // Different values for x and y, so that a mix-up of the axes shows.
    printer.resolution = Size(300, 200);
    // Units per inch stay 600 on a dot target whatever its resolution, so x converts by 300 / 600
    // and y by 200 / 600.
    EXPECT_EQ(printer.GetUnitsPerInch(), Size(600, 600));
    EXPECT_EQ(printer.ToNativeX(600), 300);
    EXPECT_EQ(printer.ToNativeY(600), 200);
    // -7 * 300 / 600 is -3.5; rounding down would give -4.
    EXPECT_EQ(printer.ToNativeX(-7), -3);   // truncated toward zero
    Rect r(6, 6, 600, 1200);
    printer.ToNativeUnits(r);
    // Left and right are halved (6 to 3, 600 to 300), top and bottom divided by three (6 to 2,
    // 1200 to 400).
    EXPECT_EQ(r, Rect(3, 2, 300, 400));
    Size sz(1200, 300);
    printer.ToNativeUnits(sz);
    EXPECT_EQ(sz, Size(600, 100));

    // Between Begin and End a unit is a native dot, so the units per inch equal the resolution.
    // The pair has to be balanced.
    printer.BeginNativeUnits();
    EXPECT_EQ(printer.GetUnitsPerInch(), Size(300, 200));
    printer.EndNativeUnits();

    LogDraw screen;
    EXPECT_EQ(screen.GetUnitsPerInch(), Size(96, 96));
    Point p(7, 9);
    // On a pixel target units and native pixels are the same, so the conversion changes nothing.
    screen.ToNativeUnits(p);
    EXPECT_EQ(p, Point(7, 9));
    // The unbounded default extent, in 64 bits: 0x3FFFFFFF * 254 / 960.
    EXPECT_EQ(screen.GetPageExtent(), Size(0x3FFFFFFF, 0x3FFFFFFF));
    // 1073741823 * 254 = 272730423042 does not fit in 32 bits; divided by 960 and truncated it
    // gives 284094190. The 960 is 96 units per inch times 10, and 254 is the tenths of a
    // millimetre in an inch.
    EXPECT_EQ(screen.GetPageSizeMM(), Size(284094190, 284094190));
    // The visible area reaches equally far to both sides of the origin, so negative coordinates
    // count as visible too.
    EXPECT_EQ(screen.GetVisibleRect(), Rect(-0x3FFFFFFF, -0x3FFFFFFF, 0x3FFFFFFF, 0x3FFFFFFF));
}

TEST(DrawInterface, TheDefaultNativeResolutionIsSixHundredOnDotTargetsOnly)
{
    // The flags given to the constructor decide the resolution: 600 with TargetDots, 96 without.
    EXPECT_EQ(DrawingDraw(10, 10, TargetDots).GetNativeResolution(), Size(600, 600));
    EXPECT_EQ(DrawingDraw(10, 10, TargetScreen).GetNativeResolution(), Size(96, 96));
    EXPECT_EQ(DrawingDraw(10, 10, TargetScreen).GetStateDepth(), 0);
}

TEST(NilDraw, DrawsNothingAndReportsAnEmptyDotTarget)
{
    NilDraw w;
    EXPECT_EQ(w.GetTargetFlags(), 0x01);
    EXPECT_EQ(w.GetPageExtent(), Size(0, 0));
    EXPECT_EQ(w.GetVisibleRect(), Rect(0, 0, 0, 0));
    // The visible area is empty, so even a rectangle that surrounds the origin is reported as not
    // visible.
    EXPECT_FALSE(w.IsVisible(-100, -100, 1000, 1000));
    EXPECT_FALSE(w.ClipTo(0, 0, 10, 10));
    EXPECT_FALSE(w.ClipAndMove(0, 0, 10, 10));
    EXPECT_FALSE(w.ExcludeRect(0, 0, 10, 10));
    EXPECT_FALSE(w.IntersectRect(0, 0, 10, 10));
    EXPECT_EQ(w.GetNativeResolution(), Size(600, 600));
    EXPECT_EQ(w.GetUnitsPerInch(), Size(600, 600));
    // ClipTo and ClipAndMove above left the depth at 0, unlike on the logging target, where each
    // of them adds a state.
    EXPECT_EQ(w.GetStateDepth(), 0);
    // There is no result to compare for these two calls; the test asks only that they return
    // normally, also for an empty Drawing.
    w.PutText(0, 0, "abc", Font(2, 0, 12, 0), Black());
    w.PutDrawing(0, 0, 10, 10, Drawing());
}

TEST(TenthDegreeSinCos, QuarterTurnsAreExactAndOtherAnglesComputed)
{
    // Angles are in tenths of a degree, so 900 is a quarter turn. The flag chooses between
    // comparing for equality and comparing within a tolerance.
    struct Case { int angle; double sin, cos; bool exact; };
    // Sine and cosine of 45 degrees.
    const double h = std::sqrt(0.5);
    // 4500 leaves 900 after taking it modulo 3600 and so hits an exact quarter turn. -900 stays
    // -900, because the remainder in C++ keeps the sign of the dividend, and matches none of the
    // quarter turns.
    const Case cases[] = {
        { 0,     0,  1, true  },
        { 900,   1,  0, true  },
        { 1800,  0, -1, true  },
        { 2700, -1,  0, true  },
        { 3600,  0,  1, true  },   // taken modulo 3600
        { 4500,  1,  0, true  },
        { -900, -1,  0, false },   // the sign of the angle stays: the general formula
        { 450,   h,  h, false },
        { -2700, 1,  0, false },
    };
    for (const Case& c : cases) {
        // 7 is no possible sine or cosine, so an output left unwritten fails the comparison.
        double s = 7, co = 7;
        TenthDegreeSinCos(c.angle, s, co);
        if (c.exact) {
            EXPECT_EQ(s, c.sin) << c.angle;
            EXPECT_EQ(co, c.cos) << c.angle;
        }
        else {
            // The general formula works with a rounded pi, so its results can miss the ideal value
            // by a tiny amount.
            EXPECT_NEAR(s, c.sin, 1e-12) << c.angle;
            EXPECT_NEAR(co, c.cos, 1e-12) << c.angle;
        }
    }
    double s, co;
    TenthDegreeSinCos(-900, s, co);
    // The cosine of a rounded -pi / 2 is a tiny number but not 0. This shows that a negative
    // quarter turn goes through the formula, which the tolerance above could not tell.
    EXPECT_NE(co, 0.0);
}
