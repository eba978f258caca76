// Scroll bars as a person meets them: a window with a view that carries a vertical and a horizontal
// bar in its frame, driven by real clicks, holds, drags and wheel turns. What each gesture does to
// the position, the actions and the callbacks, how the parts answer the pointer, and what the bar
// paints for its hot, pressed and disabled states.
#include "Pixels.h"
#include "PushDialog.h"
#include "ScrollBarSupport.h"

#include "draw/DrawInterface.h"
#include "draw/Look.h"
#include "draw/LookVars.h"
#include "widgetcore/Mouse.h"

#include <gtest/gtest.h>

#include <string>

using namespace Jov;
using namespace JovTest;

namespace {

// Content and bars share one view so that a wheel turn over the content reaches the vertical bar
// through MouseWheel. The vertical bar joins the frame first and gets the full height; the
// horizontal one gets the width that is left.
class ScrolledView : public Ctrl {
public:
    VScrollBar vb;
    HScrollBar hb;

    ScrolledView()
    {
        WantFocus();
        AddFrame(vb);
        AddFrame(hb);
    }

    void MouseWheel(Point, int zdelta, dword) override { vb.Wheel(zdelta); }
    void Paint(Draw& w) override { w.FillRect(Rect(Point(0, 0), GetSize()), LookPaper()); }
};

class ScrollBarInput : public PushDialogTest {
protected:
    ScrolledView view;
    ScrollCounts counts;

    void SetUp() override
    {
        view.SetRect(10, 10, 260, 200);
        w.AddChild(&view);
        // The bars are filled before the counters are attached, so this first Set leaves no counts
        // behind. A page of 10 in a total of 1000 puts the last position at 1000 - 10 = 990, the
        // figure the drag tests calculate with.
        view.vb.Set(0, 10, 1000);
        view.hb.Set(0, 10, 100);
        counts.Attach(view.vb);
        // The pointer is parked before the window opens, so that no part of the bar starts out
        // hot.
        MouseTo(Outside());
        OpenDialog(300, 240);
        view.SetFocus();
        Settle();
    }

    void TearDown() override
    {
        // The button is let go here as well, because a test that ends early with the thumb or an
        // arrow held would hand a pressed button to the next one.
        MouseButton(1, false);
        Settle();
    }

    ScrollBar& bar() { return view.vb; }
    // A point of the vertical bar's view, in screen coordinates.
    Point OnBar(int x, int y) { return bar().GetScreenView().TopLeft() + Point(x, y); }
    // Thumb positions count from the start of the track, not from the top of the bar; adding this
    // offset turns them into the bar's own coordinates.
    int   TrackStart() { return bar().GetSliderRect().top; }
    int   TrackLength() { return bar().GetSliderRect().GetHeight(); }
    int   Mid() { return bar().GetSize().cx / 2; }
    // The result follows the thumb as it is at the moment of the call, so a drag target must be
    // worked out before the move is sent, while the thumb is still in its old place.
    Point ThumbCentre() { return OnBar(Mid(), TrackStart() + bar().GetThumbPos() + bar().GetThumbSize() / 2); }

