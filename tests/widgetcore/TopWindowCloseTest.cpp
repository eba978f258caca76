// Close requests of a running dialog as the close box makes them: the bound actions decide between
// Reject and Accept and give Run its result, a child with an invalid value keeps the dialog open,
// and windows under the innermost loop ignore the request. Also the values: Reject restores the
// backup, which a closed window forgets and a changed tree restores up to the first mismatch.
#include "Input.h"
#include "TopWindows.h"

#include "services/ErrorValue.h"

#include <vector>

using namespace Jov;
using namespace JovTest;

namespace {

struct CloseCase {
    const char* what;
    int         rejectId;      // bound to a button with BindReject; 0 for none
    int         acceptIds[2];  // bound with BindAccept; 0 for none
    int         result;
    const char* seen;          // what the dialog's field saw
};

const CloseCase closeCases[] = {
    {"cancel and ok bound", TopWindow::ACTION_CANCEL, {TopWindow::ACTION_OK, 0}, 2, "f Reject"},
    {"close and apply bound", 0, {TopWindow::ACTION_APPLY, TopWindow::ACTION_CLOSE}, 9999, "f Accept"},
    {"apply bound", 0, {TopWindow::ACTION_APPLY, 0}, 6, "f Accept"},
    {"ok bound", 0, {TopWindow::ACTION_OK, 0}, 1, "f Accept"},
    {"nothing bound", 0, {0, 0}, 1, "f Accept"},
};

std::string Seen(const Log& log)
{
    std::string s;
    for (const std::string& e : log)
        if (e.find(" Accept") != std::string::npos || e.find(" Reject") != std::string::npos)
            s += (s.empty() ? "" : ", ") + e;
    return s;
}

}

TEST_F(TopWindowTest, CloseRequestEndsRunWithTheCodeOfTheBoundActions)
{
    for (const CloseCase& c : closeCases) {
        log.clear();
        TopWindow w;
        Field f(log, "f");
        Ctrl buttons[3];
        w.AddChild(&f);
        w.SetRect(200, 200, 200, 100);
        if (c.rejectId)
            w.BindReject(buttons[0], c.rejectId);
        for (int i = 0; i < 2; i++)
            if (c.acceptIds[i])
                w.BindAccept(buttons[1 + i], c.acceptIds[i]);
        After(20, [&] { PostClose(w); });
        LoopGuard guard;
        EXPECT_EQ(w.Run(), c.result) << c.what;
        EXPECT_FALSE(guard.fired) << c.what;
        EXPECT_EQ(Seen(log), c.seen) << c.what;
        EXPECT_TRUE(w.IsOpen()) << "Run leaves the window open: " << c.what;
    }
}

TEST_F(TopWindowTest, BoundButtonsEndTheLoopThroughTheirActions)
{
    struct { int kind; int result; const char* seen; } cases[] = {
        {0, 7, ""}, {1, 7, "f Accept"}, {2, 7, "f Reject"},
    };
    for (const auto& c : cases) {
        log.clear();
        TopWindow w;
        Field f(log, "f");
        Ctrl button;
        w.AddChild(&f);
        w.SetRect(200, 200, 200, 100);
        if (c.kind == 0)
            w.BindBreak(button, 7);
        else if (c.kind == 1)
            w.BindAccept(button, 7);
        else
            w.BindReject(button, 7);
        After(20, [&] { button.FireAction(); });
        LoopGuard guard;
        EXPECT_EQ(w.Run(), c.result);
        EXPECT_EQ(Seen(log), c.seen);
        // Buttons bound to one id share its record.
        EXPECT_EQ(w.FindOrAddAction(7), w.FindAction(7));
        EXPECT_EQ(w.FindAction(8), nullptr);
    }
}

// The close box that the system draws, clicked, and Alt+F4 typed: both reach the window as WM_CLOSE.
TEST_F(TopWindowTest, CloseBoxClickedAndAltF4TypedEndRun)
{
    for (bool click : {true, false}) {
        TopWindow w;
        w.SetRect(300, 300, 240, 120);
        w.SetTitle("Close box");
        After(50, [&] {
            if (!click) {
                KeyInput(VK_MENU, true);
                Tap(VK_F4);
                KeyInput(VK_MENU, false);
                return;
            }
            MouseTo(CloseBoxPoint(w));
            MouseButton(1, true);
            MouseButton(1, false);
        });
        LoopGuard guard;
        EXPECT_EQ(w.Run(), 1) << click;
        EXPECT_FALSE(guard.fired) << click;
    }
}

