// Native windows of top-level controls: creation, the window map and its order, pop-ups and owners,
// moving windows and children, transparency and the rectangles the system gives.
#include "Windows.h"

#include "widgetcore/CtrlGlobals.h"
#include "widgetcore/Screens.h"
#include "widgetcore/Win32Window.h"

#include "services/Null.h"
#include "support/Child.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Jov;
using namespace JovTest;

namespace {

// Real windows are opened, moved, covered and destroyed, and the tests compare what Windows
// reports with what the controls and the framework's window map say. Controls are tied to handles
// in both directions, so a change made on either side has to arrive on the other. State codes in
// the log show which notification ran, and logs are cleared after opening where only later steps
// matter. Some tests close or destroy windows in unusual ways to check that no map entry or global
// pointer to the control stays behind.
bool Has(const Log& log, const std::string& entry)
{
    return std::find(log.begin(), log.end(), entry) != log.end();
}

// Copies the pointers into a standard vector, so that one comparison checks both the members and
// their order.
std::vector<Ctrl*> StdVector(const Vector<Ctrl*>& v)
{
    return std::vector<Ctrl*>(v.begin(), v.end());
}

}

TEST(Window, CreateOpensTheWindowAroundTheControlsRectangle)
{
    Log log;
    WindowProbe c(log, "top");
    // This is the client area in screen coordinates, not the outer window; the frame goes around
    // it, which is why the window rectangle further down must contain it.
    Rect r(120, 110, 420, 310);
    HWND hwnd = OpenWindow(c, r);
    ASSERT_TRUE(hwnd);
    EXPECT_EQ(Ctrl::ClientScreenRect(hwnd), r);
    EXPECT_EQ(c.GetRect(), r);
    EXPECT_TRUE(c.IsOpen());
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_EQ(Ctrl::CtrlFromHWND(hwnd), &c);
    // Code 16 is logged on opening, and 17 on closing below.
    EXPECT_TRUE(Has(log, "top State 16"));
    EXPECT_TRUE(c.Saw(WM_NCCREATE));
    EXPECT_FALSE(c.InLoop());
    EXPECT_EQ(GetWindowLongW(hwnd, GWL_STYLE) & WS_POPUP, 0);

    Rect frame = c.GetWindowRect();
    EXPECT_TRUE(frame.Contains(r));

    log.clear();
    c.Close();
    EXPECT_FALSE(c.IsOpen());
    EXPECT_FALSE(c.GetHWND());
    EXPECT_FALSE(IsWindow(hwnd));
    // The old handle value is looked up after the window is gone; the map must answer null, not
    // the former control.
    EXPECT_EQ(Ctrl::CtrlFromHWND(hwnd), nullptr);
    EXPECT_TRUE(Has(log, "top State 17"));
    // Without a window the rectangle is Null, which is tested through its left edge.
    EXPECT_TRUE(IsNull(c.GetWindowRect().left));
}

TEST(Window, HiddenControlOpensAHiddenWindow)
{
    Ctrl c;
    // Hidden before opening: the native window is created all the same but stays invisible, and a
    // later Show has to reach it.
    c.Hide();
    HWND hwnd = OpenWindow(c, Rect(100, 100, 200, 200));
    EXPECT_TRUE(c.IsOpen());
    EXPECT_FALSE(IsWindowVisible(hwnd));
    c.Show();
    EXPECT_TRUE(IsWindowVisible(hwnd));
}

TEST(Window, ChildAtPointSkipsChildrenThatTakeNoMouse)
{
    Ctrl top, disabled, hidden, ignoring, target;
    top.AddChild(&target);
    top.AddChild(&disabled);
    top.AddChild(&hidden);
    top.AddChild(&ignoring);
    // All four children share one rectangle and the target was added first, so the other three lie
    // over it. The target is found only if each of them is passed over for its own reason.
    for (Ctrl* c : {&target, &disabled, &hidden, &ignoring})
        c->SetRect(10, 10, 50, 50);
    disabled.Disable();
    hidden.Hide();
    ignoring.IgnoreMouse();

    Point p(20, 30);
    EXPECT_EQ(top.ChildAtPoint(p), nullptr) << "a closed window has no mouse targets";

    OpenWindow(top, Rect(100, 100, 300, 300));
    p = Point(20, 30);
    EXPECT_EQ(top.ChildAtPoint(p), &target);
    // The point is passed by reference and rewritten to the child's coordinates: (20, 30) less the
    // child's corner (10, 10) is (10, 20). That is why p is set again before the next calls.
    EXPECT_EQ(p, Point(10, 20));
    ignoring.IgnoreMouse(false);
    p = Point(20, 30);
    EXPECT_EQ(top.ChildAtPoint(p), &ignoring);
    p = Point(5, 5);
    EXPECT_EQ(top.ChildAtPoint(p), nullptr);
}

