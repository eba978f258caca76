// Menu entries painted into an image in both looks: labels, key texts, marks, icons fitted to the
// largest icon size, the mark box, disabled texts, strip entries in their visual states; and their
// sizes from the measured text and images.
#include "MenuSupport.h"
#include "Pixels.h"

#include "draw/ColorMix.h"
#include "draw/CtrlImg.h"
#include "draw/TextMeasure.h"
#include "widgetcore/Keys.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Jov;
using namespace JovTest;

namespace {

// An entry painted in a visual state chosen by the test.
template <class T>
class Shown : public T {
public:
    // The visual state the next paint shows; tests set it between paints, where 0 is the normal
    // entry and 1 the highlighted one.
    int state = 0;
    int  ComputeVisualState() const override { return state; }
};

// A strip entry is painted by handing the state straight to PaintStripEntry, so neither focus nor
// an open menu has a say in what is drawn.
struct ShownStrip : TopMenuItem {
    int state = 0;
    void Paint(Draw& w) override { PaintStripEntry(w, state); }
};

// An image filled with one colour, so that a single pixel read back tells whether the image was
// drawn there.
Image Solid(Size sz, Color c)
{
    PixelBuffer b(sz);
    for (int y = 0; y < sz.cy; y++)
        for (int x = 0; x < sz.cx; x++)
            b[y][x] = c.ToPixel();
    return Image(b);
}

// Counts exact matches only, so blended pixels at the edges of glyphs do not count. The rectangle
// is clipped to the image first, so one that reaches outside it is fine.
int CountColor(const Image& m, const Rect& r, Color c)
{
    int n = 0;
    for (int y = std::max(r.top, 0); y < std::min(r.bottom, m.GetHeight()); y++)
        for (int x = std::max(r.left, 0); x < std::min(r.right, m.GetWidth()); x++)
            n += PixelAt(m, x, y) == c;
    return n;
}

// The entry gets its rectangle before it paints, as it lies in no window that would lay it out.
// Pixels it leaves alone keep the Marker() background, which is how the tests recognise
// transparency.
Image PaintEntry(Ctrl& c, Size sz)
{
    c.SetRect(0, 0, sz.cx, sz.cy);
    return PaintImage(sz, [&](Draw& w) { c.Paint(w); });
}

struct LookCase {
    int         gui_style;
    const char* name;
};

const LookCase looks[] = {{1, "classic"}, {2, "themed"}};

// The tests tell the parts of an entry apart by colour alone, so the inks must differ from each
// other. SetUp runs after the colors member is constructed, and its four colours therefore stand
// over the ones set there.
class MenuItemPaint : public testing::Test {
protected:
    DistinctLookColors colors;

    void SetUp() override
    {
        SetLookHighlight(Color(0, 0, 250));
        SetLookHighlightText(Color(255, 255, 0));
        SetLookMenuText(Color(30, 0, 0));
        SetLookMenuMark(Color(0, 30, 0));
    }
};

}

TEST_F(MenuItemPaint, LabelKeyTextAndHighlightInBothLooks)
{
    for (const LookCase& look : looks) {
        SCOPED_TRACE(look.name);
        SetLookGuiStyle(look.gui_style);
        Shown<MenuItem> e;
        e.SetText("Cu&t\tCtrl+X");
        Font f = e.GetFont();
        Size sz(200, e.GetMinSize().cy);
        // The label starts after the 16 pixel image column and a gap of 6, at x = 22. The "&" is
        // not drawn and the tab ends the label, hence the measured "Cut".
        int lx = 16 + 6;
        int lw = MeasureText("Cut", f).cx;
        int kw = MeasureText("Ctrl+X", f).cx;
        // The key text ends 16 + 3 pixels before the right edge: one 40 pixels wide starts at 200
        // - 40 - 16 - 3 = 141.
        int kx = 200 - kw - 16 - 3;
        Image m = PaintEntry(e, sz);
        EXPECT_GT(CountColor(m, Rect(lx, 0, lx + lw, sz.cy), LookMenuText()), 0);
        EXPECT_GT(CountColor(m, Rect(kx, 0, kx + kw, sz.cy), LookMenuMark()), 0);
        // No label ink between the two texts shows that the key text is not drawn in the label's
        // colour or run on from the label.
        EXPECT_EQ(CountColor(m, Rect(lx + lw, 0, kx, sz.cy), LookMenuText()), 0);
        EXPECT_EQ(PixelAt(m, 1, 1), Marker());   // transparent when not highlighted

        e.state = 1;
        m = PaintEntry(e, sz);
        EXPECT_EQ(PixelAt(m, 1, 1), LookHighlight());
        EXPECT_GT(CountColor(m, Rect(lx, 0, lx + lw, sz.cy), LookHighlightText()), 0);
        EXPECT_EQ(CountColor(m, Rect(0, 0, 200, sz.cy), LookMenuText()), 0);
    }
    ResetLookVars();
}

