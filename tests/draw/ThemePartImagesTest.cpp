// Themed parts painted from their cached images, under Wine's own theme: the pixels equal what
// uxtheme draws over the same ground (every part and state the theme defines; opaque, masked and
// translucent parts, sizes the theme draws outside of, glyphs it blends over a translucent part, a
// size that changes), a repeated paint asks the theme nothing, the cache keeps within its weight,
// and the images go with the theme handles and with the display's facts.
#include "ThemeTestSupport.h"

#include "draw/ImageCompose.h"
#include "draw/PrintDraw.h"
#include "draw/ScreenDraw.h"
#include "draw/ThemePartImages.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace Jov;
using namespace JovTest;

namespace {

enum { BUTTON = 0, SPIN = 1, COMBOBOX = 2, SCROLLBAR = 3, WINDOW = 4, STATUS = 7, HEADER = 8, PROGRESS = 9,
       TAB = 10, TOOLBAR = 11, MENU = 12, REBAR = 13 };

// Where the parts are painted: RING pixels of ground round them show what the theme paints outside.
const int RING = 4;

// Noise, so that a pixel blended with a wrong weight cannot match by chance.
Image Ground(Size size, unsigned seed = 12345)
{
    PixelBuffer b(size);
    for (Pixel* p = b.Begin(); p != b.End(); p++) {
        seed = seed * 1103515245 + 12345;
        *p = Pixel{ byte(seed >> 8), byte(seed >> 16), byte(seed >> 24), 255 };
    }
    return Image(b);
}

// The look painted through the theme's look function on an image target holding the ground.
Image PaintedOn(const Image& ground, const Rect& r, const Value& look, int op = LookOpPaint)
{
    ImageDraw w(ground.GetSize());
    w.PutImage(0, 0, ground);
    ThemeLookFunction(w, r, look, op);
    return w;
}

// The theme's ImageCount property: how many states a part's image strip holds.
const int IMAGE_COUNT = 2401;

// Every part the theme defines for the classes the framework opens, with the states it paints: up
// to the last the theme defines or its image strip holds (a later state paints as the last image).
struct ThemePart {
    int widget, part, states;
};

std::vector<ThemePart> ThemeDefinedParts()
{
    std::vector<ThemePart> parts;
    for (int widget = 0; widget < THEME_CLASS_COUNT; widget++) {
        HTHEME theme = Direct().Theme(widget);
        for (int part = 0; theme && part < 64; part++) {
            int last = -1;
            for (int state = 0; state < 64; state++)
                if (Direct().defined(theme, part, state))
                    last = state;
            int count = 0;
            if (last >= 0 && SUCCEEDED(Direct().integer(theme, part, 0, IMAGE_COUNT, &count)))
                parts.push_back({ widget, part, std::max(last, count) + 1 });
        }
    }
    return parts;
}

// The target the paints of a test go to: under Wine an ImageDraw takes milliseconds to make. A paint
// puts the ground in its top-left corner, paints the look there through the theme's look function
// and gives that corner back.
class Target {
public:
    explicit Target(Size most) : w_(most) {}

    Image Paint(const Image& ground, const Rect& r, const Value& look)
    {
        w_.PutImage(0, 0, ground);
        ThemeLookFunction(w_, r, look, LookOpPaint);
        return Crop(w_, Rect(Point(0, 0), ground.GetSize()));
    }

private:
    ImageDraw w_;
};

// The first paint of the look over the ground renders the part, the second finds it kept: both
// must show what the theme paints there itself. "same", or the first pass and pixel that differ.
std::string PaintsAsTheTheme(Target& target, const XpElement& e, Size size, unsigned seed)
{
    Size canvas(size.cx + 2 * RING, size.cy + 2 * RING);
    Rect r(Point(RING, RING), size);
    Image direct = DrawDirectlyOn(Ground(canvas, seed), e.widget, e.part, e.state, r);
    Value look = ThemeLook(e.widget, e.part, e.state);
    for (int pass = 0; pass < 2; pass++) {
        // The same ground made anew: an image painted a second time is given GDI objects first,
        // which costs more under Wine than the paint.
        std::string d = Difference(target.Paint(Ground(canvas, seed), r, look), direct);
        if (d != "same")
            return "paint " + std::to_string(pass) + " " + d;
    }
    return "same";
}

std::string ElementText(const XpElement& e, Size size)
{
    return std::string(ThemeClassNames[e.widget]) + " part " + std::to_string(e.part) + " state " +
           std::to_string(e.state) + " at " + std::to_string(size.cx) + " x " + std::to_string(size.cy);
}

int WINAPI DocStarts(HDC, const DOCINFOA*) { return 1; }
int WINAPI PageCallSucceeds(HDC) { return 1; }

class ThemePartImagesTest : public FreshTheme {};

}

