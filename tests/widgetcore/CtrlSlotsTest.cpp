// The base bodies of the virtual operations: the mouse event table, the forwarding to parents and
// children, the default answers, and the debug descriptions of user-log lines.
#include "Probe.h"

#include <gtest/gtest.h>

#include <typeinfo>

using namespace Jov;
using namespace JovTest;

namespace {

// Records the mouse handlers it gets; the double and triple clicks are left to the base.
struct MouseProbe : Probe {
    using Probe::Probe;
    void MouseEnter(Point, dword) override    { Note("MouseEnter"); }
    void MouseMove(Point, dword) override     { Note("MouseMove"); }
    void MouseLeave() override                { Note("MouseLeave"); }
    void MouseWheel(Point, int z, dword) override { Note("MouseWheel", std::to_string(z)); }
    // Returns an empty image: the test looks at which handler ran, not at its answer.
    Image CursorImage(Point, dword) override  { Note("CursorImage"); return Image(); }
    // Also notes an argument from each end of the list, so the table checks that the point and the
    // keys are passed through: Point(3, 4) with keys 512 gives "3 512".
    void LeftDown(Point p, dword k) override  { Note("LeftDown", std::to_string(p.x) + " " + std::to_string(k)); }
    void LeftRepeat(Point, dword) override    { Note("LeftRepeat"); }
    void LeftDrag(Point, dword) override      { Note("LeftDrag"); }
    void LeftHold(Point, dword) override      { Note("LeftHold"); }
    void LeftUp(Point, dword) override        { Note("LeftUp"); }
    void RightDown(Point, dword) override     { Note("RightDown"); }
    void RightRepeat(Point, dword) override   { Note("RightRepeat"); }
    void RightDrag(Point, dword) override     { Note("RightDrag"); }
    void RightHold(Point, dword) override     { Note("RightHold"); }
    void RightUp(Point, dword) override       { Note("RightUp"); }
    void MiddleDown(Point, dword) override    { Note("MiddleDown"); }
    // Unlike the left and right buttons, the middle one has its double and triple clicks recorded
    // here, so its codes 0xA0 and 0xE0 show up under their own names.
    void MiddleDouble(Point, dword) override  { Note("MiddleDouble"); }
    void MiddleTriple(Point, dword) override  { Note("MiddleTriple"); }
    void MiddleRepeat(Point, dword) override  { Note("MiddleRepeat"); }
    void MiddleDrag(Point, dword) override    { Note("MiddleDrag"); }
    void MiddleHold(Point, dword) override    { Note("MiddleHold"); }
    void MiddleUp(Point, dword) override      { Note("MiddleUp"); }
};

}

TEST(CtrlSlots, MouseEventCallsTheHandlerOfEachCode)
{
    struct EventCase {
        int         event;
        const char* handler;    // null: no handler
    };
    // For codes from 0x80 up, the low digit picks the button, 0 middle, 1 left and 2 right, and
    // the high digit the action. The base bodies of the left and right double and triple clicks
    // call the down handler, so 0xA1 and 0xE1 log LeftDown. 0x83 has a known action but no such
    // button and reaches no handler.
    const EventCase cases[] = {
        {0x10, "MouseEnter"}, {0x20, "MouseMove"}, {0x30, "MouseLeave"}, {0x40, "CursorImage"},
        {0x50, "MouseWheel 120"},
        {0x81, "LeftDown 3 512"}, {0xA1, "LeftDown 3 512"}, {0xE1, "LeftDown 3 512"},
        {0xB1, "LeftRepeat"}, {0xC1, "LeftDrag"}, {0xD1, "LeftHold"}, {0x91, "LeftUp"},
        {0x82, "RightDown"}, {0xA2, "RightDown"}, {0xE2, "RightDown"}, {0xB2, "RightRepeat"},
        {0xC2, "RightDrag"}, {0xD2, "RightHold"}, {0x92, "RightUp"},
        {0x80, "MiddleDown"}, {0xA0, "MiddleDouble"}, {0xE0, "MiddleTriple"},
        {0xB0, "MiddleRepeat"}, {0xC0, "MiddleDrag"}, {0xD0, "MiddleHold"}, {0x90, "MiddleUp"},
        {0x60, nullptr}, {0x83, nullptr}, {0, nullptr},
    };
    for (const EventCase& ec : cases) {
        Log log;
        MouseProbe c(log, "c");
        c.MouseEvent(ec.event, Point(3, 4), 120, 512);
        // Compares the whole log, so a second handler called for the same code would fail the case
        // as well.
        EXPECT_EQ(log, ec.handler ? Log({std::string("c ") + ec.handler}) : Log()) << ec.event;
    }
}

TEST(CtrlSlots, BaseMouseSlotsAnswerTheStockArrow)
{
    Ctrl c;
    // Covers a code with a handler, the cursor query, a code without a handler and the frame
    // event: the stock arrow comes back in all of them, not an empty image.
    const Image answers[] = {
        c.MouseEvent(0x81, Point(1, 1), 0, 0), c.MouseEvent(0x40, Point(1, 1), 0, 0),
        c.MouseEvent(0x60, Point(1, 1), 0, 0), c.FrameMouseEvent(0x81, Point(1, 1), 0, 0),
        c.CursorImage(Point(1, 1), 0),
    };
    for (const Image& m : answers) {
        EXPECT_FALSE(m.IsEmpty());
        EXPECT_EQ(m.GetCursorId(), 32512);
        EXPECT_TRUE(m.SharesData(Image::ArrowCursor()));
    }
}