TEST_F(MenuItemPaint, AKeyWithoutTabShowsItsDescription)
{
    Shown<MenuItem> e;
    e.SetText("Paste");
    e.SetKey(0x30056);
    String desc = KeyDescription(0x30056);
    ASSERT_FALSE(desc.IsEmpty());
    Font f = e.GetFont();
    Size sz(220, e.GetMinSize().cy);
    int kw = MeasureText(desc, f).cx;
    int kx = 220 - kw - 16 - 3;
    Image m = PaintEntry(e, sz);
    EXPECT_GT(CountColor(m, Rect(kx, 0, kx + kw, sz.cy), LookMenuMark()), 0);
    // The mark ink is missing left of the key text, so the description appears once, and the label
    // keeps its own colour.
    EXPECT_EQ(CountColor(m, Rect(0, 0, kx, sz.cy), LookMenuMark()), 0);
}

TEST_F(MenuItemPaint, DisabledTextIsGreyWithAPaperShadowInTheClassicLook)
{
    for (const LookCase& look : looks) {
        SCOPED_TRACE(look.name);
        SetLookGuiStyle(look.gui_style);
        Shown<MenuItem> e;
        e.SetText("Gone");
        e.SetEnabled(false);
        Size sz(150, e.GetMinSize().cy);
        Image m = PaintEntry(e, sz);
        // Starts at 16 + 6 = 22, leaving the image column out of the counts.
        Rect text(22, 0, 150, sz.cy);
        EXPECT_GT(CountColor(m, text, LookDisabledText()), 0);
        EXPECT_EQ(CountColor(m, text, LookMenuText()), 0);
        // One comparison covers both looks: the paper colour must appear in the classic look and
        // must be absent in the themed one.
        EXPECT_EQ(CountColor(m, text, LookPaper()) > 0, look.gui_style == 1);
    }
    ResetLookVars();
}

