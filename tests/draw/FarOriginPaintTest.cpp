// Every primitive of Draw painted through origins near both ends of the int range, along both axes, on
// every target: what a target shows must be what the same call shifted back into the ordinary range
// shows. The inputs that brought targets down or kept them busy for minutes run in children with a limit.
#include "GdiTestSupport.h"

#include "hostile/draw/FarOrigin.h"
#include "support/Child.h"

#include "draw/DrawFrames.h"
#include "draw/ImageAnyDraw.h"
#include "draw/ImageData.h"

#include <climits>
#include <cstdio>
#include <iterator>
#include <memory>
#include <vector>

using namespace Jov;
using namespace JovTest;
using namespace JovHostile;

namespace {

// A window's own target, white before each paint, read back from the display.
FarRunner WindowRunner(TestWindow& window, Size size)
{
    auto w = std::make_shared<SystemDraw>(window.dc);
    return [&window, w, size](const std::function<void(Draw&)>& paint) {
        w->FillRect(0, 0, size.cx, size.cy, White());
        paint(*w);
        return window.Pixels(size.cx, size.cy);
    };
}

// Some of the image dark, not all of it.
bool PartlyDark(const Image& img)
{
    int dark = 0, all = img.GetWidth() * img.GetHeight();
    for (int y = 0; y < img.GetHeight(); y++)
        for (int x = 0; x < img.GetWidth(); x++)
            dark += img[y][x].r < 128 && img[y][x].g < 128 && img[y][x].b < 128;
    return dark > 0 && dark < all;
}

// The primitive, and for images each kind of image; the far-reaching forms reach 2^23 times their
// steps, past GDI's range, in each of the four directions.
struct FarShapeCase {
    int  primitive;
    int  imageKind;
    Size size;
    int  reach;
    int  toward;
};

const int FAR_REACH = 1 << 23;

Vector<FarShapeCase> ShapeCases()
{
    Vector<FarShapeCase> cases;
    for (int primitive = 0; primitive < FAR_PRIMITIVE_COUNT; primitive++) {
        bool image = primitive >= FAR_IMAGE && primitive <= FAR_IMAGE_PART;
        for (int kind = 0; kind < (image ? int(FAR_IMAGE_KIND_COUNT) : 1); kind++) {
            // Long enough to pass the range's end inside the target from the origins below.
            for (Size size : { Size(30, 20), image ? Size(12, 150) : Size(150, 12) }) {
                cases.Add({ primitive, kind, size, 0, 0 });
                for (int toward = 0; HasFarForm(primitive) && toward < 4; toward++)
                    cases.Add({ primitive, kind, size, FAR_REACH, toward });
            }
        }
    }
    return cases;
}

// Origins beyond what the platform holds exactly, with the range's end inside the target (47 pixels
// in) and outside it; and, with an ordinary origin, places past the range's end.
const Point farOrigins[] = {
    Point(0, -2147483600), Point(-2147483600, 0), Point(0, 2147483600), Point(0, -2147483488),
    Point(-2147483000, -2147483000), Point(2147483600, 0), Point(2147483000, -2147483600), Point(-48, INT_MIN),
    Point(INT_MIN, -2147483600), Point(0, 1), Point(1, 0),
};

// Across the target's corners and sides, inside it, wholly outside it, and past the range's end.
const Point places[] = {
    Point(9, 32), Point(40, 60), Point(0, 633), Point(-5, -7), Point(70, 10), Point(-400, 10), Point(20, -300),
    Point(0, 2147483641), Point(2147483600, 5),
};

// A window's paints reach the display, each some milliseconds: it is given the first origins and places.
// Each far-reaching form must meet the target in some case, so that its exact cut is seen compared.
int CompareCases(const FarRunner& run, const char* target, int origins, int placesTried)
{
    int failures = 0;
    bool inked[FAR_PRIMITIVE_COUNT] = {};
    for (const FarShapeCase& shape : ShapeCases())
        for (int i = 0; i < origins; i++)
            for (int k = 0; k < placesTried; k++) {
                FarCase c{ shape.primitive, shape.imageKind, farOrigins[i], places[k], shape.size, shape.reach,
                           shape.toward };
                Image throughFar, reference;
                if (!PaintFarAndNear(run, c, throughFar, reference))
                    continue;
                if (shape.reach && !InkBox(reference, Opaque(White())).IsEmpty())
                    inked[shape.primitive] = true;
                if (!ShowsAsNear(c, throughFar, reference) && failures++ < 20)
                    ADD_FAILURE() << target << ": " << FarCaseText(c).Begin() << ":"
                                  << PixelDifference(throughFar, reference);
            }
    for (int primitive = 0; primitive < FAR_PRIMITIVE_COUNT; primitive++)
        EXPECT_TRUE(!HasFarForm(primitive) || inked[primitive])
            << target << ": no far-reaching form of primitive " << primitive << " met the target";
    return failures;
}

}

