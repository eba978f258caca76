// Dragging text out of an edit field with real input while OLE runs its drag loop: the button goes
// down inside the selection, the pointer moves to another field (or further along the same one) and
// the button goes up there, or Escape is pressed first.
#include "EditFieldSupport.h"
#include "Waits.h"

#include "widgetcore/Clip.h"

#include "draw/LookVars.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace Jov;
using namespace JovTest;

namespace {

// A field that keeps the last point a drag hovered at.
struct TargetField : EditField {
    Point hover = Point(Null, Null);
    void DragAndDrop(Point p, ClipOffer& d) override
    {
        if (!d.IsPaste())
            hover = p;
        EditField::DragAndDrop(p, d);
    }
};

// Gives a drag its input one step at a time, each once what the step before asked for has shown,
// from a timed callback of the thread that runs the drag: OLE's loop runs the framework's events,
// timed callbacks among them, while the button is held. Input from another thread does not do:
// under Wine a pointer move given by another thread than the one owning the windows leaves an X
// crossing event for the window under the pointer, which comes back later as a move to that older
// place, also after the drag has seen later ones, and the drop lands there; the owning thread
// drops the crossing events of its own earlier moves. A step whose condition has not come within
// the limit is named in missed and given all the same, so that the loop ends.
class DragScript {
public:
    std::string missed;

    DragScript(Point from, Point to, bool escape, TargetField& over)
    {
        // Past the drag distance first, and on only once the field's LeftDrag has started the loop:
        // a press inside a selection takes no capture, OLE's loop does; moves given before would
        // merge in the queue with the later ones, which may lie in another window.
        std::vector<Point> path;
        for (int i = 1; i <= 12; i++)
            path.push_back(from + (to - from) * i / 12);
        auto past = std::find_if(path.begin(), path.end(), [&](Point p) {
            return std::max(std::abs(p.x - from.x), std::abs(p.y - from.y)) > LookDragDistance();
        });
        Point first = past != path.end() ? *past++ : to;
        std::vector<Point> rest(past, path.end());
        DWORD self = GetCurrentThreadId();
        Step("", [] { return true; }, [=] { MouseTo(first); });
        Step("the drag's loop holding the capture", [=] { return Tracking(self); }, [=] {
            for (Point p : rest)
                MouseTo(p);
        });
        // The release comes once the drag has seen the end point and the pointer is there, so
        // the drop lands there.
        Step("a hover at the end point", [=, &over] {
            POINT c;
            return over.hover == to - over.GetScreenView().TopLeft() && GetCursorPos(&c) &&
                   Point(c.x, c.y) == to;
        }, [=] { escape ? Tap(VK_ESCAPE) : SendMouse(MOUSEEVENTF_LEFTUP); });
        // After Escape the release waits for the loop's end, so that it cannot overtake the key.
        if (escape)
            Step("the drag's loop ended by Escape", [=] { return !Tracking(self); },
                 [] { SendMouse(MOUSEEVENTF_LEFTUP); });
        StartTimedCallback(-10, Fn([this] { Poll(); }), this);
    }
    ~DragScript() { StopTimedCallbacks(this); }

    bool Done() const { return next_ == steps_.size(); }

private:
    struct Stage {
        const char*           what;
        std::function<bool()> ready;
        std::function<void()> act;
    };
    std::vector<Stage> steps_;
    size_t             next_ = 0;
    DWORD              since_ = GetTickCount();

    void Step(const char* what, std::function<bool()> ready, std::function<void()> act)
    {
        steps_.push_back({what, std::move(ready), std::move(act)});
    }

    void Poll()
    {
        while (next_ < steps_.size()) {
            Stage& s = steps_[next_];
            if (!s.ready()) {
                if (int(GetTickCount() - since_) < WAIT_LIMIT_MS)
                    return;
                missed += std::string("no ") + s.what + ";";
            }
            next_++;
            since_ = GetTickCount();
            s.act();
        }
    }
};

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
        DragScript script(from, to, escape, over);
        // Each of the script's steps is bounded by the limit.
        EXPECT_TRUE(PumpUntil([&] { return script.Done() && !Tracking(GetCurrentThreadId()); },
                              4 * WAIT_LIMIT_MS));
        EXPECT_EQ(script.missed, "");
        Settle();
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
