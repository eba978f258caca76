// MultiButton without a window: which controls are trivial, the edge metrics, where buttons lie and
// which part a position hits, each part's state, the value rectangle, and painting read back by
// colour from an image target with a style whose every look is a colour of its own.
#include "PushDialog.h"
#include "Pixels.h"

#include "draw/ColorMix.h"
#include "draw/CtrlsImg.h"
#include "draw/StandardFont.h"
#include "draw/TextMeasure.h"
#include "widgets/MultiButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace Jov;
using namespace JovTest;

namespace {

// Right-hand buttons are laid out from the right edge, so the expected positions below are written
// as CX minus a distance.
const int CX = 200;
const int CY = 24;

// A style whose looks are plain colours, one per position and state.
struct ColorStyle : MultiButtonStyle {
    // With edged false the edge looks stay void, which is how a style says that the control draws
    // no edge of its own.
    ColorStyle(bool edged = true)
    {
        // The default style is copied first, so that fields not set here, such as the standard
        // width and the margins, hold usable values.
        CopyLookStyle<MultiButtonStyle>(*this, MultiButton::DefaultStyle());
        // The state goes into the blue part of each look's colour, so one pixel tells both
        // position and state: Color(40, 40, 2) can only be the inner right look in state 2.
        for (int s = 0; s < 4; s++) {
            edge[s] = edged ? Value(Color(200, 0, s)) : Value();
            left[s] = Color(10, 10, s);
            leftInner[s] = Color(20, 20, s);
            right[s] = Color(30, 30, s);
            rightInner[s] = Color(40, 40, s);
            framed[s] = Color(50, 50, s);
            trivial[s] = Color(60, 60, s);
            whole[s] = Color(70, 70, s);
            mono[s] = Color(80, 0, 80 + s);
            edgeMono[s] = Color(90, 0, 90 + s);
        }
        firstSeparator = Color(1, 100, 1);
        secondSeparator = Color(2, 100, 2);
        // The two borders differ from each other and from the default of 1, so a result shows
        // which of them was used.
        border = 3;
        trivialBorder = 2;
    }
};

struct Fixture {
    MultiButton mb;
    Fixture() { mb.SetRect(0, 0, CX, CY); }
};

// The callback does nothing; the tests need it to be set, because a value area with a callback
// becomes a part that can be hit and ends triviality.
void Set(Callback& cb) { cb = Fn([] {}); }

// An owner's frame that takes no room, so sizes stay those of the control.
NullFrameClass foreignFrame;

TEST(MultiButtonTerms, TrivialMeansOnePlainButtonAndNoValueAreaCallbacks)
{
    // The first row is the trivial control, and each later row differs from it in one respect: the
    // number of buttons, an image, a push or a click callback. Each difference alone must end
    // triviality.
    struct Case { int buttons; bool image, push, click, trivial; } cases[] = {
        { 1, false, false, false, true },
        { 0, false, false, false, false },
        { 2, false, false, false, false },
        { 1, true,  false, false, false },
        { 1, false, true,  false, false },
        { 1, false, false, true,  false },
    };
    for (const Case& c : cases) {
        Fixture f;
        for (int i = 0; i < c.buttons; i++)
            f.mb.AddButton();
        if (c.image)
            f.mb.GetButton(0).SetImage(CtrlsImg::DA());
        if (c.push)
            Set(f.mb.OnPush);
        if (c.click)
            Set(f.mb.OnClick);
        EXPECT_EQ(f.mb.IsTrivial(), c.trivial) << c.buttons << c.image << c.push << c.click;
    }
}

TEST(MultiButtonTerms, EdgeMetricsDependOnTheFrameTheEdgeLookAndTriviality)
{
    // An own edge gives the border as the left limit and CX minus the border as the right one: 3
    // and 197, or 2 and 198 for a trivial control. Without an edge look, or inside a foreign
    // frame, there is no border, the limits are 0 and 200, and EdgeMetrics returns false.
    struct Case { bool foreign, edged, trivial; int border, left, right; bool own; } cases[] = {
        { false, true,  false, 3, 3, CX - 3, true },
        { false, true,  true,  2, 2, CX - 2, true },
        { false, false, false, 0, 0, CX, false },
        { true,  true,  false, 0, 0, CX, false },
        { true,  true,  true,  0, 0, CX, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.foreign) + std::to_string(c.edged) + std::to_string(c.trivial));
        ColorStyle st(c.edged);
        Fixture f;
        f.mb.SetStyle(st);
        f.mb.AddButton();
        // One plain button makes the control trivial, so a second one is added for the other rows.
        if (!c.trivial)
            f.mb.AddButton();
        if (c.foreign)
            f.mb.SetFrame(foreignFrame);
        EXPECT_EQ(f.mb.HasForeignFrame(), c.foreign);
        int border, left, right;
        EXPECT_EQ(f.mb.EdgeMetrics(border, left, right), c.own);
        EXPECT_EQ(border, c.border);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
    }
}

