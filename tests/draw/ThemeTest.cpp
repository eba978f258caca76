// Visual-style themes under Wine's own theme: the XpElement key, alpha recovery, loading uxtheme,
// renderings and the themed look compared with what uxtheme draws when called directly, the element
// caches, and the property queries.
#include "ImageFixtures.h"
#include "LogDraw.h"
#include "ThemeTestSupport.h"
#include "support/Child.h"

#include "draw/CtrlsImg.h"
#include "foundation/Charset.h"
#include "draw/ImageAnalysis.h"
#include "draw/NilDraw.h"
#include "draw/Theme.h"

#include <gtest/gtest.h>

using namespace Jov;
using JovTest::Difference;
using JovTest::Direct;
using JovTest::DrawDirectly;
using JovTest::Pixels;
using JovTest::ThemeLook;
using JovTest::Words;

namespace {

// These values index ThemeClassNames, and Direct().Theme() looks a class up in the same array, so
// both sides of a comparison open the same class.
enum { BUTTON = 0, EDIT = 5 };
// UNKNOWN_BUTTON_PART must be a part for which the theme reports no size: the tests on failed
// rendering and untouched images depend on that.
enum { PUSH_BUTTON = 1, RADIO_BUTTON = 2, CHECK_BOX = 3, UNKNOWN_BUTTON_PART = 5 };
// Property identifiers in uxtheme's numbering, handed unchanged both to the framework's queries
// and to the direct calls they are compared with.
enum { TEXT_COLOR = 3803, BORDER_SIZE = 2403 };

// Tests written with TEST_F start and end with handles and caches reset, so what one test plants
// in a cache cannot reach the next. Those written with plain TEST do without the reset and must
// not rely on a fresh theme state.
class ThemeTest : public JovTest::FreshTheme {};

}

TEST(XpElement, EqualityAndHashTakeWidgetPartAndStateOnly)
{
    struct Case { XpElement a, b; bool equal; };
    const Case cases[] = {
        { XpElement(3, 2, 1),       XpElement(3, 2, 1),       true  },
        { XpElement(3, 2, 1, 1, 0), XpElement(3, 2, 1, 0, 1), true  },   // the flags do not count
        { XpElement(3, 2, 1),       XpElement(4, 2, 1),       false },
        { XpElement(3, 2, 1),       XpElement(3, 3, 1),       false },
        { XpElement(3, 2, 1),       XpElement(3, 2, 2),       false },
        { XpElement(0, 1, 0),       XpElement(0, 0, 1),       false },   // same XOR, different fields
    };
    // Operator != is checked beside == so that the two cannot drift apart. Hashes are compared
    // only for equal pairs: the last pair differs yet hashes to 1 on both sides, which a map has
    // to sort out through ==.
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.widget << " " << int(c.a.part) << " " << int(c.a.state);
        EXPECT_EQ(c.a != c.b, !c.equal);
        if (c.equal) {
            EXPECT_EQ(HashOf(c.a), HashOf(c.b));
        }
    }
    // 12 ^ 5 ^ 3 is 10. The next two lines fix how the fields widen: widget -2 keeps its sign and
    // gives 0xFFFFFFFE, while part 200 counts as unsigned, so 200 ^ 1 is 201. Sign-extended from
    // eight bits it would give 0xFFFFFFC9.
    EXPECT_EQ(HashOf(XpElement(12, 5, 3)), 12u ^ 5u ^ 3u);
    EXPECT_EQ(HashOf(XpElement(-2, 0, 0)), 0xFFFFFFFEu);
    EXPECT_EQ(HashOf(XpElement(0, 200, 1)), 201u);
}

