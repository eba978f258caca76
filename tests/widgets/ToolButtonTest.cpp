// Tool buttons without a window: what Reset keeps, every bar-item setter, the labels set through the
// bar item, the tip composed from tip, label and key, the minimum size against measured labels, the
// looks painted for the states a button reaches alone, and the records derived from the default one.
#include "EditFieldSupport.h"
#include "Pixels.h"

#include "widgets/Button.h"
#include "widgets/ButtonOption.h"
#include "widgets/ToolButton.h"

#include "widgetcore/Keys.h"

#include "draw/CtrlsImg.h"
#include "draw/ImageMakers.h"
#include "draw/PixelBuffer.h"
#include "draw/TextMeasure.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using namespace Jov;
using namespace JovTest;

namespace {

// Builds an image whose pixels are all c, so a test can later recognise the image by reading back
// a single painted pixel.
Image Solid(Size sz, Color c)
{
    PixelBuffer b(sz);
    for (int y = 0; y < sz.cy; y++)
        for (int x = 0; x < sz.cx; x++)
            b[y][x] = c.ToPixel();
    return Image(b);
}

TEST(ToolButton, ResetKeepsLabelPlacementAndImage)
{
    // Each property is first moved off the value expected after Reset; otherwise a Reset that
    // skipped one would go unnoticed. The ampersand marks the access key and is not part of what
    // GetLabel returns.
    ToolButton b;
    Image img = Solid(Size(5, 4), Color(1, 2, 3));
    b.SetLabel("&Open", 2);
    b.SetImage(img);
    b.SetTip("tip");
    b.SetKey(0x2004E);
    b.SetRepeat(true);
    b.SetCheck(true);
    b.SetHelpLine("help");
    b.SetHelpTopic("topic");
    b.SetDescription("description");
    b.SetMinSize(Size(40, 40));
    b.SetMaxIconSize(Size(2, 2));
    b.SetStyle(ToolButton::SolidStyle());
    b.WantFocus(true);

    b.Reset();
    EXPECT_EQ(b.GetLabel(), "Open");
    EXPECT_EQ(b.GetLabelPlacement(), 2);
    EXPECT_EQ(b.GetImage().GetSize(), Size(5, 4));
    EXPECT_EQ(b.GetTipText(), "");
    EXPECT_EQ(b.GetHelpLine(), "");
    EXPECT_EQ(b.GetHelpTopic(), "");
    EXPECT_EQ(b.GetDescriptionText(), "");
    EXPECT_EQ(b.GetKey(), 0u);
    EXPECT_FALSE(b.IsRepeat());
    EXPECT_FALSE(b.IsChecked());
    EXPECT_FALSE(b.IsWantFocus());
    EXPECT_EQ(b.GetMinSizeLimit(), Size(0, 0));
    EXPECT_EQ(b.GetMaxIconSize(), Size(INT_MAX, INT_MAX));
    // Addresses are compared, not contents: after Reset the button must refer to the shared
    // default record itself, so later changes to that record still reach it.
    EXPECT_EQ(&b.GetStyle(), &ToolButton::DefaultStyle());
}

TEST(ToolButton, BarItemSettersReachTheButton)
{
    ToolButton b;
    // Calls go through the Bar::Item base, the way code filling a bar sees the button, while the
    // results are read from the button itself.
    Bar::Item& item = b;
    item.SetText("Sa&ve").SetKey(0x20053).SetKey(0).SetRepeat(true).SetTip("Store")
        .SetHelpLine("Saves the file").SetHelpTopic("save").SetDescription("desc").SetCheck(true);
    EXPECT_EQ(b.GetLabel(), "Save");
    EXPECT_EQ(b.GetKey(), 0x20053u);   // a 0 key leaves the last one
    EXPECT_TRUE(b.IsRepeat());
    EXPECT_EQ(b.GetTipText(), "Store");
    EXPECT_EQ(b.GetHelpLine(), "Saves the file");
    EXPECT_EQ(b.GetHelpTopic(), "save");
    EXPECT_EQ(b.GetDescriptionText(), "desc");
    // GetDescription answers with the tip here although a description is set; GetDescriptionText
    // returns the stored description.
    EXPECT_EQ(b.GetDescription(), "Store");
    EXPECT_TRUE(b.IsChecked());
    // Radio and check marks share one state, so SetRadio(false) clears what SetCheck(true) set
    // above.
    item.SetRadio(false);
    EXPECT_FALSE(b.IsChecked());
    item.SetEnabled(false);
    EXPECT_FALSE(b.IsEnabled());
    item.SetEnabled(true);
    EXPECT_TRUE(b.IsEnabled());
    Image img = Solid(Size(3, 3), Color(9, 9, 9));
    item.SetImage(img);
    // The button keeps a reference to the same pixel data and makes no copy of the image.
    EXPECT_TRUE(b.GetImage().SharesData(img));
}

TEST(ToolButton, LabelRightAndBelowTakeEffectOnlyOnToolButtons)
{
    ToolButton b;
    Bar::Item& item = b;
    EXPECT_EQ(&item.SetLabelRight("&Right"), &item);
    EXPECT_EQ(b.GetLabel(), "Right");
    EXPECT_EQ(b.GetLabelPlacement(), 1);
    item.SetLabelBelow("Below");
    EXPECT_EQ(b.GetLabel(), "Below");
    EXPECT_EQ(b.GetLabelPlacement(), 2);

    // The nil item accepts label calls and returns itself, so a chain of setters can run on it
    // without a check by the caller.
    Bar::Item& nil = Bar::NilItem();
    EXPECT_EQ(&nil.SetLabelRight("x").SetLabelBelow("y"), &nil);

    ToolButton c;
    c.SetLabelText("Text");
    EXPECT_EQ(c.GetLabelPlacement(), 1);   // a hidden label becomes shown right of the image
    c.SetLabel("Text", 2);
    c.SetLabelText("Other");
    EXPECT_EQ(c.GetLabelPlacement(), 2);
}

// One row of the tip table. Placement 0 hides the label, 1 puts it right of the image and 2 below
// it; a key of 0 means no key.
struct TipCase {
    const char* tip;
    const char* label;
    int         placement;
    dword       key;
    const char* expected;   // "%k" stands for the key's description
};

// An explicit tip wins over the label. Without one, the label serves as the tip only while it is
// hidden, since a visible label would just be repeated. The key follows in parentheses, even when
// it is all there is to show.
const TipCase tipCases[] = {
    {"Open file", "Open", 0, 0x2004F, "Open file (%k)"},
    {"Open file", "Open", 1, 0x2004F, "Open file (%k)"},
    {"", "Open", 1, 0x2004F, "(%k)"},       // the label is shown: only the key
    {"", "Open", 2, 0x2004F, "(%k)"},
    {"", "Open", 0, 0x2004F, "Open (%k)"},  // the label is not shown: it is the tip
    {"", "Open", 0, 0, "Open"},
    {"Open file", "Open", 0, 0, "Open file"},
    {"", "", 0, 0, ""},
    {"", "", 0, 0x10070, "(%k)"},
};

TEST(ToolButton, TipComposesTipLabelAndKey)
{
    for (const TipCase& c : tipCases) {
        // A new button per row, because setting a 0 key keeps the earlier key and would carry it
        // into the next row.
        ToolButton b;
        b.SetLabel(c.label, c.placement);
        b.SetTip(c.tip);
        b.SetKey(c.key);
        std::string expected = c.expected;
        size_t k = expected.find("%k");
        // Rows without a key hold no marker and stay as written. In "Open file (%k)" the marker is
        // found at index 11 and its two characters give way to the key's description.
        if (k != std::string::npos)
            expected.replace(k, 2, KeyDescription(c.key).Begin());
        EXPECT_EQ(std::string(b.GetTip().Begin()), expected) << c.tip << "|" << c.label << "|" << c.placement;
    }
}

TEST(ToolButton, MinimumSizePerPlacementFromTheMeasuredLabel)
{
    Font font = ToolButton::DefaultStyle().font;
    // The label is measured in the style's own font, so the expected sizes hold whatever font the
    // machine supplies.
    Size ls = MeasureText(String("Label"), font);
    // The image gets 6 pixels added on each axis: 24 x 20 gives 30 x 26. The icon limit cuts each
    // axis separately, without keeping proportions: a height limit of 8 gives 30 x 14. A label on
    // the right widens the button by its width plus 6; one below adds its height plus 3 and widens
    // the button only when it needs more than the image does.
    struct Case {
        Size        image;
        Size        iconLimit;
        int         placement;
        const char* label;
        Size        expected;
    } cases[] = {
        {Size(0, 0), Size(INT_MAX, INT_MAX), 0, "", Size(22, 22)},           // empty image: 16 x 16
        {Size(24, 20), Size(INT_MAX, INT_MAX), 0, "Label", Size(30, 26)},    // a hidden label adds nothing
        {Size(24, 20), Size(16, 16), 0, "", Size(22, 22)},                   // the icon limit
        {Size(24, 20), Size(INT_MAX, 8), 0, "", Size(30, 14)},
        {Size(24, 20), Size(INT_MAX, INT_MAX), 1, "Label",
         Size(30 + ls.cx + 6, std::max(26, ls.cy + 6))},
        {Size(24, 20), Size(INT_MAX, INT_MAX), 2, "Label",
         Size(std::max(30, ls.cx + 9), 26 + ls.cy + 3)},
        {Size(24, 20), Size(INT_MAX, INT_MAX), 2, "", Size(30, 26)},         // an empty label adds nothing
    };
    for (const Case& c : cases) {
        ToolButton b;
        // A zero-width case leaves the button without an image, which is how the 16 x 16 fallback
        // is reached.
        if (c.image.cx)
            b.SetImage(Solid(c.image, Color(0, 0, 0)));
        b.SetMaxIconSize(c.iconLimit);
        b.SetLabel(c.label, c.placement);
        EXPECT_EQ(b.GetMinSize(), c.expected) << c.placement << " " << c.label << " " << c.iconLimit.cx;
        // The explicit minimum is a lower bound per axis: 100 raises the width, while 2 is below
        // the computed height and changes nothing.
        b.SetMinSize(Size(100, 2));
        EXPECT_EQ(b.GetMinSize(), Size(100, c.expected.cy));
    }
}

// The default record with a solid colour per state, as a skin would set it, and an ink per state.
struct SolidLooks {
    // Looks run from (20, 200, 30) for state 0 to (220, 100, 30) for state 5. Inks have blue 250
    // instead of 30, so one pixel tells both the state and whether it is background or text.
    static Color Look(int i) { return Color(40 * i + 20, 200 - 20 * i, 30); }
    static Color Ink(int i)  { return Color(5, 5 + 10 * i, 250); }