TEST(MultiButtonPlacement, ButtonsArePlacedFromBothEdgesInListOrder)
{
    ColorStyle st;
    Fixture f;
    f.mb.SetStyle(st);
    f.mb.AddButton().SetWidth(10);
    f.mb.AddButton().SetWidth(20);
    f.mb.AddButton().SetWidth(5).SetLeft();
    f.mb.AddButton().SetWidth(30);
    f.mb.AddButton().SetWidth(6).SetLeft();
    // Without a callback or a main button the value area would report INT_MIN; this makes it part
    // -1 in the hits below.
    Set(f.mb.OnPush);
    // Right buttons stack inwards from 197 in list order: button 0 at 187, button 1 at 167, button
    // 3 at 137. Left buttons do the same from 3: button 2 at 3, button 4 at 8. The two sides do
    // not disturb each other's order.
    struct Span { int x, cx; } spans[] = { { CX - 3 - 10, 10 }, { CX - 3 - 30, 20 }, { 3, 5 }, { CX - 3 - 60, 30 },
                                           { 8, 6 } };
    for (int i = 0; i < 5; i++) {
        int x, cx;
        f.mb.ButtonSpan(i, x, cx);
        EXPECT_EQ(x, spans[i].x) << i;
        EXPECT_EQ(cx, spans[i].cx) << i;
    }
    // The pairs sit on both sides of each boundary, such as 13 and 14 at the end of button 4. The
    // outermost buttons also take the border beside them, so 0 hits button 2 and 199 hits button
    // 0.
    struct Hit { int px, part; } hits[] = {
        { 0, 2 }, { 7, 2 }, { 8, 4 }, { 13, 4 }, { 14, -1 }, { CX - 64, -1 }, { CX - 63, 3 }, { CX - 34, 3 },
        { CX - 33, 1 }, { CX - 13, 0 }, { CX - 1, 0 },
    };
    for (const Hit& h : hits)
        EXPECT_EQ(f.mb.HitButton(h.px), h.part) << h.px;
}

TEST(MultiButtonPlacement, ANullWidthIsTheStandardWidthPlusTheLabelAndRoomForAnImage)
{
    Fixture f;
    // The fixture sets no style of its own, so the expected width comes from the default style as
    // it is now, skin included.
    int std = MultiButton::DefaultStyle().standardWidth;
    int label = MeasureText("...", DefaultFont()).cx;
    MultiButton::SideButton& b = f.mb.AddButton();
    // The extra 15 pixels for an image are added beside a label; an image alone fits in the
    // standard width.
    struct Case { const char* label; bool image; int width; } cases[] = {
        { "", false, std }, { "...", false, std + label }, { "...", true, std + label + 15 },
        { "", true, std },
    };
    for (const Case& c : cases) {
        // The same button serves all rows, so both label and image are set every time, and an
        // empty one clears what the row before left.
        b.SetLabel(c.label);
        b.SetImage(c.image ? CtrlsImg::DA() : Image());
        int x, cx;
        f.mb.ButtonSpan(0, x, cx);
        EXPECT_EQ(cx, c.width) << c.label << c.image;
    }
    // The button still has its image from the last row, but a width given explicitly is taken as
    // it is, with nothing added.
    b.SetWidth(7);
    int x, cx;
    f.mb.ButtonSpan(0, x, cx);
    EXPECT_EQ(cx, 7);
}

