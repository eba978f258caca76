// The state stack of the GDI target: clips, offsets and exclusions change what a fill reaches, the
// visible rectangle and the results follow, and every pop brings back the clip and origin before it.
#include "GdiTestSupport.h"

#include <climits>
#include <functional>

using namespace Jov;
using namespace JovTest;

namespace {

const int SIDE = 60;

struct ClipCase {
    const char*                name;
    std::function<bool(Draw&)> setup;     // the result of the last clip call (true when there is none)
    bool                       result;
    int                        depth;     // above the state saved before the setup
    Rect                       visible;
    Rect                       painted;   // the box of red after FillRect(0, 0, 100, 100)
    int                        count;     // red pixels in it
};

const ClipCase clipCases[] = {
    { "nothing", [](Draw&) { return true; }, true, 0, Rect(0, 0, SIDE, SIDE), Rect(0, 0, SIDE, SIDE), 3600 },
    { "ClipTo", [](Draw& w) { return w.ClipTo(10, 10, 20, 20); }, true, 1, Rect(10, 10, 30, 30),
      Rect(10, 10, 30, 30), 400 },
    // The 40 x 40 area at device (10, 10), with the origin there.
    { "ClipAndMove", [](Draw& w) { return w.ClipAndMove(Rect(10, 10, 50, 50)); }, true, 1, Rect(0, 0, 40, 40),
      Rect(10, 10, 50, 50), 1600 },
    { "MoveOrigin then ClipTo", [](Draw& w) { w.MoveOrigin(5, 7); return w.ClipTo(0, 0, 10, 10); }, true, 2,
      Rect(0, 0, 10, 10), Rect(5, 7, 15, 17), 100 },
    { "nested ClipAndMove", [](Draw& w) { w.ClipAndMove(10, 10, 40, 40); return w.ClipAndMove(5, 5, 10, 10); },
      true, 2, Rect(0, 0, 10, 10), Rect(15, 15, 25, 25), 100 },
    // An origin moved near the end of the int range: the rows there stay visible, up to the range's end.
    { "MoveOrigin far", [](Draw& w) { w.MoveOrigin(0, -(INT_MAX - 30)); return true; }, true, 1,
      Rect(0, INT_MAX - 30, SIDE, INT_MAX), Rect(), 0 },
    { "ClipAndMove far", [](Draw& w) { return w.ClipAndMove(Rect(0, INT_MIN + 5, SIDE, SIDE)); }, true, 1,
      Rect(0, INT_MAX - 4, SIDE, INT_MAX), Rect(), 0 },
    // Excluding a part leaves the visible rectangle as it was.
    { "ExcludeRect", [](Draw& w) { return w.ExcludeRect(10, 10, 20, 20); }, true, 0, Rect(0, 0, SIDE, SIDE),
      Rect(0, 0, SIDE, SIDE), 3600 - 400 },
    { "ClipTo then ExcludeRect", [](Draw& w) { w.ClipTo(0, 0, 30, 30); return w.ExcludeRect(0, 0, 30, 10); },
      true, 1, Rect(0, 0, 30, 30), Rect(0, 10, 30, 30), 600 },
    { "IntersectRect", [](Draw& w) { return w.IntersectRect(20, 0, 100, 5); }, true, 0, Rect(20, 0, SIDE, 5),
      Rect(20, 0, SIDE, 5), 200 },
    // Nothing stays paintable; the state is pushed all the same.
    { "ClipTo outside", [](Draw& w) { return w.ClipTo(100, 100, 10, 10); }, false, 1, Rect(100, 100, 100, 100),
      Rect(), 0 },
    { "ExcludeRect of all", [](Draw& w) { w.ClipTo(10, 10, 10, 10); return w.ExcludeRect(0, 0, 40, 40); }, false,
      1, Rect(0, 0, 0, 0), Rect(), 0 },
    // A rectangle given backwards is empty: it leaves nothing to paint, and excludes nothing (the
    // platform's region of it is the rectangle turned the right way round).
    { "ClipTo backwards", [](Draw& w) { return w.ClipTo(Rect(40, 40, 10, 10)); }, false, 1, Rect(40, 40, 40, 40),
      Rect(), 0 },
    { "ClipAndMove backwards", [](Draw& w) { return w.ClipAndMove(Rect(50, 10, 20, 5)); }, false, 1,
      Rect(0, 0, 0, 0), Rect(), 0 },
    { "IntersectRect backwards", [](Draw& w) { return w.IntersectRect(Rect(30, 50, 35, 20)); }, false, 0,
      Rect(30, 50, 35, 50), Rect(), 0 },
    { "ExcludeRect backwards", [](Draw& w) { return w.ExcludeRect(Rect(40, 40, 10, 10)); }, true, 0,
      Rect(0, 0, SIDE, SIDE), Rect(0, 0, SIDE, SIDE), 3600 },
};

}