TEST_F(MenuItemPaint, MarksShowTheirImageOrABoxBehindTheEntrysImage)
{
    SetLookGuiStyle(1);
    Shown<MenuItem> plain;
    plain.SetText("Check");
    plain.SetCheck(true);
    EXPECT_EQ(plain.GetMark(), 2);
    Size sz(150, plain.GetMinSize().cy);
    Image mark = CtrlImg::MenuCheck1();
    int iy = (sz.cy - mark.GetHeight()) / 2;
    // The mark is centred in a column at least 14 pixels wide: a 10 pixel mark lands at (14 - 10)
    // / 2 = 2, one of 14 or more at 0.
    int ix = (std::max(14, mark.GetWidth()) - mark.GetWidth()) / 2;
    Image m = PaintEntry(plain, sz);
    // The bare mark on the same background is the reference; matching all 22 columns left of the
    // label also proves that no box is drawn around it.
    Image alone = PaintImage(sz, [&](Draw& w) { w.PutImage(ix, iy, mark); });
    for (int y = 0; y < sz.cy; y++)
        for (int x = 0; x < 22; x++)
            ASSERT_EQ(PixelAt(m, x, y), PixelAt(alone, x, y)) << x << "," << y;

    // With an image of its own: the box, sunken for a set mark, raised for a clear one.
    const Color red(250, 0, 0);
    Shown<MenuItem> boxed;
    boxed.SetText("Boxed");
    boxed.SetImage(Solid(Size(12, 12), red));
    boxed.SetCheck(true);
    sz = Size(150, boxed.GetMinSize().cy);
    // The 12 x 12 image is centred vertically and its box reaches 2 pixels beyond it on each side:
    // rows iy - 2 to iy + 13 and columns 0 to 15, which are the corners read below.
    iy = (sz.cy - 12) / 2;
    m = PaintEntry(boxed, sz);
    // Shadow at the top left and light at the bottom right make the box sunken; clearing the mark
    // swaps the top left to light.
    EXPECT_EQ(PixelAt(m, 0, iy - 2), LookShadow());
    EXPECT_EQ(PixelAt(m, 15, iy + 13), LookLight());
    EXPECT_EQ(PixelAt(m, 1, iy - 1), BlendColors(LookFace(), LookLight(), 128));
    EXPECT_EQ(PixelAt(m, 2 + 5, iy + 5), red);
    boxed.SetCheck(false);
    m = PaintEntry(boxed, sz);
    EXPECT_EQ(PixelAt(m, 0, iy - 2), LookLight());
    EXPECT_EQ(PixelAt(m, 1, iy - 1), LookFace());

    // Themed: a set mark on an entry that is not highlighted gets the themed box.
    SetLookGuiStyle(2);
    boxed.SetCheck(true);
    m = PaintEntry(boxed, sz);
    // Only that something was painted is checked here, not the themed box's exact colour.
    EXPECT_NE(PixelAt(m, 1, iy - 1), Marker());
    boxed.state = 1;
    m = PaintEntry(boxed, sz);
    // On a highlighted entry the same pixel shows the plain highlight, so the themed box is gone.
    EXPECT_EQ(PixelAt(m, 1, iy - 1), LookHighlight());
    ResetLookVars();
}

TEST_F(MenuItemPaint, IconsLargerThanTheLimitAreFittedAndDisabledIconsFade)
{
    const Color red(250, 0, 0);
    Shown<MenuItem> e;
    e.SetText("Big");
    // At 32 x 24 the image does not have the limit's proportions. The corner pixels below expect
    // it to fill all of 16 x 16, where keeping its proportions would give 16 x 12.
    e.SetImage(Solid(Size(32, 24), red));
    e.SetLook(e.GetFont(), 16, 6, &MenuBar::DefaultStyle(), Size(16, 16));
    Size sz(150, e.GetMinSize().cy);
    // The taller of image plus 4 and text plus 6 wins: a 13 pixel text gives max(20, 19) = 20, a
    // 16 pixel one max(20, 22) = 22.
    EXPECT_EQ(sz.cy, std::max(16 + 4, MeasureText("Big", e.GetFont()).cy + 6));
    Image m = PaintEntry(e, sz);
    int iy = (sz.cy - 16) / 2;
    EXPECT_EQ(PixelAt(m, 0, iy), red);
    EXPECT_EQ(PixelAt(m, 15, iy + 15), red);
    // One pixel past the fitted image in each direction, so an image drawn at its full size fails
    // here.
    EXPECT_NE(PixelAt(m, 16, iy), red);
    EXPECT_NE(PixelAt(m, 0, iy + 16), red);
    e.SetEnabled(false);
    m = PaintEntry(e, sz);
    EXPECT_NE(PixelAt(m, 5, iy + 5), red);
}

TEST_F(MenuItemPaint, TipAndRepeatChangeNothing)
{
    Shown<MenuItem> e;
    e.SetText("&Same\tF5");
    Size sz(160, e.GetMinSize().cy);
    Image before = PaintEntry(e, sz);
    // The setters are called through the Bar::Item interface, as a menu procedure does with what
    // Add returns.
    Bar::Item& item = e;
    item.SetTip("a tip").SetRepeat(true);
    EXPECT_EQ(e.GetTip(), "");
    Image after = PaintEntry(e, sz);
    for (int y = 0; y < sz.cy; y++)
        for (int x = 0; x < sz.cx; x++)
            ASSERT_EQ(PixelAt(before, x, y), PixelAt(after, x, y));
}

