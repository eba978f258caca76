// Refresh requests as they reach the window: what each form of refresh invalidates, seen through a
// spy on the native invalidation and in the window's update region.
#include "Painting.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Jov;
using namespace JovTest;

namespace {

// A window with a 4-pixel frame (its view starts at (4, 4) of the window), a child at (20, 30, 50 x
// 40) of the view, a child reaching out of the view's right edge, and a child in the frame area.
struct RefreshWindow {
    // Has to stay the first member: the frame and all the probes below are constructed with a
    // reference to it.
    PaintLog   log;
    PaintFrame frame{log, "frame", Color(0, 0, 0), 4};
    PaintProbe top{log, "top", Color(255, 255, 255)};
    PaintProbe child{log, "child", Color(255, 0, 0)};
    PaintProbe edge{log, "edge", Color(0, 255, 0)};
    PaintProbe inframe{log, "inframe", Color(0, 0, 255)};
    HWND       hwnd = nullptr;

    // The overflow is set before the window opens, so the first painting already counts with it
    // and no later change of it can cause a refresh.
    explicit RefreshWindow(int overflow = 0)
    {
        child.overflow = overflow;
        top.SetFrame(frame);
        top.AddChild(&child);
        top.AddChild(&edge);
        top.AddChild(&inframe);
        child.SetRect(20, 30, 50, 40);
        edge.SetRect(280, 10, 30, 20);
        inframe.SetFrameRect(0, 0, 4, 20);
        hwnd = OpenWindow(top, Rect(120, 120, 420, 320));
        // Painted once, so that no whole-view refresh of the opening is still pending.
        InvalidateRect(hwnd, nullptr, FALSE);
        UpdateWindow(hwnd);
    }
};

}

// The window is 300 x 200, so its view covers (4, 4) to (296, 196). The child at (20, 30) of the
// view thus lies at (24, 34, 74, 74) of the window; an overflow of 3 makes that (21, 31, 77, 77).
// The edge child would reach to 314 and is cut at 296. The in-frame child is placed in window
// coordinates and is not shifted. A request for an area already pending adds no native call, but
// after a painting the same request does.
TEST(Refresh, EachFormInvalidatesItsAreaOnceAndOnlyWhatShows)
{
    struct RefreshCase {
        const char*                          what;
        std::function<void(RefreshWindow&)> act;
        std::vector<Rect>                    invalidated;   // window coordinates
        int                                  overflow;
    };
    const RefreshCase cases[] = {
        {"twice before painting", [](RefreshWindow& w) { w.child.Refresh(); w.child.Refresh(); },
         {Rect(24, 34, 74, 74)}, 0},
        {"again after painting",
         [](RefreshWindow& w) { w.child.Refresh(); UpdateWindow(w.hwnd); w.child.Refresh(); },
         {Rect(24, 34, 74, 74), Rect(24, 34, 74, 74)}, 0},
        {"child under the parent's pending view", [](RefreshWindow& w) { w.top.Refresh(); w.child.Refresh(); },
         {Rect(4, 4, 296, 196)}, 0},
        {"child part of the view", [](RefreshWindow& w) { w.child.Refresh(5, 5, 10, 10); },
         {Rect(29, 39, 39, 49)}, 0},
        {"hidden child", [](RefreshWindow& w) {
             // Whatever hiding the child invalidates is validated again and dropped from the
             // record, so only the three refreshes of the hidden child could show up.
             w.child.Hide();
             ValidateRect(w.hwnd, nullptr);
             NativeSpies::calls().clear();
             w.child.Refresh();
             w.child.Refresh(1, 1, 5, 5);
             w.child.RefreshFrame();
         }, {}, 0},
        {"empty rectangle", [](RefreshWindow& w) { w.child.Refresh(Rect(5, 5, 5, 20)); w.child.RefreshFrame(Rect()); },
         {}, 0},
        {"rectangle outside the view", [](RefreshWindow& w) { w.child.Refresh(100, 100, 10, 10); }, {}, 0},
        {"child cut by the parent's view", [](RefreshWindow& w) { w.edge.Refresh(); }, {Rect(284, 14, 296, 34)}, 0},
        {"in-frame child through the parent's frame", [](RefreshWindow& w) { w.inframe.Refresh(); },
         {Rect(0, 0, 4, 20)}, 0},
        {"in-frame child while the view is pending", [](RefreshWindow& w) { w.top.Refresh(); w.inframe.Refresh(); },
         {Rect(4, 4, 296, 196), Rect(0, 0, 4, 20)}, 0},
        {"overflow grows the view", [](RefreshWindow& w) { w.child.Refresh(); }, {Rect(21, 31, 77, 77)}, 3},
        {"overpaint grows the frame refresh", [](RefreshWindow& w) { w.child.RefreshFrame(); },
         {Rect(21, 31, 77, 77)}, 3},
        {"frame refresh of a part", [](RefreshWindow& w) { w.child.RefreshFrame(-10, 0, 20, 5); },
         {Rect(14, 34, 34, 39)}, 0},
    };
    for (const RefreshCase& k : cases) {
        // Each case gets a window of its own, because a pending refresh left by one case would
        // swallow requests of the next.
        RefreshWindow w(k.overflow);
        ASSERT_TRUE(w.hwnd);
        // Made once the window is open and painted, so that the calls compared below come from the
        // case alone.
        NativeSpies spies;
        k.act(w);
        std::vector<NativeCall> expected;
        for (const Rect& r : k.invalidated)
            expected.push_back({"invalidate", r, 0, 0});
        // Number and order of the calls count too, so a doubled invalidation fails as well as a
        // wrong area.
        EXPECT_EQ(NativeSpies::calls(), expected) << k.what;
        // Looks at the window itself and not only at the spy: the last area must really be
        // pending, and a case without calls must leave nothing to paint.
        if (!k.invalidated.empty())
            EXPECT_TRUE(w.top.GetUpdateRect().Contains(k.invalidated.back())) << k.what;
        else
            EXPECT_TRUE(w.top.GetUpdateRect().IsEmpty()) << k.what;
    }
}

TEST(Refresh, ControlsOfAClosedOrHiddenWindowInvalidateNothing)
{
    NativeSpies spies;
    PaintLog log;
    PaintProbe top(log, "top", Color(255, 255, 255));
    PaintProbe child(log, "child", Color(255, 0, 0));
    top.AddChild(&child);
    child.SetRect(10, 10, 20, 20);
    top.SetRect(100, 100, 200, 100);
    // There is no native window yet, so neither request has anything to invalidate.
    child.Refresh();
    top.RefreshFrame();
    EXPECT_EQ(spies.Count("invalidate"), 0);

    // Hidden before it is opened, so the native window exists but is not visible, which is the
    // second state to be tested.
    top.Hide();
    HWND hwnd = OpenWindow(top, Rect(100, 100, 300, 200));
    ASSERT_TRUE(hwnd);
    EXPECT_FALSE(IsWindowVisible(hwnd));
    // Drops the calls made while opening; the count after it covers only the two refreshes.
    NativeSpies::calls().clear();
    child.Refresh();
    top.Refresh();
    EXPECT_EQ(spies.Count("invalidate"), 0);
}
