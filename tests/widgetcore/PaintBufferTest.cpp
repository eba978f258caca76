// Back buffers: how many each painting mode makes with the whole-window switch off and on, that the
// window shows the same pixels in every mode, that the layered mode paints no pixel twice, and the
// steps of the layered mode on their own: the collected areas, their merging and the opaque pass;
// and the bitmap a window's buffer keeps for the next one, which starts black and keeps to its size.
#include "Painting.h"

#include "widgetcore/Paint.h"

#include "draw/DrawingDraw.h"
#include "draw/ScreenDraw.h"
#include "services/Null.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace JovTest;

namespace {

typedef std::vector<std::string> Order;

std::vector<Rect> StdRects(const Vector<Rect>& v)
{
    return std::vector<Rect>(v.begin(), v.end());
}

// Paints only a 20 x 20 square at its top-left corner, so what lies beneath shows elsewhere.
class SquareProbe : public PaintProbe {
public:
    SquareProbe(PaintLog& log, const char* name, Color c) : PaintProbe(log, name, Null), color_(c)
    {
        Transparent();
    }
    void Paint(Draw& w) override
    {
        PaintProbe::Paint(w);
        w.FillRect(0, 0, 20, 20, color_);
    }

private:
    Color color_;
};

// white top; red a; transparent t with a blue square and its green child b.
struct LayeredWindow {
    PaintLog    log;
    PaintProbe  top{log, "top", Color(255, 255, 255)};
    PaintProbe  a{log, "a", Color(255, 0, 0)};
    SquareProbe t{log, "t", Color(0, 0, 255)};
    PaintProbe  b{log, "b", Color(0, 255, 0)};
    HWND        hwnd = nullptr;

    LayeredWindow(int mode, int childMode)
    {
        top.BackPaint(mode);
        a.BackPaint(childMode);
        top.AddChild(&a);
        top.AddChild(&t);
        t.AddChild(&b);
        a.SetRect(10, 10, 60, 60);
        t.SetRect(100, 10, 80, 80);
        b.SetRect(30, 30, 20, 20);
        hwnd = OpenWindow(top, Rect(200, 200, 400, 350));
    }
};

}

TEST(PaintBuffers, EachModeMakesItsBuffersAndTheWindowShowsTheSamePixels)
{
    struct ModeCase {
        bool        wholeWindow;
        int         mode;
        int         childMode;
        int         buffers;
        const char* what;
    };
    const ModeCase cases[] = {
        {false, 0, 2, 0, "direct"},
        {false, 1, 2, 1, "one buffer for the whole area"},
        {false, 2, 2, 1, "a buffer for the transparent control only"},
        {false, 2, 1, 2, "and one for the control that buffers its own paint"},
        {false, 3, 2, 1, "mode 3 is mode 2"},
        {true, 0, 2, 1, "the switch buffers a direct window whole"},
        {true, 2, 1, 1, "the switch buffers a layered window whole"},
    };
    for (const ModeCase& k : cases) {
        BufferingSwitch buffering(k.wholeWindow);
        LayeredWindow w(k.mode, k.childMode);
        ASSERT_TRUE(w.hwnd);
        ASSERT_TRUE(PaintedWithin(w.hwnd)) << k.what;
        w.log.Clear();
        int before = PaintBufferCount();
        InvalidateRect(w.hwnd, nullptr, FALSE);
        UpdateWindow(w.hwnd);
        EXPECT_EQ(PaintBufferCount() - before, k.buffers) << k.what;
        EXPECT_EQ(w.log.Count("a Paint"), 1) << k.what;
        EXPECT_EQ(w.log.Count("b Paint"), 1) << k.what;

        Image pixels = WindowPixels(w.hwnd);
        struct PixelCase { int x, y; Color c; };
        const PixelCase expected[] = {
            {5, 5, Color(255, 255, 255)},   {40, 40, Color(255, 0, 0)},    {105, 15, Color(0, 0, 255)},
            {140, 50, Color(0, 255, 0)},   {170, 80, Color(255, 255, 255)}, {199, 149, Color(255, 255, 255)},
        };
        for (const PixelCase& p : expected)
            EXPECT_EQ(PixelAt(pixels, p.x, p.y), p.c) << k.what << " at " << p.x << "," << p.y;
    }
}

namespace {

// Paints its left half blue and, while full is set, its right half red; otherwise it leaves the
// right half unpainted.
class HalfPainter : public Ctrl {
public:
    bool full = true;

