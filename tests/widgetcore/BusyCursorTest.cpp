// The busy cursor: the wait cursor as the override only when asked, the previous override back at
// the end, nested ones unwinding in order; the timed form's slot through a stepped clock.
#include "widgetcore/BusyCursor.h"
#include "widgetcore/Ctrl.h"
#include "widgetcore/Timer.h"

#include <gtest/gtest.h>

using namespace Jov;

namespace {

// OverrideCursor returns the image it replaces, so the current one is read by swapping in an empty
// image and putting the result straight back.
Image CurrentOverride()
{
    Image m = Ctrl::OverrideCursor(Image());
    Ctrl::OverrideCursor(m);
    return m;
}

bool IsWait(const Image& m)
{
    return !m.IsEmpty() && m.SharesData(Image::WaitCursor());
}

dword now;

dword SteppedClock()
{
    return now;
}

}

TEST(BusyCursor, ShowsTheWaitCursorOnlyWhenAskedAndRestoresThePreviousOverride)
{
    Image previous = Ctrl::OverrideCursor(Image::TextCursor());
    {
        BusyCursor hidden(false);
        EXPECT_TRUE(CurrentOverride().SharesData(Image::TextCursor()));
        hidden.Show();
        EXPECT_TRUE(IsWait(CurrentOverride()));
        // An arrow set between the two calls makes a repeated Show visible: setting the wait
        // cursor again would replace it.
        Ctrl::OverrideCursor(Image::ArrowCursor());
        hidden.Show();
        EXPECT_TRUE(CurrentOverride().SharesData(Image::ArrowCursor())) << "a second Show changed it";
    }
    EXPECT_TRUE(CurrentOverride().SharesData(Image::TextCursor()));
    {
        BusyCursor never(false);
        // Changed while the unshown object lives, so that a destructor restoring regardless would
        // bring back the text cursor and be caught.
        Ctrl::OverrideCursor(Image::ArrowCursor());
    }
    EXPECT_TRUE(CurrentOverride().SharesData(Image::ArrowCursor())) << "an unshown one restored";
    Ctrl::OverrideCursor(previous);
}

TEST(BusyCursor, NestedOnesUnwindInOrder)
{
    Image previous = Ctrl::OverrideCursor(Image());
    {
        BusyCursor outer;
        EXPECT_TRUE(IsWait(CurrentOverride()));
        {
            BusyCursor inner(true);
            EXPECT_TRUE(IsWait(CurrentOverride()));
        }
        EXPECT_TRUE(IsWait(CurrentOverride()));
    }
    EXPECT_TRUE(CurrentOverride().IsEmpty());
    Ctrl::OverrideCursor(previous);
}

// The slot keeps the run's time minus 500 ms within -10000..10000; a negative slot runs without the
// wait cursor.
TEST(TimedBusyCursor, ShowsForSlowPreviousRunsAndRecordsTheTime)
{
    // Slot 3 with a run of 20000 ms gives 19500, cut to 10000. The slot is replaced, not added to:
    // -10000 with a run of 0 ms becomes -500. From 0xFFFFFF00 the clock wraps to 0x100, and the
    // unsigned difference is still 512, hence 12. An elapsed 0x80000000 would be negative as an
    // int, yet must count as a long run.
    struct {
        int   slot;
        dword begin, elapsed;
        bool  shown;
        int   after;
    } cases[] = {
        {0, 1000, 100, true, -400},
        {0, 1000, 500, true, 0},
        {3, 1000, 20000, true, 10000},
        {-1, 1000, 600, false, 100},
        {-10000, 1000, 0, false, -500},
        {-400, 1000, 9000, false, 8500},
        {0, 0xFFFFFF00u, 0x200, true, 12},
        {0, 5000, 0x80000000u, true, 10000},
    };
    SetTimedCallbackClock(SteppedClock);
    Image previous = Ctrl::OverrideCursor(Image());
    for (auto& c : cases) {
        int slot = c.slot;
        now = c.begin;
        {
            TimedBusyCursor busy(slot);
            EXPECT_EQ(IsWait(CurrentOverride()), c.shown) << c.slot << " " << c.elapsed;
            // Advanced while the object lives, so its destructor reads begin plus elapsed.
            now += c.elapsed;
        }
        EXPECT_EQ(slot, c.after) << c.slot << " " << c.elapsed;
        EXPECT_TRUE(CurrentOverride().IsEmpty());
    }
    Ctrl::OverrideCursor(previous);
    SetTimedCallbackClock(nullptr);
}