TEST(FarOriginPaint, EveryPrimitiveShowsWhatTheCallShiftedBackShows)
{
    for (int target = 0; target < FAR_TARGET_COUNT; target++) {
        const char* name = FarTargetName(target);
        EXPECT_EQ(CompareCases(RunnerFor(target), name, int(std::size(farOrigins)), int(std::size(places))), 0)
            << name;
    }
}

TEST(FarOriginPaint, AWindowShowsWhatTheCallShiftedBackShows)
{
    TestWindow window(FAR_TARGET_CX, FAR_TARGET_CY);
    EXPECT_EQ(CompareCases(WindowRunner(window, Size(FAR_TARGET_CX, FAR_TARGET_CY)), "a window", 3, 3), 0);
}

namespace {

// A shape given on the device, in 64 bits: a line's ends, a polyline's or a polygon's vertices, or an
// ellipse's corners and an arc's start and end.
struct DeviceShape {
    int                  primitive;   // FAR_LINE, FAR_POLYLINE, FAR_POLYGON, FAR_ELLIPSE or FAR_ARC
    std::vector<Point64> vertices;
    int                  width;
    bool                 xored = false;
};

// Paints the shape through the origin; false when a place of the call lies outside the int range.
bool PaintThrough(Draw& w, const DeviceShape& s, Point origin)
{
    std::vector<Point> call;
    for (Point64 v : s.vertices) {
        int64 x = v.x - origin.x, y = v.y - origin.y;
        if (x < INT_MIN || x > INT_MAX || y < INT_MIN || y > INT_MAX)
            return false;
        call.push_back(Point(int(x), int(y)));
    }
    w.MoveOrigin(origin);
    if (s.primitive == FAR_LINE)
        w.PutLine(call[0], call[1], s.width, Black());
    else if (s.primitive == FAR_POLYLINE)
        w.PutPolyline(call.data(), int(call.size()), s.width, Black(), s.xored ? White() : Color(Null));
    else if (s.primitive == FAR_POLYGON)
        w.PutPolygon(call.data(), int(call.size()), Black(), s.width, Red());
    else if (s.primitive == FAR_ELLIPSE)
        w.PutEllipse(Rect(call[0].x, call[0].y, call[1].x, call[1].y), Black(), s.width, Black());
    else
        w.PutArc(Rect(call[0].x, call[0].y, call[1].x, call[1].y), call[2], call[3], s.width, Black());
    w.Restore();
    return true;
}

const int64 GDI_END = int64(1) << 27;
// Steps of a few dots taken this many times reach past GDI's range.
const int64 FAR_STEPS = int64(1) << 25;

// Shapes passing the 27 bits GDI takes while they cross the target, each with its cut near the target:
// the same line between whole-dot points on it, the polygon clipped where its edges pass whole dots. A
// wide line with no whole-dot points near the target lies in place: as the same line between the
// whole-dot points nearest it above and below the target (150.00004 and 175.000003 at row 120, columns
// 149 to 151 and 173 to 177), where GDI's rounding of a wide pen's edges put the whole line's pixels a
// column to the right; crossing the target at 149.70 or 175.75, the dots nearest it lie on the next
// column or row, where a rounding that took the pixel's corner for its centre would take the one before. A polyline folding back across the target under XOR inverts each pixel its pen
// covers once, as GDI does for its exact cut near the target. An arc whose ends are given by points past
// the int range keeps their rays: points on them 2^20 dots out show the same. Wine takes coordinates
// past the 27 bits, so thin shapes show whether they are cut only where their places pass the int range.
// An ellipse whose box passes GDI's range is flat across the target, as is the smaller one that stands
// for it: they show the same rows within a pixel. Each is painted through ordinary origins, where its
// call can give it, and far ones.
struct BeyondRangeCase {
    const char*        name;
    DeviceShape        shape, cut;
    std::vector<Point> origins;
};

const BeyondRangeCase beyondRangeCases[] = {
    { "a line from one end of GDI's range to the other",
      { FAR_LINE, { Point64(100, -GDI_END), Point64(200, GDI_END) }, 1 },
      { FAR_LINE, { Point64(125, -GDI_END / 2), Point64(175, GDI_END / 2) }, 1 },
      { Point(0, 0), Point(1, 1), Point(0, 1000000000), Point(0, -1000000000), Point(-2000000000, 0),
        Point(2147483000, -2000000000) } },
    { "a 3-pixel line from one end of GDI's range to the other",
      { FAR_LINE, { Point64(100, -GDI_END), Point64(200, GDI_END) }, 3 },
      { FAR_LINE, { Point64(150, -8), Point64(150, 248) }, 3 },
      { Point(0, 0), Point(-7, 3), Point(0, 1000000000), Point(-2000000000, -2000000000) } },
    { "a 5-pixel line whose ends lie past the int range through a far origin",
      { FAR_LINE, { Point64(100, -3000000000), Point64(200, 1000000000) }, 5 },
      { FAR_LINE, { Point64(175, -8), Point64(175, 248) }, 5 },
      { Point(0, -1000000000), Point(-9, -1100000000) } },
    { "a 3-pixel line from one end of GDI's range to the other crossing the target at column 149.70",
      { FAR_LINE, { Point64(100, -GDI_END), Point64(200, GDI_END + 1610613) }, 3 },
      { FAR_LINE, { Point64(150, -8), Point64(150, 248) }, 3 },
      { Point(0, 0), Point(-7, 3), Point(0, 1000000000), Point(-2000000000, -2000000000) } },
    { "a 4-pixel line from one end of GDI's range to the other crossing the target at row 149.70",
      { FAR_LINE, { Point64(-GDI_END, 100), Point64(GDI_END + 1610613, 200) }, 4 },
      { FAR_LINE, { Point64(-8, 150), Point64(328, 150) }, 4 },
      { Point(0, 0), Point(3, -7), Point(1000000000, 0), Point(-2000000000, -2000000000) } },
    { "a 5-pixel line whose ends lie past the int range through a far origin, crossing at column 175.75",
      { FAR_LINE, { Point64(100, -3000000000), Point64(201, 1000000000) }, 5 },
      { FAR_LINE, { Point64(176, -8), Point64(176, 248) }, 5 },
      { Point(0, -1000000000), Point(-9, -1100000000) } },
    { "a line whose ends lie past the int range through a far origin",
      { FAR_LINE, { Point64(100, -3000000000), Point64(200, 1000000000) }, 1 },
      { FAR_LINE, { Point64(174, -40000000), Point64(176, 40000000) }, 1 },
      { Point(0, -1000000000), Point(0, -900000000), Point(-5, -1100000000) } },
    { "a wide polyline folding back across the target from beyond GDI's range under XOR",
      { FAR_POLYLINE, { Point64(160 - 3 * FAR_STEPS, 120 - 8 * FAR_STEPS), Point64(160, 120),
                        Point64(160 + 3 * FAR_STEPS, 120 - 8 * FAR_STEPS) }, 5, true },
      { FAR_POLYLINE, { Point64(100, -40), Point64(160, 120), Point64(220, -40) }, 5, true },
      { Point(0, 0), Point(3, 1), Point(0, -2000000000), Point(-1000000000, -1500000000) } },
    { "a thin polyline folding back across the target from beyond the int range under XOR",
      { FAR_POLYLINE, { Point64(160 - 3 * 12 * FAR_STEPS, 120 - 8 * 12 * FAR_STEPS), Point64(160, 120),
                        Point64(160 + 3 * 12 * FAR_STEPS, 120 - 8 * 12 * FAR_STEPS) }, 1, true },
      { FAR_POLYLINE, { Point64(100, -40), Point64(160, 120), Point64(220, -40) }, 1, true },
      { Point(0, -2147483500), Point(7, -2147483000) } },
    { "an arc whose ends lie on rays through points past the int range",
      { FAR_ARC, { Point64(10, 10), Point64(60, 50), Point64(35 + 3 * 12 * FAR_STEPS, 30 - 8 * 12 * FAR_STEPS),
                   Point64(35 - 3 * 12 * FAR_STEPS, 30 - 12 * FAR_STEPS) }, 2 },
      { FAR_ARC, { Point64(10, 10), Point64(60, 50), Point64(35 + 3 * (1 << 20), 30 - 8 * (1 << 20)),
                   Point64(35 - 3 * (1 << 20), 30 - (1 << 20)) }, 2 },
      { Point(0, -2147483500), Point(7, -2147483000) } },
    { "a polygon from one end of GDI's range to the other",
      { FAR_POLYGON, { Point64(100, -GDI_END), Point64(200, GDI_END), Point64(240, GDI_END) }, 1 },
      { FAR_POLYGON, { Point64(125, -GDI_END / 2), Point64(175, GDI_END / 2), Point64(205, GDI_END / 2),
                       Point64(135, -GDI_END / 2) }, 1 },
      { Point(0, 0), Point(1, 1), Point(0, 2000000000), Point(-1000000000, -1000000000) } },
    { "a polygon whose vertices lie past the int range through a far origin",
      { FAR_POLYGON, { Point64(160, 120), Point64(160 - 3 * 12 * FAR_STEPS, 120 - 8 * 12 * FAR_STEPS),
                       Point64(160 + 3 * 12 * FAR_STEPS, 120 - 8 * 12 * FAR_STEPS) }, 1 },
      { FAR_POLYGON, { Point64(160, 120), Point64(100, -40), Point64(220, -40) }, 1 },
      { Point(0, -2147483500), Point(7, -2147483000) } },
    { "an ellipse whose box passes GDI's range",
      { FAR_ELLIPSE, { Point64(-70000000, 100), Point64(70000320, 140000100) }, 1 },
      { FAR_ELLIPSE, { Point64(-60000000, 100), Point64(60000320, 120000100) }, 1 },
      { Point(0, 0), Point(-7, 3), Point(0, -2000000000), Point(2000000000, 5) } },
};

void CompareBeyondRange(const FarRunner& run, const char* target)
{
    for (const BeyondRangeCase& c : beyondRangeCases) {
        Image cut = run([&](Draw& w) { PaintThrough(w, c.cut, Point(0, 0)); });
        EXPECT_TRUE(PartlyDark(cut)) << target << ": " << c.name;
        for (Point origin : c.origins) {
            bool given = true;
            Image shown = run([&](Draw& w) { given = PaintThrough(w, c.shape, origin); });
            ASSERT_TRUE(given) << c.name << " through " << origin.x << ", " << origin.y;
            bool same = c.shape.primitive == FAR_ELLIPSE ? SameWithinAPixel(shown, cut) : SamePixels(shown, cut);
            EXPECT_TRUE(same) << target << ": " << c.name << " through " << origin.x << ", " << origin.y << ":"
                              << PixelDifference(shown, cut);
        }
    }
}

}

