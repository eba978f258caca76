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

// Takes text dropped on it, and notes the drag source it saw while the drag went on.
class TextDropper : public Ctrl {
public:
    WString dropped;
    Ctrl*   sourceSeen = nullptr;
    int     hovers = 0;

    void DragAndDrop(Point, ClipOffer& d) override
    {
        sourceSeen = GetDragSource();
        if (!d.IsPaste())
            hovers++;
        if (AcceptClipText(d))
            dropped = GetClipWString(d);
    }
};

struct Move {
    Point from;
    Point to;
    bool  escape;   // Escape before the button goes up
};

DWORD WINAPI MoveAndRelease(void* p)
{
    Move& m = *static_cast<Move*>(p);
    Sleep(300);
    for (int i = 1; i <= 10; i++) {
        MouseTo(m.from + (m.to - m.from) * i / 10);
        Sleep(40);
    }
    if (m.escape)
        Tap(VK_ESCAPE);
    Sleep(200);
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
        StartTimedCallback(0, Fn([&] { result = source.DoDragAndDrop(data, Image(sample), 3); }),
                           &result);
        Move move = {Point(200, 180), Point(600, 180), escape};
        HANDLE mover = CreateThread(nullptr, 0, MoveAndRelease, &move, 0, nullptr);
        EXPECT_TRUE(PumpUntil([&] { return result >= 0; }, 10000));
        WaitForSingleObject(mover, 5000);
        CloseHandle(mover);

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
