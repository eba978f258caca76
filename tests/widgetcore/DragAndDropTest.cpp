// A drag between two framework windows of this process, driven by real input: the button goes down
// in one window, a timed callback starts the drag while it is held, and the pointer moves to the
// other window and lets go there. OLE runs its own drag loop against the X server meanwhile.
#include "Input.h"

#include "widgetcore/Clip.h"
#include "widgetcore/Timer.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace Jov;
using namespace JovTest;

namespace {

// Takes text dropped on it, and notes the drag source it saw while the drag went on; every hover of
// a drag sets the event hovered, with the hover's x in lastX.
class TextDropper : public Ctrl {
public:
    WString       dropped;
    Ctrl*         sourceSeen = nullptr;
    volatile LONG lastX = -1;
    HANDLE        hovered = CreateEventA(nullptr, FALSE, FALSE, nullptr);

    ~TextDropper() override { CloseHandle(hovered); }

    void DragAndDrop(Point p, ClipOffer& d) override
    {
        sourceSeen = GetDragSource();
        if (!d.IsPaste()) {
            InterlockedExchange(&lastX, p.x);
            SetEvent(hovered);
        }
        if (AcceptClipText(d))
            dropped = GetClipWString(d);
    }
};

// The input of the person dragging, from a thread of its own while OLE's loop runs: it waits until
// that loop tracks the pointer (it holds the capture of the dragging thread), moves the pointer into
// the target and on across it, each step once the target has seen the one before, then either lets
// go, or presses Escape and lets go only once the drag has ended, so that the release cannot overtake
// the Escape. The steps after the first all lie inside the target: a busy system may report an
// earlier place of the pointer late, and the drop goes where the pointer is then.
struct Move {
    int          y;           // the pointer's row on the screen, the press's
    int          targetLeft;  // the target's left edge on the screen
    int          steps;       // into the target and across it, 20 pixels apart
    bool         escape;
    DWORD        dragger;     // the thread that runs the drag
    HANDLE       started;
    TextDropper* target;
    HANDLE       ended;
    bool         seen;        // set once the target has seen every step
};

// Waits until the target has seen a hover at x (its own coordinates); false when it did not within
// the limit.
bool AwaitHoverAt(TextDropper& target, int x)
{
    while (InterlockedCompareExchange(&target.lastX, 0, 0) != x)
        if (WaitForSingleObject(target.hovered, WAIT_LIMIT_MS) != WAIT_OBJECT_0)
            return false;
    return true;
}

DWORD WINAPI MoveAndRelease(void* p)
{
    Move& m = *static_cast<Move*>(p);
    WaitForSingleObject(m.started, WAIT_LIMIT_MS);
    AwaitTracking(m.dragger, true);
    m.seen = true;
    for (int i = 1; i <= m.steps && m.seen; i++) {
        int x = m.targetLeft + 20 * i;
        MouseTo(x, m.y);
        m.seen = AwaitHoverAt(*m.target, x - m.targetLeft);
    }
    if (m.escape) {
        Tap(VK_ESCAPE);
        WaitForSingleObject(m.ended, WAIT_LIMIT_MS);
    }
    MouseButton(1, false);
    return 0;
}

}

TEST(DragAndDrop, TextDraggedToAnotherWindowOfTheProgramIsMovedThereUnlessEscapeCancels)
{
    for (bool escape : {false, true}) {
        Log log;
        WindowProbe source(log, "source");
        TextDropper target;
        OpenWindow(source, Rect(100, 100, 300, 260));
        OpenWindow(target, Rect(500, 100, 700, 260));
        MouseTo(200, 180);
        MouseButton(1, true);
        ASSERT_TRUE(PumpUntil([&] { return source.Saw(WM_LBUTTONDOWN); })) << escape;

        int result = -1;
        HashMap<String, ClipItem> data;
        AppendClipTextData(data, WString("dragged across"));
        PixelBuffer sample(20, 10);
        HANDLE started = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        HANDLE ended = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        StartTimedCallback(0, Fn([&] {
            SetEvent(started);
            result = source.DoDragAndDrop(data, Image(sample), 3);
            SetEvent(ended);
        }), &result);
        const int steps = 5;
        Move move = {180, 500, steps, escape, GetCurrentThreadId(), started, &target, ended, false};
        HANDLE mover = CreateThread(nullptr, 0, MoveAndRelease, &move, 0, nullptr);
        EXPECT_TRUE(PumpUntil([&] { return result >= 0; }));
        // Each of the mover's waits is bounded by the limit.
        AwaitThread(mover, "the thread moving the mouse", (steps + 3) * WAIT_LIMIT_MS);
        CloseHandle(mover);
        CloseHandle(started);
        CloseHandle(ended);

        EXPECT_EQ(result, escape ? 0 : 2) << escape;
        EXPECT_EQ(target.dropped, escape ? WString() : WString("dragged across")) << escape;
        EXPECT_TRUE(move.seen) << "the target did not see every step of the drag; " << escape;
        EXPECT_EQ(target.sourceSeen, &source) << escape;
        EXPECT_EQ(Ctrl::GetDragSource(), nullptr);
        EXPECT_EQ(Ctrl::GetDragTarget(), nullptr);
        source.Close();
        target.Close();
    }
}