TEST(FarOriginPaint, ShapesPassingGdisRangeShowWhatTheirCutNearTheTargetShows)
{
    const Size size(320, 240);
    for (int target = 0; target < FAR_TARGET_COUNT; target++)
        CompareBeyondRange(RunnerFor(target, size), FarTargetName(target));
    TestWindow window(size.cx, size.cy);
    CompareBeyondRange(WindowRunner(window, size), "a window");
}

namespace {

// Wide lines and polylines whose ends lie past GDI's range, given on the device: each must lie within
// its pen's band on every target, through a far origin. The first polyline's first segment crosses the
// target along x + y = 314. The polylines folding back and forth (and the line, one of their segments)
// pass the whole dots nearest them where they enter and leave the target up to 0.48 of a dot off, all
// on one side, where Wine's diagonal strokes already reach 1.3 dots past the pen's half width.
struct WideFarCase {
    const char*          name;
    std::vector<Point64> vertices;
    int                  width;
    Point                origin;
};

const WideFarCase wideFarCases[] = {
    { "a 3-pixel line from one end of GDI's range to the other", { Point64(100, -GDI_END), Point64(200, GDI_END) },
      3, Point(0, 0) },
    { "a 5-pixel line whose ends lie past the int range", { Point64(100, -3000000000), Point64(200, 1000000000) }, 5,
      Point(0, -1000000000) },
    { "a 3-pixel polyline with ends past the int range and a tail along row 12",
      { Point64(2147483645, -2147454057), Point64(-1212168284, 1212152074), Point64(1720060952, -1720036460),
        Point64(-1512677493, 1512656935), Point64(-51, 12), Point64(627, 12), Point64(-669, 12), Point64(2061, 12) },
      3, Point(0, 29589) },
    { "an 11-pixel line across the target", { Point64(906667063, -2078608122), Point64(-928602518, 2128897348) }, 11,
      Point(134247588, -46523) },
    { "a 5-pixel line into the target's right side",
      { Point64(3546944953, -2147483646), Point64(-665051921, 402653357) }, 5, Point(1399461308, 0) },
    { "a 3-pixel line crossing the target near the diagonal",
      { Point64(-1756775535, 1749789535), Point64(184043317, -183311141) }, 3, Point(-16782878, 8178410) },
    { "a 3-pixel polyline folding back and forth across the target",
      { Point64(-2164266524, 2155662055), Point64(1333792603, -1328488871), Point64(-1517189165, 1511156452),
        Point64(2098371535, -2090026400), Point64(-1756775535, 1749789535), Point64(184043317, -183311141),
        Point64(-355816267, 354402035), Point64(369093737, -367625635) },
      3, Point(-16782878, 8178410) },
    { "a 21-pixel polyline folding back and forth across the target",
      { Point64(3998158517, 1277733307), Point64(-150558587, -48115613), Point64(172543078, 55141372),
        Point64(-172542410, -55140920), Point64(235989142, 75417112), Point64(-156996854, -50172584),
        Point64(195222166, 62388688) },
      21, Point(1850674872, 0) },
};

void CheckWideFarLines(const FarRunner& run, const char* target)
{
    for (const WideFarCase& c : wideFarCases) {
        DeviceShape shape{ c.vertices.size() == 2 ? FAR_LINE : FAR_POLYLINE, c.vertices, c.width };
        bool given = true;
        Image shown = run([&](Draw& w) { given = PaintThrough(w, shape, c.origin); });
        ASSERT_TRUE(given) << c.name;
        EXPECT_TRUE(PartlyDark(shown)) << target << ": " << c.name;
        String fault = PenBandFault(shown, c.vertices.data(), int(c.vertices.size()), c.width);
        EXPECT_TRUE(fault.IsEmpty()) << target << ": " << c.name << ": " << fault.Begin();
    }
}

}