namespace {

// How the window whose close box is clicked ends, and what the pointer does next.
enum CloseBoxEnd { DIALOG_SHOWN_THEN_MOVE, DIALOG_CLOSED_THEN_CLICK, WINDOW_DELETED_THEN_MOVE };

struct CloseBoxCase {
    const char* what;
    CloseBoxEnd end;
};

// The deleted window's close box lies clear of the main window: the move the system makes when a
// window under the pointer goes away then reaches no control, and the next move is the test's own.
const CloseBoxCase closeBoxCases[] = {
    {"a dialog still shown after its Run, then a move", DIALOG_SHOWN_THEN_MOVE},
    {"a dialog closed after its Run, then a click with no move", DIALOG_CLOSED_THEN_CLICK},
    {"a window out of any loop that deletes itself, then a move", WINDOW_DELETED_THEN_MOVE},
};

// Moves w so that its close box lies at p, then clicks that close box.
void ClickCloseBoxAt(TopWindow& w, Point p)
{
    w.SetRect(w.GetRect().Offseted(p - CloseBoxPoint(w)));
    MouseTo(CloseBoxPoint(w));
    MouseButton(1, true);
    MouseButton(1, false);
}

}

// The system tracks a press on a close box itself and keeps its release; the window's loop has
// ended, or the window is gone, when the press comes back. The controls of the main window get the
// next mouse move, and a click where the close box was, with no move in between.
TEST_F(TopWindowTest, AfterACloseBoxTheMainWindowsControlGetsTheNextMoveAndClick)
{
    for (const CloseBoxCase& c : closeBoxCases) {
        log.clear();
        MouseTo(50, 50);
        TopWindow main;
        InputProbe ctl(log, "ctl");
        main.AddChild(&ctl);
        ctl.SetRect(20, 30, 100, 60);
        main.SetRect(100, 100, 300, 200);
        main.SetTitle("Main");
        main.OpenMain();
        // The close box comes to lie over the control's (80, 40), clear of the control's top.
        Point boxAt = ctl.GetScreenRect().TopLeft() + Point(80, 40);
        Point moveTo = ctl.GetScreenRect().TopLeft() + Point(10, 5);
        TopWindow dialog;
        dialog.SetCenterMode(TopWindow::CENTER_NONE);
        dialog.SetRect(500, 400, 200, 100);
        dialog.SetTitle("Closing");
        if (c.end == WINDOW_DELETED_THEN_MOVE) {
            TopWindow* w = new TopWindow;
            w->SetRect(500, 400, 200, 100);
            w->SetTitle("Deleting");
            w->OnClose = Fn([w] { delete w; });
            w->OpenMain();
            WeakPtr<Ctrl> alive = w;
            ClickCloseBoxAt(*w, Point(700, 600));
            ASSERT_TRUE(PumpUntil([&] { return !alive; })) << c.what;
        }
        else {
            After(50, [&] { ClickCloseBoxAt(dialog, boxAt); });
            LoopGuard guard;
            ASSERT_EQ(dialog.Run(), 1) << c.what;
            ASSERT_FALSE(guard.fired) << c.what;
            ASSERT_TRUE(dialog.IsOpen() && dialog.IsShown()) << "Run leaves the dialog shown";
        }
        ctl.logMoves = true;
        if (c.end == DIALOG_CLOSED_THEN_CLICK) {
            dialog.Close();
            MouseButton(1, true);
            MouseButton(1, false);
            EXPECT_TRUE(PumpUntil([&] { return Count(log, "ctl M91 80,40") > 0; })) << c.what << "\n" << Join(log);
            EXPECT_EQ(Count(log, "ctl M81 80,40"), 1) << c.what << "\n" << Join(log);
        }
        else {
            MouseTo(moveTo);
            EXPECT_TRUE(PumpUntil([&] { return Count(log, "ctl M20 10,5") > 0; })) << c.what << "\n" << Join(log);
            EXPECT_EQ(Count(log, "ctl M10 10,5"), 1) << c.what << "\n" << Join(log);
        }
    }
}

