// Local loops and point picking as a person meets them: a press on a control starts the loop, which
// holds the capture and the focus as a child of its master until a release or Escape ends it; keys
// typed meanwhile go nowhere else; the focus comes back to the control that had it. Also the loop's
// end with the session, and controls destroyed while it runs.
#include "LocalLoopSupport.h"

#include "support/Child.h"

#include "widgetcore/PointLoop.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Jov;
using namespace JovTest;

namespace {

// Runs local loops from inside the handler of a mouse press and checks what they leave behind. A
// test arms the master with OnPress, starts a script and pumps; the script's first step presses
// the button, the master's handler enters the loop, and later steps run inside that loop until one
// ends it. Only then does the handler return and the test's own PumpUntil see its condition met.
// The probes write to one shared log, from which the tests read focus changes and stray keys.
bool Has(const Log& log, const std::string& entry)
{
    return std::find(log.begin(), log.end(), entry) != log.end();
}

// Counts entries that begin with the name, a space and K; for "field" the first 7 characters are
// compared, so an entry of another control or another kind does not count.
int KeysOf(const Log& log, const std::string& name)
{
    return int(std::count_if(log.begin(), log.end(), [&](const std::string& e) {
        return e.compare(0, name.size() + 2, name + " K") == 0;
    }));
}

// Ends on a left release.
class TestLoop : public LocalLoop {
public:
    void LeftUp(Point, dword) override { EndLoop(); }
};

// A window whose client area lies at (200, 150) - (500, 400): the master at (20, 30) of size
// 200 x 150, below it a field that has the focus when a test starts.
class LoopWindow : public testing::Test {
protected:
    // Declared before the probes that are given it, so it is destroyed after them.
    Log        log;
    InputProbe top{log, "top"};
    InputProbe master{log, "master"};
    InputProbe field{log, "field"};
    HWND       hwnd = nullptr;

    void SetUp() override
    {
        top.AddChild(&master);
        master.SetRect(20, 30, 200, 150);
        top.AddChild(&field);
        field.SetRect(20, 200, 100, 20);
        hwnd = OpenWindow(top, Rect(200, 150, 500, 400));
        ASSERT_TRUE(hwnd);
        MouseTo(150, 100);
        // Waits until the window has no area left to paint, so that the painting after opening
        // does not mix with the test's input.
        ASSERT_TRUE(PumpUntil([&] { return !GetUpdateRect(hwnd, nullptr, FALSE); }));
        ASSERT_TRUE(field.ForceFocus());
        // Drops the entries made by opening and by focusing the field, so that a later LostFocus
        // or GotFocus of the field comes from the loop.
        log.clear();
    }

    void TearDown() override
    {
        // A negative value means the button is down. A test that stopped at a failed assertion may
        // not have released it, and the next test would then start with it held.
        if (GetAsyncKeyState(VK_LBUTTON) < 0)
            MouseButton(1, false);
        EXPECT_TRUE(MouseToTaken(150, 100)) << "the move away was not taken";
    }

    // Starts run on the next press of the left button on the master.
    void OnPress(std::function<void()> run)
    {
        master.onEvent = [this, run](int event, dword) {
            if (event == 0x81) {
                // Assigning null to onEvent can destroy the closure that is running, along with
                // its captured run. The copy on the stack survives that, and nothing captured is
                // used afterwards. Clearing the handler also keeps a second press from starting
                // another loop.
                std::function<void()> once = run;
                master.onEvent = nullptr;
                once();
            }
        };
    }

    // The control of the running loop: a child of the master with the focus.
    Ctrl* Looper() const
    {
        // PointLoop keeps its loop control to itself, so the tests find it through the focus; null
        // means that no loop has taken over yet.
        Ctrl* focus = Ctrl::FocusCtrl();
        return focus && focus->GetParent() == &master ? focus : nullptr;
    }

    // Screen (260, 230) is (60, 80) in the client area and (40, 50) in the master.
    void Press() { MouseTo(260, 230); MouseButton(1, true); }
};

}