TEST_F(ThemePartImagesTest, PaintedFromTheImageAPartShowsWhatTheThemePaints)
{
    // Parts the native skin paints, from widgets that repeat them per item.
    const XpElement elements[] = {
        { HEADER, 1, 1 }, { HEADER, 1, 3 }, { BUTTON, 1, 1 }, { BUTTON, 1, 5 }, { TOOLBAR, 1, 2 },
        { TOOLBAR, 1, 6 }, { SCROLLBAR, 1, 1 }, { SCROLLBAR, 1, 14 }, { SCROLLBAR, 4, 1 }, { SCROLLBAR, 2, 2 },
        { TAB, 1, 1 }, { TAB, 2, 3 }, { TAB, 4, 1 }, { SPIN, 1, 1 }, { SPIN, 2, 3 }, { COMBOBOX, 5, 1 },
        { COMBOBOX, 1, 2 }, { MENU, 8, 2 }, { MENU, 14, 2 }, { PROGRESS, 3, 1 }, { STATUS, 0, 1 },
        { REBAR, 0, 1 },
    };
    // The two smallest are below the edges of most parts, and the theme draws those outside the
    // rectangle: such sizes are left to the theme.
    const Size sizes[] = { Size(10, 24), Size(75, 23), Size(17, 17), Size(200, 9), Size(3, 40), Size(1, 1) };
    Target target(Size(200 + 2 * RING, 40 + 2 * RING));
    std::set<int> kinds;
    for (const XpElement& e : elements)
        for (Size size : sizes) {
            EXPECT_EQ(PaintsAsTheTheme(target, e, size, 12345), "same") << ElementText(e, size);
            kinds.insert(ThemePartImage(e, size).GetAlphaKind());
        }
    EXPECT_TRUE(kinds.count(IMAGE_OPAQUE) && kinds.count(IMAGE_ALPHA)) << "opaque and translucent parts are compared";
    EXPECT_TRUE(ThemePartImage(XpElement(SPIN, 1, 1), Size(1, 1)).IsEmpty()) << "a part drawn outside is not cached";
    EXPECT_FALSE(ThemePartImage(XpElement(HEADER, 1, 1), Size(75, 23)).IsEmpty());
}

TEST_F(ThemePartImagesTest, EveryPartAndStateOfTheThemePaintsAsTheThemeDoes)
{
    std::vector<ThemePart> parts = ThemeDefinedParts();
    ASSERT_GT(parts.size(), 100u) << "Wine's theme defines the parts of every class";
    // Square, wide, narrow and tall, a small one below most parts' edges, and a tool button's size.
    const Size sizes[] = { Size(16, 16), Size(23, 21), Size(40, 13), Size(7, 30), Size(100, 24), Size(5, 5) };
    const int SIZES = sizeof(sizes) / sizeof(sizes[0]);
    Target target(Size(100 + 2 * RING, 30 + 2 * RING));
    // A part of one or two states at every size; one of more at two sizes a state, in turn, so that
    // its states meet every size (every state at every size would take several times as long).
    unsigned seed = 1;
    for (const ThemePart& p : parts)
        for (int state = 0; state < p.states; state++)
            for (int i = 0; i < SIZES; i++)
                if (p.states <= 2 || i / 2 == state % (SIZES / 2)) {
                    XpElement e(p.widget, p.part, state);
                    EXPECT_EQ(PaintsAsTheTheme(target, e, sizes[i], seed++), "same") << ElementText(e, sizes[i]);
                }
}

