// Dragging text out of an edit field with real input while OLE runs its drag loop: the button goes
// down inside the selection, a thread of the test moves the pointer to another field (or further
// along the same one) and lets go there, or presses Escape first.
#include "EditFieldSupport.h"
#include "Waits.h"

#include "widgetcore/Clip.h"

#include "draw/LookVars.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace Jov;
using namespace JovTest;

namespace {

// A field that signals the first time a drag hovers over it.
struct TargetField : EditField {
    HANDLE hovered = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    ~TargetField() override { CloseHandle(hovered); }
    void DragAndDrop(Point p, ClipOffer& d) override
    {
        if (!d.IsPaste())
            SetEvent(hovered);
        EditField::DragAndDrop(p, d);
    }
};

struct Move {
    Point  from;
    Point  to;
    bool   escape;
    int    dragDistance;
    DWORD  dragger;   // the thread that runs the drag
    HANDLE hovered;
};

// Drags past the drag distance first and waits until the field's LeftDrag has started the loop (a
// press inside a selection takes no capture, OLE's loop does): moves given before would merge in
// the queue with the later ones, which may lie in another window and never reach the field. Then on
// to the target, and once the drag hovers there, lets go; or presses Escape and lets go only once
// the loop has ended, so that the release cannot overtake the Escape.
DWORD WINAPI MoveAndRelease(void* p)
{
    Move& m = *static_cast<Move*>(p);
    bool awaited = false;
    for (int i = 1; i <= 12; i++) {
        Point at = m.from + (m.to - m.from) * i / 12;
        MouseTo(at);
        if (!awaited && std::max(std::abs(at.x - m.from.x), std::abs(at.y - m.from.y)) > m.dragDistance) {
            awaited = true;
            AwaitTracking(m.dragger, true);
        }
    }
    WaitForSingleObject(m.hovered, WAIT_LIMIT_MS);
    if (m.escape) {
        Tap(VK_ESCAPE);
        AwaitTracking(m.dragger, false);
    }
    SendMouse(MOUSEEVENTF_LEFTUP);
    return 0;
}

struct DragWindows {
    Ctrl        sourceHost;
    Ctrl        targetHost;
    TargetField source;
    TargetField target;

    DragWindows(int row)
    {
        sourceHost.AddChild(&source);
        targetHost.AddChild(&target);
        source.SetRect(10, 10, 250, EditField::StandardHeight());
        target.SetRect(10, 10, 250, EditField::StandardHeight());
        sourceHost.SetRect(Rect(100, 100 + 80 * row, 380, 150 + 80 * row));
        targetHost.SetRect(Rect(500, 100 + 80 * row, 780, 150 + 80 * row));
        sourceHost.Create(nullptr, WS_OVERLAPPEDWINDOW, 0, false, SW_SHOWNOACTIVATE, false);
        targetHost.Create(nullptr, WS_OVERLAPPEDWINDOW, 0, false, SW_SHOWNOACTIVATE, false);
        Settle();
    }

    static Point At(EditField& f, int pos)
    {
        return f.GetScreenView().TopLeft() + Point(2 + f.OffsetOf(pos) + 1, f.GetSize().cy / 2);
    }

    // Presses at from, drags to to, and waits until the loop is over.
    void Drag(Point from, Point to, bool escape, TargetField& over)
    {
        MouseTo(from);
        Settle();
        SendMouse(MOUSEEVENTF_LEFTDOWN);
        Move move = {from, to, escape, LookDragDistance(), GetCurrentThreadId(), over.hovered};
        HANDLE mover = CreateThread(nullptr, 0, MoveAndRelease, &move, 0, nullptr);
        // The mover's three waits are each bounded by the limit.
        EXPECT_TRUE(PumpUntil([&] { return WaitForSingleObject(mover, 0) == WAIT_OBJECT_0; }, 3 * WAIT_LIMIT_MS));
        AwaitThread(mover, "the thread moving the mouse");
        Settle();
        CloseHandle(mover);
    }
};

} // namespace

TEST(EditFieldDragLoop, SelectedTextMovesToAnotherFieldUnlessEscapeCancels)
{
    for (bool escape : { false, true }) {
        DragWindows w(escape ? 1 : 0);
        w.source.SetText("hello world");
        ASSERT_TRUE(w.source.SetFocus());
        w.source.SetSelection(6, 11);
        w.target.SetText("abc");
        w.Drag(DragWindows::At(w.source, 8), DragWindows::At(w.target, 3) + Point(20, 0), escape, w.target);
        EXPECT_EQ(w.target.GetNarrowText(), escape ? "abc" : "abcworld") << escape;
        EXPECT_EQ(w.source.GetNarrowText(), escape ? "hello world" : "hello ") << escape;
        if (!escape) {
            EXPECT_TRUE(w.target.HasFocus());
            EXPECT_EQ(w.target.GetAnchor(), 3);
            EXPECT_EQ(w.target.GetCursor(), 8);
            EXPECT_EQ(w.source.GetUndoText(), WString("hello world"));
        }
        EXPECT_EQ(Ctrl::GetDragSource(), nullptr);
    }
}

TEST(EditFieldDragLoop, DraggingWithinTheFieldMovesTheSelection)
{
    DragWindows w(2);
    w.source.SetText("one two three");
    ASSERT_TRUE(w.source.SetFocus());
    w.source.SetSelection(0, 4);
    w.Drag(DragWindows::At(w.source, 1), DragWindows::At(w.source, 8), false, w.source);
    EXPECT_EQ(w.source.GetNarrowText(), "two one three");
    int start, end;
    EXPECT_TRUE(w.source.GetSelection(start, end));
    EXPECT_EQ(start, 4);
    EXPECT_EQ(end, 8);
}