TEST(SystemDrawClip, ClipsOffsetsAndExclusionsBoundWhatAFillReaches)
{
    for (const ClipCase& c : clipCases) {
        ImageDraw w(SIDE, SIDE);
        w.FillRect(0, 0, SIDE, SIDE, White());
        // Exclusions and intersections push nothing: the saved state takes them back.
        w.Save();
        EXPECT_EQ(c.setup(w), c.result) << c.name;
        EXPECT_EQ(w.GetStateDepth(), c.depth + 1) << c.name;
        EXPECT_EQ(w.GetVisibleRect(), c.visible) << c.name;
        w.FillRect(0, 0, 100, 100, Red());
        Image img = w;
        EXPECT_EQ(InkBox(img, Opaque(White())), c.painted) << c.name;
        EXPECT_EQ(CountPixels(img, Rect(0, 0, SIDE, SIDE), Opaque(Red())), c.count) << c.name;

        // Every state popped: the whole target is reachable again at the old origin.
        while (w.GetStateDepth())
            w.Restore();
        w.FillRect(0, 0, 1, 1, Blue());
        w.FillRect(SIDE - 1, SIDE - 1, 1, 1, Blue());
        Image after = w;
        EXPECT_EQ(At(after, 0, 0), Opaque(Blue())) << c.name;
        EXPECT_EQ(At(after, SIDE - 1, SIDE - 1), Opaque(Blue())) << c.name;
    }
}

TEST(SystemDrawClip, APopRestoresTheClipAndOriginOfItsPush)
{
    ImageDraw w(40, 40);
    w.FillRect(0, 0, 40, 40, White());
    w.ClipAndMove(10, 10, 20, 20);
    w.ClipAndMove(5, 5, 5, 5);
    EXPECT_EQ(w.GetOffset(), Point(15, 15));
    w.Restore();
    EXPECT_EQ(w.GetOffset(), Point(10, 10));
    EXPECT_EQ(w.GetVisibleRect(), Rect(0, 0, 20, 20));
    EXPECT_EQ(w.LogicalToDevice(Point(1, 2)), Point(11, 12));
    EXPECT_EQ(w.DeviceToLogical(Point(11, 12)), Point(1, 2));
    w.FillRect(-10, -10, 100, 100, Red());
    Image img = w;
    EXPECT_EQ(InkBox(img, Opaque(White())), Rect(10, 10, 30, 30));
    w.Restore();
    EXPECT_EQ(w.GetOffset(), Point(0, 0));
    EXPECT_EQ(w.GetStateDepth(), 0);
}

TEST(SystemDrawClip, APopWithoutItsPushDoesNothing)
{
    ImageDraw w(10, 10);
    w.ClipTo(0, 0, 5, 5);
    w.Restore();
    w.Restore();
    EXPECT_EQ(w.GetStateDepth(), 0);
    EXPECT_EQ(w.GetVisibleRect(), Rect(0, 0, 10, 10));
    w.FillRect(0, 0, 10, 10, Red());
    EXPECT_EQ(At(Image(w), 9, 9), Opaque(Red()));
}

TEST(SystemDrawClip, VisibilityIsAskedOfTheClippedContext)
{
    ImageDraw w(50, 50);
    w.ClipTo(10, 10, 10, 10);
    EXPECT_TRUE(w.IsVisible(Rect(15, 15, 16, 16)));
    EXPECT_TRUE(w.IsVisible(Rect(0, 0, 11, 11)));
    EXPECT_FALSE(w.IsVisible(Rect(20, 20, 30, 30)));
    w.ExcludeRect(10, 10, 5, 5);
    EXPECT_FALSE(w.IsVisible(Rect(11, 11, 14, 14)));
}