TEST_F(ThemePartImagesTest, ATranslucentPartWithAGlyphIsLeftToTheTheme)
{
    // The theme blends such a glyph over the part's translucent edge: painted from an image, these
    // came out one level off in a channel over some grounds.
    struct Case { XpElement element; Size size; };
    std::vector<Case> cases;
    for (int state = 2; state <= 6; state++)
        cases.push_back({ XpElement(HEADER, 5, state), Size(7, 30) });
    for (int state : { 1, 4 })
        for (Size size : { Size(16, 16), Size(23, 21), Size(40, 13), Size(7, 30), Size(100, 24) })
            cases.push_back({ XpElement(TOOLBAR, 7, state), size });
    cases.push_back({ XpElement(TOOLBAR, 4, 3), Size(7, 8) });
    cases.push_back({ XpElement(WINDOW, 19, 7), Size(5, 5) });
    Target target(Size(100 + 2 * RING, 30 + 2 * RING));
    for (const Case& c : cases) {
        for (unsigned seed = 1; seed <= 8; seed++)
            EXPECT_EQ(PaintsAsTheTheme(target, c.element, c.size, seed), "same")
                << ElementText(c.element, c.size) << ", ground " << seed;
        EXPECT_TRUE(ThemePartImage(c.element, c.size).IsEmpty()) << ElementText(c.element, c.size);
    }
    // A glyph over an opaque face (a scroll bar's and a spin button's arrows) and a translucent part
    // without a glyph (a push button's rounded corners) are still kept.
    for (XpElement e : { XpElement(SCROLLBAR, 1, 1), XpElement(SPIN, 1, 1), XpElement(BUTTON, 1, 1) }) {
        Image img = ThemePartImage(e, Size(23, 21));
        EXPECT_FALSE(img.IsEmpty()) << int(e.widget) << " " << int(e.part);
        EXPECT_EQ(img.GetAlphaKind() == IMAGE_ALPHA, e.widget == BUTTON) << int(e.widget) << " " << int(e.part);
    }
}

TEST_F(ThemePartImagesTest, ClippedAndEdgePaintsShowWhatTheThemePaints)
{
    const Size size(60, 40);
    const Rect r(5, 5, 45, 30);
    Image ground = Ground(size);
    Image painted = PaintedOn(ground, r, ThemeLook(PROGRESS, 1, 0, 1));
    Rect grown(r.left, r.top - 1, r.right + 1, r.bottom + 1);
    EXPECT_EQ(Difference(painted, DrawDirectlyOn(ground, PROGRESS, 1, 0, grown, &r)), "same");

    int m = ThemeContentMargin(XpElement(BUTTON, 1, 1));
    ASSERT_GT(m, 0);
    Image edge = PaintedOn(ground, r, ThemeLook(BUTTON, 1, 1), LookOpPaintEdge);
    Image whole = DrawDirectlyOn(ground, BUTTON, 1, 1, r);
    Rect centre = r.Deflated(m);
    for (int y = 0; y < size.cy; y++)
        for (int x = 0; x < size.cx; x++)
            ASSERT_EQ(edge[y][x], centre.Contains(Point(x, y)) ? ground[y][x] : whole[y][x]) << x << " " << y;
}

TEST_F(ThemePartImagesTest, AColumnDraggedWiderPaintsEachWidthAsTheThemeDoes)
{
    Image ground = Ground(Size(80, 30));
    Value look = ThemeLook(HEADER, 1, 2);
    for (int width : { 30, 31, 45, 30, 60 }) {
        Rect r(RING, RING, RING + width, 24);
        EXPECT_EQ(Difference(PaintedOn(ground, r, look), DrawDirectlyOn(ground, HEADER, 1, 2, r)), "same") << width;
        EXPECT_EQ(ThemePartImage(XpElement(HEADER, 1, 2), r.GetSize()).GetSize(), r.GetSize()) << width;
    }
}

TEST_F(ThemePartImagesTest, RepaintsOfAPartAskTheThemeNothing)
{
    ImageDraw w(Size(1000, 30));
    Value look = ThemeLook(HEADER, 1, 1);
    ScopedThemeDrawCount draws;
    for (int i = 0; i < 100; i++)
        ThemeLookFunction(w, Rect(i * 10, 0, i * 10 + 10, 24), look, LookOpPaint);
    // One rendering on white and one on black.
    EXPECT_EQ(draws.count, 2);
    ThemeLookFunction(w, Rect(0, 0, 11, 24), look, LookOpPaint);
    ThemeLookFunction(w, Rect(0, 0, 10, 24), ThemeLook(HEADER, 1, 2), LookOpPaint);
    EXPECT_EQ(draws.count, 6) << "another size and another state are rendered once each";
    for (int i = 0; i < 10; i++)
        ThemeLookFunction(w, Rect(0, 0, 1, 1), ThemeLook(SPIN, 1, 1), LookOpPaint);
    EXPECT_EQ(draws.count, 6 + 2 + 10) << "a size the theme draws outside of goes to the theme on every paint";
}

