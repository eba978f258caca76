// The keyboard focus through real windows: the order of the notifications within one window and
// between two, a focus change nested in an activation, refusals, traversal with every option, the
// focus leaving destroyed, removed and closed controls, focus messages from outside, and the caret
// following the focus.
#include "Input.h"

#include "widgetcore/Caret.h"
#include "widgetcore/CtrlGlobals.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Jov;
using namespace JovTest;

namespace {

// Moves the keyboard focus through real Win32 windows and compares the framework's view,
// Ctrl::FocusCtrl(), with the Win32 GetFocus(). Probes and the state hook append to one shared
// log, so the order of entries shows the order of the notifications. Tests on the fixture usually
// set a starting focus, clear the log, make one change and then compare or count entries; the
// traversal tests build a tree of their own. The hook is a plain function without context, so this
// pointer tells it which log to use and is null while no fixture is set up.
Log* stateLog;

// Records the focus reasons as a state hook sees them, before the controls' own StateChanged.
bool RecordFocusStates(Ctrl* c, int reason)
{
    // The reasons from FOCUS to DEACTIVATE form one range, seen in the expected logs as 10 for
    // focus, 11 for activation and 12 for deactivation. Other state changes, such as those from
    // Disable or Hide, add no hook entry.
    if (stateLog && reason >= Ctrl::FOCUS && reason <= Ctrl::DEACTIVATE)
        stateLog->push_back("hook " + InputProbe::NameOf(c) + " " + std::to_string(reason));
    return false;
}

// The state entries of the controls' subtrees are left out: only the hook's entries and the
// notifications by name remain.
Log Notifications(const Log& log)
{
    Log out;
    // The match needs a blank on both sides of the word, so a hook entry such as "hook a 10"
    // passes. The remaining entries keep their order, which the exact comparisons depend on.
    for (const std::string& e : log)
        if (e.find(" State ") == std::string::npos)
            out.push_back(e);
    return out;
}

class FocusWindows : public testing::Test {
protected:
    // Declared before the probes, so it is built before them and destroyed after them; they are
    // all given this log. Members go in reverse order, so the children c and d are destroyed
    // before w2, and a and b before w1.
    Log        log;
    InputProbe w1{log, "w1"};
    InputProbe a{log, "a"};
    InputProbe b{log, "b"};
    InputProbe w2{log, "w2"};
    InputProbe c{log, "c"};
    InputProbe d{log, "d"};

    void SetUp() override
    {
        w1.AddChild(&a);
        w1.AddChild(&b);
        // The two controls do not overlap, and a's corner at (10, 10) is the offset that the caret
        // test adds to its positions.
        a.SetRect(10, 10, 80, 20);
        b.SetRect(10, 40, 80, 20);
        w2.AddChild(&c);
        w2.AddChild(&d);
        c.SetRect(10, 10, 80, 20);
        d.SetRect(10, 40, 80, 20);
        ASSERT_TRUE(OpenWindow(w1, Rect(100, 100, 300, 250)));
        ASSERT_TRUE(OpenWindow(w2, Rect(400, 100, 600, 250)));
        // The hook goes in after both windows are open, and the log is cleared last, so the
        // activations caused by opening leave nothing for a test to trip over.
        stateLog = &log;
        Ctrl::AddStateHook(RecordFocusStates);
        log.clear();
    }

    void TearDown() override
    {
        // TearDown runs before the fixture's members are destroyed, so the hook no longer sees the
        // probes while they go away.
        Ctrl::RemoveStateHook(RecordFocusStates);
        stateLog = nullptr;
    }
};

}

