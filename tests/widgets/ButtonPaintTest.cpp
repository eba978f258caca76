// What buttons paint in each visual state: the look of the state behind the label, the label in the
// record's text colour of the state, the press offset, and the look of a button option, which shows
// the pressed look while on.
#include "Pixels.h"
#include "PushDialog.h"

#include "widgets/ButtonOption.h"

#include "draw/Look.h"

using namespace Jov;
using namespace JovTest;

namespace {

const Size BUTTON(90, 30);

// The pixels of the rim: the top and bottom three rows and the left and right three columns, where
// no label reaches.
bool RimsEqual(const Image& a, const Image& b)
{
    for (int y = 0; y < BUTTON.cy; y++)
        for (int x = 0; x < BUTTON.cx; x++) {
            bool rim = y < 3 || y >= BUTTON.cy - 3 || x < 3 || x >= BUTTON.cx - 3;
            if (rim && PixelAt(a, x, y) != PixelAt(b, x, y))
                return false;
        }
    return true;
}

Image LookImage(const Value& look)
{
    return PaintImage(BUTTON, [&](Draw& d) { PaintLook(d, Rect(0, 0, BUTTON.cx, BUTTON.cy), look); });
}

bool HasColor(const Image& m, Color c)
{
    for (int y = 0; y < m.GetHeight(); y++)
        for (int x = 0; x < m.GetWidth(); x++)
            if (PixelAt(m, x, y) == c)
                return true;
    return false;
}

// The left-most column that holds the colour, -1 when none does.
int FirstColumnOf(const Image& m, Color c)
{
    for (int x = 0; x < m.GetWidth(); x++)
        for (int y = 0; y < m.GetHeight(); y++)
            if (PixelAt(m, x, y) == c)
                return x;
    return -1;
}

// Indexed by visual state. The four differ from one another, so an ink found in a painting tells
// which state's colour was used.
const Color stateInks[4] = {Color(200, 0, 0), Color(0, 150, 0), Color(0, 0, 200), Color(120, 120, 0)};

class ButtonLooks : public PushDialogTest {
protected:
    Button b;

    void SetUp() override
    {
        b.SetLabel("Mm");
        Font font = DefaultFont();
        // Without anti-aliasing the glyph pixels carry the ink itself; blended edge pixels would
        // not equal the colours that HasColor and FirstColumnOf look for.
        font.flags |= Font::NON_ANTI_ALIASED;
        b.SetFont(font);
        b.SetRect(40, 40, BUTTON.cx, BUTTON.cy);
        w.AddChild(&b);
        MouseTo(Outside());
        OpenDialog();
    }

    // 0 the mouse elsewhere, 1 over the button, 2 a key push, 3 disabled.
    void Enter(Ctrl& c, int state)
    {
        // State 2 gets no push here, just an enabled control with the mouse away; the caller adds
        // KeyPush.
        c.Enable(state != 3);
        MouseTo(state == 1 ? CenterOf(c) : Outside());
        Settle();
    }

    Image Painted(Ctrl& c) { return PaintImage(BUTTON, [&](Draw& d) { c.Paint(d); }); }
};

}

TEST_F(ButtonLooks, EachRecordPaintsTheLookAndTheInkOfTheVisualState)
{
    const ButtonStyle* records[] = {&Button::NormalStyle(), &Button::OkStyle(), &Button::EdgeStyle(),
                                    &Button::LeftEdgeStyle(), &Button::ScrollStyle()};
    for (const ButtonStyle* record : records) {
        ButtonStyle st;
        CopyLookStyle(st, *record);
        for (int i = 0; i < 4; i++)
            st.textColor[i] = stateInks[i];
        b.SetStyle(st);
        for (int state = 0; state < 4; state++) {
            SCOPED_TRACE(std::to_string(record - records[0]) + " state " + std::to_string(state));
            Enter(b, state);
            if (state == 2)
                b.KeyPush();
            ASSERT_EQ(b.GetVisualState(), state);
            Image m = Painted(b);
            // Runs after the painting, for the unpushed states too, so the next state starts from
            // a released button.
            b.EndPush();
            EXPECT_TRUE(RimsEqual(m, LookImage(st.look[state])));
            for (int other = 0; other < 4; other++)
                EXPECT_EQ(HasColor(m, stateInks[other]), other == state) << other;
        }
    }
    b.SetAutoStyle();
}

