// The drop target of a real window, called as OLE calls it while another program's data object
// (a fake one) is dragged over: the action from keys and allowed effects, the walk to the outermost
// accepting control, view and frame, enter and leave, the repeat tick and controls or targets that go
// away during the drag.
#include "Windows.h"
#include "hostile/widgetcore/FakeDataObject.h"

#include "widgetcore/CtrlFrame.h"
#include "widgetcore/DragInternal.h"
#include "widgetcore/Timer.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace JovTest;
using namespace JovHostile;

namespace {

// Records the drag calls "<name> Drag x,y" (view) or "<name> FrameDrag x,y", with " paste" for a
// drop, and accepts the formats of its lists.
class DragProbe : public Probe {
public:
    const char* accepts = nullptr;          // in the view; null accepts nothing
    const char* acceptsInFrame = nullptr;
    int    repeats = 0;
    // Both stay at -1 until the probe is first offered something, which tells that apart from an
    // offer with no action.
    int    action = -1;
    int    allowed = -1;
    String taken;

    DragProbe(Log& log, const char* name) : Probe(log, name) {}

    void DragAndDrop(Point p, ClipOffer& d) override        { Offered("Drag", p, d, accepts); }
    void FrameDragAndDrop(Point p, ClipOffer& d) override   { Offered("FrameDrag", p, d, acceptsInFrame); }
    void DragRepeat(Point) override                         { repeats++; }
    void DragEnter() override                               { Note("DragEnter"); }
    void DragLeave() override                               { Note("DragLeave"); }

private:
    // Notes the call before answering, so the log shows refused offers too. A null list never
    // calls Accept, and the walk then goes on to the children.
    void Offered(const char* what, Point p, ClipOffer& d, const char* formats)
    {
        Note(what, std::to_string(p.x) + "," + std::to_string(p.y) + (d.IsPaste() ? " paste" : ""));
        action = d.GetAction();
        allowed = d.GetAllowedActions();
        if (formats && d.Accept(formats))
            taken = d.GetData();
    }
};

// The two methods must agree: 5 pixels taken from each side of the rectangle are 10 more in width
// and height.
class Border : public CtrlFrame {
public:
    void FrameLayout(Rect& r) override  { r.Deflate(5); }
    void FrameAddSize(Size& sz) override { sz += Size(10, 10); }
};

Image Marked()
{
    PixelBuffer b(1, 1);
    b[0][0] = Pixel{1, 2, 3, 255};
    return Image(b);
}

dword fakeNow;
dword FakeClock() { return fakeNow; }

// A window at (100, 100) of 300 x 200: child a (10, 10, 150 x 120) holds b (20, 20, 50 x 50) in its
// view; c (170, 10, 100 x 100) has a 5-pixel border.
class DropTargetTest : public testing::Test {
protected:
    // Declared before the probes, which keep a reference to it from their construction. The border
    // likewise comes before c, so it outlives the control that uses it.
    Log       log;
    Border    border;
    DragProbe top{log, "top"};
    DragProbe a{log, "a"};
    DragProbe b{log, "b"};
    DragProbe c{log, "c"};
    FakeDataObject* data = new FakeDataObject;
    UDropTarget*    target = nullptr;

    void SetUp() override
    {
        top.AddChild(&a);
        a.AddChild(&b);
        top.AddChild(&c);
        a.SetRect(10, 10, 150, 120);
        b.SetRect(20, 20, 50, 50);
        c.SetRect(170, 10, 100, 100);
        c.SetFrame(border);
        OpenWindow(top, Rect(100, 100, 400, 300));
        data->Offer("text", "dragged text");
        target = NewDropTarget(&top);
        // Drops what opening the window noted, so each test's log starts with its own drag.
        log.clear();
    }
    void TearDown() override
    {
        // Null when the test has released the target itself. Otherwise the drag is ended first,
        // while the window and its controls still exist.
        if (target) {
            target->DragLeave();
            target->Release();
        }
        data->Release();
        // Drag source and clock are shared by all tests of the process and are put back for the
        // next one.
        GetDragState().source = nullptr;
        SetTimedCallbackClock(nullptr);
        top.Close();
    }