TEST(CtrlSlots, NotificationsClimbToTheParentsAndDefaultsAnswerNothing)
{
    // The overrides here end the climb, since they do not call the base. The controls below keep
    // the base bodies, which pass the call to the parent.
    struct Top : Probe {
        using Probe::Probe;
        void AfterInput() override { Note("AfterInput"); }
        void ChildGotFocus() override { Note("ChildGotFocus"); }
        void ChildLostFocus() override { Note("ChildLostFocus"); }
        void ChildMouseEvent(Ctrl* c, int e, Point, int, dword) override { Note("ChildMouseEvent", NameOf(c) + " " + std::to_string(e)); }
        void ChildFrameMouseEvent(Ctrl* c, int e, Point, int, dword) override { Note("ChildFrameMouseEvent", NameOf(c) + " " + std::to_string(e)); }
    };
    Log log;
    Top top(log, "T");
    Probe mid(log, "m"), leaf(log, "l");
    top.AddChild(&mid);
    mid.AddChild(&leaf);
    log.clear();
    leaf.AfterInput();
    leaf.ChildGotFocus();
    leaf.ChildLostFocus();
    leaf.ChildMouseEvent(&leaf, 0x81, Point(), 0, 0);
    leaf.ChildFrameMouseEvent(&leaf, 0x91, Point(), 0, 0);
    // No entry from m or l: the base bodies forward without logging. The child events still name l
    // after two steps up, so the sender is passed on unchanged rather than replaced by the child
    // in between. 129 is 0x81 and 145 is 0x91.
    EXPECT_EQ(log, Log({"T AfterInput", "T ChildGotFocus", "T ChildLostFocus", "T ChildMouseEvent l 129",
                        "T ChildFrameMouseEvent l 145"}));

    // A control with no parent has nowhere to forward to, so these are the answers of the base
    // bodies themselves.
    Ctrl c;
    EXPECT_FALSE(c.Key(0x1001B, 1));
    EXPECT_FALSE(c.HotKey(0x90041));
    EXPECT_EQ(c.GetAccessKeys(), 0u);
    EXPECT_TRUE(IsVoidValue(c.GetData()));
    EXPECT_EQ(c.GetDropData("text").GetLength(), 0);
    EXPECT_EQ(c.PaintOverflow(), 0);
    EXPECT_FALSE(c.IsForeignChild());
    EXPECT_TRUE(c.GetUnpaintedRect().IsEmpty());
    EXPECT_EQ(c.WindowProc(WM_PAINT, 0, 0), 0);
    c.SetRect(0, 0, 30, 20);
    // A control counts as opaque over its whole area until Transparent() is called, which empties
    // the rectangle.
    EXPECT_EQ(c.GetOpaqueRect(), Rect(0, 0, 30, 20));
    c.Transparent();
    EXPECT_TRUE(c.GetOpaqueRect().IsEmpty());
}

TEST(CtrlSlots, AccessKeysAreAssignedChildByChildWithTheMaskSoFar)
{
    struct Keyed : Probe {
        dword keys;
        Keyed(Log& log, const char* name, dword keys) : Probe(log, name), keys(keys) {}
        dword GetAccessKeys() const override { return keys; }
        void  AssignAccessKeys(dword used) override { Note("Assign", std::to_string(used)); }
    };
    Log log;
    Probe p(log, "P");
    Keyed a(log, "a", 2), b(log, "b", 8), c(log, "c", 0);
    p.AddChild(&a);
    p.AddChild(&b);
    p.AddChild(&c);
    log.clear();
    p.AssignAccessKeys(1);
    // The mask grows by the keys of the children already passed: a gets the caller's 1, b gets 1 |
    // 2 = 3 and c gets 3 | 8 = 11.
    EXPECT_EQ(log, Log({"a Assign 1", "b Assign 3", "c Assign 11"}));
}

TEST(CtrlSlots, DebugDescriptionsNameTypeDescriptionAndLabel)
{
    struct Described : Ctrl {
        String text;
        String GetDescription() const override { return text; }
    };
    EXPECT_EQ(StdString(Ctrl::DebugDescription(nullptr)), "NULL");
    EXPECT_EQ(StdString(Ctrl::DebugAddressDescription(nullptr)), "NULL");

    Ctrl parent;
    Described label, field;
    // The label must be added before the field, because a control without a description borrows
    // the text of the sibling in front of it.
    parent.AddChild(&label);
    parent.AddChild(&field);
    // The text of typeid names depends on the compiler, so it is asked for rather than written
    // out.
    std::string type = typeid(Described).name();
    label.text = "Name:";
    EXPECT_EQ(StdString(Ctrl::DebugDescription(&label)), type + " \"Name:\"");
    // The double angle brackets mark a borrowed text. Once the field has its own, that one is used
    // in plain quotes.
    EXPECT_EQ(StdString(Ctrl::DebugDescription(&field)), type + " <<\"Name:\">>");
    field.text = "field";
    EXPECT_EQ(StdString(Ctrl::DebugDescription(&field)), type + " \"field\"");

    // Room for "0x", the 16 digits of a 64-bit address and the closing zero.
    char address[32];
    snprintf(address, sizeof(address), "0x%llx", (unsigned long long)(uintptr_t)&field);
    EXPECT_EQ(StdString(Ctrl::DebugAddressDescription(&field)),
              type + " : " + address + "(parent " + typeid(Ctrl).name() + ")");
    snprintf(address, sizeof(address), "0x%llx", (unsigned long long)(uintptr_t)&parent);
    // With no parent to name, the description ends with the window handle, which is 0 because no
    // window was opened.
    EXPECT_EQ(StdString(Ctrl::DebugAddressDescription(&parent)),
              std::string(typeid(Ctrl).name()) + " : " + address + "(hwnd 0x0)");
}