// Losing is finished, up to the parent's ChildLostFocus, before b hears of gaining. The hook entry
// precedes LostFocus but follows GotFocus. The Win32 focus stays on w1's window throughout, so no
// Activate or Deactivate may appear.
TEST_F(FocusWindows, MovingBetweenControlsOfOneWindowNeitherActivatesNorDeactivates)
{
    ASSERT_TRUE(a.SetFocus());
    log.clear();
    ASSERT_TRUE(b.SetFocus());
    Log expected = {"hook a 10", "a LostFocus", "w1 ChildLostFocus",
                    "b GotFocus", "hook b 10", "w1 ChildGotFocus"};
    EXPECT_EQ(Notifications(log), expected) << Join(log);
    EXPECT_EQ(Ctrl::FocusCtrl(), &b);
    EXPECT_TRUE(b.HasFocus());
    // The deep query is also true for an ancestor of the focus, while GetFocusChildDeep gives null
    // for a, which is only a sibling of it.
    EXPECT_TRUE(w1.HasFocusDeep());
    EXPECT_EQ(w1.GetFocusChildDeep(), &b);
    EXPECT_EQ(a.GetFocusChildDeep(), nullptr);
    EXPECT_EQ(GetFocus(), w1.GetHWND());
}

TEST_F(FocusWindows, MovingToAnotherWindowDeactivatesTheOldAndActivatesTheNew)
{
    ASSERT_TRUE(a.SetFocus());
    log.clear();
    ASSERT_TRUE(c.SetFocus());
    // The Win32 focus reaches w2 first, which takes the framework focus for itself; the focus then
    // moves on inside w2.
    Log expected = {"w1 Deactivate", "hook w1 12",
                    "hook a 10", "a LostFocus", "w1 ChildLostFocus",
                    "hook w2 11", "w2 Activate", "w2 GotFocus", "hook w2 10",
                    "hook w2 10", "w2 LostFocus",
                    "c GotFocus", "hook c 10", "w2 ChildGotFocus"};
    // The two equal entries "hook w2 10" are separate steps: the first ends w2's gain, the second
    // begins its loss to c. As w2 itself is the loser there, no ChildLostFocus comes between them.
    EXPECT_EQ(Notifications(log), expected) << Join(log);
    EXPECT_EQ(Ctrl::FocusCtrl(), &c);
    EXPECT_EQ(Ctrl::GetActiveCtrl(), &w2);
    EXPECT_EQ(GetFocus(), w2.GetHWND());
}

// An Activate that moves the focus runs inside the Win32 SetFocus of the focus change that
// activated it; the outer change must not notify a second time from the focus it started with.
TEST_F(FocusWindows, FocusMovedByAnActivateIsNotifiedOnce)
{
    ASSERT_TRUE(a.SetFocus());
    // Keeps a repeated Activate from moving the focus to d again, which would spoil the counts
    // below.
    bool moved = false;
    w2.onActivate = [&] {
        if (!moved) {
            moved = true;
            d.SetFocus();
        }
    };
    log.clear();
    // The path is a, then w2 by the Win32 focus, d from inside Activate, and at last c when the
    // outer call goes on. The outer call has to continue from d; going on from a would log "a
    // LostFocus" twice and leave d without its LostFocus.
    ASSERT_TRUE(c.SetFocus());
    Log got = Notifications(log);
    EXPECT_EQ(Count(got, "a LostFocus"), 1) << Join(log);
    EXPECT_EQ(Count(got, "w1 Deactivate"), 1) << Join(log);
    EXPECT_EQ(Count(got, "w2 Activate"), 1) << Join(log);
    EXPECT_EQ(Count(got, "d GotFocus"), 1) << Join(log);
    EXPECT_EQ(Count(got, "d LostFocus"), 1) << "every GotFocus is followed by one LostFocus\n" << Join(log);
    EXPECT_EQ(Count(got, "c GotFocus"), 1) << Join(log);
    EXPECT_EQ(Ctrl::FocusCtrl(), &c);
    // The callback refers to the local flag, and w2 outlives this function, so it has to be
    // dropped before returning.
    w2.onActivate = nullptr;
}

