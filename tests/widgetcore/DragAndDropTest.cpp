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

// Takes text dropped on it, and notes the drag source it saw while the drag went on; the event
// hovered is set when a drag first hovers over it.
class TextDropper : public Ctrl {
public:
    WString dropped;
    Ctrl*   sourceSeen = nullptr;
    int     hovers = 0;
    HANDLE  hovered = CreateEventA(nullptr, TRUE, FALSE, nullptr);

    ~TextDropper() override { CloseHandle(hovered); }

    void DragAndDrop(Point, ClipOffer& d) override
    {
        sourceSeen = GetDragSource();
        if (!d.IsPaste() && hovers++ == 0)
            SetEvent(hovered);
        if (AcceptClipText(d))
            dropped = GetClipWString(d);
    }
};

// The input of the person dragging, from a thread of its own while OLE's loop runs: it waits until
// that loop tracks the pointer (it holds the capture of the dragging thread), moves the pointer
// over, waits until the target has seen the drag, then either lets go, or presses Escape and lets
// go only once the drag has ended, so that the release cannot overtake the Escape.
struct Move {
    Point  from;
    Point  to;
    bool   escape;
    DWORD  dragger;   // the thread that runs the drag
    HANDLE started;
    HANDLE hovered;
    HANDLE ended;
};

DWORD WINAPI MoveAndRelease(void* p)
{
    Move& m = *static_cast<Move*>(p);
    WaitForSingleObject(m.started, WAIT_LIMIT_MS);
    AwaitTracking(m.dragger, true);
    // A person's move takes a while: the steps come some milliseconds apart.
    for (int i = 1; i <= 10; i++) {
        MouseTo(m.from + (m.to - m.from) * i / 10);
        Sleep(40);
    }
    WaitForSingleObject(m.hovered, WAIT_LIMIT_MS);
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
        Move move = {Point(200, 180), Point(600, 180), escape, GetCurrentThreadId(), started, target.hovered, ended};
        HANDLE mover = CreateThread(nullptr, 0, MoveAndRelease, &move, 0, nullptr);
        EXPECT_TRUE(PumpUntil([&] { return result >= 0; }));
        // The mover's four waits are each bounded by the limit.
        AwaitThread(mover, "the thread moving the mouse", 4 * WAIT_LIMIT_MS);
        CloseHandle(mover);
        CloseHandle(started);
        CloseHandle(ended);

        EXPECT_EQ(result, escape ? 0 : 2) << escape;
        EXPECT_EQ(target.dropped, escape ? WString() : WString("dragged across")) << escape;
        EXPECT_GT(target.hovers, 0) << escape;
        EXPECT_EQ(target.sourceSeen, &source) << escape;
        EXPECT_EQ(Ctrl::GetDragSource(), nullptr);
        EXPECT_EQ(Ctrl::GetDragTarget(), nullptr);
        source.Close();
        target.Close();
    }
}