    // The effect goes both ways, as in OLE: it brings in what the source allows and returns what
    // the target chose. The position is in screen coordinates.
    DWORD Enter(int x, int y, DWORD keys = 0, DWORD allowed = DROPEFFECT_COPY | DROPEFFECT_MOVE)
    {
        DWORD effect = allowed;
        EXPECT_EQ(target->DragEnter(data, keys, POINTL{x, y}, &effect), S_OK);
        return effect;
    }
    DWORD Over(int x, int y, DWORD keys = 0, DWORD allowed = DROPEFFECT_COPY | DROPEFFECT_MOVE)
    {
        DWORD effect = allowed;
        EXPECT_EQ(target->DragOver(keys, POINTL{x, y}, &effect), S_OK);
        return effect;
    }
    DWORD Drop(int x, int y, DWORD keys = 0, DWORD allowed = DROPEFFECT_COPY | DROPEFFECT_MOVE)
    {
        DWORD effect = allowed;
        EXPECT_EQ(target->Drop(data, keys, POINTL{x, y}, &effect), S_OK);
        return effect;
    }
    // Runs one pass of the timed callbacks by hand, 40 ms later by the fake clock, so no test has
    // to wait for real time.
    void Tick()
    {
        fakeNow += 40;
        Ctrl::TimerProc(fakeNow);
    }
    // Starts well ahead of the last real tick, so that the first pass counts as a new one. The
    // tests call it before Enter, so that the repeat is timed by this clock from its start.
    void UseFakeClock()
    {
        SetTimedCallbackClock(FakeClock);
        fakeNow = Ctrl::LastTimerTick() + 100000;
    }
    // The repeat callback is registered under the address of the drag state's point, which serves
    // as its owner.
    bool Ticking() { return HasTimedCallback(&GetDragState().point); }
};

}

// Unless a key decides, a drag from this program moves and one from another program copies. Shift
// or Alt asks for a move, even together with Ctrl. A wish that is not allowed usually gives way to
// the other action, but a foreign drag without keys that allows only a move gets none: it is not
// turned into a move unasked.
TEST_F(DropTargetTest, ActionFollowsTheSourceTheKeysAndTheAllowedEffects)
{
    struct ActionCase { bool own; DWORD keys; DWORD allowed; int action; int allowedActions; DWORD effect; };
    const DWORD both = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    const ActionCase cases[] = {
        {false, 0, both, ClipOffer::COPY, 3, DROPEFFECT_COPY},
        {false, MK_SHIFT, both, ClipOffer::MOVE, 3, DROPEFFECT_MOVE},
        {false, MK_ALT, both, ClipOffer::MOVE, 3, DROPEFFECT_MOVE},
        {false, MK_CONTROL | MK_SHIFT, both, ClipOffer::MOVE, 3, DROPEFFECT_MOVE},
        {true, 0, both, ClipOffer::MOVE, 3, DROPEFFECT_MOVE},
        {true, MK_CONTROL, both, ClipOffer::COPY, 3, DROPEFFECT_COPY},
        {true, 0, DROPEFFECT_COPY, ClipOffer::COPY, 1, DROPEFFECT_COPY},
        {true, MK_CONTROL, DROPEFFECT_MOVE, ClipOffer::MOVE, 2, DROPEFFECT_MOVE},
        {false, 0, DROPEFFECT_MOVE, ClipOffer::NONE, 2, DROPEFFECT_NONE},
        {false, MK_SHIFT, DROPEFFECT_MOVE, ClipOffer::MOVE, 2, DROPEFFECT_MOVE},
        {false, MK_SHIFT, DROPEFFECT_COPY, ClipOffer::COPY, 1, DROPEFFECT_COPY},
        {false, 0, DROPEFFECT_NONE, ClipOffer::NONE, 0, DROPEFFECT_NONE},
    };
    a.accepts = "text";
    // Only its presence in the drag state matters: it makes the drag count as started in this
    // program.
    Ctrl source;
    for (const ActionCase& x : cases) {
        GetDragState().source = x.own ? &source : nullptr;
        EXPECT_EQ(Enter(150, 150, x.keys, x.allowed), x.effect) << x.own << " " << x.keys << " " << x.allowed;
        EXPECT_EQ(a.action, x.action) << x.own << " " << x.keys << " " << x.allowed;
        EXPECT_EQ(a.allowed, x.allowedActions) << x.own << " " << x.keys << " " << x.allowed;
        EXPECT_EQ(Over(150, 150, x.keys, x.allowed), x.effect);
        target->DragLeave();
    }
    // The action would still be a copy, but without a control that accepts, the effect returned is
    // none.
    a.accepts = nullptr;
    EXPECT_EQ(Enter(150, 150), DWORD(DROPEFFECT_NONE));
}