    // The clock of the timers stands still until the press has been handled, so the test sees the
    // press before any auto-repeat, however slowly the machine runs.
    void Press(Point p)
    {
        // The hold ends when Press returns, with the button still down. From then on the
        // auto-repeat may run, which the held-button tests wait for.
        HeldTimerClock held;
        MouseTo(p);
        EXPECT_TRUE(Drain());
        MouseButton(1, true);
        EXPECT_TRUE(Drain());
    }
    void Release()
    {
        MouseButton(1, false);
        Settle();
    }
    void Click(Point p)
    {
        Press(p);
        Release();
    }
};

TEST_F(ScrollBarInput, ArrowClickStepsOneLine)
{
    Click(CenterOf(bar().NextButton()));
    EXPECT_EQ(bar().GetPos(), 1);
    EXPECT_EQ(counts.actions, 1);
    EXPECT_EQ(counts.clicks, 1);
    Click(CenterOf(bar().PrevButton()));
    EXPECT_EQ(bar().GetPos(), 0);
    EXPECT_EQ(counts.actions, 2);
}

TEST_F(ScrollBarInput, HeldArrowRepeats)
{
    Press(CenterOf(bar().NextButton()));
    // The wait adds the keyboard delay to the usual limit to leave room for the pause before
    // repeating. How many repeats arrive depends on timing, hence a lower bound for the position,
    // while the whole hold still counts as one click.
    EXPECT_TRUE(PumpUntil([&] { return bar().GetPos() >= 3; }, GetKeyboardDelay() + WAIT_LIMIT_MS));
    Release();
    EXPECT_GE(bar().GetPos(), 3);
    EXPECT_EQ(counts.clicks, 1);
}

TEST_F(ScrollBarInput, HeldPageAreaKeepsPagingPastThePointer)
{
    bar().Set(0, 10, 100);
    // With the thumb at 0, this is two pixels past its end, in the area that pages forward.
    int below = TrackStart() + bar().GetThumbSize() + 2;
    Press(OnBar(Mid(), below));
    // A page step is the page less one line, 10 - 1 = 9. Repeats go 9, 18, 27 and so on up to 90,
    // which is total - page, and the position cannot pass it.
    EXPECT_EQ(bar().GetPos(), 9);
    EXPECT_TRUE(PumpUntil([&] { return bar().GetPos() == 90; }, GetKeyboardDelay() + WAIT_LIMIT_MS))
        << "paging goes on after the thumb passes the pointer: " << bar().GetPos();
    Release();
    EXPECT_EQ(bar().GetPos(), 90);
}

TEST_F(ScrollBarInput, PageClickWithoutTrackingAppliesOnce)
{
    bar().SetTrack(false);
    // The huge total is what gives this test its force. Position 9 of 99990 is far less than a
    // pixel on a track under 200 pixels, so the thumb stays at 0; a release that read the position
    // back from the thumb would give 0, not 9.
    bar().Set(0, 10, 100000);
    counts = ScrollCounts();
    counts.Attach(bar());
    Click(OnBar(Mid(), TrackStart() + TrackLength() - 2));
    EXPECT_EQ(bar().GetPos(), 9) << "the release leaves the paged position";
    EXPECT_EQ(counts.actions, 1);
}

TEST_F(ScrollBarInput, ThumbDragFollowsInTrackMode)
{
    int L = TrackLength();
    Press(ThumbCentre());
    MouseTo(ThumbCentre() + Point(0, 20));
    Settle();
    EXPECT_EQ(bar().GetThumbPos(), 20);
    // The free track, its length less the thumb, stands for the 990 reachable positions. If 84
    // pixels were free, a thumb at 42 would mean 42 * 990 / 84 = 495.
    EXPECT_EQ(bar().GetPos(), MulDiv(20, 990, L - bar().GetThumbSize()));
    int during = counts.actions;
    EXPECT_GE(during, 1);
    Release();
    EXPECT_EQ(bar().GetPos(), MulDiv(20, 990, L - bar().GetThumbSize()));
    EXPECT_EQ(counts.actions, during) << "the release adds nothing in track mode";
}

TEST_F(ScrollBarInput, ThumbDragWithoutTrackingAppliesAtRelease)
{
    bar().SetTrack(false);
    int L = TrackLength();
    Press(ThumbCentre());
    MouseTo(ThumbCentre() + Point(0, 20));
    Settle();
    // Without tracking the thumb and the position part ways during the drag: the thumb follows the
    // pointer, while the position and the action wait for the release.
    EXPECT_EQ(bar().GetThumbPos(), 20);
    EXPECT_EQ(bar().GetPos(), 0);
    EXPECT_EQ(counts.actions, 0);
    Release();
    EXPECT_EQ(bar().GetPos(), MulDiv(20, 990, L - bar().GetThumbSize()));
    EXPECT_EQ(counts.actions, 1);
}

TEST_F(ScrollBarInput, DragPastTheEndGivesTheLastPosition)
{
    Press(ThumbCentre());
    // The target lies below the window itself, so the bar must keep receiving the pointer after it
    // has left; the thumb then stops at the end of the track.
    MouseTo(OnBar(Mid(), bar().GetSize().cy + 300));
    Settle();
    Release();
    EXPECT_EQ(bar().GetPos(), 990);
    EXPECT_EQ(bar().GetThumbPos(), TrackLength() - bar().GetThumbSize());
}

TEST_F(ScrollBarInput, JumpClickCentresTheThumb)
{
    bar().SetJump();
    int at = TrackStart() + TrackLength() / 2;
    Click(OnBar(Mid(), at));
    // Half the thumb lies before the clicked point. On a 100 pixel track with a 16 pixel thumb, a
    // click at 50 would put the thumb at 50 - 8 = 42.
    EXPECT_EQ(bar().GetThumbPos(), at - TrackStart() - bar().GetThumbSize() / 2);
    EXPECT_GT(bar().GetPos(), 0);
    EXPECT_EQ(counts.clicks, 1);
}

TEST_F(ScrollBarInput, WheelThroughTheView)
{
    MouseTo(view.GetScreenView().CenterPos(0, 0));
    Settle();
    Wheel(-120);
    Settle();
    // One notch is 120 and moves three lines of 1; a negative turn goes forward.
    EXPECT_EQ(bar().GetPos(), 3);
    Wheel(120);
    Settle();
    EXPECT_EQ(bar().GetPos(), 0);
}

TEST_F(ScrollBarInput, PartsUnderThePointer)
{
    // A position away from 0 leaves room on both sides of the thumb, so that all three parts can
    // be hit.
    bar().Set(100, 10, 1000);
    Settle();
    int start = TrackStart() + bar().GetThumbPos();
    int t = bar().GetThumbSize();
    struct PartCase {
        Point p;
        int part;
    };
    // Part 0 is the track before the thumb, 1 the track after it, 2 the thumb, and -1 anything off
    // the track, arrows included. The pairs of neighbouring pixels fix the edges: the thumb owns
    // start up to start + t - 1, and start + t already belongs to part 1.
    const PartCase cases[] = {
        { OnBar(Mid(), start), 2 },
        { OnBar(Mid(), start + t - 1), 2 },
        { OnBar(Mid(), start - 1), 0 },
        { OnBar(Mid(), TrackStart()), 0 },
        { OnBar(Mid(), start + t), 1 },
        { OnBar(Mid(), TrackStart() + TrackLength() - 1), 1 },
        { CenterOf(bar().NextButton()), -1 },
        { view.GetScreenView().CenterPos(0, 0), -1 },
    };
    for (const PartCase& c : cases) {
        MouseTo(c.p);
        Settle();
        EXPECT_EQ(bar().GetMousePart(), c.part) << c.p.y - bar().GetScreenView().top;
    }
}

// The paint steps redone by the test: paper, the page looks cut at the thumb's middle, the thumb.
Image ExpectedBar(ScrollBar& b, int hot, int pressed)
{
    const ScrollBarStyle& s = b.GetStyle();
    Size sz = b.GetSize();
    return PaintImage(sz, [&](Draw& w) {
        w.FillRect(Rect(Point(0, 0), sz), LookPaper());
        Rect area = b.GetSliderRect();
        const Value* looks[3] = { s.vPageBefore, s.vPageAfter, s.vThumb };
        for (int part = 0; part < 3; part++) {
            // Looks are indexed 0 normal, 1 hot, 2 pressed, and a part that is both hot and
            // pressed shows as pressed. Callers pass -1 for no such part.
            int i = part == pressed ? 2 : part == hot ? 1 : 0;
            if (part == 2) {
                PaintLook(w, b.GetPartRect(2), looks[2][i]);
                continue;
            }
            // Each page look is laid out over the whole track and then clipped, so a look with a
            // border or a gradient is cut off at the part's edge instead of being squeezed into
            // it. The clip must be taken off again before the next part is painted.
            w.ClipTo(b.GetPartRect(part));
            PaintLook(w, area, looks[part][i]);
            w.Restore();
        }
    });
}

void ExpectSameImage(const Image& a, const Image& b, const char* what)
{
    // Unequal sizes end the comparison here, since the loops take their bounds from the first
    // image and would read outside a smaller second one.
    ASSERT_EQ(a.GetSize(), b.GetSize()) << what;
    int differ = 0;
    for (int y = 0; y < a.GetHeight(); y++)
        for (int x = 0; x < a.GetWidth(); x++)
            differ += PixelAt(a, x, y) != PixelAt(b, x, y);
    EXPECT_EQ(differ, 0) << what;
}

TEST_F(ScrollBarInput, PaintsHotPressedAndDisabledLooks)
{
    bar().Set(300, 10, 1000);
    Settle();
    // Each call paints the bar afresh in its current state, so the pointer must have settled
    // before it is used.
    auto painted = [&] { return PaintImage(bar().GetSize(), [&](Draw& w) { bar().Paint(w); }); };
    MouseTo(ThumbCentre());
    Settle();
    ExpectSameImage(painted(), ExpectedBar(bar(), 2, -1), "hot thumb");
    MouseTo(OnBar(Mid(), TrackStart() + 1));
    Settle();
    ExpectSameImage(painted(), ExpectedBar(bar(), 0, -1), "hot page-before area");
    Press(ThumbCentre());
    ExpectSameImage(painted(), ExpectedBar(bar(), 2, 2), "pressed thumb");
    Release();
    MouseTo(Outside());
    // A page equal to the total leaves nothing to scroll, which disables the bar.
    bar().Set(0, 1000, 1000);
    Settle();
    const ScrollBarStyle& s = bar().GetStyle();
    Size sz = bar().GetSize();
    Rect area = bar().GetSliderRect();
    int a = s.arrowSize;
    Image disabled = PaintImage(sz, [&](Draw& w) {
        w.FillRect(Rect(Point(0, 0), sz), LookPaper());
        // A disabled bar shows no thumb. Each half carries its own complete look, and the second
        // takes the odd pixel: a track of 101 splits into 50 and 51.
        PaintLook(w, 0, a, sz.cx, area.GetHeight() / 2, s.vPageBefore[3]);
        PaintLook(w, 0, area.GetHeight() / 2 + a, sz.cx, area.GetHeight() - area.GetHeight() / 2,
                  s.vPageAfter[3]);
    });
    ExpectSameImage(painted(), disabled, "disabled halves");
}

// Stepping repaints only what the thumb changed, yet the window shows what a whole repaint gives:
// here the thumb overlaps the arrows, whose looks paint nothing over it.
TEST_F(ScrollBarInput, StepsShowWhatAWholeRepaintShows)
{
    ScrollBarStyle s = StyleWith(16, 8);
    s.thumbOverlap = 4;
    for (int i = 0; i < 4; i++) {
        // Three plain, distinct colours make any strip left over from the old thumb position count
        // as differing pixels.
        s.vPageBefore[i] = Color(0, 160, 0);
        s.vThumb[i] = Color(200, 0, 0);
        s.vPageAfter[i] = Color(0, 0, 160);
    }
    for (ButtonStyle* b : { &s.up, &s.down })
        for (Value& look : b->look)
            look = Value();
    bar().SetStyle(s);
    Settle();
    HWND hwnd = w.GetHWND();
    // The positions cover both ends, where the thumb reaches over an arrow, a tiny move, long
    // jumps, and a return to the start.
    for (int pos : { 0, 7, 400, 990, 0 }) {
        bar().Set(pos);
        // The stepped picture has to be taken before Refresh, which marks the whole window for
        // painting and would cover up anything the step left stale.
        w.FlushPaint();
        Image stepped = WindowPixels(hwnd);
        w.Refresh();
        w.FlushPaint();
        Image whole = WindowPixels(hwnd);
        ExpectSameImage(stepped, whole, ("at " + std::to_string(pos)).c_str());
    }
    // The local style ends with this test while the bar lives on in the fixture, so the bar is
    // given the default style first.
    bar().SetStyle(ScrollBar::DefaultStyle());
}

}
