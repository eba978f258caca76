// Spin edit fields as a person drives them: Up and Down keys, the wheel both ways, clicks on each
// spin button and a held button stepping on after the repeat delay, other keys reaching the edit
// field, and the focus staying in the field throughout.
#include "PushDialog.h"

#include "widgets/EditSpin.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace JovTest;

namespace {

// Each test starts with the first field at 50 and focused in an open dialog, and then sends input
// through the system, calling Settle before it reads the outcome.
class SpinInput : public PushDialogTest {
protected:
    EditIntSpin  field{0, 100, 1};
    // An increment of 5 tells a step of this field from a step of the other, which moves by 1.
    EditIntSpin  sides{0, 100, 5};
    Button       other;
    int          actions = 0;

    void SetUp() override
    {
        field.SetRect(20, 20, 120, EditField::StandardHeight());
        sides.spin.SetSideBySide();
        sides.SetRect(20, 60, 120, EditField::StandardHeight());
        other.SetRect(180, 20, 80, 24);
        w.AddChild(&field);
        w.AddChild(&sides);
        w.AddChild(&other);
        field.OnAction = Fn([this] { actions++; });
        // The pointer is moved away before the dialog opens, so that a position left by an earlier
        // test does not put it over a widget.
        MouseTo(Outside());
        OpenDialog();
        // The callback is already attached here and the count is not reset, so the tests that
        // count actions rely on SetData raising none.
        field.SetData(50);
        field.SetFocus();
        Settle();
    }

    // Within the fixture this name hides the type Jov::Value, which therefore needs its namespace
    // in the tests below.
    int Value() const { return field.GetData().ToInt64(); }
};

TEST_F(SpinInput, UpAndDownKeysStepTheFocusedField)
{
    Tap(VK_UP);
    Settle();
    EXPECT_EQ(Value(), 51);
    Tap(VK_DOWN);
    Tap(VK_DOWN);
    Settle();
    EXPECT_EQ(Value(), 49);
    // One action per key press: 50 to 51, then 50, then 49.
    EXPECT_EQ(actions, 3);
    int s, e;
    EXPECT_TRUE(field.GetSelection(s, e));
    // After a step the whole text is selected, here the two characters of "49".
    EXPECT_EQ(e - s, 2);
}

TEST_F(SpinInput, TheWheelTurnedTowardsTheUserDecreases)
{
    // The pointer is put over the field before the wheel turns; each notch is then one step, 50 to
    // 51 and two back to 49.
    MouseTo(CenterOf(field));
    Settle();
    Wheel(WHEEL_DELTA);
    Settle();
    EXPECT_EQ(Value(), 51);
    Wheel(-WHEEL_DELTA);
    Wheel(-WHEEL_DELTA);
    Settle();
    EXPECT_EQ(Value(), 49);
}

TEST_F(SpinInput, ClicksOnTheButtonsStepAndLeaveTheFocusInTheField)
{
    MouseTo(CenterOf(field.spin.inc));
    Settle();
    MouseButton(1, true);
    MouseButton(1, false);
    Settle();
    EXPECT_EQ(Value(), 51);
    EXPECT_TRUE(field.HasFocus());
    MouseTo(CenterOf(field.spin.dec));
    Settle();
    MouseButton(1, true);
    MouseButton(1, false);
    Settle();
    EXPECT_EQ(Value(), 50);
    EXPECT_TRUE(field.HasFocus());

    // The side-by-side field: decrement at the left, increment at the right; a click takes the focus.
    sides.SetData(50);
    // The focus is still in the first field at this point, so the check below shows that the click
    // moved it.
    MouseTo(CenterOf(sides.spin.dec));
    Settle();
    MouseButton(1, true);
    MouseButton(1, false);
    Settle();
    EXPECT_EQ(sides.GetData(), Jov::Value(45));
    EXPECT_TRUE(sides.HasFocus());
    // The view lies between the two buttons: decrement starts left of it, and increment starts at
    // its right edge or beyond.
    EXPECT_LT(sides.spin.dec.GetScreenRect().left, sides.GetScreenView().left);
    EXPECT_GE(sides.spin.inc.GetScreenRect().left, sides.GetScreenView().right);
}

TEST_F(SpinInput, AHeldButtonKeepsSteppingAfterTheRepeatDelay)
{
    MouseTo(CenterOf(field.spin.inc));
    Settle();
    MouseButton(1, true);
    // The press itself gives 51 and the repeats 52 and 53, so the time limit includes the system's
    // keyboard delay. A timeout does not end the test here, so the button is still released below
    // and does not stay down for the next test.
    EXPECT_TRUE(PumpUntil([&] { return Value() >= 53; }, GetKeyboardDelay() + WAIT_LIMIT_MS));
    MouseButton(1, false);
    Settle();
    // Further repeats may arrive before the release takes effect, so the value can be above 53.
    EXPECT_GE(Value(), 53);
    EXPECT_TRUE(field.HasFocus());
}

TEST_F(SpinInput, OtherKeysReachTheEditField)
{
    // The selection covers "50", so the 7 replaces it; Home then moves the caret to the front and
    // the 1 goes before the 7, giving "17".
    field.SetSelection(0, 2);
    Tap('7');
    Tap(VK_HOME);
    Tap('1');
    Settle();
    EXPECT_EQ(field.GetText(), WString("17"));
}

TEST_F(SpinInput, HiddenButtonsGiveTheirRoomToTheView)
{
    int before = field.GetView().GetWidth();
    field.spin.Show(false);
    // The stacked buttons share one column, so hiding them returns a single button width to the
    // view. The new width is read right after Show, without waiting for messages.
    EXPECT_EQ(field.GetView().GetWidth(), before + SpinButtons::DefaultStyle().width);
    EXPECT_FALSE(field.spin.inc.IsShown());
    field.spin.Show();
    EXPECT_EQ(field.GetView().GetWidth(), before);
}

}