TEST(MultiButtonPlacement, TheValueAreaHitsItsCallbacksTheMainButtonOrNothing)
{
    // Two right buttons of width 20; px 50 lies on the value area.
    struct Case { const char* what; int part; } cases[] = {
        { "", INT_MIN },              // display, no main
        { "m", 1 },                   // display, button 1 main
        { "mn", INT_MIN },            // no display
        { "mp", -1 },                 // value-area push wins over the main button
        { "c", -1 },
        { "r", INT_MIN },             // read-only
        { "d", INT_MIN },             // hit on a disabled button (px on button 0)
        { "t", 0 },                   // trivial: button 0 from anywhere
        { "tx", INT_MIN },            // trivial with its button disabled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        std::string w = c.what;
        f.mb.AddButton().SetWidth(20);
        // A 't' leaves the control with a single button and so makes it trivial, which is why the
        // switch below has no case for it.
        if (w.find('t') == std::string::npos)
            f.mb.AddButton().SetWidth(20);
        int px = 50;
        // Each letter applies one change to the control, so a string such as "mp" combines a main
        // button with a push callback on the value area.
        for (char k : w)
            switch (k) {
            case 'm': f.mb.GetButton(1).SetMain(); break;
            case 'n': f.mb.RemoveDisplay(); break;
            case 'p': Set(f.mb.OnPush); break;
            case 'c': Set(f.mb.OnClick); break;
            case 'r': f.mb.SetEditable(false); break;
            // This moves the hit from the value area to x 195, inside button 0, so that the
            // disabled button itself is what gets hit.
            case 'd': f.mb.GetButton(0).Enable(false); px = CX - 5; break;
            case 'x': f.mb.GetButton(0).Enable(false); break;
            }
        // A result of 0 or more is a button's index, -1 is the value area, and INT_MIN means that
        // nothing there reacts.
        EXPECT_EQ(f.mb.HitButton(px), c.part);
    }
}

TEST(MultiButtonPlacement, SetMainKeepsOneMainButtonAndMainButtonFallsBackToTheFirst)
{
    Fixture f;
    f.mb.AddButton();
    f.mb.AddButton();
    // No main button is set yet, so MainButton falls back to button 0. The addresses are compared
    // to prove that it is the same object, not an equal one.
    EXPECT_EQ(&f.mb.MainButton(), &f.mb.GetButton(0));
    f.mb.GetButton(0).SetMain();
    f.mb.GetButton(1).SetMain();
    // Making button 1 the main one must take the mark away from button 0.
    EXPECT_FALSE(f.mb.GetButton(0).IsMain());
    EXPECT_EQ(&f.mb.MainButton(), &f.mb.GetButton(1));
    EXPECT_EQ(f.mb.GetButton(1).GetOwner(), &f.mb);
}

TEST(MultiButtonState, PartStatesFollowHotPushedAndEnabled)
{
    Fixture f;
    f.mb.AddButton().SetWidth(20);
    f.mb.AddButton().SetWidth(20).Enable(false);
    Set(f.mb.OnPush);
    EXPECT_EQ(f.mb.PartState(0), 0);
    EXPECT_EQ(f.mb.PartState(1), 3);
    // x 195 lies in button 0, which is 20 wide at the right edge. With no keys the part becomes
    // hot, state 1; the same move with 0x800000 in the keys gives state 2.
    f.mb.MouseMove(Point(CX - 5, 5), 0);
    EXPECT_EQ(f.mb.GetHot(), 0);
    EXPECT_EQ(f.mb.PartState(0), 1);
    EXPECT_EQ(f.mb.PartState(-1), 0);
    f.mb.MouseMove(Point(CX - 5, 5), 0x800000);
    EXPECT_EQ(f.mb.PartState(0), 2);
    f.mb.MouseMove(Point(50, 5), 0x800000);
    EXPECT_EQ(f.mb.PartState(-1), 2);
    // One part is hot at a time, so when the value area takes over the pressed state, button 0
    // goes back to 0.
    EXPECT_EQ(f.mb.PartState(0), 0);
    f.mb.MouseLeave();
    EXPECT_EQ(f.mb.PartState(-1), 0);
    f.mb.Disable();
    // Disabling the whole control gives state 3 to button 0 as well, although the button itself is
    // still enabled.
    EXPECT_EQ(f.mb.PartState(0), 3);
    EXPECT_EQ(f.mb.PartState(-1), 3);
}