TEST(FarOriginPaint, WideLinesPassingGdisRangeLieWithinTheirPensBand)
{
    const Size size(320, 240);
    for (int target = 0; target < FAR_TARGET_COUNT; target++)
        CheckWideFarLines(RunnerFor(target, size), FarTargetName(target));
    TestWindow window(size.cx, size.cy);
    CheckWideFarLines(WindowRunner(window, size), "a window");
}

namespace {

// The inputs campaigns found, on every target; each named before it runs, so that a child that
// hangs names it in its output.
struct NamedFarImage {
    const char* name;
    FarCase     c;
    Size        target;
};

const NamedFarImage namedImages[] = {
    // Rows passing the range's end ended the process with an integer division by zero.
    { "a 10 x 272 alpha image whose rows pass the range's end",
      { FAR_IMAGE, FAR_ALPHA, Point(0, -2147483488), Point(9, 32), Size(10, 272) }, Size(320, 320) },
    { "a 10 x 272 mask image whose rows pass the range's end",
      { FAR_IMAGE, FAR_MASK, Point(0, -2147483488), Point(9, 32), Size(10, 272) }, Size(320, 320) },
    // Wholly below the target with its rows passing the range's end: minutes of blending.
    { "a 10 x 20 alpha image below the target at the range's end",
      { FAR_IMAGE, FAR_ALPHA, Point(0, -2147483000), Point(0, 633), Size(10, 20) }, Size(320, 320) },
    { "a 20 x 10 alpha image right of the target at the range's end",
      { FAR_IMAGE, FAR_ALPHA, Point(-2147483000, 0), Point(633, 0), Size(20, 10) }, Size(320, 320) },
    // The same far from the target through an ordinary origin, where its place is the one GDI gets.
    { "a 10 x 272 alpha image passing the range's end far below the target",
      { FAR_IMAGE, FAR_ALPHA, Point(0, 1), Point(9, 2147483600), Size(10, 272) }, Size(320, 320) },
    { "a 272 x 10 mask image passing the range's end far right of the target",
      { FAR_IMAGE, FAR_MASK, Point(1, 0), Point(2147483600, 9), Size(272, 10) }, Size(320, 320) },
};

void CheckNamedImages(const FarRunner& run, const NamedFarImage& n, const char* target)
{
    printf("%s on %s\n", n.name, target);
    fflush(stdout);
    Image throughFar, shiftedBack;
    if (!PaintFarAndNear(run, n.c, throughFar, shiftedBack))
        printf("  cannot be given\n");
    else if (PixelDifference(throughFar, shiftedBack) != "")
        printf("  shows otherwise than shifted back:%s\n", PixelDifference(throughFar, shiftedBack).c_str());
}

}

