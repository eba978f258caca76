// Painting outside the message loop's own time: WM_PAINT itself, the immediate repaint of a window,
// a control or an area, drawing on a view with ViewDraw, painting a control into another drawing,
// the repaint flash, the buffered-paint choices and the caret around scrolls and immediate paints.
#include "Painting.h"

#include "widgetcore/CtrlGlobals.h"
#include "widgetcore/Paint.h"
#include "widgetcore/ViewDraw.h"

#include "draw/DrawingDraw.h"
#include "services/Exc.h"
#include "services/Null.h"
#include "services/ProcessHooks.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace JovTest;

namespace {

// Drives the painting calls on real windows and checks them from three sides: the pixels read back
// from the window, the log the controls write while painting, and the update rectangle left over.
// The tests built on the shared window start from a finished first paint with an empty log, then
// change a colour or invalidate something, trigger a paint and look at the result. Setting a
// control's colour paints nothing by itself, so an old colour in the pixels means that spot was
// not repainted.
typedef std::vector<std::string> Order;

const Color white(255, 255, 255);
const Color red(255, 0, 0);
const Color blue(0, 0, 255);
const Color green(0, 128, 0);

// Fills its view with whatever colour it holds at the time of painting, and notes whether the
// painting flag was set and the caret hidden while it painted.
class ColorCtrl : public PaintProbe {
public:
    // The base gets a Null colour, so it only records the paint; the fill uses color, which is
    // public so that a test can change it after the first paint.
    ColorCtrl(PaintLog& log, const char* name, Color c) : PaintProbe(log, name, Null), color(c) {}

    void Paint(Draw& w) override
    {
        PaintProbe::Paint(w);
        // Overwritten by every paint, so it tells about the latest one: WM_PAINT leaves true, a
        // later immediate paint of a child leaves false.
        painting = IsPainting();
        Size sz = GetSize();
        w.FillRect(0, 0, sz.cx, sz.cy, color);
    }

    Color color;
    bool  painting = false;
};

// A white window 200 x 150 with a red child at (20, 20, 60 x 40) and a blue one at (100, 20, 60 x
// 40), painted once.
struct NowWindow {
    // Declared before the controls because they keep a reference to it; members are destroyed in
    // reverse order, so the log outlives them.
    PaintLog  log;
    ColorCtrl top{log, "top", white};
    ColorCtrl a{log, "a", red};
    ColorCtrl b{log, "b", blue};
    HWND      hwnd = nullptr;

    NowWindow()
    {
        top.AddChild(&a);
        top.AddChild(&b);
        a.SetRect(20, 20, 60, 40);
        b.SetRect(100, 20, 60, 40);
        hwnd = OpenWindow(top, Rect(250, 250, 450, 400));
        // The opening paints must be over before the log is cleared, or their records would mix
        // with the test's own.
        PaintedWithin(hwnd);
        log.Clear();
    }
};

}

TEST(PaintNow, WmPaintPaintsWithThePaintingFlagAndAHiddenWindowOnlyValidates)
{
    NowWindow w;
    ASSERT_TRUE(w.hwnd);
    InvalidateRect(w.hwnd, nullptr, FALSE);
    // Sends WM_PAINT at once, past the message queue, so the log can be checked right after it.
    UpdateWindow(w.hwnd);
    EXPECT_EQ(w.log.Order(), (Order{"top Paint", "a Paint", "b Paint"}));
    EXPECT_TRUE(w.top.painting);
    EXPECT_FALSE(IsPainting());
    EXPECT_EQ(PixelAt(WindowPixels(w.hwnd), 30, 30), red);

    // A hidden control's window is validated without painting.
    w.log.Clear();
    w.top.Hide();
    InvalidateRect(w.hwnd, nullptr, FALSE);
    // Sent directly, so the handler runs without the system having to generate a paint message for
    // a hidden control.
    SendMessageW(w.hwnd, WM_PAINT, 0, 0);
    EXPECT_TRUE(w.log.records.empty());
    EXPECT_TRUE(w.top.GetUpdateRect().IsEmpty());
}

