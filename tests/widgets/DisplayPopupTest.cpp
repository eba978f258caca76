// The display pop-up as a person meets it: over a cell of a control in a dialog, opened only for a
// value that does not fit, placed over the cell grown to the value, closed when the mouse leaves
// the cell, on a drag and when the dialog loses the focus, and passing presses, releases, double
// clicks, right clicks and wheel turns to the owner at the cell's coordinates.
#include "PushDialog.h"

#include "widgets/DisplayPopup.h"

#include "draw/StdDisplay.h"

#include <string>

using namespace Jov;
using namespace JovTest;

namespace {

// Records the mouse slots the pop-up forwards as "<slot> x,y flags".
class Owner : public Ctrl {
public:
    std::vector<std::string> log;

    // Formats one entry, with the flags in hex: a wheel turn of 120 at 14,13 without flags becomes
    // "Wheel 14,13 0 120". The turn is appended when it is not zero, so the entries of the other
    // slots end with the flags.
    void Note(const char* slot, Point p, dword keyflags, int zdelta = 0)
    {
        char buf[96];
        snprintf(buf, sizeof(buf), "%s %d,%d %X", slot, p.x, p.y, unsigned(keyflags));
        std::string s = buf;
        if (zdelta)
            s += " " + std::to_string(zdelta);
        log.push_back(s);
    }
    void LeftDown(Point p, dword k) override               { Note("LeftDown", p, k); }
    void LeftDouble(Point p, dword k) override             { Note("LeftDouble", p, k); }
    void LeftUp(Point p, dword k) override                 { Note("LeftUp", p, k); }
    void LeftDrag(Point p, dword k) override               { Note("LeftDrag", p, k); }
    void RightDown(Point p, dword k) override              { Note("RightDown", p, k); }
    void MouseWheel(Point p, int zdelta, dword k) override { Note("Wheel", p, k, zdelta); }
};

class DisplayPopupTest : public PushDialogTest {
protected:
    Owner        owner;
    DisplayPopup popup;
    const String longText = "A value much wider than the cell that shows it";
    Rect         cell = Rect(10, 10, 60, 10 + DefaultFont().CellHeight() + 2);

    void SetUp() override
    {
        owner.SetRect(20, 20, 250, 100);
        w.AddChild(&owner);
        MouseTo(Outside());
        OpenDialog();
        // A pop-up does not open while its owner's window lacks the focus, so the tests start with
        // it set.
        w.SetFocus();
        Settle();
    }

    void Show(const Value& v) { popup.Set(&owner, cell, v, &DefaultDisplay(), Black(), White(), 0, 2); }
    Size Preferred(const Value& v) const { return DefaultDisplay().PreferredSize(v); }
    Point OnScreen(Point p) const { return owner.GetScreenView().TopLeft() + p; }
};

}

TEST_F(DisplayPopupTest, OnlyAValueThatDoesNotFitOpensItOverTheCellGrownToTheValue)
{
    Show("ab");
    EXPECT_FALSE(popup.IsOpen());
    Show(longText);
    ASSERT_TRUE(popup.IsOpen());
    Size s = Preferred(longText);
    Point at = owner.GetScreenView().TopLeft();
    // Left, top and bottom are the cell with a one-pixel border; the right side is the text's
    // width plus the margin of 2 on both sides and the border. With a text 200 wide, the pop-up
    // runs from 10 - 1 = 9 to 10 + 200 + 4 + 1 = 215 before the offset to the screen.
    Rect expect(cell.left - 1, cell.top - 1, cell.left + s.cx + 4 + 1, cell.bottom + 1);
    expect.Offset(at);
    EXPECT_EQ(popup.GetScreenRect(), expect);
    Rect item = cell;
    item.Offset(at);
    EXPECT_EQ(popup.GetScreenItem(), item);
    Show("ab");
    EXPECT_FALSE(popup.IsOpen());
}

TEST_F(DisplayPopupTest, AnIdenticalSetOnlyRepaints)
{
    Show(longText);
    Rect before = popup.GetScreenRect();
    // Moving the owner makes a new placement visible: the identical Set leaves the pop-up where it
    // was, and the changed text puts it 20 pixels further right, at the owner's new place.
    owner.SetRect(40, 20, 250, 100);
    // The margin is not compared either.
    popup.Set(&owner, cell, longText, &DefaultDisplay(), Black(), White(), 0, 7);
    EXPECT_EQ(popup.GetScreenRect(), before);
    Show(longText + "!");
    EXPECT_EQ(popup.GetScreenRect().left, before.left + 20);
}

TEST_F(DisplayPopupTest, CancelAndAGoneOwnerClose)
{
    Show(longText);
    ASSERT_TRUE(popup.IsOpen());
    popup.Cancel();
    EXPECT_FALSE(popup.IsOpen());
    {
        Owner gone;
        gone.SetRect(20, 150, 100, 20);
        w.AddChild(&gone);
        popup.Set(&gone, cell, longText, &DefaultDisplay(), Black(), White(), 0, 0);
        EXPECT_TRUE(popup.IsOpen());
    }
    // The owner ended with the block above, so the hook meets a pop-up without one and must close
    // it.
    DisplayPopup::StateHook(nullptr, 10);
    EXPECT_FALSE(popup.IsOpen());
}