    // Write changes the shared default record, so every button using that style sees these colours
    // until the destructor resets the look variables. Create this object before reading or
    // painting any style. The paper colour matches no look, which makes a halo recognisable.
    SolidLooks()
    {
        ResetLookVars();
        SetLookPaper(Color(250, 250, 240));
        ToolButtonStyle& s = ToolButton::DefaultStyle().Write();
        for (int i = 0; i < 6; i++) {
            s.look[i] = Look(i);
            s.ink[i] = Ink(i);
        }
    }
    ~SolidLooks() { ResetLookVars(); }
};

const Color imageColor(200, 30, 200);

// Paints b in a 40 x 30 image and checks the look, the image and its halo.
void ExpectPaintedState(ToolButton& b, int state)
{
    Size sz(40, 30);
    b.SetRect(0, 0, sz.cx, sz.cy);
    Image m = PaintImage(sz, [&](Draw& w) { b.Paint(w); });
    const ToolButtonStyle& s = b.GetStyle();
    EXPECT_EQ(PixelAt(m, 0, 0), SolidLooks::Look(state)) << state;
    // The image is centred: in 40 x 30 it starts at (16, 11). The pixel at (20, 15) is inside it
    // and (15, 15) is just left of it, where a halo would show.
    int x = (sz.cx - 8) / 2, y = (sz.cy - 8) / 2;
    Color inImage = PixelAt(m, x + 4, y + 4);
    if (state == 3)
        EXPECT_NE(inImage, imageColor);   // the disabled image
    else
        EXPECT_EQ(inImage, imageColor) << state;
    // The default record has halos for states 1, 2 and 5 only, so the states painted in this file
    // expect the plain look beside the image.
    bool halo = state != 3 && s.halo[state];
    EXPECT_EQ(PixelAt(m, x - 1, y + 4), halo ? LookPaper() : SolidLooks::Look(state)) << state;
}

TEST(ToolButton, PaintsTheLooksOfStatesReachedWithoutTheMouse)
{
    SolidLooks looks;
    ToolButton b;
    b.SetImage(Solid(Size(8, 8), imageColor));
    ExpectPaintedState(b, 0);
    b.SetCheck(true);
    EXPECT_EQ(b.GetVisualState(), 4);
    ExpectPaintedState(b, 4);
    // The button is still checked here; disabled takes precedence, so the state goes from 4 to 3.
    b.Disable();
    EXPECT_EQ(b.GetVisualState(), 3);
    ExpectPaintedState(b, 3);
}

TEST(ToolButton, ContrastOfTheStateChangesTheImage)
{
    SolidLooks looks;
    ToolButton::DefaultStyle().Write().contrast[0] = 200;
    ToolButton b;
    Image img = Solid(Size(8, 8), Color(100, 120, 140));
    b.SetImage(img);
    b.SetRect(0, 0, 40, 30);
    Image m = PaintImage(Size(40, 30), [&](Draw& w) { b.Paint(w); });
    Image expected = CachedContrast(img, 200);
    // The centred image starts at (16, 11), so window pixel (20, 15) is image pixel (4, 4).
    EXPECT_EQ(PixelAt(m, 20, 15), PixelAt(expected, 4, 4));
    // Without this check the test would also pass if a contrast of 200 left the colour as it was.
    EXPECT_NE(PixelAt(m, 20, 15), Color(100, 120, 140));
}

// The label's ink somewhere inside rect, and the image where the placement moves it.
TEST(ToolButton, LabelAndImagePositionsPerPlacement)
{
    SolidLooks looks;
    Font font = ToolButton::DefaultStyle().font;
    String text = "WWW";
    Size ls = MeasureText(text, font);
    Size sz(80, 50);
    for (int placement = 1; placement <= 2; placement++) {
        ToolButton b;
        b.SetImage(Solid(Size(8, 8), imageColor));
        b.SetLabel(text, placement);
        b.SetRect(0, 0, sz.cx, sz.cy);
        Image m = PaintImage(sz, [&](Draw& w) { b.Paint(w); });
        // The starting point is the centred image, (36, 21). The label then pushes it aside by
        // half its own size plus a small gap, so image and label stay centred together. With a 30
        // x 13 label on the right, the image moves to x 19 and the label starts at x 30; with the
        // label below, the image moves to y 14 and the label starts at y 24.
        Point ip((sz.cx - 8) / 2, (sz.cy - 8) / 2);
        Rect label;
        if (placement == 2) {
            ip.y -= ls.cy / 2 + 1;
            label = Rect(Point((sz.cx - ls.cx) / 2, ip.y + 8 + 2), ls);
        }
        else {
            ip.x -= ls.cx / 2 + 2;
            label = Rect(Point(ip.x + 8 + 3, (sz.cy - ls.cy) / 2), ls);
        }
        // Opposite corners of the 8 x 8 image pin down both its position and its unscaled size.
        EXPECT_EQ(PixelAt(m, ip.x, ip.y), imageColor) << placement;
        EXPECT_EQ(PixelAt(m, ip.x + 7, ip.y + 7), imageColor) << placement;
        // Only pixels of the exact ink colour count, so blended glyph edges are ignored. Some ink
        // must fall inside the expected rectangle and none outside it.
        int inks = 0, outside = 0;
        for (int y = 0; y < sz.cy; y++)
            for (int x = 0; x < sz.cx; x++)
                if (PixelAt(m, x, y) == SolidLooks::Ink(0))
                    (label.Contains(Point(x, y)) ? inks : outside)++;
        EXPECT_GT(inks, 0) << placement;
        EXPECT_EQ(outside, 0) << placement;
    }
}

// The defaults are those of reset look variables, whatever skin the process or an earlier test applied.
TEST(ToolButton, SolidStyleTakesThePushButtonLooks)
{
    ResetLookVars();
    const ButtonStyle& button = Button::NormalStyle();
    const ToolButtonStyle& solid = ToolButton::SolidStyle();
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(solid.look[i], button.look[i]) << i;
    // Push buttons have four looks and tool buttons six: checked borrows the pressed look and
    // checked-hot borrows the hot one.
    EXPECT_EQ(solid.look[4], button.look[2]);
    EXPECT_EQ(solid.look[5], button.look[1]);
    const ToolButtonStyle& def = ToolButton::DefaultStyle();
    // Maps the six tool button states to the four push button text colours. Checked takes the
    // normal ink here, unlike its look, which is the pressed one.
    static const int inkOf[6] = {0, 1, 2, 3, 0, 1};
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(solid.ink[i], button.textColor[inkOf[i]]) << i;
        EXPECT_EQ(def.ink[i], button.textColor[inkOf[i]]) << i;
        EXPECT_EQ(def.halo[i], i == 1 || i == 2 || i == 5) << i;
        EXPECT_EQ(def.contrast[i], 0);
        EXPECT_EQ(def.offset[i], Point(0, 0));
    }
    EXPECT_EQ(def.look[0], Value(CtrlsImg::TB()));
}

TEST(ToolButton, FlatButtonOptionStyleCopiesTheToolButtonRecord)
{
    // Must come before FlatStyle is read, so that the copied record shows the solid colours and
    // not the defaults.
    SolidLooks looks;
    const ToolButtonStyle& tool = ToolButton::DefaultStyle();
    const ButtonOptionStyle& flat = ButtonOption::FlatStyle();
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(flat.look[i], tool.look[i]) << i;
        EXPECT_EQ(flat.textColor[i], tool.ink[i]) << i;
    }
    EXPECT_FALSE(flat.drawFocus);
    ButtonOption o;
    o.SetStyle(flat);
    o.SetRect(0, 0, 30, 20);
    Image m = PaintImage(Size(30, 20), [&](Draw& w) { o.Paint(w); });
    // The option has no label or image, so its centre shows the bare background of state 0.
    EXPECT_EQ(PixelAt(m, 15, 10), SolidLooks::Look(0));
}

}