// A context handed to a SystemDraw leaves it as it came: no clip region, its own pen and brush, its
// window origin.
TEST(SystemDrawClip, DestructionGivesTheContextBackAsItCame)
{
    DibContext dib(20, 20);
    HGDIOBJ pen = GetCurrentObject(dib.dc, OBJ_PEN);
    HGDIOBJ brush = GetCurrentObject(dib.dc, OBJ_BRUSH);
    {
        SystemDraw w(dib.dc);
        w.ClipAndMove(2, 2, 10, 10);
        w.ClipTo(1, 1, 3, 3);
        w.FillRect(0, 0, 5, 5, Red());
        w.PutLine(0, 0, 5, 5, 1, Blue());
        EXPECT_NE(GetCurrentObject(dib.dc, OBJ_BRUSH), brush);
    }
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetClipRgn(dib.dc, rgn), 0);
    DeleteObject(rgn);
    EXPECT_EQ(GetCurrentObject(dib.dc, OBJ_PEN), pen);
    EXPECT_EQ(GetCurrentObject(dib.dc, OBJ_BRUSH), brush);
    POINT org;
    GetWindowOrgEx(dib.dc, &org);
    EXPECT_EQ(org.x, 0);
    EXPECT_EQ(org.y, 0);
}

TEST(SystemDrawClip, GdiAccessIsBracketedByAState)
{
    ImageDraw w(10, 10);
    HDC dc = w.BeginGdiAccess();
    EXPECT_EQ(dc, w.GetHandle());
    EXPECT_EQ(w.GetStateDepth(), 1);
    w.FillRect(0, 0, 10, 10, Red());
    w.EndGdiAccess();
    EXPECT_EQ(w.GetStateDepth(), 0);
    EXPECT_EQ(At(Image(w), 5, 5), Opaque(Red()));
}

namespace {

const Point triangle[] = { Point(0, 0), Point(30, 4), Point(6, 28) };

// Each primitive drawn at (dx, dy); an offset of 16 keeps patterns, which GDI aligns to the device,
// on the same pixels.
void DrawEach(Draw& w, int which, int dx, int dy)
{
    Point moved[3];
    for (int i = 0; i < 3; i++)
        moved[i] = triangle[i] + Point(dx, dy);
    switch (which) {
    case 0: w.PutLine(dx, dy + 3, dx + 30, dy + 25, 2, Blue()); break;
    case 1: w.PutEllipse(Rect(dx - 5, dy - 5, dx + 25, dy + 15), Green(), 1, Black()); break;
    case 2: w.PutArc(Rect(dx + 2, dy + 2, dx + 18, dy + 18), Point(dx + 18, dy + 10), Point(dx + 10, dy), 2, Red()); break;
    case 3: w.PutPolygon(moved, 3, Red(), 1, Blue(), 0x0F0F0F0F0F0F0F0Full); break;
    case 4: w.PutPolyline(moved, 3, 1, Red(), White()); break;
    case 5: w.PutText(dx - 3, dy - 2, "Hg", Font(2, 0, 20, 0), Black()); break;
    case 6: w.PutImage(dx - 2, dy - 2, 30, 30, SolidImage(3, 3, Pixel{ 0, 0, 128, 128 })); break;
    default: w.FillRect(dx - 4, dy, 40, 8, InvertColor()); break;
    }
}

}

TEST(SystemDrawClip, EveryPrimitiveFollowsTheOriginAndTheClip)
{
    for (int which = 0; which < 8; which++) {
        ImageDraw moved(SIDE, SIDE), placed(SIDE, SIDE);
        moved.FillRect(0, 0, SIDE, SIDE, White());
        placed.FillRect(0, 0, SIDE, SIDE, White());
        moved.ClipAndMove(16, 16, 20, 20);
        DrawEach(moved, which, 0, 0);
        placed.ClipTo(16, 16, 20, 20);
        DrawEach(placed, which, 16, 16);
        Image a = moved, b = placed;
        EXPECT_TRUE(a == b) << which;
        EXPECT_FALSE(InkBox(a, Opaque(White())).IsEmpty()) << which;
        EXPECT_TRUE(Rect(16, 16, 36, 36).Contains(InkBox(a, Opaque(White())))) << which;
    }
}