TEST(PaintNow, APaintThatThrowsStillEndsThePaintMessage)
{
    class Throwing : public Ctrl {
    public:
        void Paint(Draw&) override
        {
            painted++;
            throw Exc("paint failed");
        }
        int painted = 0;
    };
    Throwing top;
    HWND hwnd = OpenWindow(top, Rect(250, 250, 350, 300));
    ASSERT_TRUE(hwnd);
    Ctrl::ProcessEvents();
    // Paints handled by ProcessEvents count too, so the number is taken after them; only the
    // increase by one belongs to the UpdateWindow below.
    int before = top.painted;
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
    EXPECT_EQ(top.painted, before + 1);
    EXPECT_TRUE(top.GetUpdateRect().IsEmpty()) << "validated, so not sent again for ever";
    // The flag has to be reset on the way out through the exception as well, not only after a
    // normal return.
    EXPECT_FALSE(IsPainting());
}

TEST(PaintNow, FlushPaintShowsPendingRefreshesBeforeItReturns)
{
    struct FlushCase {
        const char* what;
        bool        child;     // flush the child a, else the window
        bool        area;      // paint only the left half of a
    };
    const FlushCase cases[] = {
        {"the window", false, false},
        {"a child", true, false},
        {"part of a child", true, true},
    };
    for (const FlushCase& k : cases) {
        NowWindow w;
        ASSERT_TRUE(w.hwnd);
        w.a.color = green;
        w.b.color = green;
        // Makes the whole window invalid, so the flush of a child finds other invalid area that it
        // must leave alone.
        w.top.Refresh();
        if (!k.child)
            w.top.FlushPaint();
        else if (k.area)
            w.a.PaintAreaNow(Rect(0, 0, 30, 40));
        else
            w.a.FlushPaint();
        Image pixels = WindowPixels(w.hwnd);
        EXPECT_EQ(PixelAt(pixels, 30, 30), green) << k.what;
        // a covers x 20 to 80 in the window and the area is its left 30 pixels, 20 to 50: x 30
        // turns green, x 70 keeps the old red.
        EXPECT_EQ(PixelAt(pixels, 70, 30), k.area ? red : green) << k.what;
        EXPECT_EQ(PixelAt(pixels, 120, 30), k.child ? blue : green) << k.what;
        EXPECT_EQ(w.a.painting, !k.child) << k.what << ": WM_PAINT sets the painting flag, nothing else";
        // What was painted is no longer invalid; the rest still is.
        EXPECT_EQ(w.top.GetUpdateRect().IsEmpty(), !k.child) << k.what;
    }
}

TEST(PaintNow, NothingInvalidPaintsNothing)
{
    NowWindow w;
    ASSERT_TRUE(w.hwnd);
    w.top.FlushPaint();
    w.a.FlushPaint();
    // Even a rectangle over the whole 200 x 150 view paints only what is invalid, here nothing.
    w.top.PaintNow(Rect(0, 0, 200, 150));
    EXPECT_TRUE(w.log.records.empty());

    // A control without a window neither paints nor fails.
    PaintLog log;
    ColorCtrl closed(log, "closed", red);
    closed.SetRect(0, 0, 20, 20);
    closed.FlushPaint();
    closed.PaintAreaNow(Rect(0, 0, 5, 5));
    EXPECT_TRUE(log.records.empty());
}

