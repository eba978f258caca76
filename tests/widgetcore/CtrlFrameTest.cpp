// The frame list: attaching and detaching frames with their notifications in order, the NullFrame()
// that fills an empty list, the views each entry keeps, sizes grown by the frames, and frame
// controls placed along the edges.
#include "Probe.h"

#include "widgetcore/CtrlFrame.h"
#include "widgetcore/FrameCtrl.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace JovTest;

namespace {

// Takes n pixels on every side and records when it is attached and detached.
struct RecordingFrame : CtrlFrame {
    // Bound by reference, so the Log must outlive the frame. Frames and control write into one
    // list, which makes the order of their entries comparable.
    Log&        log;
    std::string name;
    int         n;

    RecordingFrame(Log& log, const char* name, int n) : log(log), name(name), n(n) {}
    // Must agree with FrameAddSize: n comes off both ends of an axis here, so 2 * n goes back on
    // there. With n = 2 a 100 by 50 rectangle becomes Rect(2, 2, 98, 48).
    void FrameLayout(Rect& r) override  { r.Deflate(n); }
    void FrameAddSize(Size& sz) override { sz.cx += 2 * n; sz.cy += 2 * n; }
    void FrameAdd(Ctrl& parent) override { log.push_back(name + " FrameAdd " + Probe::NameOf(&parent)); }
    void FrameRemove() override          { log.push_back(name + " FrameRemove"); }
};

struct FrameFixture {
    // Declared before c and the frames because their initializers take it: members are built in
    // declaration order and destroyed in reverse.
    Log            log;
    Probe          c{log, "c"};
    // The thicknesses 1, 2 and 4 have distinct sums, so as long as no frame is attached twice the
    // inset of the view tells which are there: 3 means f and g.
    RecordingFrame f{log, "f", 1}, g{log, "g", 2}, h{log, "h", 4};

    FrameFixture() { c.SetRect(0, 0, 100, 50); }

    // Names the list from index 0, the outermost frame, inward. The null frame is known by its
    // address; the cast of the others is valid because the cases attach nothing but RecordingFrame
    // objects to c.
    std::string Frames()
    {
        std::string s;
        for (int i = 0; i < c.GetFrameCount(); i++) {
            CtrlFrame* fr = &c.GetFrame(i);
            s += i ? " " : "";
            s += fr == &NullFrame() ? "null" : static_cast<RecordingFrame*>(fr)->name;
        }
        return s;
    }
};

struct FrameCase {
    const char* name;
    void      (*op)(FrameFixture&);
    const char* frames;
    Log         log;      // only the frame notifications
    Rect        view;
};

// The lambdas capture nothing, so they convert to plain function pointers. A replaced frame gets
// FrameRemove before its successor gets FrameAdd. The null frame takes no pixels, so "g null f"
// insets the view by 2 + 0 + 1 = 3.
const FrameCase frameCases[] = {
    {"added after the null frame", [](FrameFixture& x) { x.c.AddFrame(x.f); }, "null f",
     {"f FrameAdd c"}, Rect(1, 1, 99, 49)},
    {"inserted outermost", [](FrameFixture& x) { x.c.AddFrame(x.f).InsertFrame(0, x.g); }, "g null f",
     {"f FrameAdd c", "g FrameAdd c"}, Rect(3, 3, 97, 47)},
    {"inserted at the end", [](FrameFixture& x) { x.c.InsertFrame(1, x.g); }, "null g",
     {"g FrameAdd c"}, Rect(2, 2, 98, 48)},
    {"inserted past the end is ignored", [](FrameFixture& x) { x.c.InsertFrame(5, x.g); }, "null",
     {}, Rect(0, 0, 100, 50)},
    {"set in place of frame 0", [](FrameFixture& x) { x.c.SetFrame(x.f); }, "f", {"f FrameAdd c"},
     Rect(1, 1, 99, 49)},
    {"set twice in one place", [](FrameFixture& x) { x.c.SetFrame(x.f).SetFrame(x.g); }, "g",
     {"f FrameAdd c", "f FrameRemove", "g FrameAdd c"}, Rect(2, 2, 98, 48)},
    {"set beyond the end fills with null frames", [](FrameFixture& x) { x.c.SetFrame(2, x.h); },
     "null null h", {"h FrameAdd c"}, Rect(4, 4, 96, 46)},
    {"removed by index", [](FrameFixture& x) { x.c.AddFrame(x.f).AddFrame(x.g).RemoveFrame(1); },
     "null g", {"f FrameAdd c", "g FrameAdd c", "f FrameRemove"}, Rect(2, 2, 98, 48)},
    {"the only frame removed", [](FrameFixture& x) { x.c.SetFrame(x.f).RemoveFrame(0); }, "null",
     {"f FrameAdd c", "f FrameRemove"}, Rect(0, 0, 100, 50)},
    {"removed by value, the first of two", [](FrameFixture& x) {
         // The same frame may stand in the list twice and is laid out twice, an inset of 1 + 2 + 1
         // = 4. Removing by value then drops the entry at index 1 and keeps the one at index 3,
         // which leaves 2 + 1 = 3.
         x.c.AddFrame(x.f).AddFrame(x.g).AddFrame(x.f);
         x.c.RemoveFrame(x.f);
     }, "null g f", {"f FrameAdd c", "g FrameAdd c", "f FrameAdd c", "f FrameRemove"},
     Rect(3, 3, 97, 47)},
    {"removing a frame that is not there", [](FrameFixture& x) { x.c.RemoveFrame(x.g).RemoveFrame(7); },
     "null", {}, Rect(0, 0, 100, 50)},
    {"cleared", [](FrameFixture& x) { x.c.SetFrame(x.f).AddFrame(x.g).ClearFrames(); }, "null",
     {"f FrameAdd c", "g FrameAdd c", "f FrameRemove", "g FrameRemove"}, Rect(0, 0, 100, 50)},
};

}

