// Displays: the base slots, the standard text display (alignment, vertical centring, the cut marked
// by the three dots, AttrText's attributes and the ink rule), the colour, image, drawing, size-text,
// vertically centring and icon displays, PaintItem, and the shared instances. Calls are read from a
// logging target; the cut is also read back from an image target's pixels.
#include "GdiTestSupport.h"
#include "LogDraw.h"

#include "draw/AttrText.h"
#include "draw/DrawImg.h"
#include "draw/DrawingDraw.h"
#include "draw/ImageDisplays.h"
#include "draw/LookVars.h"
#include "draw/StdDisplay.h"
#include "draw/TextMeasure.h"
#include "draw/ValueDisplays.h"

using namespace Jov;
using namespace JovTest;

namespace {

// Makes wide text comparable with plain literals. A character outside ASCII becomes '?', so it
// can't be told from another such character.
std::string Narrow(const WString& s)
{
    std::string t;
    for (int i = 0; i < s.GetLength(); i++)
        t += char(s[i] < 128 ? s[i] : '?');
    return t;
}

// Writes the logged text calls as "x,y:text", joined by spaces in call order. Two lines at the
// left edge read like "0,0:one 0,16:two", so one comparison covers position, text and order.
std::string Texts(const LogDraw& w)
{
    std::string s;
    for (const TextCall& t : w.texts)
        s += (s.empty() ? "" : " ") + std::to_string(t.pos.x) + "," + std::to_string(t.pos.y) + ":" + Narrow(t.text);
    return s;
}

std::string S(int v)
{
    return std::to_string(v);
}

// Expected positions are worked out from measured text and not from constants, so they hold for
// whatever default font the machine has.
Size TextSize(const wchar* text, Font font = DefaultFont())
{
    return MeasureMultilineText(text, font);
}

// An opaque picture in one colour; the logging tests depend only on its size.
Image Picture(int cx, int cy)
{
    return SolidImage(cx, cy, Opaque(Color(200, 100, 0)));
}

// A display that logs its paper and value calls, as the inner display of DisplayWithIcon.
class ProbeDisplay : public Display {
public:
    // The paint methods are const, so the record of calls has to be mutable.
    mutable std::string calls;
    void PaintPaper(Draw&, const Rect& r, const Value&, Color, Color, dword) const override
    {
        calls += "paper " + S(r.left) + " " + S(r.right) + "; ";
    }
    void PaintValue(Draw&, const Rect& r, const Value& v, Color, Color, dword style) const override
    {
        calls += "value " + S(r.left) + " " + S(r.top) + " " + S(r.right) + " " + S(r.bottom) + " " +
                 v.ToString().Begin() + " " + S(style) + "; ";
    }
    // A fixed size with no link to the value, which lets the tests of wrapping displays add up
    // exact numbers.
    Size PreferredSize(const Value&) const override { return Size(30, 5); }
};

}

TEST(Display, BaseSlotsFillThePaperAndPaintTheValueAsText)
{
    Display d;
    LogDraw w;
    d.PaintValue(w, Rect(0, 0, 100, 40), "Hi", Black(), Yellow(), 0);
    // The log gives a filled rectangle as left, top, width and height.
    EXPECT_EQ(w.log[0], "Rect 0 0 100 40 #FFFF00");
    int y = (40 - DefaultFont().CellHeight()) / 2;
    EXPECT_EQ(Texts(w), "0," + S(y) + ":Hi");
    EXPECT_EQ(d.PreferredSize("anything"), Size(1, 1));
    // The base class hands the requested size straight back, even a negative one.
    EXPECT_EQ(d.ScaledSize("anything", 17, -3), Size(17, -3));
}

// Only an AttrText with a paper of its own overrides the paper passed in. An AttrText without one,
// plain text and a void value all fall back to yellow. The rectangle (1, 2, 4, 6) is logged with
// its width and height, 3 and 4.
TEST(Display, AnAttrTextPaperReplacesThePainters)
{
    AttrText withPaper("x");
    withPaper.paper = Green();
    struct Case { Value v; const char* line; };
    const Case cases[] = {
        { withPaper, "Rect 1 2 3 4 #008000" },
        { AttrText("x"), "Rect 1 2 3 4 #FFFF00" },
        { "plain", "Rect 1 2 3 4 #FFFF00" },
        { Value(), "Rect 1 2 3 4 #FFFF00" },
    };
    for (const Case& c : cases) {
        LogDraw w;
        Display().PaintPaper(w, Rect(1, 2, 4, 6), c.v, Black(), Yellow(), 0);
        EXPECT_EQ(w.Joined(), c.line);
    }
}