TEST(Window, TopCtrlsKeepCreationOrderAndReuseFreedEntries)
{
    Ctrl a, b, c, d, child;
    a.AddChild(&child);
    OpenWindow(a, Rect(100, 100, 150, 150));
    OpenWindow(b, Rect(160, 100, 210, 150));
    OpenWindow(c, Rect(220, 100, 270, 150));
    EXPECT_EQ(StdVector(Ctrl::GetTopCtrls()), (std::vector<Ctrl*>{&a, &b, &c}));

    b.Close();
    EXPECT_EQ(StdVector(Ctrl::GetTopCtrls()), (std::vector<Ctrl*>{&a, &c}));
    OpenWindow(d, Rect(280, 100, 330, 150));
    // Closing b freed the second entry, and d takes it instead of going to the end. When b opens
    // again no entry is free, so it comes last. Creation order therefore holds only until an entry
    // is reused.
    EXPECT_EQ(StdVector(Ctrl::GetTopCtrls()), (std::vector<Ctrl*>{&a, &d, &c}));
    OpenWindow(b, Rect(160, 100, 210, 150));
    EXPECT_EQ(StdVector(Ctrl::GetTopCtrls()), (std::vector<Ctrl*>{&a, &d, &c, &b}));

    {
        Ctrl dying;
        OpenWindow(dying, Rect(100, 200, 150, 250));
        // The fifth entry belongs to the control in this scope; its destructor must remove it, as
        // the list after the block shows.
        EXPECT_EQ(Ctrl::GetTopCtrls().GetCount(), 5);
    }
    EXPECT_EQ(StdVector(Ctrl::GetTopCtrls()), (std::vector<Ctrl*>{&a, &d, &c, &b}));
}