TEST_F(ButtonLooks, ThePressOffsetMovesTheLabelOnlyWhilePushed)
{
    ButtonStyle st;
    CopyLookStyle(st, Button::NormalStyle());
    // The rest and pushed states share an ink, so one colour finds the label in both paintings.
    st.textColor[0] = st.textColor[2] = stateInks[0];
    st.pressOffset = Point(2, 1);
    b.SetStyle(st);
    Enter(b, 0);
    int rest = FirstColumnOf(Painted(b), stateInks[0]);
    b.KeyPush();
    int pushed = FirstColumnOf(Painted(b), stateInks[0]);
    b.EndPush();
    ASSERT_GE(rest, 0);
    // FirstColumnOf measures x alone, so of the offset (2, 1) the 2 is seen: a label starting at
    // column 30 moves to 32.
    EXPECT_EQ(pushed, rest + 2);
    // b belongs to the fixture and outlives the local st, so the custom style is taken off before
    // st ends.
    b.SetAutoStyle();
}

TEST_F(ButtonLooks, AButtonOptionShowsThePressedLookWhileOn)
{
    ButtonOption o;
    o.SetLabel("Mm");
    o.SetRect(150, 40, BUTTON.cx, BUTTON.cy);
    w.AddChild(&o);
    const ButtonOptionStyle& st = ButtonOption::DefaultStyle();
    struct Case {
        bool on;
        int  state;
        int  look;
    };
    // While off, the look follows the state; while on it is look 2, even when disabled.
    const Case cases[] = {{false, 0, 0}, {false, 1, 1}, {false, 3, 3}, {true, 0, 2}, {true, 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.on) + " " + std::to_string(c.state));
        o.Set(c.on);
        Enter(o, c.state);
        Image m = Painted(o);
        EXPECT_TRUE(RimsEqual(m, LookImage(st.look[c.look])));
    }
}

namespace {

// The first column, within the rows of the label, where a painting differs from the bare look.
int FirstLabelColumn(const Image& m, const Image& look)
{
    for (int x = 0; x < BUTTON.cx; x++)
        for (int y = 3; y < BUTTON.cy - 3; y++)
            if (PixelAt(m, x, y) != PixelAt(look, x, y))
                return x;
    return -1;
}

}

TEST_F(ButtonLooks, AQtfLabelStartsAtTheLeftWhereAPlainOneIsCentred)
{
    Enter(b, 0);
    // The bare look must be the one b is painted with in state 0; with another one the background
    // itself would count as the label.
    Image look = LookImage(b.PickStyle().look[0]);
    b.SetLabel("Mm");
    int plain = FirstLabelColumn(Painted(b), look);
    // The leading byte 1 marks the label as QTF; M is no octal digit, so the escape ends after the
    // 1.
    b.SetLabel("\1Mm");
    int qtf = FirstLabelColumn(Painted(b), look);
    // Centred in 90 columns, a start at 20 or later means a label up to 50 wide.
    EXPECT_GE(plain, 20);
    EXPECT_GE(qtf, 3);
    EXPECT_LT(qtf, 8);
}

TEST_F(ButtonLooks, AMonoImageTakesTheMonoColourOfTheStateAndFocusShowsDots)
{
    ButtonStyle st;
    CopyLookStyle(st, Button::NormalStyle());
    for (int i = 0; i < 4; i++)
        st.monoColor[i] = stateInks[i];
    b.SetStyle(st);
    // Black is none of stateInks, so an ink found in the painting comes from monoColor and not
    // from the image.
    b.SetMonoImage(PaintImage(Size(6, 6), [](Draw& d) { d.FillRect(0, 0, 6, 6, Color(0, 0, 0)); }));
    for (int state : {0, 3}) {
        SCOPED_TRACE(state);
        Enter(b, state);
        Image m = Painted(b);
        EXPECT_TRUE(HasColor(m, stateInks[state]));
        EXPECT_FALSE(HasColor(m, stateInks[3 - state]));
    }
    // The loop ended in the disabled state 3; b has to be enabled again before it takes the focus
    // below.
    b.Enable();
    DistinctLookColors colors;
    auto dotsOnMarginRow = [&] {
        Image m = Painted(b);
        int dots = 0;
        // With the default margin of 3 this scans columns 3 to 86 of row 3, 84 pixels; asking for
        // more than 10 hits leaves room for the gaps between the dots.
        for (int x = st.focusMargin; x < BUTTON.cx - st.focusMargin; x++)
            dots += PixelAt(m, x, st.focusMargin) == LookText();
        return dots;
    };
    EXPECT_EQ(dotsOnMarginRow(), 0);
    b.SetFocus();
    EXPECT_GT(dotsOnMarginRow(), 10);
    b.SetAutoStyle();
}
