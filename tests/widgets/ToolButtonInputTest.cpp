// Tool buttons as a person clicks them in a real window: an action on release, a repeating button
// acting on press and on each repeat but not on release, a disabled button doing nothing, and the
// hot, pressed and checked-hot looks painted while the pointer is over the button.
#include "PushDialog.h"
#include "Pixels.h"

#include "widgets/ToolButton.h"
#include "widgetcore/Mouse.h"

#include "draw/PixelBuffer.h"

using namespace Jov;
using namespace JovTest;

namespace {

class RepeatCounting : public ToolButton {
public:
    int repeats = 0;
    void LeftRepeat(Point p, dword keyflags) override
    {
        repeats++;
        ToolButton::LeftRepeat(p, keyflags);
    }
};

class ToolButtonClicks : public PushDialogTest {
protected:
    RepeatCounting btn;
    int            actions = 0;

    void SetUp() override
    {
        btn.SetImage(SolidImage(Size(16, 16), Color(200, 30, 200)));
        btn.SetRect(40, 30, 30, 30);
        btn.OnAction = Fn([this] { actions++; });
        w.AddChild(&btn);
        MouseTo(Outside());
        OpenDialog();
    }

    static Image SolidImage(Size sz, Color c)
    {
        PixelBuffer b(sz);
        for (int y = 0; y < sz.cy; y++)
            for (int x = 0; x < sz.cx; x++)
                b[y][x] = c.ToPixel();
        return Image(b);
    }

    void Press()
    {
        MouseTo(CenterOf(btn));
        Settle();
        MouseButton(1, true);
        Settle();
    }

    void Release()
    {
        MouseButton(1, false);
        Settle();
    }
};

TEST_F(ToolButtonClicks, ActsOnceOnRelease)
{
    Press();
    EXPECT_EQ(actions, 0);
    Release();
    EXPECT_EQ(actions, 1);
}

TEST_F(ToolButtonClicks, RepeatingButtonActsOnPressAndEachRepeatNeverOnRelease)
{
    btn.SetRepeat(true);
    Press();
    EXPECT_EQ(actions, 1 + btn.repeats) << "the press acts";
    // Held until the auto-repeat has run a few times.
    EXPECT_TRUE(PumpUntil([&] { return btn.repeats >= 3; }, GetKeyboardDelay() + WAIT_LIMIT_MS));
    EXPECT_EQ(actions, 1 + btn.repeats);
    Release();
    EXPECT_EQ(actions, 1 + btn.repeats);
}

TEST_F(ToolButtonClicks, DisabledButtonDoesNothing)
{
    btn.Disable();
    btn.SetRepeat(false);
    Press();
    Release();
    btn.SetRepeat(true);
    Press();
    Release();
    EXPECT_EQ(actions, 0);
}

TEST_F(ToolButtonClicks, HotPressedAndCheckedHotStatesUnderThePointer)
{
    MouseTo(CenterOf(btn));
    Settle();
    EXPECT_EQ(btn.GetVisualState(), 1);
    MouseButton(1, true);
    Settle();
    EXPECT_EQ(btn.GetVisualState(), 2);
    MouseButton(1, false);
    Settle();
    btn.SetCheck(true);
    EXPECT_EQ(btn.GetVisualState(), 5);

    // The halo of a hot state, painted while the pointer is really there.
    ResetLookVars();
    SetLookPaper(Color(250, 250, 240));
    ToolButton::DefaultStyle().Write().look[5] = Color(1, 90, 1);
    Image m = PaintImage(btn.GetSize(), [&](Draw& d) { btn.Paint(d); });
    int x = (btn.GetSize().cx - 16) / 2, y = (btn.GetSize().cy - 16) / 2;
    EXPECT_EQ(PixelAt(m, 0, 0), Color(1, 90, 1));
    EXPECT_EQ(PixelAt(m, x - 1, y + 8), LookPaper());
    EXPECT_EQ(PixelAt(m, x + 8, y + 8), Color(200, 30, 200));
    ResetLookVars();
}

}