TEST(XpElement, TravelsInAValueAndKeysAMapIgnoringItsFlags)
{
    Value v = WrapAsValue(XpElement(14, 3, 2, 1, 1));
    // This has to be an ASSERT: the static_cast below is valid only if the value really holds an
    // XpElement.
    ASSERT_TRUE(IsRawValueOf<XpElement>(v));
    EXPECT_FALSE(IsRawValueOf<XpElement>(Value(5)));
    const XpElement& e = static_cast<const RawValueRep<XpElement>*>(v.GetRep())->Get();
    EXPECT_EQ(e.widget, 14);
    EXPECT_EQ(e.part, 3);
    EXPECT_EQ(e.state, 2);
    EXPECT_EQ(e.clip, 1);
    EXPECT_EQ(e.contentMargins, 1);

    HashMap<XpElement, int> map;
    // Stored with both flags 0 and looked up with both flags 1, the entry is still found. The -1
    // is the answer for an absent key, as for state 4.
    map.Add(XpElement(1, 2, 3, 0, 0), 7);
    EXPECT_EQ(map.Get(XpElement(1, 2, 3, 1, 1), -1), 7);
    EXPECT_EQ(map.Get(XpElement(1, 2, 4), -1), -1);
}

TEST(Theme, RecoverAlphaFromRenderingsOnWhiteAndOnBlack)
{
    // The alpha expected is 255 minus the difference between the two renderings. For
    // half-transparent red, the red channel reads 255 on white and 128 on black, so alpha is 255 -
    // 127 = 128. Colours in the result are multiplied by alpha, and rounding shows: the quarter of
    // blue reads 0x40 on black but comes back as 0x3F.
    struct Case { dword on_white, on_black, recovered; const char* what; };
    const Case cases[] = {
        { 0xFFFFFFFF, 0xFF000000, 0x00000000, "nothing painted: transparent" },
        { 0xFF808080, 0xFF808080, 0xFF808080, "the same on both: opaque" },
        { 0xFFFF7F7F, 0xFF800000, 0x80800000, "half-transparent red" },
        { 0xFFBFBFFF, 0xFF000040, 0x4000003F, "a quarter of blue" },
        // Alpha 155 from red, but green 200 is more than a colour at that alpha can give: held at 255.
        { 0xFFC80000, 0xFF64C800, 0x9B639B00, "a channel above alpha" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Words(RecoverAlpha(Pixels(1, 1, { c.on_white }), Pixels(1, 1, { c.on_black }))),
                  Words(Pixels(1, 1, { c.recovered }))) << c.what;

    // Both inputs carry a hot spot at (1, 0), and the result must not inherit it. Inputs of
    // different sizes, like two empty ones, give an empty image.
    Image w = Pixels(2, 1, { 0xFFFFFFFF, 0xFF808080 }, Point(1, 0));
    Image b = Pixels(2, 1, { 0xFF000000, 0xFF808080 }, Point(1, 0));
    Image both = RecoverAlpha(w, b);
    EXPECT_EQ(Words(both), "2x1: 00000000 FF808080");
    EXPECT_EQ(both.GetHotSpot(), Point(0, 0));
    EXPECT_TRUE(RecoverAlpha(w, Pixels(1, 1, { 0xFF000000 })).IsEmpty());
    EXPECT_TRUE(RecoverAlpha(Image(), Image()).IsEmpty());
}

TEST(Theme, TheFunctionTableLoadsAllOrNothing)
{
    // A local table, so loading and freeing here leave alone the one GetThemeFunctions() hands
    // out.
    ThemeFunctions loaded = {};
    EXPECT_TRUE(LoadThemeFunctions(loaded));
    EXPECT_TRUE(loaded.module);
    EXPECT_EQ(loaded.tried, 1);
    EXPECT_EQ(loaded.dllName, "uxtheme.dll");
    const void* pointers[] = {
        (void*)loaded.OpenThemeData, (void*)loaded.CloseThemeData, (void*)loaded.DrawThemeBackground,
        (void*)loaded.GetThemePartSize, (void*)loaded.GetThemeColor, (void*)loaded.GetThemeInt,
        (void*)loaded.GetThemeBool, (void*)loaded.GetThemeBackgroundContentRect, (void*)loaded.IsThemePartDefined,
        (void*)loaded.GetThemeDocumentationProperty, (void*)loaded.GetCurrentThemeName,
    };
    for (const void* p : pointers)
        EXPECT_TRUE(p);
    // Both tables resolve the export from the same loaded module, so the addresses must agree. A
    // pointer bound to the wrong name would pass the null checks above but not this one.
    EXPECT_EQ((void*)loaded.DrawThemeBackground, (void*)Direct().draw);
    // LoadLibrary counts references, so this gives back only the reference taken by this table.
    // Direct() holds its own, and its pointers stay valid for the tests that follow.
    FreeLibrary(loaded.module);

    ThemeFunctions missing = {};
    missing.dllName = "jov-no-such-theme.dll";
    // A failed load leaves the module and the pointers null but still sets tried, which is what
    // blocks the second attempt below.
    EXPECT_FALSE(LoadThemeFunctions(missing));
    EXPECT_FALSE(missing.module);
    EXPECT_EQ(missing.tried, 1);
    EXPECT_FALSE(missing.OpenThemeData);
    // Tried once: another name is not tried until the table is reset.
    missing.dllName = "uxtheme.dll";
    EXPECT_FALSE(LoadThemeFunctions(missing));
}

TEST_F(ThemeTest, UnloadingForgetsTheModuleAndTheNextUseLoadsAgain)
{
    HTHEME before = ThemeHandle(BUTTON);
    ASSERT_TRUE(before);
    UnloadThemeFunctions();
    EXPECT_TRUE(GetThemeElementCaches().margins.IsEmpty());
    // Asking for the table is enough to load it again: module and tried are already set here,
    // before a new handle is requested.
    ThemeFunctions& f = GetThemeFunctions();
    EXPECT_TRUE(f.module);
    EXPECT_EQ(f.tried, 1);
    EXPECT_TRUE(ThemeHandle(BUTTON));
}

// Runs in a child process because the call under test ends its process; the missing-functions
// setting also dies with the child.
TEST_CHILD(ThemeLoadOrExitWithoutUxtheme)
{
    SetThemeFunctionsMissing(true);
    LoadThemeFunctionsOrExit();
    // Reached only if LoadThemeFunctionsOrExit returns. The parent expects empty output, so this
    // text would give the failure away.
    std::printf("still running\n");
}

TEST(Theme, LoadOrExitEndsTheProcessWhenUxthemeIsMissing)
{
    JovTest::ChildResult r = JovTest::RunChild("ThemeLoadOrExitWithoutUxtheme");
    EXPECT_EQ(r.exitCode, 1u);
    EXPECT_EQ(JovTest::ChildText(r), "");
}

TEST_F(ThemeTest, HandlesAreOpenedOncePerClassUntilReset)
{
    for (int widget = 0; widget < THEME_CLASS_COUNT; widget++) {
        HTHEME h = ThemeHandle(widget);
        EXPECT_TRUE(h) << ThemeClassNames[widget];
        // Asking again must return the handle already opened, not open a second one for the same
        // class.
        EXPECT_EQ(ThemeHandle(widget), h);
        EXPECT_TRUE(ThemeClassAvailable(widget));
    }
    // Class numbers outside 0 to THEME_CLASS_COUNT - 1 must give a null handle instead of reading
    // past the arrays; THEME_CLASS_COUNT itself is the first one too many.
    for (int widget : { -1, int(THEME_CLASS_COUNT), 1000 }) {
        EXPECT_FALSE(ThemeHandle(widget)) << widget;
        EXPECT_FALSE(ThemeClassAvailable(widget)) << widget;
    }
    // Literal names pin two positions of the array. The direct side of the comparisons indexes the
    // same array, so a reordering would shift both sides alike.
    EXPECT_STREQ(ThemeClassNames[0], "BUTTON");
    EXPECT_STREQ(ThemeClassNames[14], "TRACKBAR");
}

TEST_F(ThemeTest, RenderingMatchesWhatUxthemeDrawsOnWhiteAndOnBlack)
{
    struct Case { int widget, part, state; Size size; };
    const Case cases[] = {
        { BUTTON, PUSH_BUTTON, 1, Size(40, 22) },
        { BUTTON, CHECK_BOX,   5, Size(13, 13) },
        { EDIT,   1,           1, Size(30, 12) },
    };
    for (const Case& c : cases) {
        // RenderThemeElement takes the size by reference and may fill it in, so it gets a copy.
        // The check further down confirms that a size given in full comes back unchanged.
        Size size = c.size;
        Image on_white = RenderThemeElement(c.widget, c.part, c.state, White(), size);
        Image on_black = RenderThemeElement(c.widget, c.part, c.state, Black(), size);
        Image direct_white = DrawDirectly(c.widget, c.part, c.state, c.size, White());
        Image direct_black = DrawDirectly(c.widget, c.part, c.state, c.size, Black());
        EXPECT_EQ(Difference(on_white, direct_white), "same") << c.widget << " " << c.part;
        EXPECT_EQ(Difference(on_black, direct_black), "same") << c.widget << " " << c.part;
        EXPECT_EQ(size, c.size);

        // A Null paper asks for an image with alpha. It must equal what RecoverAlpha makes of
        // uxtheme's own drawings on white and on black, so this covers the two renderings and
        // their combination together.
        Image with_alpha = RenderThemeElement(c.widget, c.part, c.state, Null, size);
        EXPECT_EQ(Difference(with_alpha, RecoverAlpha(direct_white, direct_black)), "same")
            << c.widget << " " << c.part;
    }
}

TEST_F(ThemeTest, ANullWidthTakesThePartsTrueSize)
{
    SIZE natural;
    ASSERT_EQ(Direct().partSize(Direct().Theme(BUTTON), nullptr, PUSH_BUTTON, 1, nullptr, 1, &natural), S_OK);
    // Only the width is Null, yet the height of 5 is replaced as well: both dimensions come back
    // as the part's natural size.
    Size size(Null, 5);
    Image img = RenderThemeElement(BUTTON, PUSH_BUTTON, 1, White(), size);
    EXPECT_EQ(size, Size(natural.cx, natural.cy));
    EXPECT_EQ(img.GetSize(), size);

    // A part the theme does not know has no size and renders nothing.
    size = Size(Null, Null);
    // The size is written even when nothing is rendered: it becomes (0, 0) and does not stay Null.
    EXPECT_TRUE(RenderThemeElement(BUTTON, UNKNOWN_BUTTON_PART, 1, Null, size).IsEmpty());
    EXPECT_EQ(size, Size(0, 0));
}

TEST_F(ThemeTest, EmptySizesAndUnknownClassesRenderNothing)
{
    // A zero in either dimension and a negative width must all yield an empty image, on the route
    // with a paper colour and on the one that recovers alpha.
    for (Size size : { Size(0, 10), Size(10, 0), Size(-5, 10) }) {
        // The call may write to s, so size keeps the numbers tried for the failure message.
        Size s = size;
        EXPECT_TRUE(RenderThemeElement(BUTTON, PUSH_BUTTON, 1, White(), s).IsEmpty()) << size.cx << " " << size.cy;
        EXPECT_TRUE(RenderThemeElement(BUTTON, PUSH_BUTTON, 1, Null, s).IsEmpty()) << size.cx << " " << size.cy;
    }
    Size s(10, 10);
    EXPECT_TRUE(RenderThemeElement(THEME_CLASS_COUNT, 1, 1, White(), s).IsEmpty());
}

TEST_F(ThemeTest, MarginAndOpacityAreMeasuredOnRenderingsAndCached)
{
    struct Case { int widget, part, state; bool opaque; };
    const Case cases[] = {
        { BUTTON, PUSH_BUTTON, 1, false },   // rounded corners let the paper through
        { EDIT,   1,           1, true  },
    };
    for (const Case& c : cases) {
        XpElement e(c.widget, c.part, c.state);
        // The expected margin and opacity are worked out from 30 x 30 drawings made by uxtheme
        // directly, so only the measuring rule is shared with the code under test.
        Image direct_white = DrawDirectly(c.widget, c.part, c.state, Size(30, 30), White());
        Image direct_black = DrawDirectly(c.widget, c.part, c.state, Size(30, 30), Black());
        int margin = CornerDiagonalDepth(direct_white, 4, 10);
        EXPECT_EQ(ThemeContentMargin(e), margin) << c.widget;
        // A pixel that lets any paper through differs between white and black, so equal images
        // mean an opaque element. The literal in the next check keeps a mistake common to both
        // sides from passing.
        EXPECT_EQ(IsThemeElementOpaque(e), direct_white == direct_black) << c.widget;
        EXPECT_EQ(IsThemeElementOpaque(e), c.opaque) << c.widget;

        // An element differing only in its flags shares the entries.
        XpElement flagged(c.widget, c.part, c.state, 1, 1);
        ThemeElementCaches& caches = GetThemeElementCaches();
        // Taken after the plain element has filled its entries: the flagged queries below must
        // find those and leave both counts as they are.
        int margins = caches.margins.GetCount(), opaques = caches.opaque.GetCount();
        EXPECT_EQ(ThemeContentMargin(flagged), margin);
        EXPECT_EQ(IsThemeElementOpaque(flagged), c.opaque);
        EXPECT_EQ(caches.margins.GetCount(), margins);
        EXPECT_EQ(caches.opaque.GetCount(), opaques);
    }
    ThemeElementCaches& caches = GetThemeElementCaches();
    EXPECT_EQ(caches.margins.Get(XpElement(EDIT, 1, 1), -1), ThemeContentMargin(XpElement(EDIT, 1, 1)));

    // What the cache holds is answered without measuring again.
    caches.margins.Get(XpElement(EDIT, 1, 1)) = 77;
    // Both planted answers are wrong on purpose, since the element is really opaque. Getting them
    // back proves that the caches were read.
    caches.opaque.Get(XpElement(EDIT, 1, 1)) = false;
    EXPECT_EQ(ThemeContentMargin(XpElement(EDIT, 1, 1)), 77);
    EXPECT_FALSE(IsThemeElementOpaque(XpElement(EDIT, 1, 1)));

    // caches is a reference to the live caches, so it shows them emptied. The last query must then
    // measure afresh and return true in place of the planted false.
    ResetThemeHandles();
    EXPECT_TRUE(caches.margins.IsEmpty());
    EXPECT_TRUE(caches.opaque.IsEmpty());
    EXPECT_TRUE(IsThemeElementOpaque(XpElement(EDIT, 1, 1)));
}

TEST_F(ThemeTest, TheLookFunctionAnswersTheQueries)
{
    NilDraw nil;
    const Rect null(Null, Null, Null, Null);
    // Null is the answer for a look that is not a themed element. In a chain of look functions it
    // lets another one take over, as the test through PaintLook further down relies on.
    EXPECT_TRUE(ThemeLookFunction(nil, null, Value(), LookOpPaint).IsNull());
    EXPECT_TRUE(ThemeLookFunction(nil, null, Color(1, 2, 3), LookOpMargins).IsNull());

    int m = ThemeContentMargin(XpElement(BUTTON, PUSH_BUTTON, 1));
    // Without the content-margins flag, the single measured margin applies to all four sides.
    EXPECT_EQ(Rect(ThemeLookFunction(nil, null, ThemeLook(BUTTON, PUSH_BUTTON, 1), LookOpMargins)), Rect(m, m, m, m));

    // With the flag set, the margins come from uxtheme's content rectangle inside a 100 x 100 box,
    // turned into distances from each edge. A content rectangle of (3, 3, 97, 97) would give 3 on
    // every side, because right and bottom are subtracted from 100.
    RECT bounds = { 0, 0, 100, 100 }, c;
    ASSERT_EQ(Direct().contentRect(Direct().Theme(BUTTON), nullptr, PUSH_BUTTON, 1, &bounds, &c), S_OK);
    EXPECT_EQ(Rect(ThemeLookFunction(nil, null, ThemeLook(BUTTON, PUSH_BUTTON, 1, 0, 1), LookOpMargins)),
              Rect(c.left, c.top, 100 - c.right, 100 - c.bottom));

    EXPECT_EQ(ThemeLookFunction(nil, null, ThemeLook(EDIT, 1, 1), LookOpOpaque), Value(true));
    EXPECT_EQ(ThemeLookFunction(nil, null, ThemeLook(BUTTON, PUSH_BUTTON, 1), LookOpOpaque), Value(false));
    // A themed element also answers Null to an operation this look function does not handle,
    // whether a known one or an arbitrary number such as 99.
    EXPECT_TRUE(ThemeLookFunction(nil, null, ThemeLook(EDIT, 1, 1), LookOpBodyOpaque).IsNull());
    EXPECT_TRUE(ThemeLookFunction(nil, null, ThemeLook(EDIT, 1, 1), 99).IsNull());
}

TEST_F(ThemeTest, PaintingMatchesUxthemeAtTheTargetsOrigin)
{
    const Size size(60, 40);
    const Color paper(10, 20, 30);
    const Rect r(5, 5, 45, 30);
    ImageDraw w(size);
    w.FillRect(0, 0, size.cx, size.cy, paper);
    // The look function is still given r in the target's own coordinates. With the origin moved by
    // (3, 4), (5, 5, 45, 30) has to appear at (8, 9, 48, 34), which is where the direct drawing
    // puts it.
    w.MoveOrigin(3, 4);
    EXPECT_EQ(ThemeLookFunction(w, r, ThemeLook(BUTTON, PUSH_BUTTON, 2), LookOpPaint), Value(1));
    w.Restore();
    EXPECT_EQ(Difference(Image(w), DrawDirectly(BUTTON, PUSH_BUTTON, 2, size, paper, r + Point(3, 4))), "same");
}

TEST_F(ThemeTest, ClippedElementsGrowByOnePixelAndStayInsideTheirRectangle)
{
    const Size size(60, 40);
    const Color paper(10, 20, 30);
    const Rect r(5, 5, 45, 30);
    ImageDraw w(size);
    w.FillRect(0, 0, size.cx, size.cy, paper);
    ThemeLookFunction(w, r, ThemeLook(BUTTON, PUSH_BUTTON, 1, 1), LookOpPaint);
    // For r = (5, 5, 45, 30) the drawing rectangle becomes (5, 4, 46, 31): the left edge stays and
    // the other three move out by one. Clipping to r then cuts the added pixels away.
    Rect grown(r.left, r.top - 1, r.right + 1, r.bottom + 1);
    EXPECT_EQ(Difference(Image(w), DrawDirectly(BUTTON, PUSH_BUTTON, 1, size, paper, grown, &r)), "same");
    // The clip set for the element must be undone again, or it would limit whatever the caller
    // paints next.
    EXPECT_EQ(w.GetStateDepth(), 0);
}

TEST_F(ThemeTest, EdgePaintingLeavesTheCentreInsideTheMarginUntouched)
{
    const Size size(60, 40);
    const Color paper(10, 20, 30);
    const Rect r(5, 5, 45, 30);
    int m = ThemeContentMargin(XpElement(BUTTON, PUSH_BUTTON, 1));
    // With a margin of 0 the centre would be the whole of r, and the comparison below would expect
    // no painting at all.
    ASSERT_GT(m, 0);
    ImageDraw w(size);
    w.FillRect(0, 0, size.cx, size.cy, paper);
    EXPECT_EQ(ThemeLookFunction(w, r, ThemeLook(BUTTON, PUSH_BUTTON, 1), LookOpPaintEdge), Value(1));
    EXPECT_EQ(w.GetStateDepth(), 0);
    Image edge = w;
    Image whole = DrawDirectly(BUTTON, PUSH_BUTTON, 1, size, paper, r);
    Rect centre = r.Deflated(m);
    for (int y = 0; y < size.cy; y++)
        for (int x = 0; x < size.cx; x++) {
            // Inside the centre the paper must survive; everywhere else, the ground outside r
            // included, the pixel must equal that of a complete drawing. A margin of 3 would make
            // the centre (8, 8, 42, 27).
            Pixel want = centre.Contains(Point(x, y)) ? paper.ToPixel() : whole[y][x];
            // ASSERT stops at the first wrong pixel; EXPECT could report up to 2400 of them.
            ASSERT_EQ(edge[y][x], want) << x << " " << y;
        }
}

TEST_F(ThemeTest, TargetsThatAreNotGdiAreAnsweredButNotPainted)
{
    for (int op : { LookOpPaint, LookOpPaintEdge }) {
        JovTest::LogDraw w;
        // The answer is 1 although nothing is painted, so a caller cannot tell from it whether the
        // target was a GDI one.
        EXPECT_EQ(ThemeLookFunction(w, Rect(0, 0, 50, 50), ThemeLook(BUTTON, PUSH_BUTTON, 1, 1), op), Value(1));
        EXPECT_EQ(w.depth, 0) << op;
        // Together with a final depth of 0, a lowest depth of 0 shows that no state was popped
        // before it had been pushed.
        EXPECT_EQ(w.lowestDepth, 0) << op;
        for (const String& line : w.log)
            EXPECT_TRUE(line.StartsWith("Push") || line.StartsWith("Pop") || line.StartsWith("Clip"))
                << line.Begin();
    }
}

TEST_F(ThemeTest, ThroughTheLookChainThemedElementsPaintAndOtherLooksFallThrough)
{
    RegisterLookFunction(StandardLookFunction);
    // Both functions are registered because each handles only part of what follows: the theme
    // function answers Null for a plain Color, so that fill has to come from the standard one.
    RegisterLookFunction(ThemeLookFunction);
    ImageDraw w(Size(20, 20));
    PaintLook(w, Rect(0, 0, 20, 20), Color(1, 2, 3));
    PaintLook(w, Rect(2, 2, 18, 18), ThemeLook(EDIT, 1, 1));
    Image img = w;
    // Pixel (0, 0) lies outside the element's rectangle, which starts at (2, 2), so it still shows
    // the fill.
    EXPECT_EQ(img[0][0], Color(1, 2, 3).ToPixel());
    EXPECT_EQ(Difference(img, DrawDirectly(EDIT, 1, 1, Size(20, 20), Color(1, 2, 3), Rect(2, 2, 18, 18))), "same");
    EXPECT_TRUE(IsLookWhollyOpaque(ThemeLook(EDIT, 1, 1)));
}

TEST(Theme, SetThemeLooksMakesConsecutiveStates)
{
    Value looks[3];
    // Three values for widget 4 and part 7, with states counting up from 2: the looks get 2, 3 and
    // 4.
    SetThemeLooks(looks, 3, 4, 7, 2, true);
    for (int i = 0; i < 3; i++) {
        ASSERT_TRUE(IsRawValueOf<XpElement>(looks[i]));
        const XpElement& e = static_cast<const RawValueRep<XpElement>*>(looks[i].GetRep())->Get();
        EXPECT_EQ(e.widget, 4);
        EXPECT_EQ(e.part, 7);
        EXPECT_EQ(e.state, 2 + i);
        EXPECT_EQ(e.clip, 0);
        EXPECT_EQ(e.contentMargins, 1);
    }
    Value one;
    // With a single Value in place of an array there is no count, so 1, 2, 3 are widget, part and
    // state.
    SetThemeLooks(one, 1, 2, 3);
    const XpElement& e = static_cast<const RawValueRep<XpElement>*>(one.GetRep())->Get();
    EXPECT_EQ(e, XpElement(1, 2, 3));
    // Checked separately because == on XpElement ignores the flags.
    EXPECT_EQ(e.contentMargins, 0);
}

TEST_F(ThemeTest, PropertyQueriesGiveUxthemesAnswersOrNull)
{
    HTHEME theme = Direct().Theme(BUTTON);
    for (int state = 1; state <= 8; state++) {
        COLORREF c;
        // The out variable is left unset when the call fails, so ok decides whether it is read at
        // all; a failure must show up as Null on the framework's side.
        bool ok = Direct().color(theme, RADIO_BUTTON, state, TEXT_COLOR, &c) == S_OK;
        EXPECT_EQ(ThemeColor(BUTTON, RADIO_BUTTON, state, TEXT_COLOR), ok ? Color::FromRaw(c) : Color()) << state;
        int i;
        ok = Direct().integer(theme, PUSH_BUTTON, state, BORDER_SIZE, &i) == S_OK;
        EXPECT_EQ(ThemeInt(BUTTON, PUSH_BUTTON, state, BORDER_SIZE), ok ? i : int(Null)) << state;
        BOOL b;
        ok = Direct().boolean(theme, PUSH_BUTTON, state, 2203, &b) == S_OK;
        EXPECT_EQ(ThemeBool(BUTTON, PUSH_BUTTON, state, 2203), ok ? int(b) : int(Null)) << state;
        // Here the loop variable stands for the part and the state is 0, so parts 1 to 8 are
        // probed.
        EXPECT_EQ(ThemePartDefined(BUTTON, state, 0), bool(Direct().defined(theme, state, 0))) << state;
    }
    // An unknown property and an invalid class both end in Null, the same answer as for a state
    // without the property.
    EXPECT_TRUE(IsNull(ThemeColor(BUTTON, PUSH_BUTTON, 1, 12345)));
    EXPECT_TRUE(IsNull(ThemeInt(BUTTON, PUSH_BUTTON, 1, 12345)));
    EXPECT_TRUE(IsNull(ThemeColor(-1, PUSH_BUTTON, 1, TEXT_COLOR)));
}

TEST_F(ThemeTest, ThemeColorsSkipsTheStatesThatFail)
{
    HTHEME theme = Direct().Theme(BUTTON);
    // Collects the expected colours packed together, without a placeholder for a failing state.
    Vector<Color> want;
    bool gap = false;
    for (int state = 4; state < 9; state++) {
        COLORREF c;
        if (Direct().color(theme, RADIO_BUTTON, state, TEXT_COLOR, &c) == S_OK)
            want.Add(Color::FromRaw(c));
        else
            gap = !want.IsEmpty();
    }
    ASSERT_TRUE(gap && want.GetCount() >= 2) << "the theme should fail a state between two that answer";
    // One slot more than the states asked for, all prefilled with red, so that a write past the
    // colours found becomes visible.
    Color out[6] = { Red(), Red(), Red(), Red(), Red(), Red() };
    // Returns the state after the last one tried, 4 + 5 = 9, however many failed. If only state 6
    // failed, the colours of 4, 5, 7 and 8 would fill out[0] to out[3], and the rest would stay
    // red.
    EXPECT_EQ(ThemeColors(out, 5, BUTTON, RADIO_BUTTON, 4, TEXT_COLOR), 9);
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(out[i], i < want.GetCount() ? want[i] : Red()) << i;
}

TEST_F(ThemeTest, SetImagesFromThemeReplacesImagesOnlyForWhatRenders)
{
    const int index = 30;
    // The fourth image lies just past the three replaced below and guards against writing one too
    // many.
    Image before[4];
    for (int i = 0; i < 4; i++)
        before[i] = CtrlsImg::Get(index + i);
    // The return value is the next state, 1 + 3 = 4, even when nothing could be rendered. Shared
    // data proves that the images were left in place and not swapped for equal copies.
    EXPECT_EQ(SetImagesFromTheme(index, 3, BUTTON, UNKNOWN_BUTTON_PART, 1), 4);
    for (int i = 0; i < 4; i++)
        EXPECT_TRUE(CtrlsImg::Get(index + i).SharesData(before[i])) << i;

    EXPECT_EQ(SetImagesFromTheme(index, 3, BUTTON, CHECK_BOX, 5), 8);
    for (int i = 0; i < 3; i++) {
        Size size(Null, Null);
        Image rendered = RenderThemeElement(BUTTON, CHECK_BOX, 5 + i, Null, size);
        EXPECT_EQ(Difference(CtrlsImg::Get(index + i), rendered), "same") << i;
    }
    EXPECT_TRUE(CtrlsImg::Get(index + 3).SharesData(before[3]));
    // The replaced images outlive this test in CtrlsImg, so they are reset here.
    CtrlsImg::Reset();
}

TEST_F(ThemeTest, DocumentationPropertyIsUxthemesAnswerOrEmpty)
{
    wchar file[512] = {}, color[512] = {}, size[512] = {}, value[1000] = {};
    ThemeFunctions& f = GetThemeFunctions();
    // The order matters: the first call supplies the theme file name that the second one reads,
    // and && skips the second if the first fails.
    bool ok = f.GetCurrentThemeName(file, 512, color, 512, size, 512) == S_OK &&
              f.GetThemeDocumentationProperty(file, L"ThemeName", value, 1000) == S_OK;
    EXPECT_EQ(ThemeDocumentationProperty(L"ThemeName"), ok ? FromUnicode(value) : String());
}