    void Paint(Draw& w) override
    {
        Size sz = GetSize();
        w.FillRect(0, 0, sz.cx / 2, sz.cy, Color(0, 0, 255));
        if (full)
            w.FillRect(sz.cx / 2, 0, sz.cx - sz.cx / 2, sz.cy, Color(255, 0, 0));
    }
};

// A 200 x 100 window filled by a HalfPainter, painted through whole-window buffers.
class HalfWindow : public testing::Test {
protected:
    BufferingSwitch on{true};
    Ctrl            top;
    HalfPainter     half;
    HWND            hwnd = nullptr;

    void SetUp() override
    {
        top.AddChild(&half);
        half.SetRect(0, 0, 200, 100);
        hwnd = OpenWindow(top, Rect(200, 200, 400, 300));
        ASSERT_TRUE(hwnd);
        ASSERT_TRUE(PaintedWithin(hwnd));
    }

    void Repaint(const Rect& r)
    {
        RECT area = {r.left, r.top, r.right, r.bottom};
        InvalidateRect(hwnd, &area, FALSE);
        UpdateWindow(hwnd);
    }
};

}

// A buffer starts black whether its bitmap is new or kept from an earlier paint that left red in it:
// at the kept bitmap's size, smaller, larger than the last paint but within the kept bitmap, larger
// than the kept bitmap, and with no bitmap kept.
TEST_F(HalfWindow, WhatAPaintLeavesUnpaintedShowsBlackWhetherTheBufferIsNewOrKept)
{
    struct AreaCase {
        const char* what;
        Rect        before;   // painted whole first, leaving red in the buffer
        bool        forget;   // the kept bitmap let go of after that
        Rect        area;     // then painted with the right half left alone
    };
    const AreaCase cases[] = {
        {"the kept bitmap's size", Rect(0, 0, 200, 100), false, Rect(0, 0, 200, 100)},
        {"smaller", Rect(0, 0, 200, 100), false, Rect(20, 10, 150, 70)},
        {"larger than the last paint", Rect(60, 30, 140, 50), false, Rect(10, 5, 190, 95)},
        {"larger than the kept bitmap", Rect(60, 30, 140, 50), true, Rect(0, 0, 200, 100)},
        {"no bitmap kept", Rect(0, 0, 200, 100), true, Rect(30, 0, 170, 100)},
    };
    for (const AreaCase& c : cases) {
        half.full = true;
        Repaint(Rect(0, 0, 200, 100));
        if (c.forget)
            ForgetDisplayFacts();
        Repaint(c.before);
        half.full = false;
        Repaint(c.area);
        Image pixels = WindowPixels(hwnd);
        int wrong = 0;
        for (int y = 0; y < 100; y++)
            for (int x = 0; x < 200; x++) {
                Color expected = x < 100 ? Color(0, 0, 255)
                                 : c.area.Contains(Point(x, y)) ? Color(0, 0, 0) : Color(255, 0, 0);
                if (PixelAt(pixels, x, y) != expected && wrong++ < 3)
                    ADD_FAILURE() << c.what << ": wrong pixel at " << x << "," << y;
            }
        EXPECT_EQ(wrong, 0) << c.what;
    }
}

// A buffer for a window that gets a larger bitmap kept from an earlier paint behaves as a bitmap of its
// own size: its clip box is that size, and it copies that much, not what lies beyond it.
TEST_F(HalfWindow, ABufferOnALargerKeptBitmapClipsToAndCopiesItsOwnSize)
{
    Repaint(Rect(0, 0, 200, 100));
    HDC dc = GetDC(hwnd);
    {
        SystemDraw window(dc);
        BackDraw buffer;
        buffer.Create(window, Size(50, 40));
        RECT box;
        GetClipBox(buffer.GetHandle(), &box);
        EXPECT_EQ(Rect(box.left, box.top, box.right, box.bottom), Rect(0, 0, 50, 40));
        buffer.FillRect(-10, -10, 300, 200, Color(0, 255, 0));
        buffer.Put(window, Point(100, 20));
    }
    ReleaseDC(hwnd, dc);
    Image pixels = WindowPixels(hwnd);
    EXPECT_EQ(PixelAt(pixels, 100, 20), Color(0, 255, 0));
    EXPECT_EQ(PixelAt(pixels, 149, 59), Color(0, 255, 0));
    EXPECT_EQ(PixelAt(pixels, 150, 30), Color(255, 0, 0));
    EXPECT_EQ(PixelAt(pixels, 120, 60), Color(255, 0, 0));
    EXPECT_EQ(PixelAt(pixels, 99, 30), Color(0, 0, 255));
}

