// The rectangle tracker: how the rectangle follows the mouse in every axis mode (fed with points,
// as its loop feeds it), lines tracked with real drags under the test display, a marching frame that
// always shows the pattern of its recorded phase and leaves no trace, and a master that goes away
// while its tracker runs.
#include "DragFrameSupport.h"
#include "LocalLoopSupport.h"

#include "widgetcore/DragFrame.h"
#include "widgetcore/RectTracker.h"
#include "widgetcore/Timer.h"

#include "draw/LookVars.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace JovTest;

namespace {

// Adapts any callable to the one-argument action, moving it into the action so that its captures
// live as long as the action does.
template <class F>
struct RectAction : Callback1Action<Rect> {
    F fn;
    explicit RectAction(F f) : fn(std::move(f)) {}
    void Invoke(Rect r) override { fn(r); }
};

// Gives the sync callbacks of the tests; the heap-allocated action is handed to the Callback1 and
// no other pointer to it is kept here.
template <class F>
Callback1<Rect> OnRect(F f)
{
    return Callback1<Rect>(new RectAction<F>(std::move(f)));
}

// Records what it is asked to draw; its master has no window, so nothing reaches a screen.
class RecordingTracker : public RectTracker {
public:
    std::vector<std::string> draws;
    // With this set, DrawRect only writes its log entry and leaves out the real drawing of the
    // base class.
    bool                     logOnly = false;

    explicit RecordingTracker(Ctrl& master) : RectTracker(master) {}

    // The entry is written before the base class draws, and a draw that comes when the master is
    // gone is marked "without master". A comparison of the whole log therefore catches both an
    // extra draw and one made too late.
    void DrawRect(Rect old, Rect now) override
    {
        draws.push_back(Text(old) + " > " + Text(now) + (GetMaster() ? "" : " without master"));
        if (!logOnly)
            RectTracker::DrawRect(old, now);
    }