TEST_F(DisplayPopupTest, TheMouseInsideTheCellKeepsItAndOnePixelOutsideClosesIt)
{
    Show(longText);
    ASSERT_TRUE(popup.IsOpen());
    Rect item = popup.GetScreenItem();
    MouseTo(item.left + 5, item.top + 3);
    Settle();
    EXPECT_TRUE(popup.IsOpen());
    MouseTo(item.right - 1, item.top + 3);
    Settle();
    EXPECT_TRUE(popup.IsOpen());
    // The right edge is exclusive: for the cell from 10 to 60, column 59 is the last one inside
    // and 60 the first outside. The pop-up itself is wider than the cell, so the mouse is still
    // over it when it closes.
    MouseTo(item.right, item.top + 3);
    Settle();
    EXPECT_FALSE(popup.IsOpen());
}

TEST_F(DisplayPopupTest, MouseEventsReachTheOwnerAtTheCellsCoordinates)
{
    Show(longText);
    ASSERT_TRUE(popup.IsOpen());
    Point p = OnScreen(Point(cell.left + 4, cell.top + 3));
    MouseTo(p);
    Settle();
    // The two clicks are given at once, so that the system makes a double click of them however
    // slowly the machine handles the first.
    MouseButton(1, true);
    MouseButton(1, false);
    MouseButton(1, true);
    MouseButton(1, false);
    Settle();
    MouseButton(2, true);
    MouseButton(2, false);
    Wheel(120);
    Settle();
    std::string at = std::to_string(cell.left + 4) + "," + std::to_string(cell.top + 3);
    // The second press comes as LeftDouble, with 0x1000000 added to the flag of a single press.
    // Owner has no handler for the right release, so the log holds none.
    std::vector<std::string> expect = {
        "LeftDown " + at + " 800000", "LeftUp " + at + " 0", "LeftDouble " + at + " 1800000",
        "LeftUp " + at + " 0", "RightDown " + at + " 400000", "Wheel " + at + " 0 120",
    };
    EXPECT_EQ(owner.log, expect);
}

TEST_F(DisplayPopupTest, ADragClosesItAndReachesTheOwner)
{
    Show(longText);
    ASSERT_TRUE(popup.IsOpen());
    MouseTo(OnScreen(Point(cell.left + 4, cell.top + 3)));
    Settle();
    MouseButton(1, true);
    Settle();
    // Three times the drag distance is well past the threshold. The drag is expected at the point
    // of the press, not where the mouse has gone.
    MouseTo(OnScreen(Point(cell.left + 4, cell.top + 3 + 3 * LookDragDistance())));
    Settle();
    MouseButton(1, false);
    Settle();
    EXPECT_FALSE(popup.IsOpen());
    ASSERT_GE(owner.log.size(), 2u);
    std::string at = std::to_string(cell.left + 4) + "," + std::to_string(cell.top + 3);
    // The flags of the press depend on the clicks before it; the points do not.
    EXPECT_EQ(owner.log[0].substr(0, 9 + at.size() + 1), "LeftDown " + at + " ");
    // Both slot names with their space are 9 long, so the cut ends right after the point and the
    // space behind it.
    EXPECT_EQ(owner.log[1].substr(0, 9 + at.size() + 1), "LeftDrag " + at + " ");
}

TEST_F(DisplayPopupTest, NoPopUpWhileTheOwnersWindowLacksTheFocusAndAFocusChangeClosesThemAll)
{
    Owner second;
    second.SetRect(20, 130, 250, 20);
    w.AddChild(&second);
    DisplayPopup other;
    Show(longText);
    other.Set(&second, cell, longText, &DefaultDisplay(), Black(), White(), 0, 0);
    ASSERT_TRUE(popup.IsOpen());
    ASSERT_TRUE(other.IsOpen());

    TopWindow elsewhere;
    elsewhere.SetRect(500, 300, 120, 80);
    elsewhere.OpenMain();
    elsewhere.SetFocus();
    EXPECT_TRUE(PumpUntil([&] { return !popup.IsOpen() && !other.IsOpen(); }));
    Settle();
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_FALSE(other.IsOpen());
    // The text differs, so this is not an identical Set; the pop-up stays shut because the window
    // lacks the focus.
    Show(longText + "?");
    EXPECT_FALSE(popup.IsOpen());
}

TEST_F(DisplayPopupTest, DestroyingAnOpenPopUpUnlinksIt)
{
    {
        DisplayPopup gone;
        gone.Set(&owner, cell, longText, &DefaultDisplay(), Black(), White(), 0, 0);
        EXPECT_TRUE(gone.IsOpen());
    }
    Show(longText);
    EXPECT_TRUE(popup.IsOpen());
    DisplayPopup::StateHook(nullptr, 10);
    EXPECT_TRUE(popup.IsOpen());
    // The list is a ring headed by DisplayPopupList, so the walk ends when the link comes back to
    // the head. The count of 1 is the fixture's popup and shows that gone took itself out.
    int n = 0;
    for (DisplayPopup* p = DisplayPopupList().GetNext();
         static_cast<Link<DisplayPopup, 1>*>(p) != &DisplayPopupList(); p = p->Link<DisplayPopup, 1>::GetNext())
        n++;
    EXPECT_EQ(n, 1);
}