TEST_F(DropTargetTest, OutermostAcceptingControlBecomesTheTargetWithEnterAndLeave)
{
    a.accepts = "text";
    b.accepts = "text";
    Enter(145, 145);   // over b: a's view at (110, 110), b at (130, 130)
    // The walk stops at a, so b is not offered anything although it would accept and lies under
    // the point. The enter comes once the walk is done.
    EXPECT_EQ(log, Log({"top Drag 45,45", "a Drag 35,35", "a DragEnter"}));
    EXPECT_EQ(Ctrl::GetDragTarget(), &a);

    log.clear();
    a.accepts = nullptr;
    Over(145, 145);
    // Now that a refuses, the walk reaches b. The old target is left before the new one is
    // entered.
    EXPECT_EQ(log, Log({"top Drag 45,45", "a Drag 35,35", "b Drag 15,15", "a DragLeave", "b DragEnter"}));
    EXPECT_EQ(Ctrl::GetDragTarget(), &b);

    log.clear();
    c.accepts = "wtext;text";
    Over(300, 150);   // c's view at (275, 115)
    EXPECT_EQ(log, Log({"top Drag 200,50", "c Drag 25,35", "b DragLeave", "c DragEnter"}));

    log.clear();
    Over(380, 280);
    EXPECT_EQ(log, Log({"top Drag 280,180", "c DragLeave"}));
    EXPECT_EQ(Ctrl::GetDragTarget(), nullptr);

    log.clear();
    // The target was already left when the pointer moved off it, so ending the drag must not note
    // a second leave.
    target->DragLeave();
    EXPECT_TRUE(log.empty());
}

TEST_F(DropTargetTest, PointOverABorderGoesToTheFrameHandlerInFrameCoordinates)
{
    c.accepts = "text";
    // No DragEnter has brought a data object yet, so nothing is offered; the log below starts with
    // the Enter that follows.
    EXPECT_EQ(Over(272, 112), DWORD(DROPEFFECT_NONE));
    Enter(272, 112);   // c's rectangle at (270, 110): on its border
    EXPECT_EQ(log, Log({"top Drag 172,12", "c FrameDrag 2,2"}));
    EXPECT_EQ(Ctrl::GetDragTarget(), nullptr);

    log.clear();
    c.acceptsInFrame = "text";
    EXPECT_EQ(Over(272, 112), DWORD(DROPEFFECT_COPY));
    EXPECT_EQ(Ctrl::GetDragTarget(), &c);
    EXPECT_TRUE(GetDragState().frame);
    EXPECT_EQ(GetDragState().point, Point(2, 2));

    log.clear();
    Over(280, 120);
    // Crossing from the border into the view keeps c as the target: no leave and no enter, only
    // the other handler and the view's own coordinates.
    EXPECT_EQ(log, Log({"top Drag 180,20", "c Drag 5,5"}));
    EXPECT_FALSE(GetDragState().frame);
}

TEST_F(DropTargetTest, HoveringTargetGetsARepeatTickEvery40Milliseconds)
{
    UseFakeClock();
    a.accepts = "text";
    Enter(150, 150);
    EXPECT_TRUE(Ticking());
    log.clear();
    for (int i = 0; i < 3; i++)
        Tick();
    EXPECT_EQ(a.repeats, 3);
    // A tick offers the data again to the target itself, without a new walk from the top: 150 less
    // the view's 110 gives 40.
    EXPECT_EQ(log, Log({"a Drag 40,40", "a Drag 40,40", "a Drag 40,40"}));
    target->DragLeave();
    EXPECT_FALSE(Ticking());
    EXPECT_EQ(log.back(), "a DragLeave");
    Tick();
    EXPECT_EQ(a.repeats, 3);
}