    static std::string Text(const Rect& r)
    {
        return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
               "," + std::to_string(r.bottom);
    }
};

// Where every drag fed by hand begins. The cases give their mouse position as a distance from
// here, so the point itself does not enter the expected rectangles.
const Point START(500, 400);
const Rect ORG(100, 100, 200, 150);
// Equal to the default maxrect of a tracker, which the first test checks.
const Rect NOLIMIT(-100000, -100000, 100000, 100000);

// One mouse move: the rectangle and limits before it, the distance d from the start, and the
// rectangle wanted after it. In tx and ty, 1 drags the near edge, 2 the far edge, 0 lets the far
// edge cross the near one, and -1 leaves the axis alone. 3 moves the rectangle, but only when both
// axes have it.
struct MoveCase {
    const char* what;
    int         tx, ty;
    Rect        org;
    Point       d;
    Rect        maxrect;
    Size        minsize, maxsize;
    bool        keepratio;
    Rect        expected;
};

const Size NOMIN(0, 0), NOMAX(100000, 100000);

// Sizes are limited only on the axis being dragged: a maximum of (120, 0) leaves the height at 50
// when just the left edge moves. When bounds contradict each other, one must win: for a minimum of
// 30 and a maximum of 20 the left edge goes to 200 - 30 = 170, but the right edge to 100 + 20 =
// 120. A flip takes in a pixel at both ends: the edge at 200 moved by -150 reaches 50, and the
// result spans 49 to 101. With the ratio of 40 x 20 kept, a width of 60 gives a height of 60 * 20
// / 40 = 30.
const MoveCase moveCases[] = {
    {"move", 3, 3, ORG, Point(30, -20), NOLIMIT, NOMIN, NOMAX, false, Rect(130, 80, 230, 130)},
    {"move stopped by the far limits", 3, 3, ORG, Point(100, 200), Rect(0, 0, 250, 300), NOMIN, NOMAX,
     false, Rect(150, 250, 250, 300)},
    {"move stopped by the near limits", 3, 3, ORG, Point(-100, -100), Rect(50, 60, 999, 999), NOMIN,
     NOMAX, false, Rect(50, 60, 150, 110)},
    {"move into limits narrower than the rectangle: the near one wins", 3, 3, ORG, Point(0, 0),
     Rect(0, 0, 80, 300), NOMIN, NOMAX, false, Rect(0, 100, 100, 150)},
    {"move keeps its size with keepratio", 3, 3, ORG, Point(7, 9), NOLIMIT, NOMIN, NOMAX, true,
     Rect(107, 109, 207, 159)},
    {"left edge", 1, -1, ORG, Point(-30, 8), NOLIMIT, NOMIN, NOMAX, false, Rect(70, 100, 200, 150)},
    {"left edge held by the minimum width", 1, -1, ORG, Point(95, 0), NOLIMIT, Size(10, 0), NOMAX, false,
     Rect(190, 100, 200, 150)},
    {"left edge held by the maximum width", 1, -1, ORG, Point(-50, 0), NOLIMIT, NOMIN, Size(120, 0),
     false, Rect(80, 100, 200, 150)},
    {"left edge held by the limit", 1, -1, ORG, Point(-30, 0), Rect(90, 0, 999, 999), NOMIN, NOMAX,
     false, Rect(90, 100, 200, 150)},
    {"left edge with crossing bounds: right - minimum wins", 1, -1, ORG, Point(0, 0), NOLIMIT,
     Size(30, 0), Size(20, 0), false, Rect(170, 100, 200, 150)},
    {"right edge", 2, -1, ORG, Point(25, -5), NOLIMIT, NOMIN, NOMAX, false, Rect(100, 100, 225, 150)},
    {"right edge held by the limit", 2, -1, ORG, Point(25, 0), Rect(0, 0, 210, 999), NOMIN, NOMAX, false,
     Rect(100, 100, 210, 150)},
    {"right edge held by the minimum width", 2, -1, ORG, Point(-200, 0), NOLIMIT, Size(10, 0), NOMAX,
     false, Rect(100, 100, 110, 150)},
    {"right edge with crossing bounds: left + maximum wins", 2, -1, ORG, Point(0, 0), NOLIMIT,
     Size(30, 0), Size(20, 0), false, Rect(100, 100, 120, 150)},
    {"top edge held by the minimum height", -1, 1, ORG, Point(0, 60), NOLIMIT, Size(0, 15), NOMAX, false,
     Rect(100, 135, 200, 150)},
    {"bottom edge held by the maximum height", -1, 2, ORG, Point(0, 90), NOLIMIT, NOMIN, Size(0, 70),
     false, Rect(100, 100, 200, 170)},
    {"both edges of one axis alone stay", 3, 2, ORG, Point(40, 10), NOLIMIT, NOMIN, NOMAX, false,
     Rect(100, 100, 200, 160)},
    {"free axis", 0, -1, ORG, Point(20, 0), NOLIMIT, NOMIN, NOMAX, false, Rect(100, 100, 220, 150)},
    {"free axis held by the limit", 0, -1, ORG, Point(50, 0), Rect(0, 0, 210, 999), NOMIN, NOMAX, false,
     Rect(100, 100, 210, 150)},
    {"free axis past the anchor flips", 0, -1, ORG, Point(-150, 0), NOLIMIT, NOMIN, NOMAX, false,
     Rect(49, 100, 101, 150)},
    {"free vertical axis past the anchor flips", -1, 0, ORG, Point(0, -80), NOLIMIT, NOMIN, NOMAX, false,
     Rect(100, 69, 200, 101)},
    {"ratio, right edge: the height follows", 2, -1, Rect(0, 0, 40, 20), Point(20, 0), NOLIMIT, NOMIN,
     NOMAX, true, Rect(0, 0, 60, 30)},
    {"ratio, far corner widened: the height follows", 2, 2, Rect(0, 0, 40, 20), Point(20, 0), NOLIMIT,
     NOMIN, NOMAX, true, Rect(0, 0, 60, 30)},
    {"ratio, far corner lowered: the width follows", 2, 2, Rect(0, 0, 40, 20), Point(0, 20), NOLIMIT,
     NOMIN, NOMAX, true, Rect(0, 0, 80, 40)},
    {"ratio, bottom edge: the width follows", -1, 2, Rect(0, 0, 40, 20), Point(0, 10), NOLIMIT, NOMIN,
     NOMAX, true, Rect(0, 0, 60, 30)},
    {"ratio, near edges: no change", 1, 1, Rect(0, 0, 40, 20), Point(-10, -10), NOLIMIT, NOMIN, NOMAX,
     true, Rect(-10, -10, 40, 20)},
    {"ratio of a rectangle without height", 2, 2, Rect(0, 0, 40, 0), Point(10, 10), NOLIMIT, NOMIN, NOMAX,
     true, Rect(0, 0, 50, 0)},
};

// Puts the tracker into the state in which a drag begins, without running its loop, so that
// MouseMove can be called directly. It has to come before the first MouseMove; limits and rounder
// are not touched and may be set before or after it.
void Prepare(RectTracker& t, const Rect& org, int tx, int ty)
{
    t.rect = t.org = t.last = org;
    t.tx = tx;
    t.ty = ty;
    t.start = START;
}

// Rounds each edge to the nearest ten, with halves going up for the non-negative coordinates used
// here: 223 becomes 220 and 125 becomes 130.
class TenPixelGrid : public RectTracker::Rounder {
public:
    Rect Round(Rect r) override
    {
        auto round = [](int v) { return (v + 5) / 10 * 10; };
        return Rect(round(r.left), round(r.top), round(r.right), round(r.bottom));
    }
};

}