TEST(CtrlFrames, ListOperationsNotifyInOrderAndKeepTheNullFrame)
{
    for (const FrameCase& fc : frameCases) {
        FrameFixture x;
        // Drops what the fixture's own SetRect logged, so that the entries below come from the
        // operation alone.
        x.log.clear();
        fc.op(x);
        Log frameLog;
        // The probe logs its state and layout entries into the same list; the space before "Frame"
        // matches the second word of an entry such as "f FrameAdd c".
        for (const std::string& e : x.log)
            if (e.find(" Frame") != std::string::npos)
                frameLog.push_back(e);
        EXPECT_EQ(x.Frames(), fc.frames) << fc.name;
        EXPECT_EQ(frameLog, fc.log) << fc.name;
        EXPECT_EQ(x.c.GetView(), fc.view) << fc.name;
    }
}

TEST(CtrlFrames, EachEntryKeepsTheRectangleLeftInsideIt)
{
    FrameFixture x;
    x.c.AddFrame(x.f).AddFrame(x.g);
    // Index 0 is still the null frame, since AddFrame appends: f is 1 and g is 2.
    EXPECT_EQ(x.c.FindFrame(x.g), 2);
    EXPECT_EQ(x.c.FindFrame(x.h), -1);
    x.log.clear();
    x.c.SetRect(0, 0, 60, 30);
    // The frames take 1 + 2 = 3 pixels on each side of the 60 by 30 rectangle, and GetSize() is
    // the size of what remains.
    EXPECT_EQ(x.c.GetView(), Rect(3, 3, 57, 27));
    EXPECT_EQ(x.c.GetSize(), Size(54, 24));
    EXPECT_EQ(x.c.AddFrameSize(0, 0), Size(6, 6));
    EXPECT_EQ(x.c.AddFrameSize(Size(10, 20)), Size(16, 26));
}

TEST(CtrlFrames, AOnePixelBorderAddsTwoPixelsPerAxis)
{
    FrameFixture x;
    x.c.SetFrame(x.f);
    EXPECT_EQ(x.c.AddFrameSize(0, 0), Size(2, 2));
}

namespace {

// A frame control that docks at the top of the control it frames.
struct TopBar : FrameCtrl<Probe> {
    int height;
    TopBar(Log& log, int height) : FrameCtrl<Probe>(log, "bar"), height(height) {}
    // Docks the bar along the top of r and moves the top of r down by the room it took, so frames
    // further in see the smaller rectangle.
    void FrameLayout(Rect& r) override  { PlaceFrameTop(r, this, height); }
    void FrameAddSize(Size& sz) override { sz.cy += height; }
};

}

TEST(CtrlFrames, AFrameControlBecomesAChildAndAHiddenOneTakesNoRoom)
{
    Log log;
    Probe p(log, "P");
    TopBar bar(log, 10);
    p.SetRect(0, 0, 100, 50);
    p.AddFrame(bar);
    EXPECT_EQ(bar.GetParent(), &p);
    EXPECT_TRUE(bar.InFrame());
    // The bar's rectangle is measured from the corner of p, not from p's view, which itself starts
    // 10 pixels down because of the bar.
    EXPECT_EQ(bar.GetRect(), Rect(0, 0, 100, 10));
    EXPECT_EQ(p.GetView(), Rect(0, 10, 100, 50));
    // Hiding a control in the frame area lays out its parent again, so the view regains the 10
    // pixels without a call on p.
    bar.Hide();
    EXPECT_EQ(p.GetView(), Rect(0, 0, 100, 50));
    EXPECT_EQ(bar.GetRect().GetHeight(), 0);
    bar.Show();
    EXPECT_EQ(p.GetView(), Rect(0, 10, 100, 50));
    p.RemoveFrame(bar);
    EXPECT_EQ(bar.GetParent(), nullptr);
    EXPECT_EQ(p.GetView(), Rect(0, 0, 100, 50));
}

TEST(CtrlFrames, PlacingFunctionsTakeTheirEdgeOfTheFreeRectangle)
{
    struct PlaceCase {
        const char* name;
        void      (*place)(Rect& r, Ctrl* c, int n);
        Rect        placed;
        // The part of r still free after placing, not the left edge.
        Rect        left;
    };
    const PlaceCase cases[] = {
        {"top", PlaceFrameTop, Rect(10, 20, 110, 25), Rect(10, 25, 110, 80)},
        {"bottom", PlaceFrameBottom, Rect(10, 75, 110, 80), Rect(10, 20, 110, 75)},
        {"left", PlaceFrameLeft, Rect(10, 20, 15, 80), Rect(15, 20, 110, 80)},
        {"right", PlaceFrameRight, Rect(105, 20, 110, 80), Rect(10, 20, 105, 80)},
    };
    for (const PlaceCase& pc : cases) {
        Ctrl parent, c;
        parent.SetRect(0, 0, 200, 100);
        parent.AddChild(&c);
        // Starts away from 0 and differs in width and height, so that a mixed-up edge or axis
        // shows. Bottom, for example, takes 80 - 5 = 75 to 80.
        Rect r(10, 20, 110, 80);
        pc.place(r, &c, 5);
        EXPECT_EQ(c.GetRect(), pc.placed) << pc.name;
        EXPECT_EQ(r, pc.left) << pc.name;
        pc.place(r, nullptr, 5);
        EXPECT_EQ(r, pc.left) << pc.name << ": a null control takes nothing";
    }
}