TEST_F(FocusWindows, SetFocusRefusesControlsThatCannotTakeIt)
{
    ASSERT_TRUE(a.SetFocus());
    InputProbe loose(log, "loose");
    // Each row makes b unfit in one way and undoes it afterwards, so a refusal can come from that
    // row's reason alone.
    struct Refusal {
        const char* why;
        std::function<void()> make;
        std::function<void()> undo;
    } refusals[] = {
        {"no wantfocus", [&] { b.WantFocus(false); }, [&] { b.WantFocus(true); }},
        {"disabled", [&] { b.Disable(); }, [&] { b.Enable(); }},
        {"hidden", [&] { b.Hide(); }, [&] { b.Show(); }},
    };
    for (Refusal& r : refusals) {
        r.make();
        // Cleared after the row's change, so that the empty log checked below speaks for the
        // refused SetFocus alone. A refusal must be decided before a is told of any loss.
        log.clear();
        EXPECT_FALSE(b.SetFocus()) << r.why;
        EXPECT_EQ(Ctrl::FocusCtrl(), &a) << r.why;
        EXPECT_TRUE(Notifications(log).empty()) << r.why << "\n" << Join(log);
        r.undo();
    }
    // This probe has neither a parent nor a window, which even forcing cannot make up for; forcing
    // does get past a missing wantfocus, as shown next.
    EXPECT_FALSE(loose.SetFocus()) << "not open";
    EXPECT_FALSE(loose.ForceFocus()) << "not open";
    b.WantFocus(false);
    EXPECT_TRUE(b.ForceFocus()) << "forcing skips wantfocus";
    EXPECT_EQ(Ctrl::FocusCtrl(), &b);
    b.WantFocus(true);
}

namespace {

// w { p, f (in the frame area), g (no wantfocus) { g1, g2 (no initfocus) }, x (disabled), h (hidden), e }
struct TraversalTree {
    Log        log;
    InputProbe w{log, "w"}, p{log, "p"}, f{log, "f"}, g{log, "g"}, g1{log, "g1"}, g2{log, "g2"},
               x{log, "x"}, h{log, "h"}, e{log, "e"};

    // The order of the AddChild calls is the order that traversal follows: p, f, g with g1 and g2,
    // x, h, e. The positions play no part in the expected results.
    TraversalTree()
    {
        for (Ctrl* c : {&p, &f, &g, &x, &h, &e})
            w.AddChild(c);
        g.AddChild(&g1);
        g.AddChild(&g2);
        int y = 0;
        // f is left out because it gets a frame rectangle below. The others are stacked in steps
        // of 25, so p is at 0, g at 25 and e at 100.
        for (Ctrl* c : {&p, &g, &x, &h, &e}) {
            c->SetRect(10, y, 100, 20);
            y += 25;
        }
        f.SetFrameRect(0, 0, 5, 5);
        g1.SetRect(0, 0, 50, 10);
        g2.SetRect(0, 10, 50, 10);
        g.WantFocus(false);
        g2.InitFocus(false);
        x.Disable();
        h.Hide();
    }

    Ctrl* ByName(const char* n)
    {
        // Every name used as from or stop in the table must be listed here, since the test uses
        // the pointer found for from without a null check.
        for (InputProbe* c : {&w, &p, &f, &g, &g1, &g2, &x, &h, &e})
            if (c->Name() == n)
                return c;
        return nullptr;
    }
};

// next chooses between FocusNextIn and FocusPrevIn. The backward search takes no initfocus
// argument, so that flag has no effect in a row with next false.
struct TraversalCase {
    const char* from;
    bool        next;
    const char* stop;
    bool        noframe, initfocus, force;
    const char* focus;   // null: the search fails and the focus stays
};

// Rows are independent of each other. Going back from e passes h (hidden) and x (disabled) and
// enters g from its end, giving g2. Going back from g1 with force still expects f and not g, so
// forcing does not make the backward search stop at the ancestor. Going on from e fails instead of
// wrapping round to p.
const TraversalCase traversalCases[] = {
    {"p",  true,  "w", false, false, false, "f"},
    {"p",  true,  "w", true,  false, false, "g1"},   // the frame-area control is passed over
    {"p",  true,  "w", true,  false, true,  "g"},    // forcing ignores wantfocus
    {"g1", true,  "w", false, false, false, "g2"},
    {"g1", true,  "w", false, true,  false, "e"},    // g2 is no initial focus; disabled and hidden skipped
    {"g2", true,  "g", false, false, false, nullptr},// the climb ends at stop
    {"e",  true,  "w", false, false, false, nullptr},
    {"e",  false, "w", false, false, false, "g2"},   // children before their parent, last first
    {"g1", false, "w", false, false, false, "f"},    // the ancestor g refuses, its preceding siblings follow
    {"g1", false, "w", true,  false, false, "p"},
    {"g1", false, "w", false, false, true,  "f"},
    {"g1", false, "g", false, false, false, nullptr},
    {"w",  false, "w", false, false, false, nullptr},  // the control is stop itself
};

}