// The defaults are read before DottedPattern and SolidPattern are called, since both calls replace
// the pattern of the tracker they are called on.
TEST(RectTracker, StartsWithTheDocumentedFields)
{
    Ctrl master;
    RectTracker t(master);
    EXPECT_EQ(t.maxrect, NOLIMIT);
    EXPECT_EQ(t.minsize, Size(0, 0));
    EXPECT_EQ(t.maxsize, Size(100000, 100000));
    EXPECT_FALSE(t.keepratio);
    EXPECT_EQ(t.clip, Rect(0, 0, 100000, 100000));
    EXPECT_EQ(t.width, 1);
    EXPECT_EQ(t.pattern, 0x55AA55AA55AA55AAull);
    EXPECT_EQ(t.animation, 0);
    EXPECT_EQ(t.rounder, nullptr);
    EXPECT_EQ(t.GetMaster(), &master);
    EXPECT_EQ(t.DottedPattern().pattern, 0xF0783C1E0F87C3E1ull);
    EXPECT_EQ(t.SolidPattern().pattern, 0u);
    // The first tracker was made before the paper colour changed and must still be white, the
    // second one after it. The look is reset before the checks, so the second can only pass if it
    // keeps its own copy of the colour.
    SetLookPaper(Color(1, 2, 3));
    RectTracker later(master);
    ResetLookVars();
    EXPECT_EQ(t.color, White());
    EXPECT_EQ(later.color, Color(1, 2, 3)) << "the paper colour when the tracker is made";
}

TEST(RectTracker, MouseMoveShapesTheRectangleInEveryAxisMode)
{
    Ctrl master;
    for (const MoveCase& c : moveCases) {
        // A new tracker for every case, so that no limit or ratio setting carries over from the
        // case before.
        RecordingTracker t(master);
        Prepare(t, c.org, c.tx, c.ty);
        t.maxrect = c.maxrect;
        t.minsize = c.minsize;
        t.maxsize = c.maxsize;
        t.keepratio = c.keepratio;
        t.MouseMove(START + c.d, 0);
        EXPECT_EQ(t.rect, c.expected) << c.what;
        EXPECT_EQ(t.last, c.expected) << c.what;
    }
}