TEST_CHILD(NamedFarImagesOnEveryTarget)
{
    for (const NamedFarImage& n : namedImages) {
        for (int target = 0; target < FAR_TARGET_COUNT; target++)
            CheckNamedImages(RunnerFor(target, n.target), n, FarTargetName(target));
        TestWindow window(n.target.cx, n.target.cy);
        CheckNamedImages(WindowRunner(window, n.target), n, "a window");
    }
}

TEST(FarOriginPaint, ImagesPassingTheRangesEndPaintTheirVisibleRowsAtOnce)
{
    ChildResult r = RunChild("NamedFarImagesOnEveryTarget", 20000);
    EXPECT_EQ(r.exitCode, 0u) << r.output;
    EXPECT_EQ(ChildText(r).find("  "), std::string::npos) << r.output;
}

// Rectangles and frames whose far side passes the range's end wrapped round it: the whole target, or
// its first rows, turned black.
TEST(FarOriginPaint, RectanglesPassingTheRangesEndFillOnlyWhatTheyReach)
{
    const struct {
        const char* name;
        Point       origin;
        void        (*paint)(Draw& w);
        Rect        ink;      // where pixels turn black; the rest stays white
        bool        filled;   // all of it
    } cases[] = {
        { "a rectangle of 7 rows past the range's end", Point(0, 1),
          [](Draw& w) { w.FillRect(0, 2147483640, 300, 7, Black()); }, Rect(), true },
        { "a rectangle of 7 columns past the range's end", Point(1, 0),
          [](Draw& w) { w.FillRect(2147483640, 0, 7, 100, Black()); }, Rect(), true },
        { "a frame past the range's end", Point(0, 1),
          [](Draw& w) { DrawThickFrame(w, 0, 2147483600, 300, 100, Black(), 2); }, Rect(), true },
        { "a frame whose bottom side lies a range's length past its end", Point(0, 5),
          [](Draw& w) { DrawThickFrame(w, 0, INT_MAX, 300, INT_MAX, Black(), 2); }, Rect(), true },
        { "a rectangle from row 1 to the range's end", Point(0, 1),
          [](Draw& w) { w.FillRect(0, 1, 300, 2147483646, Black()); }, Rect(0, 2, 300, 100), true },
        { "a frame from row 1 to the range's end", Point(0, 1),
          [](Draw& w) { DrawThickFrame(w, 0, 1, 300, 2147483646, Black(), 2); }, Rect(0, 2, 300, 100), false },
    };
    for (const auto& c : cases) {
        ImageDraw w(300, 100);
        w.FillRect(0, 0, 300, 100, White());
        w.MoveOrigin(c.origin);
        c.paint(w);
        w.Restore();
        Image shown = w;
        EXPECT_EQ(InkBox(shown, Opaque(White())), c.ink) << c.name;
        if (c.filled) {
            EXPECT_EQ(CountPixels(shown, c.ink, Opaque(Black())), c.ink.GetWidth() * c.ink.GetHeight()) << c.name;
        }
    }
}