TEST(Window, PopUpWithAnOwnerIsShownWithoutActivation)
{
    Ctrl owner, field, popup, loose;
    owner.AddChild(&field);
    field.SetRect(0, 0, 50, 20);
    HWND ownerWindow = OpenWindow(owner, Rect(100, 100, 400, 300));
    popup.SetRect(150, 150, 250, 200);
    // The flags after the owner are save bits, activate, shadow and topmost, in that order. This
    // pop-up is activated, while the ownerless one further down is not.
    popup.OpenPopup(&field, false, true, false, false);

    HWND hwnd = popup.GetHWND();
    ASSERT_TRUE(hwnd);
    EXPECT_TRUE(popup.IsPopUp());
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_EQ(Ctrl::FocusCtrl(), &popup) << "activate moves the focus through ForceFocus";
    EXPECT_NE(GetWindowLongW(hwnd, GWL_STYLE) & WS_POPUP, 0);
    EXPECT_EQ(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    // The owner passed in is a child without a window, so the native owner is the window of its
    // top-level control. The child itself is still remembered as the owner control.
    EXPECT_EQ(GetWindow(hwnd, GW_OWNER), ownerWindow);
    EXPECT_EQ(popup.GetOwner(), &owner);
    EXPECT_EQ(popup.GetOwnerCtrl(), &field);
    EXPECT_EQ(field.GetOwnerCtrl(), nullptr) << "a child has no window record";
    EXPECT_EQ(owner.GetOwner(), nullptr);

    // The chain is climbed from the first control towards its owners and includes the control
    // itself. It does not run downwards, and a null start belongs to no chain.
    EXPECT_TRUE(IsInOwnerChain(&popup, &owner));
    EXPECT_TRUE(IsInOwnerChain(&popup, &popup));
    EXPECT_FALSE(IsInOwnerChain(&owner, &popup));
    EXPECT_FALSE(IsInOwnerChain(nullptr, &owner));

    loose.SetRect(300, 300, 340, 340);
    loose.OpenPopup(nullptr, true, false, true, true);
    EXPECT_TRUE(loose.IsPopUp());
    EXPECT_NE(GetActiveWindow(), loose.GetHWND()) << "shown without activation";
    EXPECT_EQ(Ctrl::FocusCtrl(), &popup);
    EXPECT_NE(GetWindowLongW(loose.GetHWND(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    EXPECT_EQ(loose.GetOwnerCtrl(), nullptr);

    // Pop-ups are left out of the top windows, even the one without an owner, but they count among
    // the top controls: the owner and two pop-ups make three.
    EXPECT_EQ(StdVector(Ctrl::GetTopWindows()), (std::vector<Ctrl*>{&owner}));
    EXPECT_EQ(Ctrl::GetTopCtrls().GetCount(), 3);

    popup.Close();
    EXPECT_FALSE(popup.IsPopUp());
}

TEST(Window, PopUpsUseTheClassOfTheirSaveBitsAndShadow)
{
    struct ClassCase { bool savebits; bool shadow; const char* name; };
    // Save bits and drop shadow are styles of a window class, not of a single window, so each
    // combination of the two flags needs a class of its own.
    const ClassCase cases[] = {
        {false, false, "JOV-CLASS-W"},
        {true,  false, "JOV-CLASS-SB-W"},
        {false, true,  "JOV-CLASS-DS-W"},
        {true,  true,  "JOV-CLASS-SB-DS-W"},
    };
    for (const ClassCase& k : cases) {
        Ctrl popup;
        popup.SetRect(100, 100, 120, 120);
        popup.OpenPopup(nullptr, k.savebits, false, k.shadow, false);
        char name[64] = {};
        GetClassNameA(popup.GetHWND(), name, sizeof(name));
        EXPECT_STREQ(name, k.name);
        EXPECT_TRUE(IsWindowUnicode(popup.GetHWND()));
    }
}

TEST(Window, SetPosOfAnOpenWindowMovesTheWindow)
{
    Log log;
    Probe c(log, "top");
    HWND hwnd = OpenWindow(c, Rect(100, 100, 300, 250));
    log.clear();
    // The arguments are position and size, so the right edge is 150 + 250 = 400 and the bottom is
    // 140 + 90 = 230.
    c.SetRect(150, 140, 250, 90);
    Rect moved(150, 140, 400, 230);
    EXPECT_EQ(Ctrl::ClientScreenRect(hwnd), moved);
    EXPECT_EQ(c.GetRect(), moved);
    EXPECT_EQ(c.GetHorzPos(), Ctrl::AxisPos::Leading(150, 250));
    EXPECT_EQ(c.GetVertPos(), Ctrl::AxisPos::Leading(140, 90));
    EXPECT_TRUE(Has(log, "top State 100"));

    // A position relative to the work area is turned into a window rectangle there.
    Rect work = c.GetWorkArea();
    c.SetPos(Ctrl::AxisPos::Trailing(10, 100), Ctrl::AxisPos::Leading(20, 50));
    EXPECT_EQ(Ctrl::ClientScreenRect(hwnd).GetSize(), Size(100, 50));
    // The right edge stays 10 from the end of the work area and the width is 100, so the left edge
    // is at the width less 110; for a width of 1920 that is 1810.
    EXPECT_EQ(Ctrl::ClientScreenRect(hwnd).left, work.GetWidth() - 110);
}

TEST(Window, MovedChildIsRepaintedAfterTheMessageUnlessItCameBack)
{
    struct MoveCase {
        const char* what;
        Rect        first;
        Rect        second;   // empty: moved once
        bool        repaint;
    };
    const MoveCase cases[] = {
        {"moved",           Rect(50, 40, 80, 60), Rect(),              true},
        {"moved twice",     Rect(50, 40, 80, 60), Rect(90, 40, 120, 60), true},
        {"moved and back",  Rect(50, 40, 80, 60), Rect(10, 10, 40, 30), false},
    };
    for (const MoveCase& k : cases) {
        Log log;
        WindowProbe top(log, "top");
        Ctrl child;
        top.AddChild(&child);
        child.SetRect(10, 10, 30, 20);
        HWND hwnd = OpenWindow(top, Rect(100, 100, 300, 250));
        // Painting and validating first leaves the update region empty, so whatever is found later
        // comes from the move.
        UpdateWindow(hwnd);
        ValidateRect(hwnd, nullptr);
        top.onMessage = [&](UINT message, WPARAM, LPARAM, LRESULT& result) {
            if (message != WM_USER)
                return false;
            // The child moves while its window is still handling a message. Nothing may be
            // invalidated yet, because repainting waits until the handler has returned and the
            // final position is known.
            child.SetRect(k.first);
            if (!k.second.IsEmpty())
                child.SetRect(k.second);
            RECT pending;
            EXPECT_FALSE(GetUpdateRect(hwnd, &pending, FALSE)) << k.what << ": repainted during";
            result = 0;
            return true;
        };
        SendMessageW(hwnd, WM_USER, 0, 0);
        Rect update = top.GetUpdateRect();
        if (!k.repaint) {
            // The child ended where it began, so the screen is already right and no area is
            // marked.
            EXPECT_TRUE(update.IsEmpty()) << k.what;
            continue;
        }
        Rect last = k.second.IsEmpty() ? k.first : k.second;
        // The starting place must be repainted to remove the old picture, and the last place to
        // draw the new one. For the child moved twice, the stop in between is not required, since
        // nothing was painted there.
        EXPECT_TRUE(update.Contains(Rect(10, 10, 40, 30))) << k.what;
        EXPECT_TRUE(update.Contains(last)) << k.what;
        EXPECT_EQ(child.GetRect(), last) << k.what;
    }
}

TEST(Window, SetWindowAlphaMakesTheWindowLayeredUntilOpaque)
{
    ASSERT_TRUE(IsLayeredWindowSupported());
    Ctrl c, child;
    c.AddChild(&child);
    HWND hwnd = OpenWindow(c, Rect(100, 100, 200, 200));
    child.SetWindowAlpha(100);
    EXPECT_EQ(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED, 0) << "a child has no window";

    c.SetWindowAlpha(128);
    EXPECT_NE(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED, 0);
    BYTE alpha = 0;
    DWORD flags = 0;
    // The call fails for a window whose layered attributes were not set this way, so the values
    // are compared only when it succeeds.
    if (GetLayeredWindowAttributes(hwnd, nullptr, &alpha, &flags)) {
        EXPECT_EQ(alpha, 128);
        EXPECT_EQ(flags, DWORD(LWA_ALPHA));
    }
    // 255 is fully opaque, and the layered style is taken off again rather than kept with full
    // alpha.
    c.SetWindowAlpha(255);
    EXPECT_EQ(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED, 0);
}

TEST(Window, WindowQueriesAnswerForTheWindowsOwnMonitorAndState)
{
    Ctrl c, child;
    c.AddChild(&child);
    EXPECT_FALSE(c.IsForeground());
    EXPECT_FALSE(c.IsWindowFocused());
    EXPECT_FALSE(c.WndSetFocus());
    OpenWindow(c, Rect(100, 100, 200, 200));
    EXPECT_EQ(c.GetWorkArea(), GetPrimaryWorkArea());
    // A child has no window of its own and answers with the work area of its top-level control.
    EXPECT_EQ(child.GetWorkArea(), GetPrimaryWorkArea());
    EXPECT_TRUE(c.WndSetFocus());
    // Whether Windows grants the focus depends on the desktop the test runs on, so the answer is
    // compared with GetFocus instead of a fixed value.
    EXPECT_EQ(c.IsWindowFocused(), GetFocus() == c.GetHWND());
    EXPECT_FALSE(child.IsWindowFocused());

    Rect r = Ctrl::GetDefaultWindowRect();
    EXPECT_FALSE(r.IsEmpty());
    EXPECT_TRUE(GetVirtualScreenRect().Intersects(r));
}

TEST_CHILD(DefaultWindowRectWithoutClasses)
{
    Rect r = Ctrl::GetDefaultWindowRect();
    printf("%d %d %d %d\n", r.left, r.top, r.right, r.bottom);
}

TEST(Window, DefaultWindowRectFallsBackWhenNoWindowOpens)
{
    // Run in a separate process because this one has already opened windows, and their registered
    // classes would hide the fallback. The expected rectangle starts at (20, 20) and measures 500
    // by 350.
    ChildResult r = RunChild("DefaultWindowRectWithoutClasses", 30000);
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(ChildText(r), "20 20 520 370\n");
}

TEST(Window, WindowMovedBySomeoneElseMovesTheControl)
{
    Log log;
    Probe c(log, "top");
    HWND hwnd = OpenWindow(c, Rect(100, 100, 300, 250));
    RECT frame;
    GetWindowRect(hwnd, &frame);
    log.clear();
    // The frame keeps its thickness, so the client area changes by the same amounts: left 100 + 30
    // = 130, top 100 + 20 = 120, right 300 + 30 + 40 = 370, bottom 250 + 20 + 10 = 280.
    SetWindowPos(hwnd, nullptr, frame.left + 30, frame.top + 20, frame.right - frame.left + 40,
                 frame.bottom - frame.top + 10, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(c.GetRect(), Rect(130, 120, 370, 280));
    EXPECT_EQ(c.GetRect(), Ctrl::ClientScreenRect(hwnd));
    EXPECT_TRUE(Has(log, "top State 101")) << "the view changed";
}

TEST(Window, WindowDestroyedByWindowsLetsGoOfItsControl)
{
    Log log;
    WindowProbe top(log, "top");
    Ctrl child;
    top.AddChild(&child);
    HWND hwnd = OpenWindow(top, Rect(100, 100, 200, 200));
    // A global pointer to a child of the doomed window; it must be cleared together with the
    // window, even though the child itself lives on.
    GetCtrlGlobals().mouseCtrl = &child;
    bool openDuringNcDestroy = false;
    top.onMessage = [&](UINT message, WPARAM, LPARAM, LRESULT&) {
        if (message == WM_NCDESTROY)
            openDuringNcDestroy = top.IsOpen();
        return false;
    };
    // The window is destroyed behind the control's back, without Close. The control still counts
    // as open while it handles WM_NCDESTROY, its last message, and is released after that.
    DestroyWindow(hwnd);
    EXPECT_TRUE(top.Saw(WM_DESTROY));
    EXPECT_TRUE(openDuringNcDestroy);
    EXPECT_FALSE(top.IsOpen());
    EXPECT_FALSE(top.GetHWND());
    EXPECT_EQ(Ctrl::CtrlFromHWND(hwnd), nullptr);
    EXPECT_EQ(GetCtrlGlobals().mouseCtrl.Get(), nullptr);
    for (Ctrl* c : Ctrl::GetTopCtrls())
        EXPECT_NE(c, &top);

    // The control can open a new window afterwards.
    EXPECT_TRUE(OpenWindow(top, Rect(100, 100, 200, 200)));
    EXPECT_TRUE(top.IsOpen());
}

// Deletes itself when its window is being destroyed, as a window object owned by its window would.
class SelfDeletingCtrl : public Ctrl {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_NCDESTROY)
            return Ctrl::WindowProc(message, wParam, lParam);
        // The object is gone after this, so the method returns a constant and touches no member.
        // The base class never sees this message, so unmapping the window cannot depend on it.
        delete this;
        return 0;
    }
};

TEST(Window, ControlDeletedInItsDestroyMessageStillUnmapsTheWindow)
{
    // Allocated with new because the control deletes itself; the test must not use the pointer
    // after DestroyWindow.
    SelfDeletingCtrl* c = new SelfDeletingCtrl;
    HWND hwnd = OpenWindow(*c, Rect(100, 100, 200, 200));
    int before = Ctrl::WindowMap().GetCount();
    DestroyWindow(hwnd);
    EXPECT_EQ(Ctrl::WindowMap().Find(hwnd), -1);
    // The count was taken while the window was open and does not drop: the handle can no longer be
    // found, but its entry stays in the map for reuse.
    EXPECT_EQ(Ctrl::WindowMap().GetCount(), before);
}