// Four moves give two changes. The right edge starts at 200: +23 gives 223, rounded to 220, which
// is new; the same point again changes nothing; +18 gives 218, which also rounds to 220; -30 gives
// 170. Distances count from the start of the drag, not from the previous move. Each draw must take
// as its old rectangle the one drawn last.
TEST(RectTracker, OnlyAChangedRectangleIsRoundedDrawnAndSynced)
{
    Ctrl master;
    RecordingTracker t(master);
    TenPixelGrid grid;
    std::vector<Rect> synced;
    t.sync = OnRect([&](Rect r) { synced.push_back(r); });
    t.rounder = &grid;
    Prepare(t, Rect(100, 100, 200, 150), 2, -1);
    t.MouseMove(START + Point(23, 0), 0);
    t.MouseMove(START + Point(23, 0), 0);
    t.MouseMove(START + Point(18, 0), 0);
    t.MouseMove(START + Point(-30, 0), 0);
    std::vector<Rect> expected = {Rect(100, 100, 220, 150), Rect(100, 100, 170, 150)};
    EXPECT_EQ(synced, expected);
    std::vector<std::string> draws = {"100,100,200,150 > 100,100,220,150",
                                      "100,100,220,150 > 100,100,170,150"};
    EXPECT_EQ(t.draws, draws);
}

namespace {

// A window whose client area lies at (200, 150) - (500, 400), with the master at (20, 30) of size
// 200 x 150 in it: the master's view point (x, y) lies at (220 + x, 180 + y) on the screen. A press
// on the master starts the tracking the test set up.
class Master : public Ctrl {
public:
    // Empty by default, in which case the press is ignored. A handler that starts tracking does
    // not return until the tracking has ended, so the rest of the drag runs inside it.
    std::function<void()> onLeftDown, onRightDown;

    void LeftDown(Point, dword) override  { if (onLeftDown) onLeftDown(); }
    void RightDown(Point, dword) override { if (onRightDown) onRightDown(); }
};

class TrackerWindow : public testing::Test {
protected:
    // Declared before the master, so that the parent control is destroyed after its child.
    Ctrl   top;
    Master master;
    HWND   hwnd = nullptr;

    void SetUp() override
    {
        top.AddChild(&master);
        master.SetRect(20, 30, 200, 150);
        hwnd = OpenWindow(top, Rect(200, 150, 500, 400));
        ASSERT_TRUE(hwnd);
        // Parks the mouse outside the client area, which begins at (200, 150), so that each test
        // starts with the pointer away from the master.
        MouseTo(150, 100);
        // Waits until the first painting is done; otherwise it could fall into the middle of a
        // drag or of a captured picture.
        ASSERT_TRUE(PumpUntil([&] { return !GetUpdateRect(hwnd, nullptr, FALSE); }));
    }

    void TearDown() override
    {
        // A test that stops at a failed ASSERT may leave a button pressed. A negative key state
        // means it is down now, and it is released here so that the next test does not begin in
        // the middle of a drag.
        for (int b = 1; b < 3; b++)
            if (GetAsyncKeyState(b == 1 ? VK_LBUTTON : VK_RBUTTON) < 0)
                MouseButton(b, false);
        EXPECT_TRUE(MouseToTaken(150, 100)) << "the move away was not taken";
    }

    static Point OnScreen(int x, int y) { return Point(220 + x, 180 + y); }
};

}