TEST_F(TopWindowTest, ChildWithAnInvalidValueKeepsTheLoopAndTakesTheFocus)
{
    TopWindow w;
    Field good(log, "good"), bad(log, "bad");
    w.AddChild(&good);
    w.AddChild(&bad);
    w.SetRect(200, 200, 200, 100);
    bad.value = MakeErrorValue("not a number");
    bool inLoop = false, closedAgain = false;
    Ctrl* focus = nullptr;
    After(20, [&] { PostClose(w); });
    // The second request comes once the first was refused, which shows the error: a machine slow to
    // handle the first may run both steps in one pass.
    After(-10, [&] {
        if (ShownErrors().empty() || closedAgain)
            return;
        closedAgain = true;
        inLoop = w.InLoop() && w.IsOpen();
        focus = Ctrl::FocusCtrl();
        bad.value = 5;
        PostClose(w);
    });
    LoopGuard guard;
    EXPECT_EQ(w.Run(), 1);
    EXPECT_TRUE(inLoop);
    EXPECT_EQ(focus, &bad);
    EXPECT_EQ(ShownErrors(), "not a number");
}

// The outer dialog is disabled by the inner one's loop: its close box does nothing, not even its
// close callback, and a close request made in code is ignored while it is not the innermost loop.
TEST_F(TopWindowTest, WindowsUnderTheInnermostLoopIgnoreCloseRequests)
{
    TopWindow outer, inner;
    outer.SetRect(200, 200, 300, 200);
    inner.SetRect(260, 260, 150, 80);
    int closeCallbacks = 0;
    outer.OnClose = Fn([&] {
        closeCallbacks++;
        outer.Close();
    });
    bool outerStayed = false;
    int callbacksUnderInner = -1, innerResult = 0;
    After(20, [&] {
        After(20, [&] {
            outer.Close();
            PostClose(outer);
            After(100, [&] {
                outerStayed = outer.InLoop() && outer.IsOpen() && !outer.IsEnabled();
                callbacksUnderInner = closeCallbacks;
                PostClose(inner);
            });
        });
        innerResult = inner.Run();
        PostClose(outer);
    });
    LoopGuard guard;
    EXPECT_EQ(outer.Run(), 1);
    EXPECT_FALSE(guard.fired);
    EXPECT_TRUE(outerStayed);
    EXPECT_EQ(callbacksUnderInner, 0);
    EXPECT_EQ(innerResult, 1);
    EXPECT_EQ(closeCallbacks, 1);
    EXPECT_TRUE(outer.IsEnabled());
}

TEST_F(TopWindowTest, CloseOutsideTheLoopClosesTheWindow)
{
    TopWindow w;
    w.SetRect(200, 200, 200, 100);
    w.OpenMain();
    ASSERT_TRUE(w.IsOpen());
    HWND hwnd = w.GetHWND();
    w.OpenMain();
    EXPECT_EQ(w.GetHWND(), hwnd) << "an open window is not opened again";
    PostClose(w);
    EXPECT_TRUE(PumpUntil([&] { return !w.IsOpen(); }));
}

TEST_F(TopWindowTest, RejectRestoresTheBackupUntilTheWindowCloses)
{
    TopWindow w;
    Field a(log, "a"), b(log, "b");
    w.AddChild(&a);
    w.AddChild(&b);
    a.value = 1;
    b.value = "two";
    w.Backup();
    a.value = 10;
    b.value = "changed";
    w.Reject();
    EXPECT_EQ(a.value, Value(1));
    EXPECT_EQ(b.value, Value("two"));
    a.value = 10;
    w.Close();
    w.Reject();
    EXPECT_EQ(a.value, Value(10)) << "a closed window has forgotten its backup";
}

// A child added after the backup finds no value left in it: the restore stops there and leaves it.
TEST_F(TopWindowTest, RestoreStopsAtTheFirstChildTheBackupDoesNotCover)
{
    TopWindow w;
    Field a(log, "a"), b(log, "b"), added(log, "added");
    w.AddChild(&a);
    w.AddChild(&b);
    a.value = 1;
    b.value = 2;
    w.Backup();
    w.AddChild(&added);
    a.value = b.value = added.value = 9;
    w.Restore();
    EXPECT_EQ(a.value, Value(1));
    EXPECT_EQ(b.value, Value(2));
    EXPECT_EQ(added.value, Value(9));
}

TEST_F(TopWindowTest, AcceptAsksTheChildrenOnlyAndStopsAtTheFirstRefusal)
{
    TopWindow w;
    Field a(log, "a"), bad(log, "bad"), c(log, "c");
    w.AddChild(&a);
    w.AddChild(&bad);
    w.AddChild(&c);
    w.Disable();
    bad.value = MakeErrorValue("bad");
    EXPECT_FALSE(w.Accept()) << "a disabled window still asks its children";
    EXPECT_EQ(Seen(log), "a Accept, bad Accept");
    bad.value = 1;
    EXPECT_TRUE(w.AcceptBreak(3));
}