TEST_F(LoopWindow, LoopHoldsCaptureAndFocusAsTheMastersLastChildOnlyWhileItRuns)
{
    TestLoop loop;
    loop.SetMaster(master);
    bool ran = false, heldCapture = false, lastChild = false, hadFocus = false;
    OnPress([&] {
        loop.Run();
        ran = true;
    });
    InputScript script;
    script.Then([this] { Press(); })
        .When([&] { return loop.GetParent() != nullptr; }, [&] {
            // Recorded here and checked after the loop, since these states hold only while it
            // runs.
            lastChild = master.GetLastChild() == &loop && loop.GetParent() == &master;
            heldCapture = loop.HasCapture() && Ctrl::GetMouseCtrl() == &loop;
            hadFocus = loop.HasFocus();
            MouseButton(1, false);
        });
    EXPECT_EQ(loop.GetParent(), nullptr);
    script.Start();
    ASSERT_TRUE(PumpUntil([&] { return ran; })) << "steps done " << script.StepsDone();
    EXPECT_TRUE(lastChild);
    EXPECT_TRUE(heldCapture);
    EXPECT_TRUE(hadFocus);
    EXPECT_EQ(loop.GetParent(), nullptr);
    EXPECT_FALSE(loop.HasCapture());
    EXPECT_TRUE(field.HasFocus());
    EXPECT_TRUE(Has(log, "field LostFocus"));
    EXPECT_TRUE(Has(log, "field GotFocus"));
}

TEST_F(LoopWindow, PointLoopEndsWithTrueOnALeftReleaseAndSwallowsOtherKeys)
{
    Image cursor = Image::WaitCursor();
    // -1 stands for not returned yet; the bool result turns it into 0 or 1.
    int result = -1;
    OnPress([&] { result = PointLoop(master, cursor); });
    InputScript script;
    script.Then([this] { Press(); })
        .When([&] { return Looper() != nullptr; }, [] {
            Tap('A');
            Tap(VK_F5);
            Tap(VK_RETURN);
            MouseButton(1, false);
        });
    script.Start();
    ASSERT_TRUE(PumpUntil([&] { return result >= 0; })) << "steps done " << script.StepsDone();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(KeysOf(log, "master") + KeysOf(log, "top") + KeysOf(log, "field"), 0);
    EXPECT_EQ(master.GetFirstChild(), nullptr);
    EXPECT_TRUE(field.HasFocus());
    // A key that does arrive shows that the zero count above comes from the loop and not from keys
    // failing to reach the window at all.
    Tap('B');
    EXPECT_TRUE(PumpUntil([&] { return KeysOf(log, "field") > 0; })) << "keys do not reach the window";
}

TEST_F(LoopWindow, PointLoopEndsWithFalseOnEscape)
{
    Vector<Image> frames;
    frames.Add(Image::WaitCursor());
    frames.Add(Image::ArrowCursor());
    int result = -1;
    OnPress([&] { result = PointLoop(master, frames, 50); });
    InputScript script;
    script.Then([this] { Press(); })
        .When([&] { return Looper() != nullptr; }, [] { Tap(VK_ESCAPE); })
        .When([&] { return result >= 0; }, [] { MouseButton(1, false); });
    script.Start();
    // Escape ends the loop with the button still down, so the wait also covers the script's last
    // step, which releases it.
    ASSERT_TRUE(PumpUntil([&] { return result >= 0 && script.Done(); }))
        << "steps done " << script.StepsDone();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(master.GetFirstChild(), nullptr);
    EXPECT_TRUE(field.HasFocus());
}

TEST_F(LoopWindow, FocusDoesNotGoBackToAControlDestroyedDuringTheLoop)
{
    InputProbe* doomed = new InputProbe(log, "doomed");
    top.AddChild(doomed);
    doomed->SetRect(150, 200, 50, 20);
    // Makes doomed the control that has the focus when the loop starts, and so the one it would
    // give the focus back to.
    ASSERT_TRUE(doomed->ForceFocus());
    TestLoop loop;
    loop.SetMaster(master);
    bool ran = false;
    OnPress([&] {
        loop.Run();
        ran = true;
    });
    InputScript script;
    script.Then([this] { Press(); })
        .When([&] { return loop.GetParent() != nullptr; }, [&] {
            // Deleted before the release, so the loop ends with its former focus control already
            // gone.
            delete doomed;
            MouseButton(1, false);
        });
    script.Start();
    ASSERT_TRUE(PumpUntil([&] { return ran; })) << "steps done " << script.StepsDone();
    EXPECT_EQ(loop.GetParent(), nullptr);
    EXPECT_NE(Ctrl::FocusCtrl(), &loop);
}