// The line position 40 counts from the top of the area at 10, so the line starts at y = 50. The
// mouse goes from 50 to 75, which moves it by 25 to 75; the rectangle ends one pixel below the
// line, at 76.
TEST_F(TrackerWindow, HorizontalLineFollowsALeftDragAndGivesItsY)
{
    RectTracker t(master);
    // No line can be given at -1 here, so a value from 0 up tells that the tracking has returned.
    int line = -1;
    master.onLeftDown = [&] { line = t.TrackHorzLine(0, 10, 200, 40); };
    std::vector<Rect> seen;
    t.sync = OnRect([&](Rect r) { seen.push_back(r); });
    // Each step waits for the effect of the one before: the mouse moves only once the tracker is a
    // child of the master, and the button is released only once the move has been synced. Without
    // these conditions the release could end the drag before the move had counted.
    InputScript script;
    script.Then([] { MouseTo(OnScreen(60, 50)); MouseButton(1, true); })
        .When([&] { return t.GetParent() == &master; }, [] { MouseTo(OnScreen(60, 75)); })
        .When([&] { return !seen.empty() && seen.back().bottom == 76; }, [] { MouseButton(1, false); });
    script.Start();
    ASSERT_TRUE(PumpUntil([&] { return line >= 0; })) << "steps done " << script.StepsDone();
    EXPECT_EQ(line, 75);
    EXPECT_EQ(seen.back(), Rect(0, 10, 200, 76));
    EXPECT_EQ(t.GetParent(), nullptr);
}

// The line starts at 5 + 60 = 65 while the button goes down at x = 70. Moving the mouse to 50
// shifts the line by -20 to 45, with the right edge at 46: the distance between mouse and line is
// kept, and the line does not jump to the pointer.
TEST_F(TrackerWindow, VerticalLineFollowsARightDragAndGivesItsX)
{
    RectTracker t(master);
    int line = -1;
    master.onRightDown = [&] { line = t.TrackVertLine(5, 0, 150, 60); };
    InputScript script;
    script.Then([] { MouseTo(OnScreen(70, 40)); MouseButton(2, true); })
        .When([&] { return t.GetParent() == &master; }, [] { MouseTo(OnScreen(50, 90)); })
        .When([&] { return t.rect.right == 46; }, [] { MouseButton(2, false); });
    script.Start();
    ASSERT_TRUE(PumpUntil([&] { return line >= 0; })) << "steps done " << script.StepsDone();
    EXPECT_EQ(line, 45);
}

// The phase comes from the timer list's clock, stepped here by a whole period before every move, so
// each move shows a new phase whatever the real time.
TEST_F(TrackerWindow, MarchingFrameShowsItsCurrentPhaseAndLeavesNoTrace)
{
    // Static, because the clock is a lambda without captures and could not reach a local variable.
    // It is set to zero apart from its definition so that a repeated run starts afresh.
    static dword step;
    step = 0;
    SetTimedCallbackClock([]() -> dword { return GetTickCount() + step; });
    PaintWindowBlocks(hwnd);
    RectTracker t(master);
    // The period in milliseconds, over 17 minutes, far longer than the test runs; the phase moves
    // on because the script adds the same amount to the clock.
    t.animation = 1 << 20;
    t.width = 3;
    t.DottedPattern();
    Rect all(0, 0, 300, 250);
    std::vector<int> phases;
    int wrongFrames = 0;
    // Runs during the drag, after each change: it notes the phase and compares every pixel of the
    // client area with the picture wanted for that phase.
    t.sync = OnRect([&](Rect r) {
        phases.push_back(t.phase);
        Image shot = CaptureClient(hwnd, all);
        // The master's area in client coordinates. The synced rectangle is relative to the master,
        // so it is shifted by this corner, and the frame is expected only inside this area.
        Rect view(20, 30, 220, 180);
        for (int y = 0; y < 250; y++)
            for (int x = 0; x < 300; x++)
                if (PixelColor(shot, x, y) != ExpectedPixel(x, y, Rect(), r + view.TopLeft(), view, 3,
                                                            t.color, RotateDragPattern(t.pattern, t.phase)))
                    wrongFrames++;
    });
    Rect result;
    master.onLeftDown = [&] { result = t.Track(Rect(20, 20, 120, 100), 3, 3); };
    InputScript script;
    script.Then([] { MouseTo(OnScreen(30, 30)); MouseButton(1, true); });
    // Move i waits until i - 1 rectangles have been synced, so no two moves can merge into one.
    // The number is captured by value because the step runs after the loop has ended.
    for (int i = 1; i <= 4; i++)
        script.When([&, i] { return int(phases.size()) == i - 1 && t.GetParent() == &master; }, [i] {
            // The clock must advance before the mouse moves, or the move would still be drawn with
            // the old phase.
            step += 1 << 20;
            MouseTo(OnScreen(30 + 7 * i, 30 + 5 * i));
        });
    script.When([&] { return phases.size() == 4; }, [] { MouseButton(1, false); });
    script.Start();
    bool ended = PumpUntil([&] { return !result.IsEmpty(); });
    // The normal clock is restored before the ASSERT, which leaves the test on failure and would
    // otherwise hand the stepped clock on to later tests.
    SetTimedCallbackClock(nullptr);
    ASSERT_TRUE(ended) << "steps done " << script.StepsDone();
    // Four moves of (7, 5) add up to (28, 20), added to the corner (20, 20).
    EXPECT_EQ(result, Rect(48, 40, 148, 120));
    EXPECT_EQ(wrongFrames, 0);
    // Only neighbours are compared, as the phases may come round again.
    for (size_t i = 1; i < phases.size(); i++)
        EXPECT_NE(phases[i], phases[i - 1]) << "move " << i;
    std::string first;
    EXPECT_EQ(CountChanged(CaptureClient(hwnd, all), first), 0) << "first trace at " << first;
}