TEST(MultiButtonState, ATrivialControlSharesTheStateOfItsButton)
{
    Fixture f;
    f.mb.AddButton();
    // The position is at the far left, away from the button, yet the hot part is button 0 and not
    // -1, and the value area reports the button's state as its own.
    f.mb.MouseMove(Point(5, 5), 0x800000);
    EXPECT_EQ(f.mb.GetHot(), 0);
    EXPECT_EQ(f.mb.PartState(-1), 2);
    EXPECT_EQ(f.mb.PartState(0), 2);
}

TEST(MultiButtonGeometry, ValueRectWithOwnEdgeForeignFrameAndNone)
{
    // For kind 0 the right limit is 200 - 3 - 20 = 177, and for kind 2 it is 200 - 20 - 1 = 179. A
    // value height of 10 is centred, so (40 - 10) / 2 = 15 gives 15 to 25; INT_MIN leaves the
    // height unset.
    struct Case { int kind; int valueHeight; Rect r; } cases[] = {
        // own edge: border 3 wins over the margin at the left; margins 2 (the height leaves room
        // for a text line)
        { 0, INT_MIN, Rect(3, 2, CX - 23, 38) },
        // foreign frame: just between the buttons
        { 1, INT_MIN, Rect(0, 0, CX - 20, 40) },
        // no edge: the margins and one pixel for the right button's separator
        { 2, INT_MIN, Rect(2, 2, CX - 21, 38) },
        { 0, 10, Rect(3, 15, CX - 23, 25) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ColorStyle st(c.kind != 2);
        st.margin = Rect(2, 2, 2, 2);
        Fixture f;
        f.mb.SetStyle(st);
        f.mb.SetRect(0, 0, CX, 40);
        f.mb.AddButton().SetWidth(20);
        // The second button is added and removed again, so the expected rectangles also show that
        // a removed button keeps no room.
        f.mb.AddButton().SetWidth(20).SetLeft(false);
        f.mb.RemoveButton(1);
        // The callback stops the single button from making the control trivial, which would bring
        // in the trivial border of 2 instead of 3.
        Set(f.mb.OnPush);
        if (c.kind == 1)
            f.mb.SetFrame(foreignFrame);
        f.mb.SetValueHeight(c.valueHeight);
        Rect r(0, 0, CX, 40);
        f.mb.ValueRect(r);
        EXPECT_EQ(r, c.r);
    }
}

TEST(MultiButtonGeometry, ShortControlsCutTheMarginsToKeepATextLine)
{
    Fixture f;
    int h = StandardTextHeight();
    // Only 2 pixels are left over beside the text line, so the top and bottom margins of 2 shrink
    // to 1 each, while the left margin keeps its 2. With 10 to spare, below, nothing is cut.
    f.mb.SetRect(0, 0, CX, h + 2);
    Rect m = f.mb.ValueMargins();
    EXPECT_EQ(m.top, 1);
    EXPECT_EQ(m.bottom, 1);
    EXPECT_EQ(m.left, 2);
    f.mb.SetRect(0, 0, CX, h + 10);
    EXPECT_EQ(f.mb.ValueMargins(), Rect(2, 2, 2, 2));
    EXPECT_EQ(f.mb.GetMinSize(), Size(4, DefaultFont().CellHeight() + 6));
}

TEST(MultiButtonButtons, ChangingTheListDropsTheHotPart)
{
    Fixture f;
    f.mb.AddButton().SetWidth(20);
    f.mb.AddButton().SetWidth(20);
    Set(f.mb.OnPush);
    // Insert, remove and clear run in turn on the same control, taking the list from 2 buttons to
    // 3, 2 and 0. Each round first makes button 0 hot and pushed again, so there is something to
    // drop.
    for (int op = 0; op < 3; op++) {
        f.mb.MouseMove(Point(CX - 5, 5), 0x800000);
        ASSERT_EQ(f.mb.GetHot(), 0);
        if (op == 0)
            f.mb.InsertButton(0);
        else if (op == 1)
            f.mb.RemoveButton(0);
        else
            f.mb.ClearButtons();
        EXPECT_EQ(f.mb.GetHot(), INT_MIN) << op;
        EXPECT_FALSE(f.mb.IsPushed()) << op;
        // The button now at index 0 gets a width of 20, so that the next round's mouse position
        // falls on it. After the clear there is no button left to set, so the loop ends.
        if (op < 2)
            f.mb.GetButton(0).SetWidth(20);
        else
            break;
    }
    EXPECT_EQ(f.mb.GetButtonCount(), 0);
}

// --- Painting ---

struct RecordingDisplay : Display {
    // The fields are mutable because PaintValue is const. They hold the last call's arguments,
    // while paints counts the calls until a test resets it.
    mutable Value value;
    mutable Color ink, paper;
    mutable dword style = 0;
    mutable Rect  rect;
    mutable int   paints = 0;
    // Nothing is drawn here, so the fill that the control puts under the value stays visible for
    // the pixel checks.
    void PaintValue(Draw&, const Rect& r, const Value& v, Color i, Color p, dword s) const override
    {
        value = v;
        ink = i;
        paper = p;
        style = s;
        rect = r;
        paints++;
    }
};

// The brackets tell a converted value from a raw one: 7 must arrive at the display as "[7]".
struct Brackets : Convert {
    Value Format(const Value& v) const override { return "[" + FormatValue(v) + "]"; }
};

Image PaintOf(MultiButton& mb)
{
    return PaintImage(mb.GetSize(), [&](Draw& w) { mb.Paint(w); });
}

// The button looks by position and state: outermost and inner buttons at each side.
TEST(MultiButtonPaint, EachButtonGetsTheLookOfItsPositionAndState)
{
    ColorStyle st;
    Fixture f;
    f.mb.SetStyle(st);
    for (int i = 0; i < 4; i++)
        f.mb.AddButton().SetWidth(20).SetLeft(i >= 2);
    Set(f.mb.OnPush);
    // Buttons 0 and 2 are the outermost at the right and the left, buttons 1 and 3 the inner ones.
    // In the last row x 30 falls on button 3, which spans 23 to 43, so its inner left look appears
    // in state 2.
    struct Case { int hotX; dword keys; Color at[4]; } cases[] = {
        { 100, 0, { Color(30, 30, 0), Color(40, 40, 0), Color(10, 10, 0), Color(20, 20, 0) } },
        { CX - 5, 0, { Color(30, 30, 1), Color(40, 40, 0), Color(10, 10, 0), Color(20, 20, 0) } },
        { 30, 0x800000, { Color(30, 30, 0), Color(40, 40, 0), Color(10, 10, 0), Color(20, 20, 2) } },
    };
    for (const Case& c : cases) {
        f.mb.MouseMove(Point(c.hotX, 5), c.keys);
        Image m = PaintOf(f.mb);
        EXPECT_EQ(PixelAt(m, 0, 0), Color(200, 0, 0));
        for (int i = 0; i < 4; i++) {
            int x, cx;
            f.mb.ButtonSpan(i, x, cx);
            // The pixel is just inside the button's left side and below the border of 3, away from
            // the arrow in the middle.
            EXPECT_EQ(PixelAt(m, x + 1, 4), c.at[i]) << i << " hot " << c.hotX;
        }
    }
    f.mb.Disable();
    Image m = PaintOf(f.mb);
    EXPECT_EQ(PixelAt(m, CX - 5, 4), Color(30, 30, 3));
    // The edge keeps its look for state 0 even when the control is disabled, while the buttons
    // change to state 3.
    EXPECT_EQ(PixelAt(m, 0, 0), Color(200, 0, 0));
}

TEST(MultiButtonPaint, ForeignFramesTrivialLooksAndTheWholeLookWithSeparators)
{
    {
        ColorStyle st;
        Fixture f;
        f.mb.SetStyle(st);
        f.mb.AddButton().SetWidth(20);
        f.mb.SetFrame(foreignFrame);
        f.mb.SetRect(0, 0, CX, CY);
        Image m = PaintOf(f.mb);
        // The button starts at x 180, so x 181 lies inside it and shows the framed look; the value
        // area in the next check stays plain paper.
        EXPECT_EQ(PixelAt(m, CX - 19, 3), Color(50, 50, 0));
        EXPECT_EQ(PixelAt(m, 10, 3), LookPaper());
    }
    {
        ColorStyle st;
        st.useTrivialLook = true;
        Fixture f;
        f.mb.SetStyle(st);
        f.mb.AddButton().SetWidth(20);
        Image m = PaintOf(f.mb);
        EXPECT_EQ(PixelAt(m, CX - 10, CY / 2), Color(60, 60, 0));   // no content: the arrow is the look's
    }
    {
        ColorStyle st(false);
        Fixture f;
        f.mb.SetStyle(st);
        f.mb.AddButton().SetWidth(20);
        f.mb.AddButton().SetWidth(20);
        Image m = PaintOf(f.mb);
        // The outer right button: first separator only; the inner one: both.
        EXPECT_EQ(PixelAt(m, CX - 20, 2), Color(1, 100, 1));
        EXPECT_EQ(PixelAt(m, CX - 1, 2), Color(70, 70, 0));
        EXPECT_EQ(PixelAt(m, CX - 1, 1), Color(70, 70, 0));      // above the inset
        // Each boundary is a pair of columns, the second separator followed by the first: 159 and
        // 160 beside the value area, 179 and 180 between the buttons.
        EXPECT_EQ(PixelAt(m, CX - 40, 5), Color(1, 100, 1));
        EXPECT_EQ(PixelAt(m, CX - 21, 5), Color(2, 100, 2));
        // The value area's side: the second separator at its right end.
        EXPECT_EQ(PixelAt(m, CX - 41, 5), Color(2, 100, 2));
        f.mb.Disable();
        m = PaintOf(f.mb);
        // On a disabled control the separator column shows the whole look in state 3 instead of a
        // separator.
        EXPECT_EQ(PixelAt(m, CX - 40, 5), Color(70, 70, 3));
    }
}

TEST(MultiButtonPaint, AButtonWithoutImageShowsTheArrowInTheMonoColourMovedWhenPressed)
{
    ColorStyle st;
    st.pressOffset = Point(1, 1);
    Fixture f;
    f.mb.SetStyle(st);
    f.mb.AddButton().SetWidth(20);
    f.mb.AddButton().SetWidth(20);
    Set(f.mb.OnPush);
    auto arrowBox = [&](Color ink) {
        Image m = PaintOf(f.mb);
        // The box starts inside out, so it stays empty when no pixel has the ink colour, and the
        // IsEmpty checks then mean that no arrow was painted.
        Rect box(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
        for (int y = 0; y < CY; y++)
            for (int x = CX - 20; x < CX; x++)
                if (PixelAt(m, x, y) == ink) {
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    // The right and bottom limits lie one past the last pixel found, as in the
                    // control's other rectangles.
                    box.right = std::max(box.right, x + 1);
                    box.bottom = std::max(box.bottom, y + 1);
                }
        return box;
    };
    Rect normal = arrowBox(Color(90, 0, 90));
    Size da = CtrlsImg::DA().GetSize();
    ASSERT_FALSE(normal.IsEmpty());
    int x, cx;
    // The image is centred in the button's span and in the control's height. The arrow's visible
    // pixels must lie inside that area, though they need not fill it.
    f.mb.ButtonSpan(0, x, cx);
    // The image's own transparent border may leave its outer pixels blank.
    int ix = x + (cx - da.cx) / 2, iy = (CY - da.cy) / 2;
    EXPECT_TRUE(Rect(ix, iy, ix + da.cx, iy + da.cy).Contains(normal)) << normal.left << " " << normal.top;
    f.mb.MouseMove(Point(CX - 5, 5), 0x800000);
    // The pressed arrow uses the ink of state 2, hence 92 instead of 90, and must have moved by
    // exactly the style's pressOffset.
    Rect pressed = arrowBox(Color(90, 0, 92));
    EXPECT_EQ(pressed.TopLeft(), normal.TopLeft() + Point(1, 1));

    // Without an edge look the arrow takes its ink from mono instead of edgeMono. The pointer
    // leaves first, so that the ink is that of state 0.
    ColorStyle flat(false);
    f.mb.SetStyle(flat);
    f.mb.MouseLeave();
    EXPECT_FALSE(arrowBox(Color(80, 0, 80)).IsEmpty());
}

TEST(MultiButtonPaint, TheValueAreaPaintsTheFormattedValueOnItsFill)
{
    ColorStyle st;
    st.margin = Rect(2, 2, 2, 2);
    // The display and the converter are declared before the fixture, so they outlive the control
    // that is given them.
    RecordingDisplay display;
    Brackets brackets;
    Fixture f;
    f.mb.SetStyle(st);
    f.mb.SetRect(0, 0, CX, 40);
    f.mb.SetDisplay(display);
    f.mb.SetConvert(brackets);
    f.mb.AddButton().SetWidth(20);
    f.mb.AddButton().SetWidth(20);
    f.mb.SetData(7);
    Set(f.mb.OnPush);
    // A pointer on a button leaves the value area as plain paper. On the value area, hovering
    // blends the highlight with the paper, and pressing blends it with the face colour instead.
    struct Case { int hotX; dword keys; Color fill; } cases[] = {
        { CX - 5, 0, LookPaper() },
        { 50, 0, BlendColors(LookHighlight(), LookPaper(), 235) },
        { 50, 0x800000, BlendColors(LookHighlight(), LookFace(), 235) },
    };
    for (const Case& c : cases) {
        f.mb.MouseMove(Point(c.hotX, 5), c.keys);
        display.paints = 0;
        Image m = PaintOf(f.mb);
        EXPECT_EQ(PixelAt(m, 20, 20), c.fill) << c.hotX;
        ASSERT_EQ(display.paints, 1);
        EXPECT_EQ(display.value, Value(String("[7]")));
        // The control has already painted the fill, so it passes a null paper, which tells the
        // display to leave the background alone.
        EXPECT_TRUE(IsNull(display.paper));
        EXPECT_EQ(display.ink, LookLabelText());
        EXPECT_EQ(display.style, 3u);
        // The right limit is 200 - 3 - 40 = 157, left of both buttons. The left limit is one pixel
        // inside the border of 3.
        EXPECT_EQ(display.rect, Rect(4, 2, CX - 43, 38));
    }
    f.mb.SetValueHeight(10);
    PaintOf(f.mb);
    EXPECT_EQ(display.rect, Rect(4, 15, CX - 43, 25));
    f.mb.Disable();
    PaintOf(f.mb);
    EXPECT_EQ(display.ink, LookDisabledText());
    f.mb.RemoveDisplay();
    display.paints = 0;
    PaintOf(f.mb);
    EXPECT_EQ(display.paints, 0);
}

TEST(MultiButtonStyleDefaults, TheDefaultRecordAndTheFrameRecordStartAlike)
{
    // The defaults of both records, whatever the program's skin wrote over them.
    const MultiButtonStyle& d = MultiButton::DefaultStyle().Standard();
    const MultiButtonStyle& fr = MultiButton::FrameStyle().Standard();
    // The two records start with the same values but are separate objects, so changing the look of
    // one leaves the other alone.
    EXPECT_NE(&d, &fr);
    EXPECT_EQ(d.border, 1);
    EXPECT_EQ(d.trivialBorder, 1);
    EXPECT_EQ(d.separatorInset, 2);
    EXPECT_EQ(d.standardWidth, LookEdgeButtonWidth());
    EXPECT_EQ(d.margin, Rect(2, 2, 2, 2));
    EXPECT_FALSE(d.useTrivialLook);
    EXPECT_EQ(d.left[1], Button::EdgeStyle().Standard().look[1]);
    EXPECT_EQ(d.edgeMono[3], LookDisabledText());
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(fr.right[i], d.right[i]);
    EXPECT_EQ(fr.standardWidth, d.standardWidth);
    // A newly made style has void looks and null colours, so it needs to be filled from one of the
    // two records before use, as ColorStyle does.
    MultiButtonStyle fresh;
    EXPECT_TRUE(IsVoidValue(fresh.edge[0]));
    EXPECT_TRUE(IsNull(fresh.mono[0]));
}

}