TEST(PaintBuffers, LayeredModePaintsEveryPixelOfOpaqueControlsOnce)
{
    // All opaque: c lies over a and over a's child a1; c1 sits inside c.
    BufferingSwitch off(false);
    PaintLog log;
    PaintProbe top(log, "top", Color(255, 255, 255));
    PaintProbe a(log, "a", Color(255, 0, 0)), a1(log, "a1", Color(128, 0, 0));
    PaintProbe c(log, "c", Color(0, 0, 255)), c1(log, "c1", Color(0, 0, 128));
    top.BackPaint(2);
    top.AddChild(&a);
    top.AddChild(&c);
    a.AddChild(&a1);
    c.AddChild(&c1);
    a.SetRect(10, 10, 100, 80);
    a1.SetRect(50, 40, 40, 30);
    c.SetRect(70, 30, 80, 80);
    c1.SetRect(10, 10, 20, 20);
    HWND hwnd = OpenWindow(top, Rect(200, 200, 400, 350));
    ASSERT_TRUE(hwnd);
    ASSERT_TRUE(PaintedWithin(hwnd));
    log.Clear();
    int before = PaintBufferCount();
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);

    EXPECT_EQ(PaintBufferCount(), before);
    EXPECT_EQ(log.Order(), (Order{"c1 Paint", "c Paint", "a1 Paint", "a Paint", "top Paint"}));
    EXPECT_EQ(log.Overlap("Paint"), "");
    HRGN all = CreateRectRgn(0, 0, 0, 0);
    for (const PaintRecord& r : log.records)
        CombineRgn(all, all, r.area, RGN_OR);
    HRGN window = CreateRectRgn(0, 0, 200, 150);
    EXPECT_TRUE(EqualRgn(all, window)) << "every pixel is painted";
    DeleteObject(all);
    DeleteObject(window);
    Image pixels = WindowPixels(hwnd);
    EXPECT_EQ(PixelAt(pixels, 85, 45), Color(0, 0, 128)) << "c1 over c and a";
    EXPECT_EQ(PixelAt(pixels, 65, 55), Color(128, 0, 0));
}

TEST(PaintBuffers, CollectedAreasAreWhereSomethingShowsThroughACOntrol)
{
    struct Collected {
        const char*       what;
        int               frame;         // frame width of the control
        bool              transparent;
        bool              childTransparent;
        bool              hidden;
        Rect              clip;
        std::vector<Rect> areas;
    };
    const Collected cases[] = {
        {"opaque control without frames", 0, false, false, false, Rect(0, 0, 400, 300), {}},
        {"the four frame strips around the view", 5, false, false, false, Rect(0, 0, 400, 300),
         {Rect(0, 0, 5, 300), Rect(395, 0, 400, 300), Rect(5, 0, 395, 5), Rect(5, 295, 395, 300)}},
        {"the strips the clip reaches", 5, false, false, false, Rect(0, 100, 200, 400),
         {Rect(0, 100, 5, 300), Rect(5, 295, 200, 300)}},
        {"a transparent control whole, its children inside", 0, true, false, false, Rect(50, 50, 500, 500),
         {Rect(50, 50, 400, 300)}},
        {"a transparent child", 0, false, true, false, Rect(0, 0, 400, 300), {Rect(100, 100, 300, 200)}},
        {"a hidden control", 0, true, false, true, Rect(0, 0, 400, 300), {}},
    };
    for (const Collected& k : cases) {
        PaintLog log;
        PaintFrame frame(log, "frame", Color(0, 0, 0), k.frame);
        PaintProbe c(log, "c", Color(255, 255, 255));
        PaintProbe child(log, "child", Color(255, 0, 0));
        if (k.frame)
            c.SetFrame(frame);
        c.Transparent(k.transparent);
        child.Transparent(k.childTransparent);
        c.AddChild(&child);
        c.SetRect(0, 0, 400, 300);
        child.SetRect(100 - k.frame, 100 - k.frame, 200, 100);
        if (k.hidden)
            c.Hide();
        ImageDraw image(400, 300);
        Vector<Rect> list;
        c.CollectBufferedAreas(list, image, Rect(0, 0, 400, 300), k.clip);
        EXPECT_EQ(StdRects(list), k.areas) << k.what;
    }
}