// A clip or a test given by a size that carries the far side past the range's end wrapped round it, and
// left nothing to paint.
TEST(FarOriginPaint, AClipGivenByASizePastTheRangesEndKeepsWhatLiesBeforeIt)
{
    ImageDraw w(96, 80);
    w.FillRect(0, 0, 96, 80, White());
    w.MoveOrigin(0, -2147483600);
    EXPECT_TRUE(w.IsVisible(0, 2147483600, 96, 100));
    w.ClipTo(0, 2147483600, 96, 100);
    w.FillRect(0, 2147483600, 96, 30, Black());
    w.Restore();
    w.Restore();
    EXPECT_EQ(InkBox(w, Opaque(White())), Rect(0, 0, 96, 30));
}

// A shape wholly outside the target is not handed to the platform: an alpha image painted there twice
// makes none of the objects a painted image keeps, through an ordinary origin or a far one.
TEST(FarOriginPaint, AnImageWhollyOutsideTheTargetIsNotHandedToThePlatform)
{
    const struct {
        Point origin, at;
        int   objects;
    } cases[] = {
        { Point(0, 0), Point(0, 633), 0 },
        { Point(0, 1), Point(0, 2147483633), 0 },
        { Point(0, -2147483000), Point(0, 2147483633), 0 },
        { Point(0, -2147483000), Point(0, 2147483010), 1 },
    };
    for (const auto& c : cases) {
        ImageDraw w(96, 80);
        Image img = SolidImage(10, 20, Pixel{ 64, 64, 64, 128 });
        w.MoveOrigin(c.origin);
        w.PutImage(c.at.x, c.at.y, img);
        w.PutImage(c.at.x, c.at.y, img);
        w.Restore();
        EXPECT_EQ(ImageData::Of(img)->GetGdiObjectCount(), c.objects) << c.at.y << " through " << c.origin.y;
    }
}
