// The progress dialog: its layout, and its pacing under a tick source of the test's own (no test
// waits for a threshold by sleeping): nothing within the granularity, the dialog at the first update
// or poll after it with the other windows disabled, the stop button shown by cancelable calls, a real
// click on "Cancel" while the operation polls, the close box, large totals, the information line and
// the wrap of the tick count.
#include "PushDialog.h"

#include "widgets/EditValue.h"
#include "widgets/Progress.h"

#include "widgetcore/TopWindows.h"
#include "widgetcore/Windows.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace JovTest;

namespace {

// The dialog's clock while FakeTick is installed. It moves only when a test adds to it, so the
// time between two calls is an exact number.
dword fakeTick;
dword FakeTick() { return fakeTick; }

int HZ(int v) { return Ctrl::HorzLayoutZoom(v); }
int VZ(int v) { return Ctrl::VertLayoutZoom(v); }

TEST(ProgressLayoutTest, MembersAtTheirZoomedPlaces)
{
    Progress p;
    Size view = Ctrl::LayoutZoom(320, 72);
    EXPECT_EQ(WithProgressLayout<TopWindow>::GetLayoutSize(), view);
    EXPECT_EQ(p.GetMinSize(), p.AddFrameSize(view));
    EXPECT_EQ(p.GetTitle(), WString("Working..."));
    EXPECT_EQ(p.GetLayoutId(), "ProgressLayout");
    // The order counts as well as the names: the walk starts at the first child and takes one
    // sibling per id, so a child put between these shifts the rest and fails.
    const char* ids[] = {"stop", "pi", "info"};
    Ctrl* c = p.GetFirstChild();
    for (const char* id : ids) {
        ASSERT_TRUE(c) << id;
        EXPECT_EQ(c->GetLayoutId(), id);
        c = c->GetNext();
    }
    EXPECT_EQ(p.stop.GetLabel(), "Cancel");
    // In unzoomed units the rows keep clear of each other in the 72-high view: info from 4 to 19,
    // pi from 28 to 40, and stop, placed from the bottom edge, from 44 to 68.
    EXPECT_EQ(p.stop.GetHorzPos(), Ctrl::AxisPos::Center(HZ(68), 0));
    EXPECT_EQ(p.stop.GetVertPos(), Ctrl::AxisPos::Trailing(VZ(4), VZ(24)));
    EXPECT_EQ(p.pi.GetHorzPos(), Ctrl::AxisPos::Stretch(HZ(4), HZ(4)));
    EXPECT_EQ(p.pi.GetVertPos(), Ctrl::AxisPos::Leading(VZ(28), VZ(12)));
    EXPECT_EQ(p.info.GetHorzPos(), Ctrl::AxisPos::Stretch(HZ(4), HZ(4)));
    EXPECT_EQ(p.info.GetVertPos(), Ctrl::AxisPos::Leading(VZ(4), VZ(15)));
    EXPECT_EQ(p.info.GetAlign(), ALIGN_CENTER);
}

class ProgressTest : public PushDialogTest {
protected:
    EditString field;
    LoopGuard  watchdog{20000};

    void SetUp() override
    {
        // Set before a test makes its Progress, because the granularity is counted from
        // construction; a later reset would change the elapsed time.
        fakeTick = 1000;
        SetProgressTickSource(FakeTick);
        field.SetRect(10, 10, 120, 20);
        w.AddChild(&field);
        OpenDialog();
        // Gives the owner a focused control, so a test can see whether closing the dialog returns
        // the focus to it.
        field.SetFocus();
        Settle();
    }