TEST_F(MenuItemPaint, StripEntriesShowTheirStateInBothLooks)
{
    // Opposite corners tell the states apart in the classic look: light then shadow is raised,
    // shadow then light is pressed. In the themed look a normal entry leaves the background
    // showing.
    struct StateCase { int gui, state; Color corner, far_corner, ink; };
    const StateCase cases[] = {
        {1, 0, LookFace(), LookFace(), LookMenuText()},
        {1, 1, LookLight(), LookShadow(), LookMenuText()},
        {1, 2, LookShadow(), LookLight(), LookMenuText()},
        {2, 0, Marker(), Marker(), LookMenuText()},
        {2, 1, LookHighlight(), LookHighlight(), LookHighlightText()},
        {2, 2, LookHighlight(), LookHighlight(), LookHighlightText()},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.gui * 10 + c.state);
        SetLookGuiStyle(c.gui);
        MenuBar::DefaultStyle();   // re-initialised for the look's colours
        ShownStrip e;
        e.SetText("File");
        e.state = c.state;
        Size sz = e.GetMinSize();
        Size t = MeasureText("File", e.GetFont());
        // The width is the text plus 6 pixels on each side, which is why the ink is looked for
        // from x = 6.
        EXPECT_EQ(sz, Size(t.cx + 12, t.cy + 7));
        Image m = PaintEntry(e, sz);
        EXPECT_EQ(PixelAt(m, 0, 0), c.corner);
        EXPECT_EQ(PixelAt(m, sz.cx - 1, sz.cy - 1), c.far_corner);
        EXPECT_GT(CountColor(m, Rect(6, 0, 6 + t.cx, sz.cy), c.ink), 0);
    }
    ResetLookVars();
}

TEST_F(MenuItemPaint, PopupEntrySizeFollowsTextKeyIconAndArrow)
{
    SubMenuItem sub;
    sub.SetText("More");
    Font f = sub.GetFont();
    Size t = MeasureText("More", f);
    Size a = CtrlImg::right_arrow().GetSize();
    // With a 30 x 13 text and an 8 x 8 arrow this is 16 + 30 + 6 + 16 + 16 + 10 = 94 wide and
    // max(12, 19) = 19 high; an arrow narrower than 16 still takes 16.
    EXPECT_EQ(sub.GetMinSize(), Size(16 + t.cx + 6 + std::max(a.cx, 16) + 16 + 10,
                                     std::max(a.cy + 4, t.cy + 6)));
    MenuItem keyed;
    keyed.SetText("Save");
    keyed.SetKey(0x30053);
    int k = MeasureText(KeyDescription(0x30053), f).cx + 12;
    Size s = MeasureText("Save", f);
    // The key text's width plus 12 stands where the arrow's column was: a 28 pixel label with a 40
    // pixel key gives 16 + 28 + 6 + 16 + 52 + 10 = 128.
    EXPECT_EQ(keyed.GetMinSize().cx, 16 + s.cx + 6 + 16 + std::max(0, k) + 10);
}

TEST(MenuText, DisabledAndHighlightedInks)
{
    DistinctLookColors colors;
    const Color ink(200, 0, 0), hot(0, 200, 0);
    struct TextCase { bool enabled, highlighted; Color seen; };
    // Disabled wins over highlighted: both disabled rows expect the grey ink, whichever of the two
    // inks the caller passed.
    const TextCase cases[] = {
        {true, false, ink}, {true, true, hot}, {false, false, LookDisabledText()}, {false, true, LookDisabledText()},
    };
    for (const TextCase& c : cases) {
        Image m = PaintImage(Size(60, 20), [&](Draw& w) {
            DrawMenuText(w, 2, 2, "Wx", DefaultFont(), c.enabled, c.highlighted, 0, ink, hot, false);
        });
        EXPECT_GT(CountColor(m, Rect(0, 0, 60, 20), c.seen), 0) << c.enabled << c.highlighted;
    }
}