TEST(PaintNow, ViewDrawPaintsTheVisiblePartOfTheViewOnly)
{
    NowWindow w;
    ASSERT_TRUE(w.hwnd);
    // c reaches out of its parent b: only the part b shows may be drawn on.
    PaintLog log;
    ColorCtrl c(log, "c", red);
    w.b.AddChild(&c);
    // In the window c spans x 140 to 190 and y 30 to 50, but b ends at x 160, so only 140 to 160
    // may be drawn on.
    c.SetRect(40, 10, 50, 20);
    // The paint caused by adding and placing c has to happen first; later it would paint over the
    // green and leave records in the log.
    ASSERT_TRUE(PaintedWithin(w.hwnd));
    w.log.Clear();
    {
        ViewDraw draw(&w.a);
        // Larger than the 60 x 40 view on every side, so that only the clip can keep the fill
        // inside a.
        draw.FillRect(-100, -100, 500, 500, green);
    }
    {
        ViewDraw draw(&c);
        draw.FillRect(0, 0, 500, 500, green);
    }
    Image pixels = WindowPixels(w.hwnd);
    struct PixelCase { int x, y; Color c; const char* what; };
    const PixelCase expected[] = {
        {20, 20, green, "a's top-left corner"},   {79, 59, green, "a's bottom-right corner"},
        {19, 30, white, "left of a"},            {80, 30, white, "right of a"},
        {140, 30, green, "c's origin"},           {159, 49, green, "c where b shows it"},
        {165, 40, white, "the window beside b"}, {150, 55, blue, "b below c"},
    };
    for (const PixelCase& p : expected)
        EXPECT_EQ(PixelAt(pixels, p.x, p.y), p.c) << p.what;
    EXPECT_TRUE(w.top.GetUpdateRect().IsEmpty()) << "ViewDraw invalidates nothing";
    EXPECT_TRUE(w.log.records.empty());

    PaintLog closedLog;
    ColorCtrl closed(closedLog, "closed", red);
    // A control without a window and a null pointer both give a ViewDraw that accepts drawing
    // calls and must not fail.
    ViewDraw nowhere(&closed);
    nowhere.FillRect(0, 0, 10, 10, red);
    ViewDraw none(nullptr);
    none.FillRect(0, 0, 10, 10, red);
}

TEST(PaintNow, DrawCtrlPaintsAControlAsItsWindowShowsIt)
{
    NowWindow w;
    ASSERT_TRUE(w.hwnd);
    // d lies over a's right edge and is painted with a.
    PaintLog log;
    ColorCtrl d(log, "d", green);
    w.top.AddChild(&d);
    // a covers x 20 to 80, so d's left half, x 70 to 80 and y 30 to 40, lies on it. With a drawn
    // at (10, 5) that half lands at x 60 to 70 and y 15 to 25: (65, 20) is green, while (70, 20)
    // is past a and stays grey.
    d.SetRect(70, 30, 20, 10);
    ImageDraw image(100, 80);
    image.FillRect(0, 0, 100, 80, Color(128, 128, 128));
    w.a.DrawCtrl(image, 10, 5);
    Image child = image;
    EXPECT_EQ(PixelAt(child, 9, 5), Color(128, 128, 128));
    EXPECT_EQ(PixelAt(child, 10, 5), red);
    EXPECT_EQ(PixelAt(child, 69, 44), red);
    EXPECT_EQ(PixelAt(child, 65, 20), green) << "what lies over a is painted too";
    EXPECT_EQ(PixelAt(child, 70, 20), Color(128, 128, 128)) << "nothing beyond a";
    // (0, 0) lies outside the place where a was drawn, so a clip left behind would keep this fill
    // from showing.
    image.FillRect(0, 0, 1, 1, blue);
    EXPECT_EQ(PixelAt(Image(image), 0, 0), blue) << "the target's clip and origin are restored";

    // Drawn at (10, 10), the 200 x 150 window ends at pixel (209, 159), and b starts at (110, 30).
    ImageDraw whole(220, 160);
    w.top.DrawCtrl(whole, 10, 10);
    Image window = whole;
    EXPECT_EQ(PixelAt(window, 10, 10), white);
    EXPECT_EQ(PixelAt(window, 120, 40), blue);
    EXPECT_EQ(PixelAt(window, 209, 159), white);

    w.log.Clear();
    DrawingDraw recording(Size(100, 80));
    w.a.DrawCtrl(recording, 0, 0);
    w.top.DrawCtrl(recording, 0, 0);
    EXPECT_TRUE(w.log.records.empty());
    EXPECT_TRUE(recording.GetResult().IsNullInstance()) << "a drawing that is no GDI target receives nothing";
}