TEST_F(TrackerWindow, AMasterDestroyedWhileTrackingIsNotDrawnOnAfterwards)
{
    Master* doomed = new Master;
    top.AddChild(doomed);
    doomed->SetRect(0, 0, 100, 100);
    RecordingTracker t(*doomed);
    t.logOnly = true;
    // A value the tracking does not give here, so that any other one shows that Track has
    // returned.
    Rect result(1, 1, 1, 1);
    // The deletion is scheduled just before Track is entered, so it fires 30 ms later from inside
    // the tracker's own loop, while Track is still on the stack.
    StartTimedCallback(20, Fn([&] {
        StartTimedCallback(30, Fn([&] { delete doomed; }), &t);
        result = t.Track(Rect(10, 10, 50, 50), 3, 3);
    }), &t);
    LoopGuard guard;
    ASSERT_TRUE(PumpUntil([&] { return result != Rect(1, 1, 1, 1); }));
    EXPECT_FALSE(guard.fired);
    EXPECT_EQ(result, Rect(10, 10, 50, 50));
    EXPECT_EQ(t.GetParent(), nullptr);
    // Only the first draw, from nothing to the starting rectangle. The end of the tracking must
    // not add one that takes the frame away, as its master no longer exists.
    std::vector<std::string> draws = {"0,0,0,0 > 10,10,50,50"};
    EXPECT_EQ(t.draws, draws);
}

// Here the master control outlives the tracking and only the native window goes. The loop must
// still end, and again no draw may follow the first one.
TEST_F(TrackerWindow, AWindowClosedWhileTrackingIsNotDrawnOnAfterwards)
{
    RecordingTracker t(master);
    t.logOnly = true;
    Rect result(1, 1, 1, 1);
    StartTimedCallback(20, Fn([&] {
        StartTimedCallback(30, Fn([&] { top.DestroyNativeWindow(); }), &t);
        result = t.Track(Rect(10, 10, 50, 50), 3, 3);
    }), &t);
    ASSERT_TRUE(PumpUntil([&] { return result != Rect(1, 1, 1, 1); }));
    EXPECT_EQ(t.GetParent(), nullptr);
    std::vector<std::string> draws = {"0,0,0,0 > 10,10,50,50"};
    EXPECT_EQ(t.draws, draws);
}