TEST(StdDisplay, AlignsTheTextAndCentresItVertically)
{
    const Size t = TextSize(L"Hi");
    const Rect r(10, 20, 210, 80);
    const int y = 20 + (60 - t.cy) / 2;
    // The reference member extends the life of the temporary StdDisplayClass(2) to that of the
    // array, because the cases are initialised with braces as aggregates. Giving Case a
    // constructor would end that and leave the reference dangling.
    struct Case { const Display& d; Value v; int x; };
    const Case cases[] = {
        { DefaultDisplay(), "Hi", 10 },
        { DefaultRightDisplay(), "Hi", 210 - t.cx },
        { DefaultCenterDisplay(), WString(L"Hi"), 10 + (200 - t.cx) / 2 },
        { StdDisplayClass(2), "Hi", 210 - t.cx },
    };
    for (const Case& c : cases) {
        LogDraw w;
        c.d.PaintValue(w, r, c.v, Black(), White(), 0);
        EXPECT_EQ(Texts(w), S(c.x) + "," + S(y) + ":Hi");
    }
}

TEST(StdDisplay, ShowsOtherValuesInTheirDefaultFormat)
{
    struct Case { Value v; const char* text; };
    const Case cases[] = { { 42, "42" }, { Value(), "" }, { String("a\tb"), "a b" } };
    for (const Case& c : cases) {
        LogDraw w;
        DefaultDisplay().PaintValue(w, Rect(0, 0, 500, 20), c.v, Black(), White(), 0);
        // The pieces are joined with a space, so the tab case passes whether the text arrives as
        // one call with a space or as two calls.
        std::string got;
        for (const TextCall& t : w.texts)
            got += (got.empty() ? "" : " ") + Narrow(t.text);
        EXPECT_EQ(got, c.text);
    }
}

TEST(StdDisplay, CentresMultiLineTextByItsWholeHeightAndNeverAboveTheTop)
{
    const int cell = DefaultFont().CellHeight();
    struct Case { int height; int y; };
    // Two lines take two cells. In a height of four cells they start at (4 - 2) / 2 = 1 cell; in a
    // height of one the sum would be negative, so the start is held at 0 and the overflow goes
    // below.
    const Case cases[] = { { 4 * cell, cell }, { cell, 0 } };
    for (const Case& c : cases) {
        LogDraw w;
        DefaultDisplay().PaintValue(w, Rect(0, 0, 300, c.height), "one\ntwo", Black(), White(), 0);
        EXPECT_EQ(Texts(w), "0," + S(c.y) + ":one 0," + S(c.y + cell) + ":two");
    }
}

TEST(StdDisplay, CutsTextWiderThanTheRectangleAndMarksItWithTheDotsInTheInk)
{
    const Size t = TextSize(L"A rather long text");
    // Five pixels too narrow, just enough to force the cut.
    const int width = t.cx - 5;
    const Rect r(10, 20, 10 + width, 50);
    const Font f = DefaultFont();
    const int y = 20 + (30 - t.cy) / 2;
    LogDraw w;
    DefaultDisplay().PaintValue(w, r, "A rather long text", Red(), White(), 0);
    // The order matters. The paper fills the whole rectangle, then the clip keeps the last 6
    // pixels, the width of the dots, free while all 18 characters are sent to the target. The clip
    // must be popped before the image is drawn, or the dots would be clipped away too. Their top
    // is 7 above the baseline, the height of the image, and they are tinted with the ink. Clips
    // are logged with right and bottom, rectangles with width and height.
    std::string expected = "Rect 10 20 " + S(width) + " 30 #FFFFFF; PushClip 10 20 " + S(10 + width - 6) + " 50; " +
                           "Text 10 " + S(y) + " 0 18; PopState; Image " + S(10 + width - 6) + " " +
                           S(y + f.Ascent() - 7) + " 6 7 6x7 src 0 0 6 7 #FF0000";
    EXPECT_EQ(w.Joined(), expected);
}

