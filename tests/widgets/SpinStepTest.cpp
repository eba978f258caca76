// Spin edit fields stepping their values: per class a table over range, increment and text, run up
// and down, read back as the text, the selection, the focus and the actions; the spin frame's
// placement of its two buttons over the arrangements, widths and the shown flag.
#include "PushDialog.h"

#include "widgets/EditSpin.h"

#include "draw/LookVars.h"

#include <gtest/gtest.h>

#include <string>

using namespace Jov;
using namespace JovTest;

namespace {

const int64 DEF = INT64_MIN;   // the constructor that takes only the increment

class SpinSteps : public PushDialogTest {
protected:
    Button other;

    void SetUp() override
    {
        other.SetRect(10, 100, 80, 24);
        w.AddChild(&other);
        OpenDialog();
    }

    // Puts field f into the dialog with text, runs one step and reports what came of it.
    template <class Field>
    void Step(Field& f, const char* text, bool up, bool editable, std::string& result, int& actions,
              bool& focused, bool& selectedAll)
    {
        f.SetRect(10, 10, 120, EditField::StandardHeight());
        w.AddChild(&f);
        f.SetEditable(editable);
        f.SetText(WString(text));
        other.SetFocus();
        actions = 0;
        f.OnAction = Fn([&] { actions++; });
        up ? f.Inc() : f.Dec();
        result = f.GetNarrowText().Begin();
        focused = f.HasFocus();
        int s, e;
        selectedAll = f.GetSelection(s, e) && s == 0 && e == f.GetLength();
        f.Detach();
    }
};

struct IntCase {
    int64       minval, maxval, increment;
    const char* text;
    bool        up;
    const char* result;
    bool        changed;    // an action, focus and the whole text selected
};

const IntCase intCases[] = {
    { 0, 10, 3, "9", true, "10", true },
    { 0, 10, 3, "10", true, "10", false },
    { 0, 10, 3, "1", false, "0", true },
    { 0, 10, 3, "0", false, "0", false },
    { 0, 10, 3, "5", true, "8", true },
    { 0, 10, 3, "5", false, "2", true },
    { 0, 10, 3, "", true, "0", true },
    { 0, 10, 3, "", false, "10", true },
    { 0, 10, 3, "-", true, "0", true },              // unparsable counts as empty
    { 0, 10, 3, "-4", false, "10", true },            // out of the range: invalid, so empty
    { DEF, DEF, 1, "", true, "-2147483647", true },
    { DEF, DEF, 1, "", false, "", false },             // the maximum is the largest int
    { DEF, DEF, 1, "2147483646", true, "2147483647", true },
    { DEF, DEF, 1, "-2147483647", false, "-2147483647", false },
    // Steps whose sum leaves the int range stop at the range end.
    { DEF, DEF, 2147483647, "5", true, "2147483647", true },
    { DEF, DEF, 2147483647, "-5", false, "-2147483647", true },
    { DEF, DEF, 1000, "2147483000", true, "2147483647", true },
};

TEST_F(SpinSteps, EditIntSpinClampsEachStepToItsRange)
{
    for (const IntCase& c : intCases) {
        SCOPED_TRACE(std::string(c.text) + (c.up ? " up " : " down ") + std::to_string(c.increment));
        EditIntSpin f = c.minval == DEF ? EditIntSpin(int(c.increment))
                                        : EditIntSpin(int(c.minval), int(c.maxval), int(c.increment));
        std::string result;
        int actions;
        bool focused, all;
        Step(f, c.text, c.up, true, result, actions, focused, all);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(actions, int(c.changed));
        EXPECT_EQ(focused, c.changed);
        if (c.changed) {
            EXPECT_TRUE(all);
        }
    }
}

const IntCase int64Cases[] = {
    { DEF, DEF, 1, "8589934592", true, "8589934593", true },
    { DEF, DEF, 1, "", true, "-9223372036854775807", true },
    { DEF, DEF, 1, "", false, "9223372036854775807", true },
    { -5, 2147483647, 1, "", false, "", false },       // the largest int stands for "no maximum" here too
    { -5, 20, 7, "", false, "20", true },
    { -5, 20, 7, "-1", false, "-5", true },
    // Sums beyond the 64-bit range stop at its ends.
    { DEF, DEF, 10, "9223372036854775800", true, "9223372036854775807", true },
    { DEF, DEF, 10, "-9223372036854775800", false, "-9223372036854775807", true },
    { DEF, DEF, INT64_MAX, "5", true, "9223372036854775807", true },
    { DEF, DEF, INT64_MAX, "-5", false, "-9223372036854775807", true },
};

TEST_F(SpinSteps, EditInt64SpinReadsAndStepsSixtyFourBitValues)
{
    for (const IntCase& c : int64Cases) {
        SCOPED_TRACE(std::string(c.text) + (c.up ? " up" : " down"));
        EditInt64Spin f = c.minval == DEF ? EditInt64Spin(c.increment)
                                          : EditInt64Spin(c.minval, c.maxval, c.increment);
        std::string result;
        int actions;
        bool focused, all;
        Step(f, c.text, c.up, true, result, actions, focused, all);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(actions, int(c.changed));
        EXPECT_EQ(focused, c.changed);
    }
}

struct DoubleCase {
    double      minval, maxval, increment;
    const char* text;
    bool        up;
    const char* result;
    bool        action;
};

const double DDEF = -1e308;

const DoubleCase doubleCases[] = {
    { DDEF, 0, 0.5, "1.2", true, "1.5", true },
    { DDEF, 0, 0.5, "1.2", false, "1", true },
    { DDEF, 0, 0.5, "1.4999999", true, "2", true },    // within a thousandth below 1.5: counts as 1.5
    { DDEF, 0, 0.5, "1.5", false, "1", true },
    { 0, 1, 0.5, "0.8", true, "1", true },
    { 0, 0.95, 0.5, "0.8", true, "0.8", false },       // no clamping: the step is refused
    { 0, 1, 0.5, "0.2", false, "0", true },
    { 0.1, 1, 0.5, "0.2", false, "0.2", false },
    { 0, 1, 0.5, "", true, "0", false },               // a range end fills an empty field silently
    { 0, 1, 0.5, "", false, "1", false },
    { DDEF, 0, 0.5, "", true, "", false },             // the default ends fill nothing
    { DDEF, 0, 0.5, "", false, "", false },
    { DDEF, 0, 0, "3", true, "3", false },             // a zero increment steps to no finite value
    { DDEF, 0, 1e300, "9e306", true, "9.000001e+306", true },
};

TEST_F(SpinSteps, EditDoubleSpinStepsToMultiplesOfTheIncrement)
{
    for (const DoubleCase& c : doubleCases) {
        SCOPED_TRACE(std::string(c.text) + (c.up ? " up " : " down ") + std::to_string(c.increment));
        EditDoubleSpin f = c.minval == DDEF ? EditDoubleSpin(c.increment)
                                            : EditDoubleSpin(c.minval, c.maxval, c.increment);
        std::string result;
        int actions;
        bool focused, all;
        Step(f, c.text, c.up, true, result, actions, focused, all);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(actions, int(c.action));
        EXPECT_TRUE(focused);
    }
}

TEST_F(SpinSteps, AFieldThatIsNotEditableIgnoresSteps)
{
    std::string result;
    int actions;
    bool focused, all;
    EditIntSpin i(0, 10, 1);
    Step(i, "5", true, false, result, actions, focused, all);
    EXPECT_EQ(result, "5");
    EXPECT_EQ(actions, 0);
    EXPECT_FALSE(focused);
    EditDoubleSpin d(0, 10, 1);
    Step(d, "5", false, false, result, actions, focused, all);
    EXPECT_EQ(result, "5");
    EXPECT_EQ(actions, 0);
    EXPECT_FALSE(focused);
}

// --- The spin frame's placement ---

struct LayoutCase {
    bool sideBySide;
    int  width;      // of the framed control; the height is 20
    bool shown;
};

const LayoutCase layoutCases[] = {
    { false, 100, true }, { false, 100, false }, { false, 15, true }, { false, 15, false },
    { true, 100, true },  { true, 100, false },  { true, 15, true },  { true, 15, false },
};

TEST(SpinButtonsLayout, ButtonsTakeTheStyleWidthOrHalfTheRoomAtTheRightOrAtBothSides)
{
    const int H = 20;
    int sw = SpinButtons::DefaultStyle().width;
    for (const LayoutCase& c : layoutCases) {
        SCOPED_TRACE(std::to_string(c.width) + (c.sideBySide ? " side by side" : " stacked") +
                     (c.shown ? " shown" : " hidden"));
        Ctrl owner;
        SpinButtons spin;
        spin.SetSideBySide(c.sideBySide).Show(c.shown);
        owner.AddFrame(spin);
        owner.SetRect(0, 0, c.width, H);
        owner.Relayout();
        int w = std::min(sw, c.width / 2);
        EXPECT_EQ(spin.inc.IsShown(), c.shown);
        EXPECT_EQ(spin.dec.IsShown(), c.shown);
        Size grown(c.width, H);
        spin.FrameAddSize(grown);
        EXPECT_EQ(grown, Size(c.width + (c.sideBySide ? 2 : 1) * w, H));
        if (!c.shown) {
            EXPECT_EQ(owner.GetView(), Rect(0, 0, c.width, H));
            continue;
        }
        if (c.sideBySide) {
            EXPECT_EQ(spin.dec.GetRect(), Rect(0, 0, w, H));
            EXPECT_EQ(spin.inc.GetRect(), Rect(c.width - w, 0, c.width, H));
            EXPECT_EQ(owner.GetView(), Rect(w, 0, c.width - w, H));
        }
        else {
            EXPECT_EQ(spin.inc.GetRect(), Rect(c.width - w, 0, c.width, H / 2));
            EXPECT_EQ(spin.dec.GetRect(), Rect(c.width - w, H / 2, c.width, H));
            EXPECT_EQ(owner.GetView(), Rect(0, 0, c.width - w, H));
        }
        owner.RemoveFrame(spin);
        EXPECT_EQ(spin.inc.GetParent(), nullptr);
    }
}

TEST(SpinButtonsLayout, AnotherStyleGivesTheButtonsItsRecordsAndItsWidth)
{
    SpinButtonsStyle wide;
    CopyLookStyle(wide, SpinButtons::DefaultStyle());
    wide.width = 20;
    Ctrl owner;
    SpinButtons spin;
    owner.AddFrame(spin);
    owner.SetRect(0, 0, 100, 20);
    spin.SetStyle(SpinButtons::DefaultStyle());
    EXPECT_EQ(spin.inc.GetStyle(), &SpinButtons::DefaultStyle().inc);
    spin.SetStyle(wide);
    EXPECT_EQ(spin.inc.GetStyle(), &wide.inc);
    EXPECT_EQ(spin.dec.GetStyle(), &wide.dec);
    EXPECT_EQ(owner.GetView(), Rect(0, 0, 80, 20));
    owner.RemoveFrame(spin);
}

// The defaults are those of reset look variables, whatever skin the process or an earlier test applied.
TEST(SpinButtonsStyleDefaults, ArrowLooksOverTheEdgeButtonImages)
{
    ResetLookVars();
    const SpinButtonsStyle& st = SpinButtons::DefaultStyle();
    EXPECT_EQ(st.width, 12);
    EXPECT_EQ(st.inc.monoColor[0], Button::NormalStyle().monoColor[0]);
    for (int i = 0; i < 4; i++) {
        EXPECT_FALSE(IsNull(st.inc.look[i]));
        EXPECT_NE(st.inc.look[i], st.dec.look[i]);
    }
}

}
