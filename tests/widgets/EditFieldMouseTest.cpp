// The edit field under real mouse input: SendInput presses, moves and releases over a window under
// the test display. Each test uses a window of its own at its own place, so that no click of an
// earlier test makes a double click of it.
#include "EditFieldSupport.h"
#include "Waits.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace JovTest;

namespace {

void Shift(bool down)
{
    KeyInput(VK_SHIFT, down);
}

// A field that counts the presses and releases reaching it.
struct MouseField : EditField {
    int downs = 0;
    int ups = 0;
    void LeftDown(Point p, dword keyflags) override { downs++; EditField::LeftDown(p, keyflags); }
    void LeftDouble(Point p, dword keyflags) override { downs++; EditField::LeftDouble(p, keyflags); }
    void LeftTriple(Point p, dword keyflags) override { downs++; EditField::LeftTriple(p, keyflags); }
    void LeftUp(Point p, dword keyflags) override { ups++; EditField::LeftUp(p, keyflags); }
};

class MouseFieldTest : public testing::Test {
protected:
    Ctrl       host;
    MouseField field;
    int        placeX = 0;

    // Each test opens its window lower on the screen than the last.
    void Open(const char* text, int row)
    {
        host.AddChild(&field);
        field.SetRect(10, 10, 250, EditField::StandardHeight());
        host.SetRect(Rect(100, 60 + 70 * row, 400, 120 + 70 * row));
        host.Create(nullptr, WS_OVERLAPPEDWINDOW, 0, false, SW_SHOWNOACTIVATE, false);
        field.SetText(text);
        MouseTo(Point(20, 20));
        Settle();
    }

    void TearDown() override
    {
        if (GetAsyncKeyState(VK_LBUTTON) < 0)
            SendMouse(MOUSEEVENTF_LEFTUP);
        Shift(false);
        MouseTo(Point(20, 20));
        Settle();
    }

    // The screen point in the left half of the character at pos.
    Point At(int pos)
    {
        Point view(2 + field.OffsetOf(pos) + 1, field.GetSize().cy / 2);
        return field.GetScreenView().TopLeft() + view;
    }

    void Press()   { SendMouse(MOUSEEVENTF_LEFTDOWN); }
    void Release() { SendMouse(MOUSEEVENTF_LEFTUP); }
    bool AwaitUps(int n) { return PumpUntil([&] { return field.ups >= n; }); }
    bool AwaitDowns(int n) { return PumpUntil([&] { return field.downs >= n; }); }

    void Click(int pos, int ups)
    {
        MouseTo(At(pos));
        Press();
        Release();
        ASSERT_TRUE(AwaitUps(ups));
    }
};

} // namespace

TEST_F(MouseFieldTest, AClickFocusesAndPlacesTheCursorAndShiftClickExtends)
{
    Open("abcdef", 0);
    Click(2, 1);
    EXPECT_TRUE(field.HasFocus());
    EXPECT_EQ(field.GetCursor(), 2);
    EXPECT_EQ(field.GetAnchor(), -1);
    Shift(true);
    Click(5, 2);
    Shift(false);
    EXPECT_EQ(field.GetAnchor(), 2);
    EXPECT_EQ(field.GetCursor(), 5);
}

TEST_F(MouseFieldTest, DraggingSelects)
{
    Open("abcdefgh", 1);
    MouseTo(At(1));
    Press();
    ASSERT_TRUE(AwaitDowns(1));
    MouseTo(At(3));
    Settle();
    MouseTo(At(6));
    Release();
    ASSERT_TRUE(AwaitUps(1));
    EXPECT_EQ(field.GetAnchor(), 1);
    EXPECT_EQ(field.GetCursor(), 6);
    EXPECT_FALSE(field.HasCapture());
}

TEST_F(MouseFieldTest, DoubleClickSelectsAWordAndItsSpacesTripleClickEverything)
{
    Open("foo bar  baz", 2);
    // Both clicks of the double click go in before either is handled: the system times a double
    // click by when its clicks came, and a wait between them for the first to be handled would
    // make that as long as a busy machine takes.
    MouseTo(At(5));
    Press();
    Release();
    Press();
    Release();
    ASSERT_TRUE(AwaitUps(2));
    int start, end;
    ASSERT_TRUE(field.GetSelection(start, end));
    EXPECT_EQ(start, 4);
    EXPECT_EQ(end, 9);
    Click(5, 3);
    ASSERT_TRUE(field.GetSelection(start, end));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 12);
}

TEST_F(MouseFieldTest, SelectAllOnClickSelectsOnTheFocusingClick)
{
    Open("abcdef", 3);
    field.SetSelectAllOnClick();
    Click(2, 1);
    EXPECT_TRUE(field.HasFocus());
    EXPECT_EQ(field.GetAnchor(), 0);
    EXPECT_EQ(field.GetCursor(), 6);
}

TEST_F(MouseFieldTest, APressInsideTheSelectionThatIsNoDragPlacesTheCursorOnRelease)
{
    Open("abcdefgh", 4);
    ASSERT_TRUE(field.SetFocus());
    field.SetSelection(1, 6);
    MouseTo(At(3));
    Press();
    ASSERT_TRUE(AwaitDowns(1));
    EXPECT_TRUE(field.HasSelection());
    Release();
    ASSERT_TRUE(AwaitUps(1));
    EXPECT_EQ(field.GetCursor(), 3);
    EXPECT_FALSE(field.HasSelection());
}

TEST_F(MouseFieldTest, TheCursorIsTheIBeam)
{
    Open("x", 5);
    EXPECT_TRUE(field.CursorImage(Point(0, 0), 0).SharesData(Image::TextCursor()));
}