TEST(StdDisplay, TheCutTextStopsShortOfTheDotsOnAnImageTarget)
{
    const Font f = DefaultFont();
    const Size t = TextSize(L"WWWWWWWWWW");
    const int width = t.cx / 2;
    // The target is larger than the rectangle and painted yellow, a colour the display is not
    // given, so a pixel drawn outside shows up in the ink box.
    ImageDraw w(width + 20, t.cy + 4);
    w.FillRect(0, 0, width + 20, t.cy + 4, Yellow());
    DefaultDisplay().PaintValue(w, Rect(0, 0, width, t.cy), "WWWWWWWWWW", Blue(), White(), 0);
    Image img = w;
    Image dots = DrawImg::threedots();
    // Nothing leaves the rectangle; the dots sit at its right end, on the baseline, in the ink.
    EXPECT_EQ(InkBox(img, Opaque(Yellow())), Rect(0, 0, width, t.cy));
    Rect dotsBox(width - 6, f.Ascent() - 7, width, f.Ascent());
    // Counts the opaque pixels of the dots image. The same number must be found in blue in their
    // box, so a letter that ran into the box would raise the count and fail the test.
    int dotPixels = 0;
    for (int y = 0; y < 7; y++)
        for (int x = 0; x < 6; x++)
            dotPixels += dots[y][x].a == 255;
    EXPECT_EQ(CountPixels(img, dotsBox, Opaque(Blue())), dotPixels);
    // The text runs on up to the dots.
    int lastTextColumn = -1;
    for (int x = 0; x < width - 6; x++)
        for (int y = 0; y < t.cy; y++)
            if (img[y][x] != Opaque(White()))
                lastTextColumn = x;
    // The bound is loose on purpose, since where the last visible stroke falls depends on the
    // font.
    EXPECT_GE(lastTextColumn, width / 2);
}

TEST(StdDisplay, TakesTheAttributesOfAnAttrText)
{
    const Font big(2, Font::BOLD, 30, 0);
    const Rect r(0, 0, 400, 100);
    AttrText a("Go");
    // The font and alignment in the value win over those of the display: this one aligns left by
    // default, yet 2 puts the text at the right edge, measured and centred in the value's own
    // font.
    a.font = big;
    a.align = 2;
    LogDraw w;
    DefaultDisplay().PaintValue(w, r, a, Black(), White(), 0);
    ASSERT_EQ(w.texts.GetCount(), 1);
    EXPECT_EQ(w.texts[0].font, big);
    EXPECT_EQ(w.texts[0].pos, Point(400 - TextSize(L"Go", big).cx, (100 - big.CellHeight()) / 2));

    AttrText b("Go");
    b.image = Picture(12, 40);
    b.imageSpacing = 3;
    LogDraw v;
    DefaultDisplay().PaintValue(v, Rect(5, 0, 400, 100), b, Black(), White(), 0);
    // The image is centred on its own: (100 - 40) / 2 = 30. The text starts after the left edge,
    // the image width and the spacing, 5 + 12 + 3 = 20, and is centred by its own height.
    EXPECT_EQ(v.log[1], "Image 5 30 12 40 12x40 src 0 0 12 40 null");
    EXPECT_EQ(Texts(v), S(5 + 12 + 3) + "," + S((100 - DefaultFont().CellHeight()) / 2) + ":Go");
}

// normalInk applies as long as the style has none of CURSOR, SELECT and READONLY; FOCUS alone does
// not count. Otherwise ink is used, and if the attribute that would apply is not set, the caller's
// colour remains, as in the last case, where a selected item ignores normalInk and stays black.
TEST(StdDisplay, PicksTheInkOfAnAttrTextByTheStyle)
{
    AttrText inkOnly("x");
    inkOnly.ink = Red();
    AttrText both("x");
    both.ink = Red();
    both.normalInk = Green();
    AttrText normalOnly("x");
    normalOnly.normalInk = Green();
    struct Case { Value v; dword style; Color ink; };
    const Case cases[] = {
        { "x", 0, Black() },
        { inkOnly, 0, Red() },
        { both, 0, Green() },
        { both, Display::FOCUS, Green() },
        { both, Display::CURSOR, Red() },
        { both, Display::SELECT, Red() },
        { both, Display::READONLY, Red() },
        { normalOnly, 0, Green() },
        { normalOnly, Display::SELECT, Black() },
    };
    for (const Case& c : cases) {
        LogDraw w;
        DefaultDisplay().PaintValue(w, Rect(0, 0, 100, 20), c.v, Black(), White(), c.style);
        ASSERT_EQ(w.texts.GetCount(), 1);
        EXPECT_EQ(w.texts[0].ink, c.ink) << c.style;
    }
}