TEST_F(DropTargetTest, TargetDestroyedDuringTheDragStopsTheTick)
{
    UseFakeClock();
    // On the heap, so that it can be destroyed in the middle of the drag. Its rectangle reaches
    // from (105, 250) to (145, 290) on the screen and holds the point used.
    DragProbe* d = new DragProbe(log, "d");
    d->accepts = "text";
    d->SetRect(5, 150, 40, 40);
    top.AddChild(d);
    Enter(110, 260);
    EXPECT_EQ(Ctrl::GetDragTarget(), d);
    delete d;
    EXPECT_EQ(Ctrl::GetDragTarget(), nullptr);
    // Destroying the control clears the target at once; the repeat is checked after one more pass,
    // which must cope with finding no target.
    Tick();
    EXPECT_FALSE(Ticking());
    EXPECT_EQ(Drop(110, 260), DWORD(DROPEFFECT_NONE));
}

TEST_F(DropTargetTest, DropTargetReleasedDuringTheDragLeavesItsTarget)
{
    UseFakeClock();
    a.accepts = "text";
    Enter(150, 150);
    // This is the last reference, so the object goes without a DragLeave from OLE and has to leave
    // its control and stop the repeat itself. The null keeps TearDown from using it.
    target->Release();
    target = nullptr;
    EXPECT_EQ(log.back(), "a DragLeave");
    EXPECT_FALSE(Ticking());
    Tick();
    EXPECT_EQ(a.repeats, 0);
}

TEST_F(DropTargetTest, DropHandsTheDataToTheAcceptingControlAndEndsTheDrag)
{
    a.accepts = "wtext;text";
    Enter(150, 150);
    // The offer has been accepted, but hovering must not read the data; only the drop does.
    EXPECT_EQ(data->reads, 0);
    Ctrl source;
    GetDragState().source = &source;
    Image before = Ctrl::OverrideCursor(Marked());
    // With a source in this program the default would be a move, so the copy returned shows that
    // Ctrl was heeded at the drop.
    EXPECT_EQ(Drop(150, 150, MK_CONTROL), DWORD(DROPEFFECT_COPY));
    EXPECT_EQ(a.taken, "dragged text");
    EXPECT_EQ(log[log.size() - 2], "a Drag 40,40 paste");
    EXPECT_EQ(log.back(), "a DragLeave");
    EXPECT_EQ(Ctrl::GetDragTarget(), nullptr);
    // Puts the old cursor back and gets the one in force, which must be empty: the drop has
    // removed the drag's cursor.
    EXPECT_TRUE(Ctrl::OverrideCursor(before).IsEmpty());
    // The drop target holds the data object no longer.
    EXPECT_EQ(data->AddRef(), 2u);
    data->Release();
}

TEST_F(DropTargetTest, DataObjectsThatCannotBeReadMakeTheDragUnacceptable)
{
    a.accepts = "text";
    // Without a DragEnter there is no data object, so even the accepting control is not called.
    EXPECT_EQ(Over(150, 150), DWORD(DROPEFFECT_NONE));
    EXPECT_EQ(Drop(150, 150), DWORD(DROPEFFECT_NONE));
    EXPECT_TRUE(log.empty());

    // The formats cannot be listed now, so the target knows of none and accepts nothing.
    data->failEnum = true;
    EXPECT_EQ(Enter(150, 150), DWORD(DROPEFFECT_NONE));
    EXPECT_EQ(Over(150, 150), DWORD(DROPEFFECT_NONE));
    EXPECT_FALSE(target->HasFormat("text"));
    target->DragLeave();
    data->failEnum = false;

    Ctrl* gone = new Ctrl;
    UDropTarget* orphan = NewDropTarget(gone);
    // The drop target outlives its control here. Its calls still succeed but answer with no
    // effect.
    delete gone;
    DWORD effect = DROPEFFECT_COPY;
    EXPECT_EQ(orphan->DragEnter(data, 0, POINTL{150, 150}, &effect), S_OK);
    EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE));
    effect = DROPEFFECT_COPY;
    EXPECT_EQ(orphan->Drop(data, 0, POINTL{150, 150}, &effect), S_OK);
    EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE));
    orphan->Release();
}

TEST_F(DropTargetTest, AnOpenWindowHasItsDropTargetRegistered)
{
    HWND hwnd = top.GetHWND();
    ASSERT_TRUE(hwnd);
    // Windows allows one drop target for each window, so this refusal shows that opening the
    // window registered one. As nothing was added, nothing has to be revoked.
    EXPECT_EQ(RegisterDragDrop(hwnd, target), DRAGDROP_E_ALREADYREGISTERED);
}