TEST(PaintBuffers, MergingGrowsTheFirstEntryThatWastesLittleElseAppends)
{
    struct MergeCase {
        const char*       what;
        std::vector<Rect> list;
        Rect              r;
        std::vector<Rect> result;
    };
    const MergeCase cases[] = {
        {"empty rectangle", {Rect(0, 0, 10, 10)}, Rect(5, 5, 5, 20), {Rect(0, 0, 10, 10)}},
        {"into an empty list", {}, Rect(0, 0, 10, 10), {Rect(0, 0, 10, 10)}},
        {"neighbours", {Rect(0, 0, 100, 100)}, Rect(100, 0, 200, 100), {Rect(0, 0, 200, 100)}},
        {"union below twice the areas", {Rect(0, 0, 100, 100)}, Rect(200, 0, 300, 100), {Rect(0, 0, 300, 100)}},
        {"union of exactly twice the areas", {Rect(0, 0, 100, 100)}, Rect(300, 0, 400, 100),
         {Rect(0, 0, 100, 100), Rect(300, 0, 400, 100)}},
        {"small union far apart", {Rect(0, 0, 10, 10)}, Rect(100, 100, 110, 110), {Rect(0, 0, 110, 110)}},
        {"union of 15999 pixels", {Rect(0, 0, 1, 1)}, Rect(0, 15998, 1, 15999), {Rect(0, 0, 1, 15999)}},
        {"union of 16000 pixels", {Rect(0, 0, 1, 1)}, Rect(0, 15999, 1, 16000),
         {Rect(0, 0, 1, 1), Rect(0, 15999, 1, 16000)}},
        {"the first entry that qualifies",
         {Rect(1000, 1000, 1100, 1100), Rect(0, 0, 100, 100), Rect(100, 0, 200, 100)}, Rect(50, 0, 150, 100),
         {Rect(1000, 1000, 1100, 1100), Rect(0, 0, 150, 100), Rect(100, 0, 200, 100)}},
    };
    for (const MergeCase& k : cases) {
        Vector<Rect> list;
        for (const Rect& r : k.list)
            list.Add(r);
        MergeRectIntoList(list, k.r);
        EXPECT_EQ(StdRects(list), k.result) << k.what;
    }
}

TEST(PaintBuffers, TheOpaquePassStopsWhenNothingOfTheClipRemains)
{
    PaintLog log;
    PaintProbe top(log, "top", Color(255, 255, 255));
    PaintProbe a(log, "a", Color(255, 0, 0));
    PaintProbe b(log, "b", Color(0, 0, 255));
    top.BackPaint(0);
    top.AddChild(&a);
    top.AddChild(&b);
    top.SetRect(0, 0, 200, 100);
    a.SetRect(10, 10, 50, 50);
    b.SetRect(100, 10, 50, 50);

    // The target is clipped to the area, as a paint of the area is; a covers it whole, so neither top
    // nor anything under a is painted.
    ImageDraw image(200, 100);
    image.ClipTo(Rect(20, 20, 40, 40));
    EXPECT_FALSE(top.PaintOpaqueAreas(image, Rect(0, 0, 200, 100), Rect(20, 20, 40, 40)));
    EXPECT_EQ(log.Order(), Order{"a Paint"});

    // Topmost first, each cut out of the clip once painted; the last one leaves nothing.
    log.Clear();
    ImageDraw second(200, 100);
    second.ClipTo(Rect(0, 0, 200, 100));
    EXPECT_FALSE(top.PaintOpaqueAreas(second, Rect(0, 0, 200, 100), Rect(0, 0, 200, 100)));
    EXPECT_EQ(log.Order(), (Order{"b Paint", "a Paint", "top Paint"}));
    EXPECT_EQ(log.Overlap("Paint"), "");
    EXPECT_FALSE(second.IsVisible(Rect(0, 0, 200, 100)));

    // A part of the area left unpainted keeps the pass going.
    log.Clear();
    top.Transparent();
    ImageDraw third(200, 100);
    third.ClipTo(Rect(0, 0, 200, 100));
    EXPECT_TRUE(top.PaintOpaqueAreas(third, Rect(0, 0, 200, 100), Rect(0, 0, 200, 100)));
    EXPECT_EQ(log.Order(), (Order{"b Paint", "a Paint"}));
}

TEST(PaintBuffers, OnlyGdiTargetsAreBuffered)
{
    PaintLog log;
    PaintProbe top(log, "top", Color(255, 255, 255));
    top.BackPaint(1);
    top.SetRect(0, 0, 50, 50);
    DrawingDraw recording(Size(50, 50));
    int before = PaintBufferCount();
    top.PaintWindowArea(recording, Rect(0, 0, 50, 50));
    EXPECT_EQ(PaintBufferCount(), before);
    EXPECT_EQ(log.Order(), Order{"top Paint"});
}