TEST_F(ThemePartImagesTest, TheCacheKeepsWithinItsWeightDroppingTheLeastRecentlyUsed)
{
    const int most = THEME_PART_CACHE_WEIGHT / THEME_PART_ENTRY_WEIGHT;
    const int height = 20;
    for (int width = 1; width <= most + 100; width++)
        ThemePartImage(XpElement(BUTTON, 1, 1), Size(width, height));
    EXPECT_LE(ThemePartImageCount(), most);
    ScopedThemeDrawCount draws;
    ThemePartImage(XpElement(BUTTON, 1, 1), Size(most + 100, height));
    EXPECT_EQ(draws.count, 0) << "the last size is kept";
    ThemePartImage(XpElement(BUTTON, 1, 1), Size(1, height));
    EXPECT_EQ(draws.count, 2) << "the first size was dropped";

    // Large parts weigh more and fewer stay: forty of them weigh more than the cache holds.
    const Size smallest(233, 236);
    for (int i = 0; i < 40; i++)
        ASSERT_FALSE(ThemePartImage(XpElement(TAB, 9, 1), Size(240 - i % 8, 240 - i / 8)).IsEmpty()) << i;
    EXPECT_LT(ThemePartImageCount(), 40);
    EXPECT_LE(ThemePartImageCount(), THEME_PART_CACHE_WEIGHT / (smallest.cx * smallest.cy + THEME_PART_ENTRY_WEIGHT) + 1);
}

TEST_F(ThemePartImagesTest, LargeOrEmptyPartsArePaintedByTheThemeAndNotKept)
{
    const Size big(300, 300);
    ASSERT_GT(big.cx * big.cy, int(MAX_THEME_PART_PIXELS));
    Image ground = Ground(Size(320, 320));
    Rect r(Point(10, 10), big);
    EXPECT_EQ(Difference(PaintedOn(ground, r, ThemeLook(TAB, 9, 1)), DrawDirectlyOn(ground, TAB, 9, 1, r)), "same");
    for (Size size : { big, Size(0, 10), Size(10, 0), Size(-3, -3) })
        EXPECT_TRUE(ThemePartImage(XpElement(TAB, 9, 1), size).IsEmpty()) << size.cx << " " << size.cy;
    EXPECT_EQ(ThemePartImageCount(), 0);
    EXPECT_TRUE(ThemePartImage(XpElement(THEME_CLASS_COUNT, 1, 1), Size(10, 10)).IsEmpty());
}

TEST_F(ThemePartImagesTest, TheImagesGoWithTheThemeHandlesAndTheDisplaysFacts)
{
    void (*forgets[])() = { ResetThemeHandles, ForgetDisplayFacts };
    for (void (*forget)() : forgets) {
        ThemePartImage(XpElement(HEADER, 1, 1), Size(40, 20));
        ASSERT_EQ(ThemePartImageCount(), 1);
        forget();
        EXPECT_EQ(ThemePartImageCount(), 0);
        ScopedThemeDrawCount draws;
        ThemePartImage(XpElement(HEADER, 1, 1), Size(40, 20));
        EXPECT_EQ(draws.count, 2) << "rendered anew";
        ForgetThemePartImages();
    }
}

TEST_F(ThemePartImagesTest, OnAPrinterThePartIsStretchedByTheThemeOverItsDots)
{
    // A 300-dpi page: 80 x 40 dots are 40 x 20 pixels.
    auto print = [](bool through_look) {
        DibContext dib(60, 40);
        dib.Fill(White());
        ScopedDeviceCaps caps(Size(60, 40), Size(300, 300), 0);
        ScopedGdiCalls gdi;
        gdi->startDoc = DocStarts;
        gdi->startPage = gdi->endPage = gdi->endDoc = gdi->abortDoc = PageCallSucceeds;
        PrintDraw w(dib.dc, "doc");
        dib.ContextTaken();
        w.BeginPage();
        if (through_look)
            ThemeLookFunction(w, Rect(0, 0, 80, 40), ThemeLook(BUTTON, 1, 1), LookOpPaint);
        else {
            RECT rect = { 0, 0, 80, 40 };
            HDC hdc = w.BeginGdiAccess();
            Direct().draw(Direct().Theme(BUTTON), hdc, 1, 1, &rect, nullptr);
            w.EndGdiAccess();
        }
        PixelBuffer b(60, 40);
        for (int y = 0; y < 40; y++)
            for (int x = 0; x < 60; x++)
                b[y][x] = dib.At(x, y);
        w.FinishPage();
        return Image(b);
    };
    EXPECT_EQ(Difference(print(true), print(false)), "same");
    EXPECT_EQ(ThemePartImageCount(), 0);
}