TEST(StdDisplay, PreferredSizeIsTheTextBesideTheImage)
{
    const int cell = DefaultFont().CellHeight();
    AttrText tall("ab");
    tall.image = Picture(7, cell + 9);
    tall.imageSpacing = 2;
    AttrText low("ab");
    low.image = Picture(7, 1);
    struct Case { Value v; Size size; };
    // The width is image, spacing and text added together, and the height is the larger of image
    // and text. Empty text still takes one line, so an empty row does not collapse.
    const Case cases[] = {
        { String(), Size(0, cell) },
        { "ab\ncde", TextSize(L"ab\ncde") },
        { tall, Size(7 + 2 + TextSize(L"ab").cx, cell + 9) },
        { low, Size(7 + TextSize(L"ab").cx, cell) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultDisplay().PreferredSize(c.v), c.size);
}

TEST(AttrText, ConstructorsLeaveEveryAttributeToTheDisplay)
{
    String s = "text";
    const AttrText made[] = { AttrText("text"), AttrText(L"text"), AttrText(s), AttrText(WString(L"text")),
                              AttrText(Value("text")) };
    for (const AttrText& a : made) {
        EXPECT_EQ(a.text, WString(L"text"));
        EXPECT_TRUE(IsNull(a.font));
        EXPECT_TRUE(IsNull(a.ink));
        EXPECT_TRUE(IsNull(a.normalInk));
        EXPECT_TRUE(IsNull(a.paper));
        EXPECT_TRUE(IsNull(a.align));
        EXPECT_TRUE(a.image.IsEmpty());
        EXPECT_EQ(a.imageSpacing, 0);
    }
    // The attributes must survive the way into a Value and back out.
    AttrText a("x");
    a.ink = Red();
    a.align = 3;
    Value v = a;
    // FindAttrText gives a pointer only when the value really holds an AttrText; plain text is not
    // converted and yields null.
    ASSERT_NE(FindAttrText(v), nullptr);
    AttrText copy(v);
    EXPECT_EQ(copy.ink, Red());
    EXPECT_EQ(copy.align, 3);
    EXPECT_EQ(FindAttrText("x"), nullptr);
    EXPECT_EQ(FindAttrText(Value()), nullptr);
}

// A colour value is painted in place of the paper. For Null the paper passed in is used and the
// display's text is drawn over it in the ink; the shared instance has no such text, so it paints
// paper alone.
TEST(ColorDisplayNull, FillsWithTheColourOrPaintsTheNullText)
{
    LogDraw colour;
    GetColorDisplayNull().PaintValue(colour, Rect(1, 1, 5, 5), Red(), Blue(), Green(), 0);
    EXPECT_EQ(colour.Joined(), "Rect 1 1 4 4 #FF0000");

    LogDraw empty;
    GetColorDisplayNull().PaintValue(empty, Rect(1, 1, 5, 5), Color(Null), Blue(), Green(), 0);
    EXPECT_EQ(empty.log[0], "Rect 1 1 4 4 #008000");
    EXPECT_EQ(Texts(empty), "");

    LogDraw named;
    // A void Value counts as Null here, just like the Null colour above.
    ColorDisplayNull("none").PaintValue(named, Rect(0, 0, 200, 20), Value(), Blue(), Green(), 0);
    ASSERT_EQ(named.texts.GetCount(), 1);
    EXPECT_EQ(Narrow(named.texts[0].text), "none");
    EXPECT_EQ(named.texts[0].ink, Blue());
}

TEST(ImageDisplays, PlaceTheImageAfterFillingThePaper)
{
    const Image img = Picture(20, 10);
    // The expected line shows the size of the image that reaches the target, so a stretched or
    // fitted image is logged at its new size.
    struct Case { const Display& d; Rect r; const char* image; };
    // Fitting keeps the 2 : 1 shape of the 20 x 10 picture. In 100 x 100 it becomes 100 x 50 with
    // a top of 25; in 10 x 100 it becomes 10 x 5 with a top of (100 - 5) / 2 = 47, rounded down.
    const Case cases[] = {
        { GetImageDisplay(), Rect(3, 4, 53, 34), "Image 3 4 50 30 50x30 src 0 0 50 30 null" },
        { GetFittedImageDisplay(), Rect(0, 0, 100, 100), "Image 0 25 100 50 100x50 src 0 0 100 50 null" },
        { GetFittedImageDisplay(), Rect(0, 0, 10, 100), "Image 0 47 10 5 10x5 src 0 0 10 5 null" },
        { GetCenteredImageDisplay(), Rect(0, 0, 31, 31), "Image 5 10 20 10 20x10 src 0 0 20 10 null" },
        // Centring is not clamped: a larger image overhangs on both sides.
        { GetCenteredImageDisplay(), Rect(0, 0, 10, 4), "Image -5 -3 20 10 20x10 src 0 0 20 10 null" },
    };
    for (const Case& c : cases) {
        LogDraw w;
        c.d.PaintValue(w, c.r, img, Black(), Yellow(), 0);
        ASSERT_EQ(w.log.GetCount(), 2) << c.image;
        String paper;
        paper << "Rect " << c.r.left << " " << c.r.top << " " << c.r.GetWidth() << " " << c.r.GetHeight() << " #FFFF00";
        EXPECT_EQ(w.log[0], paper);
        EXPECT_EQ(w.log[1], c.image);
        // The preferred size stays that of the source image, however the display scales it when
        // painting.
        EXPECT_EQ(c.d.PreferredSize(img), Size(20, 10));
    }
}

TEST(ImageDisplays, PaintOnlyThePaperWithoutAnImageOrRoom)
{
    const Display* displays[] = { &GetImageDisplay(), &GetFittedImageDisplay(), &GetCenteredImageDisplay(),
                                  &GetCenteredHighlightImageDisplay() };
    for (const Display* d : displays) {
        // Three ways to have no image: a void value, a value of another type, and an Image that is
        // empty.
        for (Value v : { Value(), Value("text"), Value(Image()) }) {
            LogDraw w;
            d->PaintValue(w, Rect(0, 0, 8, 8), v, Black(), Yellow(), 0);
            EXPECT_EQ(w.Joined(), "Rect 0 0 8 8 #FFFF00");
            EXPECT_EQ(d->PreferredSize(v), Size(0, 0));
        }
    }
    // For the displays that scale, a rectangle without width leaves nothing to scale to, so even a
    // real image is skipped and only the paper call remains.
    for (const Display* d : { &GetImageDisplay(), &GetFittedImageDisplay() }) {
        LogDraw w;
        d->PaintValue(w, Rect(0, 0, 0, 8), Picture(4, 4), Black(), Yellow(), 0);
        EXPECT_EQ(w.Joined(), "Rect 0 0 0 8 #FFFF00");
    }
}

TEST(ImageDisplays, TheHighlightDisplayPutsAHaloInThePaperColourOfTheLook)
{
    LogDraw w;
    GetCenteredHighlightImageDisplay().PaintValue(w, Rect(0, 0, 10, 10), Picture(4, 2), Black(), Yellow(), 0);
    String halo = ColorText(LookPaper());
    // The 4 x 2 image is centred at (3, 4). Copies tinted with the look's paper colour go one
    // pixel right, left, down and up, and the untinted image comes last so that it covers the
    // middle of the halo. The tint is LookPaper and not the yellow passed in, which only fills the
    // background.
    std::string expected = std::string("Rect 0 0 10 10 #FFFF00; ") + "Image 4 4 4 2 4x2 src 0 0 4 2 " + halo.Begin() +
                           "; Image 2 4 4 2 4x2 src 0 0 4 2 " + halo.Begin() + "; Image 3 5 4 2 4x2 src 0 0 4 2 " +
                           halo.Begin() + "; Image 3 3 4 2 4x2 src 0 0 4 2 " + halo.Begin() +
                           "; Image 3 4 4 2 4x2 src 0 0 4 2 null";
    EXPECT_EQ(w.Joined(), expected);
}

TEST(DrawingDisplay, PlaysTheDrawingWithoutPaperAndMeasuresIt)
{
    DrawingDraw rec(40, 20);
    rec.FillRect(0, 0, 40, 20, Red());
    Drawing d = rec.GetResult();
    LogDraw w;
    GetDrawingDisplay().PaintValue(w, Rect(10, 10, 90, 50), d, Black(), Yellow(), 0);
    // The rectangle is twice the recorded size, so the 40 x 20 fill is played as 80 x 40. It
    // starts at 0, 0 because the pushed offset already moves the origin to (10, 10). No yellow is
    // logged: this display leaves the paper to its caller.
    EXPECT_EQ(w.Joined(), "PushClipOffset 10 10 90 50; Rect 0 0 80 40 #FF0000; PopState");
    EXPECT_EQ(GetDrawingDisplay().PreferredSize(d), Size(40, 20));
    EXPECT_EQ(GetDrawingDisplay().ScaledSize(d, 100, 0), d.RatioSize(100, 0));
    // A zero height is worked out from the shape of the drawing: 100 * 20 / 40 = 50.
    EXPECT_EQ(GetDrawingDisplay().ScaledSize(d, 100, 0), Size(100, 50));
}

TEST(VCenterDisplay, CentresAnImageOrOneLineOfTextWithoutPaper)
{
    const int cell = DefaultFont().CellHeight();
    LogDraw image;
    GetVCenterDisplay().PaintValue(image, Rect(4, 10, 100, 40), Picture(5, 6), Black(), Yellow(), 0);
    // Only the vertical position is centred, 10 + (30 - 6) / 2 = 22; the image stays at the left
    // edge.
    EXPECT_EQ(image.Joined(), "Image 4 22 5 6 5x6 src 0 0 5 6 null");

    LogDraw text;
    GetVCenterDisplay().PaintValue(text, Rect(4, 10, 100, 40), 12, Red(), Yellow(), 0);
    EXPECT_EQ(Texts(text), "4," + S(10 + (30 - cell) / 2) + ":12");
    ASSERT_EQ(text.texts.GetCount(), 1);
    // PutText hands the target the realised face of the default font.
    EXPECT_EQ(text.texts[0].font.height, DefaultFont().height);
    EXPECT_EQ(text.texts[0].ink, Red());
    // The text is the only call, so no paper was painted.
    EXPECT_EQ(text.log.GetCount(), 1);
}

TEST(SizeTextDisplay, DrawsInAFontAsHighAsTheRectangleHorizontally)
{
    LogDraw w;
    GetSizeTextDisplay().PaintValue(w, Rect(3, 7, 200, 47), "Big", Red(), Yellow(), 0);
    ASSERT_EQ(w.texts.GetCount(), 1);
    EXPECT_EQ(w.texts[0].pos, Point(3, 7));
    EXPECT_EQ(w.texts[0].angle, 0);
    EXPECT_EQ(Narrow(w.texts[0].text), "Big");
    EXPECT_EQ(w.texts[0].font.face, 2);
    // The size comes from the height of the rectangle, 47 - 7 = 40, and is passed on as a negative
    // font height.
    EXPECT_EQ(w.texts[0].font.height, -40);
    EXPECT_EQ(w.log.GetCount(), 1);
}

TEST(DisplayWithIcon, PutsTheIconBeforeTheInnerDisplay)
{
    ProbeDisplay inner;
    DisplayWithIcon d;
    // The display keeps a reference to inner and not a copy, which is why the calls can be read
    // from inner afterwards; inner must therefore outlive d.
    d.SetDisplay(inner).SetIcon(Picture(8, 4)).SetSpacing(3);
    LogDraw w;
    d.PaintValue(w, Rect(10, 0, 100, 20), "v", Black(), White(), 5);
    EXPECT_EQ(w.Joined(), "Image 10 8 8 4 8x4 src 0 0 8 4 null");
    // The inner rectangle starts after the icon and the spacing, 10 + 8 + 3 = 21. The value and
    // the style 5 are passed on unchanged.
    EXPECT_EQ(inner.calls, "value 21 0 100 20 v 5; ");
    inner.calls.clear();
    d.PaintPaper(w, Rect(10, 0, 100, 20), "v", Black(), White(), 0);
    // The paper covers the full width, including the part under the icon.
    EXPECT_EQ(inner.calls, "paper 10 100; ");
    EXPECT_EQ(d.PreferredSize("v"), Size(30 + 8 + 3, 5));
    d.SetIcon(Picture(2, 9));
    // The height is now 9, as the icon is taller than the 5 of the inner display.
    EXPECT_EQ(d.PreferredSize("v"), Size(30 + 2 + 3, 9));
    // A tall icon is not lifted above the top.
    LogDraw low;
    d.PaintValue(low, Rect(0, 0, 50, 4), "v", Black(), White(), 0);
    EXPECT_EQ(low.Joined(), "Image 0 0 2 9 2x9 src 0 0 2 9 null");
}

TEST(DisplayWithIcon, StartsWithTheDefaultDisplayAndNoIcon)
{
    DisplayWithIcon d;
    LogDraw w;
    d.PaintValue(w, Rect(0, 0, 100, 20), "v", Black(), White(), 0);
    EXPECT_EQ(w.log[0], "Rect 0 0 100 20 #FFFFFF");
    // Without an icon nothing is reserved at the left, so the text starts at 0 as in the default
    // display.
    EXPECT_EQ(Texts(w), "0," + S((20 - DefaultFont().CellHeight()) / 2) + ":v");
    EXPECT_EQ(d.PreferredSize("v"), DefaultDisplay().PreferredSize("v"));
}

TEST(PaintItem, PaintsAndMeasuresThroughItsDisplayOnly)
{
    // An item without a display is valid: it paints nothing and has no size, even when a scaled
    // size is asked for.
    PaintItem none;
    LogDraw w;
    none.Paint(w, Rect(0, 0, 10, 10), Black(), White(), 0);
    EXPECT_EQ(w.Joined(), "");
    EXPECT_EQ(none.PreferredSize(), Size(0, 0));
    EXPECT_EQ(none.ScaledSize(5, 6), Size(0, 0));

    ProbeDisplay probe;
    PaintItem item(probe, "val");
    item.Paint(w, 2, 3, 10, 20, Black(), White(), 8);
    // The overload with four numbers takes a position and a size, so 2, 3, 10, 20 reaches the
    // display as the rectangle 2, 3, 12, 23.
    EXPECT_EQ(probe.calls, "value 2 3 12 23 val 8; ");
    EXPECT_EQ(item.PreferredSize(), Size(30, 5));
    EXPECT_EQ(item.ScaledSize(5, 6), Size(5, 6));

    PaintItem onlyDisplay(probe);
    EXPECT_TRUE(IsVoidValue(onlyDisplay.value));
    // The setters return the item, so they can be chained, and the display is held by address, as
    // the next line checks.
    onlyDisplay.SetValue(7).SetDisplay(GetColorDisplayNull());
    EXPECT_EQ(onlyDisplay.display, &GetColorDisplayNull());
    EXPECT_EQ(onlyDisplay.value, Value(7));
}

TEST(Displays, SharedInstancesAreBuiltOnceOfTheirClass)
{
    // Equal addresses on repeated calls show one shared object, which callers can keep by
    // reference or compare by address.
    EXPECT_EQ(&DefaultDisplay(), &DefaultDisplay());
    EXPECT_NE(&DefaultDisplay(), &DefaultCenterDisplay());
    EXPECT_NE(&DefaultRightDisplay(), &DefaultCenterDisplay());
    // The cast gives null if the object is of another class, so each of these checks fails when an
    // accessor returns the wrong kind of display.
    EXPECT_NE(dynamic_cast<const StdDisplayClass*>(&DefaultRightDisplay()), nullptr);
    EXPECT_NE(dynamic_cast<const ColorDisplayNull*>(&GetColorDisplayNull()), nullptr);
    EXPECT_NE(dynamic_cast<const ImageDisplayCls*>(&GetImageDisplay()), nullptr);
    EXPECT_NE(dynamic_cast<const FittedImageDisplayCls*>(&GetFittedImageDisplay()), nullptr);
    EXPECT_NE(dynamic_cast<const CenteredImageDisplayCls*>(&GetCenteredImageDisplay()), nullptr);
    EXPECT_NE(dynamic_cast<const CenteredHighlightImageDisplayCls*>(&GetCenteredHighlightImageDisplay()), nullptr);
    EXPECT_NE(dynamic_cast<const DrawingDisplayCls*>(&GetDrawingDisplay()), nullptr);
    EXPECT_NE(dynamic_cast<const SizeTextDisplayCls*>(&GetSizeTextDisplay()), nullptr);
    EXPECT_NE(dynamic_cast<const VCenterDisplay*>(&GetVCenterDisplay()), nullptr);
    EXPECT_EQ(&GetVCenterDisplay(), &GetVCenterDisplay());
}