TEST(FocusTraversal, NextAndPreviousFollowTheTreeWithEveryOption)
{
    TraversalTree t;
    ASSERT_TRUE(OpenWindow(t.w, Rect(100, 100, 300, 300)));
    for (const TraversalCase& c : traversalCases) {
        Ctrl* from = t.ByName(c.from);
        // Puts the focus at the row's start whatever the previous row left behind, so one tree can
        // serve the whole table.
        from->ForceFocus();
        ASSERT_EQ(Ctrl::FocusCtrl(), from) << c.from;
        Ctrl* stop = t.ByName(c.stop);
        bool moved = c.next ? from->FocusNextIn(stop, c.noframe, c.initfocus, c.force)
                            : from->FocusPrevIn(stop, c.noframe, c.force);
        std::string what = std::string(c.from) + (c.next ? " next" : " prev") + " stop " + c.stop +
                           (c.noframe ? " noframe" : "") + (c.initfocus ? " initfocus" : "") +
                           (c.force ? " force" : "");
        EXPECT_EQ(moved, c.focus != nullptr) << what;
        // Checked for failed searches too: the focus must then still be on the starting control.
        EXPECT_EQ(InputProbe::NameOf(Ctrl::FocusCtrl()), c.focus ? c.focus : c.from) << what;
    }
}

TEST(FocusTraversal, DisablingTheFocusedControlMovesTheFocusOn)
{
    TraversalTree t;
    ASSERT_TRUE(OpenWindow(t.w, Rect(100, 100, 300, 300)));
    ASSERT_TRUE(t.p.SetFocus());
    t.p.Disable();
    // The focus goes to the next control in tree order, and f qualifies although it lies in the
    // frame area.
    EXPECT_EQ(Ctrl::FocusCtrl(), &t.f);
}

TEST_F(FocusWindows, DestroyedFocusControlHandsTheFocusToItsParentAfterTheMessage)
{
    InputProbe* doomed = new InputProbe(log, "doomed");
    w1.AddChild(doomed);
    doomed->SetRect(10, 70, 80, 20);
    ASSERT_TRUE(doomed->SetFocus());
    log.clear();
    delete doomed;
    // Deleting leaves no focus at all for the moment; w1 gets it only once messages are pumped.
    EXPECT_EQ(Ctrl::FocusCtrl(), nullptr);
    EXPECT_EQ(Count(log, "doomed LostFocus"), 0) << "a destroyed control is not notified\n" << Join(log);
    // The handover waits for the end of a message, so an empty one is posted to give the pump
    // something to process.
    PostMessageW(w1.GetHWND(), WM_NULL, 0, 0);
    ASSERT_TRUE(PumpUntil([] { return Ctrl::FocusCtrl() != nullptr; }));
    EXPECT_EQ(Ctrl::FocusCtrl(), &w1);
    EXPECT_EQ(Count(log, "w1 ChildLostFocus"), 1) << Join(log);
    EXPECT_EQ(Count(log, "w1 GotFocus"), 1) << Join(log);
}