TEST(PaintNow, RepaintFlashStillEndsWithTheRealPainting)
{
    for (bool wholeWindow : {false, true}) {
        BufferingSwitch buffering(wholeWindow);
        NowWindow w;
        ASSERT_TRUE(w.hwnd);
        w.a.BackPaint(1);
        Ctrl::ShowRepaint(1);
        InvalidateRect(w.hwnd, nullptr, FALSE);
        UpdateWindow(w.hwnd);
        // The setting is static, so it would otherwise carry over to other windows.
        Ctrl::ShowRepaint(0);
        Image pixels = WindowPixels(w.hwnd);
        EXPECT_EQ(PixelAt(pixels, 5, 5), white);
        EXPECT_EQ(PixelAt(pixels, 30, 30), red);
        EXPECT_EQ(PixelAt(pixels, 120, 30), blue);
    }
    Ctrl::ShowRepaint(-5);
    NowWindow w;
    InvalidateRect(w.hwnd, nullptr, FALSE);
    UpdateWindow(w.hwnd);
    EXPECT_EQ(PixelAt(WindowPixels(w.hwnd), 30, 30), red) << "a negative delay is no delay";
}

TEST(PaintNow, BufferedPaintingIsChosenFromTheVersionAndMemoryTheSystemReports)
{
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof(version);
    ASSERT_TRUE(GetVersionExA(&version));
    MEMORYSTATUS memory = {};
    memory.dwLength = sizeof(memory);
    GlobalMemoryStatus(&memory);
    // Both comparisons are strict: major version 4, or exactly 524288000 bytes of memory, does not
    // count as fast.
    bool fast = version.dwMajorVersion > 4 && memory.dwTotalPhys > 524288000;
    EXPECT_EQ(FastMachineTest(), fast);

    Ctrl c;
    EXPECT_EQ(c.GetBackPaint(), 2);
    c.PreferBufferedPaint();
    EXPECT_EQ(c.GetBackPaint(), fast ? 1 : 2);

    // Switched off first, so that a true value below can only come from BufferOnFastMachine; the
    // destructor puts the old value back.
    BufferingSwitch off(false);
    EXPECT_EQ(Ctrl::BufferOnFastMachine(), fast);
    EXPECT_EQ(IsWholeWindowBuffering(), fast);

    c.SyncClipChildren();
    EXPECT_FALSE(c.HasNativeChild());
}

TEST(PaintNow, ScrollsAndImmediatePaintsKeepTheCaretWhereItsControlShowsIt)
{
    NowWindow w;
    ASSERT_TRUE(w.hwnd);
    // The caret's place is relative to a's view: (5, 5) in a control at (20, 20) is (25, 25) in
    // the client coordinates GetCaretPos reports.
    w.a.SetCaret(5, 5, 2, 10);
    ASSERT_TRUE(w.a.SetFocus());
    POINT before;
    ASSERT_TRUE(GetCaretPos(&before));
    EXPECT_EQ(before.x, 25);
    EXPECT_EQ(before.y, 25);

    // The whole window's view scrolls; a has not moved, so neither does its caret.
    w.top.ScrollView(0, 8);
    // A native scroll can carry the caret along with the pixels, which would leave y 8 pixels away
    // from 25.
    UpdateWindow(w.hwnd);
    POINT after;
    ASSERT_TRUE(GetCaretPos(&after));
    EXPECT_EQ(after.x, 25);
    EXPECT_EQ(after.y, 25);
    EXPECT_EQ(GetCtrlGlobals().caretCtrl.Get(), &w.a);

    w.a.Refresh();
    w.a.FlushPaint();
    ASSERT_TRUE(GetCaretPos(&after));
    EXPECT_EQ(after.x, 25);
    EXPECT_EQ(after.y, 25);
    w.a.KillCaret();
}
