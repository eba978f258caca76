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

// The input of the person dragging, from a thread of its own while OLE's loop runs: it waits for the
// drag to start, moves the pointer over, waits until the target has seen the drag, then presses
// Escape (when asked) and lets go.
struct Move {
    Point  from;
    Point  to;
    bool   escape;
    HANDLE started;
    HANDLE hovered;
};

DWORD WINAPI MoveAndRelease(void* p)
{
    Move& m = *static_cast<Move*>(p);
    WaitForSingleObject(m.started, 5000);
    Sleep(100);
    for (int i = 1; i <= 10; i++) {
        MouseTo(m.from + (m.to - m.from) * i / 10);
        Sleep(40);
    }
    WaitForSingleObject(m.hovered, 5000);
    if (m.escape) {
        Tap(VK_ESCAPE);
        Sleep(200);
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
        Pump(100);
        MouseTo(200, 180);
        Pump(50);
        MouseButton(1, true);
        Pump(100);

        int result = -1;
        HashMap<String, ClipItem> data;
        AppendClipTextData(data, WString("dragged across"));
        PixelBuffer sample(20, 10);
        HANDLE started = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        StartTimedCallback(0, Fn([&] {
            SetEvent(started);
            result = source.DoDragAndDrop(data, Image(sample), 3);
        }), &result);
        Move move = {Point(200, 180), Point(600, 180), escape, started, target.hovered};
        HANDLE mover = CreateThread(nullptr, 0, MoveAndRelease, &move, 0, nullptr);
        EXPECT_TRUE(PumpUntil([&] { return result >= 0; }, 10000));
        WaitForSingleObject(mover, 5000);
        CloseHandle(mover);
        CloseHandle(started);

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