    void TearDown() override
    {
        SetProgressTickSource(nullptr);
        // The callback of the cancel test refers to locals of the test body, which are gone by
        // now, so it must stop before a message loop runs again.
        StopTimedCallbacks(&StepOwner());
    }
};

TEST_F(ProgressTest, AppearsOnlyAfterTheGranularity)
{
    Progress p(&w, "Step %d", 100);
    // Seven rounds of 7 ms make 49, one short of the granularity of 50. Each round both updates
    // and polls, so neither way may open the dialog early.
    for (int i = 0; i < 7; i++) {
        fakeTick += 7;
        p.Update(i, 100);
        p.IsCancelled();
    }
    EXPECT_FALSE(p.IsOpen()) << "49 ms of work shows nothing";
    EXPECT_EQ(p.GetPos(), 6) << "the updates are stored all the same";
    EXPECT_EQ(p.pi.GetTotal(), 0) << "but not applied";

    // The 50th millisecond: the limit itself is enough. The update that opens the dialog also
    // applies its own values to the bar and the text.
    fakeTick += 1;
    p.Update(7, 100);
    ASSERT_TRUE(p.IsOpen());
    EXPECT_FALSE(p.stop.IsShown()) << "not cancelable until a cancelable call";
    EXPECT_EQ(p.pi.GetPos(), 7);
    EXPECT_EQ(p.info.GetText(), "Step 7");
    EXPECT_FALSE(w.IsEnabled()) << "the other windows are disabled";

    fakeTick += 60;
    EXPECT_FALSE(p.UpdateCancelable(8, 100));
    EXPECT_TRUE(p.stop.IsShown());
    p.Close();
    EXPECT_TRUE(w.IsEnabled());
    // Waited for instead of read at once, since the focus may come back only as messages are
    // handled.
    EXPECT_TRUE(PumpUntil([&] { return field.HasFocus(); }))
        << "the owner's focused control gets the focus back";
}

TEST_F(ProgressTest, FirstPollAfterTheGranularityOpensToo)
{
    // No owner and no update: the poll alone has to open the dialog, and it still answers false.
    Progress p;
    fakeTick += 50;
    EXPECT_FALSE(p.IsCancelled());
    EXPECT_TRUE(p.IsOpen());
    p.Close();
}

TEST_F(ProgressTest, LargeTotalsAreScaledForTheBar)
{
    Progress p(&w);
    fakeTick += 50;
    // Both values are shifted right by 8: 30001 / 256 gives 117 and 15000 / 256 gives 58,
    // fractions dropped.
    p.Update(15000, 30001);
    EXPECT_EQ(p.pi.GetPos(), 58);
    EXPECT_EQ(p.pi.GetTotal(), 117);
    EXPECT_EQ(p.GetPos(), 15000) << "the stored values stay unscaled";
    EXPECT_EQ(p.GetTotal(), 30001);
    // Another full granularity, so that the second update also reaches the bar and is not merely
    // stored.
    fakeTick += 50;
    p.Update(INT_MAX - 1, INT_MAX);
    EXPECT_EQ(p.pi.GetTotal(), 127) << "shifted by 8 three times";
    // One step short of the total, yet INT_MAX - 1 and INT_MAX both shift to 127, so the bar is
    // drawn full.
    EXPECT_EQ(p.pi.GetPos(), 127);
    EXPECT_EQ(p.pi.GetDrawnPos(), p.pi.BarSize().cx);
    p.Close();
}

TEST_F(ProgressTest, CancelClickEndsTheOperationForGood)
{
    Progress p(&w, "Item %d", 1000);
    bool clicked = false;
    // A real click on the stop button once it shows, from the loop the operation's polls run.
    StartTimedCallback(-10, Fn([&] {
        if (clicked || !p.IsOpen() || !p.stop.IsShown())
            return;
        // Set before Drain handles messages, so a nested run of this callback would return at once
        // and not click twice.
        clicked = true;
        MouseTo(CenterOf(p.stop));
        Drain();
        MouseButton(1, true);
        MouseButton(1, false);
    }), &StepOwner());
    int i = 0;
    bool cancelled = false;
    // The operation polls until the click has cancelled it, however long a busy machine takes.
    for (DWORD end = GetTickCount() + WAIT_LIMIT_MS; !cancelled && int(GetTickCount() - end) < 0; i++) {
        // Two clocks run here: fakeTick reaches the granularity at the fifth round, while the
        // callback needs real time, which the Sleep below lets pass.
        fakeTick += 10;
        cancelled = p.UpdateCancelable(i, 1000);
        Sleep(2);
    }
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(p.WasCancelled());
    EXPECT_FALSE(p.IsOpen());
    EXPECT_TRUE(w.IsEnabled());
    // Far past the granularity, so only the remembered cancel can keep the dialog closed, for an
    // update and for a poll alike.
    fakeTick += 500;
    p.Update(i, 1000);
    EXPECT_TRUE(p.IsCancelled());
    EXPECT_FALSE(p.IsOpen()) << "a cancelled dialog never reopens";
}

TEST_F(ProgressTest, CloseBoxClosesUntilTheNextUpdate)
{
    Progress p(&w);
    fakeTick += 50;
    p.Update(1, 10);
    ASSERT_TRUE(p.IsOpen());
    // Unlike "Cancel", the close box leaves WasCancelled false, and so the operation may show the
    // dialog again.
    PostClose(p);
    Settle();
    fakeTick += 50;
    p.Update(2, 10);
    EXPECT_FALSE(p.WasCancelled());
    EXPECT_TRUE(p.IsOpen()) << "reopened at the next update after the granularity";
    p.Close();
}

TEST_F(ProgressTest, TickWrapDoesNotStopTheDialog)
{
    // This is 16 ticks before the wrap, so 0x20 lies 48 after construction and 0x22 lies 50.
    // Unsigned subtraction gives these distances; comparing the tick values directly would not.
    fakeTick = 0xFFFFFFF0;
    Progress p(&w);
    fakeTick = 0x20;
    p.Update(1, 10);
    EXPECT_FALSE(p.IsOpen()) << "48 ms across the wrap";
    fakeTick = 0x22;
    p.Update(2, 10);
    EXPECT_TRUE(p.IsOpen());
    p.Close();
}

TEST_F(ProgressTest, DestroyedWhileOpenGivesTheWindowsBack)
{
    {
        // The inner scope ends without a Close, so the destructor alone has to enable the owner
        // again.
        Progress p(&w);
        fakeTick += 50;
        p.Update(1, 10);
        ASSERT_TRUE(p.IsOpen());
        EXPECT_FALSE(w.IsEnabled());
    }
    EXPECT_TRUE(w.IsEnabled());
    Settle();
}

TEST_F(ProgressTest, RestartStartsTheClockAgain)
{
    Progress p(&w);
    fakeTick += 40;
    // The next update comes 80 ms after construction but only 40 after this call, so it must not
    // open; 10 more make the 50.
    p.Restart();
    fakeTick += 40;
    p.Update(1, 10);
    EXPECT_FALSE(p.IsOpen());
    EXPECT_EQ(p.GetGranularity(), 50);
    fakeTick += 10;
    p.Update(1, 10);
    EXPECT_TRUE(p.IsOpen());
    p.Close();
}

}
