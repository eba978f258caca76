// What an option paints: the image of its value's group and its visual state, the label in the
// label ink (the disabled ink when it cannot be changed), and the size it asks for.
#include "Pixels.h"

#include "widgets/Option.h"

#include "richtext/PlainOrRichText.h"

#include "draw/CtrlsImg.h"

#include <gtest/gtest.h>

#include <climits>

using namespace Jov;
using namespace JovTest;

namespace {

// One row of the box test: how the option is set up, the value it is given, the visual state it
// must reach and the name of the image it must then paint.
struct BoxCase {
    const char* name;
    bool        switchLook;
    bool        threeState;
    bool        notNull;
    int         value;
    int         state;   // 0 normal, 2 pressed (a key push), 3 disabled
    const char* image;
};

// The first letter of the image name follows the switch look, the digit the value group and the
// last letter the state. Null gives O2 when Null is allowed, even in a two-state option, but O0
// under not-Null; a switch has no third image, so its Null gives S1. The value 2 is neither 1 nor
// Null and falls back to O0.
const BoxCase boxCases[] = {
    {"empty", false, false, true, 0, 0, "O0"},
    {"ticked", false, false, true, 1, 0, "O1"},
    {"ticked, pressed", false, false, true, 1, 2, "O1p"},
    {"empty, disabled", false, false, true, 0, 3, "O0d"},
    {"Null under not-Null shows empty", false, false, true, int(Null), 0, "O0"},
    {"a value of 2 shows empty", false, false, false, 2, 0, "O0"},
    {"third state", false, true, false, int(Null), 0, "O2"},
    {"third state, pressed", false, true, false, int(Null), 2, "O2p"},
    {"three-state, ticked", false, true, false, 1, 0, "O1"},
    {"Null allowed, two-state", false, false, false, int(Null), 0, "O2"},
    {"switch off", true, false, true, 0, 0, "S0"},
    {"switch on", true, false, true, 1, 0, "S1"},
    {"switch at Null counts as on", true, true, false, int(Null), 0, "S1"},
    {"switch on, disabled", true, false, true, 1, 3, "S1d"},
};

}

TEST(OptionPaint, TheBoxIsTheImageOfTheValueGroupAndTheVisualState)
{
    Size box = CtrlsImg::O0().GetSize();
    for (const BoxCase& c : boxCases) {
        SCOPED_TRACE(c.name);
        Option o;
        o.SetSwitchLook(c.switchLook).SetThreeState(c.threeState).SetNotNull(c.notNull);
        // With the label off the image is all that is painted, so the whole target can be
        // compared.
        o.SetShowLabel(false);
        o.Set(c.value);
        o.SetRect(0, 0, box.cx, box.cy);
        // The push is left unfinished on purpose: FinishPush would end the pressed state this row
        // wants painted.
        if (c.state == 2)
            o.KeyPush();
        if (c.state == 3)
            o.Disable();
        // A wrong state would make the image comparison meaningless, so the test stops here.
        ASSERT_EQ(o.GetVisualState(), c.state);
        Image painted = PaintImage(box, [&](Draw& w) { o.Paint(w); });
        // The expected picture goes through PaintImage too, so pixels the image leaves uncovered
        // show the same marker colour on both sides.
        Image expected = PaintImage(box, [&](Draw& w) { w.PutImage(0, 0, CtrlsImg::Get(c.image)); });
        EXPECT_TRUE(painted == expected);
    }
}

namespace {

// Looks for an exact colour match; the right and bottom edges of r are excluded.
bool HasColor(const Image& m, const Rect& r, Color c)
{
    for (int y = r.top; y < r.bottom; y++)
        for (int x = r.left; x < r.right; x++)
            if (PixelAt(m, x, y) == c)
                return true;
    return false;
}

}

TEST(OptionPaint, TheLabelIsInTheLabelInkUnlessTheOptionCannotBeChanged)
{
    // Must stand before the ink table, which reads the look colours as it is built. It makes the
    // label ink and the disabled ink differ, without which the check for the other ink could not
    // work.
    DistinctLookColors colors;
    Size box = CtrlsImg::O0().GetSize();
    struct InkCase {
        const char* name;
        bool        enabled;
        bool        editable;
        Color       ink;
    };
    const InkCase inks[] = {
        {"normal", true, true, LookLabelText()},
        {"read-only", true, false, LookDisabledText()},
        {"disabled", false, true, LookDisabledText()},
    };
    for (const InkCase& c : inks) {
        SCOPED_TRACE(c.name);
        Option o;
        o.SetLabel("Mmm");
        // Without smoothing every glyph pixel is the ink itself.
        Font font = DefaultFont();
        font.flags |= Font::NON_ANTI_ALIASED;
        o.SetFont(font);
        o.Enable(c.enabled);
        o.SetEditable(c.editable);
        o.SetRect(0, 0, 80, 20);
        Image m = PaintImage(Size(80, 20), [&](Draw& w) { o.Paint(w); });
        // The label area starts 4 pixels right of the box, which keeps the colours of the box
        // image out of the search.
        Rect text(box.cx + 4, 0, 80, 20);
        EXPECT_TRUE(HasColor(m, text, c.ink));
        // The ink this row must not show; finding it would mean that the label was drawn in the
        // wrong colour, or twice.
        Color other = c.ink == LookLabelText() ? LookDisabledText() : LookLabelText();
        EXPECT_FALSE(HasColor(m, text, other));
        // Nothing between the box and the label.
        EXPECT_EQ(PixelAt(m, box.cx + 1, 10), Marker());
    }
}

TEST(OptionPaint, MinSizeIsTheBoxAndTheMeasuredLabel)
{
    Size box = CtrlsImg::O0().GetSize();
    int cy = std::max(DefaultFont().CellHeight(), box.cy) + 2;
    Option o;
    o.SetLabel("&Wide label");
    // The ampersand marks the access key and takes no room, so the label is measured without it.
    // INT_MAX as the width keeps the text on one line.
    int text = MeasurePlainOrRichText("Wide label", DefaultFont(), INT_MAX).cx;
    EXPECT_EQ(o.GetMinSize(), Size(box.cx + text + 4, cy));
    o.SetShowLabel(false);
    // Hiding the label takes away its width and the 4 pixel gap, but the height still allows for
    // the font's cell.
    EXPECT_EQ(o.GetMinSize(), Size(box.cx, cy));
}