TEST_F(LoopWindow, LoopWhoseMasterIsDestroyedEndsAndLeavesIt)
{
    InputProbe* doomed = new InputProbe(log, "doomed");
    top.AddChild(doomed);
    doomed->SetRect(0, 0, 10, 10);
    TestLoop loop;
    loop.SetMaster(*doomed);
    bool ran = false;
    StartTimedCallback(10, Fn([&] {
        // Armed before Run, which does not return until the loop ends, so this callback fires
        // inside the loop. Nothing else here ends the loop: no button is pressed, and the master's
        // destruction must do it.
        StartTimedCallback(30, Fn([&] { delete doomed; }), &loop);
        loop.Run();
        ran = true;
    }), &loop);
    ASSERT_TRUE(PumpUntil([&] { return ran; }));
    EXPECT_EQ(loop.GetMaster(), nullptr);
    EXPECT_EQ(loop.GetParent(), nullptr);
}

TEST(LocalLoop, WithoutAMasterReturnsAtOnce)
{
    TestLoop loop;
    loop.Run();
    EXPECT_EQ(loop.GetParent(), nullptr);
    EXPECT_FALSE(loop.InLoop());
}

// The frame shown is frames[(tick of the timer pass / period) mod count]; the ticks lie far in the
// past, so the passes run no pending callback.
TEST(PointLooper, CursorFollowsTheTickOfTheTimerPass)
{
    Ctrl master;
    Vector<Image> frames;
    frames.Add(Image::ArrowCursor());
    frames.Add(Image::WaitCursor());
    frames.Add(Image::TextCursor());
    // Rounded down to a multiple of 3000, so the base adds nothing to the frame index: 3 frames of
    // 100 ms repeat every 300 ms. Tick 250 gives 250 / 100 = 2, and tick 1000 gives 10 mod 3 = 1.
    // A period of zero or less counts as 1 ms, so tick 8 gives 8 mod 3 = 2.
    dword base = (TimedCallbackClock() - 1000000) / 3000 * 3000;
    struct { dword tick; int period; int frame; } cases[] = {
        {0, 100, 0}, {99, 100, 0}, {100, 100, 1}, {250, 100, 2}, {300, 100, 0}, {1000, 100, 1},
        {7, 0, 1}, {8, 0, 2}, {9, -5, 0},
    };
    for (auto& c : cases) {
        PointLooper looper(master, frames, c.period);
        Ctrl::TimerProc(base + c.tick);
        EXPECT_TRUE(looper.CursorImage(Point(0, 0), 0).SharesData(frames[c.frame]))
            << "tick " << c.tick << " period " << c.period;
    }
    // With no frames there is no index to compute, and the cursor is the one a plain control
    // gives.
    Vector<Image> none;
    PointLooper empty(master, none, 100);
    EXPECT_TRUE(empty.CursorImage(Point(0, 0), 0).SharesData(Ctrl().CursorImage(Point(0, 0), 0)));
}

TEST_CHILD(PointLoopAtTheEndOfTheSession)
{
    Ctrl::InitWin32(GetModuleHandleA(nullptr));
    Ctrl top, master;
    top.AddChild(&master);
    master.SetRect(0, 0, 50, 50);
    OpenWindow(top, Rect(100, 100, 200, 200));
    // Set from a callback that runs within the loop. The flag belongs to the whole process, which
    // is why this case runs in a child process.
    StartTimedCallback(50, Fn([] { *Ctrl::IsEndSession() = true; }), &master);
    bool result = PointLoop(master, Image::WaitCursor());
    // The parent test compares this text exactly, so the two must be changed together.
    printf("result %d, children %d\n", result, master.GetChildCount());
    Ctrl::ExitWin32();
}

TEST(PointLoop, EndOfTheSessionEndsItWithFalse)
{
    ChildResult r = RunChild("PointLoopAtTheEndOfTheSession", 30000);
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(ChildText(r), "result 0, children 0\n");
}