TEST_F(FocusWindows, RemovedFocusControlHandsTheFocusToItsParentAtOnce)
{
    ASSERT_TRUE(b.SetFocus());
    log.clear();
    w1.RemoveChild(&b);
    // The control is still alive here, so unlike a deleted one it gets its LostFocus, and the move
    // is complete when RemoveChild returns.
    EXPECT_EQ(Ctrl::FocusCtrl(), &w1);
    EXPECT_EQ(Count(log, "b LostFocus"), 1) << Join(log);
    EXPECT_EQ(Count(log, "w1 GotFocus"), 1) << Join(log);
    EXPECT_TRUE(b.IsWantFocus()) << "restored after the move";
    w1.AddChild(&b);
}

TEST_F(FocusWindows, ClosedPopUpHandsTheFocusBackToItsOwner)
{
    ASSERT_TRUE(a.SetFocus());
    InputProbe popup(log, "popup");
    popup.SetRect(150, 150, 100, 50);
    popup.OpenPopup(&a);
    ASSERT_TRUE(popup.GetHWND());
    EXPECT_EQ(Ctrl::FocusCtrl(), &popup) << "an activated pop-up takes the focus";
    EXPECT_TRUE(w1.HasFocusDeep()) << "the pop-up's owner control keeps its ancestors focused";
    EXPECT_FALSE(b.HasFocusDeep());
    log.clear();
    popup.Close();
    // The focus goes to w1, the top control, and not back to a, although a had it before and was
    // passed as the owner.
    EXPECT_EQ(Ctrl::FocusCtrl(), &w1);
    EXPECT_EQ(Count(log, "popup LostFocus"), 1) << Join(log);
    EXPECT_EQ(Count(log, "w1 Activate"), 1) << Join(log);
}

TEST_F(FocusWindows, KillFocusToAForeignWindowEndsTheFocus)
{
    ASSERT_TRUE(a.SetFocus());
    // Cleared only here, so the exact log at the end also proves that the first two messages
    // notified nobody.
    log.clear();
    // WPARAM names the window that receives the focus. Sending within the same thread runs the
    // window procedure at once, so the result can be checked on the next line.
    SendMessageW(w1.GetHWND(), WM_KILLFOCUS, WPARAM(w2.GetHWND()), 0);
    EXPECT_EQ(Ctrl::FocusCtrl(), &a) << "another framework window takes it by its own WM_SETFOCUS";
    SendMessageW(w2.GetHWND(), WM_KILLFOCUS, WPARAM(GetDesktopWindow()), 0);
    EXPECT_EQ(Ctrl::FocusCtrl(), &a) << "w2 is not the focus window";
    SendMessageW(w1.GetHWND(), WM_KILLFOCUS, WPARAM(GetDesktopWindow()), 0);
    EXPECT_EQ(Ctrl::FocusCtrl(), nullptr);
    Log expected = {"w1 Deactivate", "hook w1 12", "hook a 10", "a LostFocus", "w1 ChildLostFocus"};
    EXPECT_EQ(Notifications(log), expected) << Join(log);
}

TEST_F(FocusWindows, SetFocusOnADisabledWindowSendsTheFocusBack)
{
    ASSERT_TRUE(a.SetFocus());
    w2.Disable();
    log.clear();
    // This is the Win32 function, which bypasses Ctrl::SetFocus and its checks; both the Win32 and
    // the framework focus must still end up where they were.
    SetFocus(w2.GetHWND());
    EXPECT_EQ(GetFocus(), w1.GetHWND());
    EXPECT_EQ(Ctrl::FocusCtrl(), &a) << Join(log);
    EXPECT_EQ(Count(Notifications(log), "w2 Activate"), 0) << Join(log);
    w2.Enable();
}

namespace {

GUITHREADINFO CaretInfo()
{
    GUITHREADINFO info = {};
    // GetGUIThreadInfo fails unless the size is set. The structure is zeroed first, so a failed
    // call reads as no caret.
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(GetCurrentThreadId(), &info);
    return info;
}

Rect CaretRect()
{
    GUITHREADINFO info = CaretInfo();
    return info.hwndCaret ? Rect(info.rcCaret.left, info.rcCaret.top, info.rcCaret.right, info.rcCaret.bottom)
                          : Rect();
}

}

TEST_F(FocusWindows, CaretFollowsTheFocusAndSurvivesScrollsAndMoves)
{
    // Set while a has no focus; the caret appears when the focus arrives. With a's offset of 10 it
    // starts at (2 + 10, 3 + 10) = (12, 13) and ends at (13, 25).
    a.SetCaret(2, 3, 1, 12);
    ASSERT_TRUE(a.SetFocus());
    EXPECT_EQ(CaretInfo().hwndCaret, w1.GetHWND());
    EXPECT_EQ(CaretRect(), Rect(12, 13, 13, 25)) << "a's view lies at (10, 10) of the window";
    POINT pos;
    ASSERT_TRUE(GetCaretPos(&pos));
    EXPECT_EQ(pos.x, 12);
    EXPECT_EQ(pos.y, 13);

    // Unclipped this would reach from (80, 25) to (100, 37), but a's view ends at (90, 30).
    a.SetCaret(70, 15, 20, 12);
    EXPECT_EQ(CaretRect(), Rect(80, 25, 90, 30)) << "clipped by the view";

    b.SetFocus();
    EXPECT_EQ(CaretInfo().hwndCaret, nullptr) << "b has no caret";
    a.SetFocus();
    EXPECT_EQ(CaretRect(), Rect(80, 25, 90, 30));

    DestroyCaretOfWindow(w2);
    EXPECT_EQ(CaretInfo().hwndCaret, w1.GetHWND()) << "not this window's caret";
    DestroyCaretOfWindow(w1);
    EXPECT_EQ(CaretInfo().hwndCaret, nullptr);
    Ctrl::SyncCaret();
    EXPECT_EQ(CaretRect(), Rect(80, 25, 90, 30)) << "made again after the scroll";

    // Moves the window by (20, 10) without resizing it. The caret rectangle is relative to the
    // window's client area, so the same numbers are expected again.
    w1.SetRect(Rect(120, 110, 320, 260));
    EXPECT_TRUE(PumpUntil([] { return CaretRect() == Rect(80, 25, 90, 30); })) << "made again after the move";
    {
        // The rectangle is in screen coordinates: the window now starts at (120, 110), so the
        // caret at (80, 25) lies at (200, 135). The inner block ends this object before the next
        // one is made.
        CaretHiddenOver hidden(w1, Rect(200, 135, 210, 140));
        EXPECT_TRUE(hidden.IsHidden());
    }
    CaretHiddenOver away(w1, Rect(0, 0, 5, 5));
    EXPECT_FALSE(away.IsHidden());

    a.KillCaret();
    EXPECT_EQ(CaretInfo().hwndCaret, nullptr);
}

TEST_F(FocusWindows, WindowDestroyedByTheSystemLeavesNoFocusInIt)
{
    ASSERT_TRUE(a.SetFocus());
    InputProbe popup(log, "popup");
    InputProbe inside(log, "inside");
    popup.AddChild(&inside);
    inside.SetRect(0, 0, 50, 20);
    popup.SetRect(150, 150, 100, 50);
    popup.OpenPopup(&a);
    ASSERT_TRUE(inside.SetFocus());
    // Destroys the window beneath the framework, without popup.Close(), while the focus is on a
    // child inside it.
    DestroyWindow(popup.GetHWND());
    ASSERT_NE(Ctrl::FocusCtrl(), nullptr) << "the owner took it back";
    // Only the window is fixed here; which control inside w1 has the focus is left open.
    EXPECT_EQ(Ctrl::FocusCtrl()->GetTopCtrl(), &w1);
    EXPECT_EQ(GetFocus(), w1.GetHWND());
}
