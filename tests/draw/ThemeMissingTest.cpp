// Visual-style themes on a system without uxtheme (the test switch makes its functions count as
// missing): every query fails softly, themed looks paint nothing and answer as they should.
#include "GdiTestSupport.h"

#include "draw/CtrlsImg.h"
#include "draw/NilDraw.h"
#include "draw/Theme.h"

#include <gtest/gtest.h>

using namespace Jov;

namespace {

// The switch outlasts a test, so TearDown turns it back even after a failed assertion; otherwise
// later tests in the same process would find no themes.
class ThemeMissingTest : public ::testing::Test {
protected:
    void SetUp() override    { SetThemeFunctionsMissing(true); }
    void TearDown() override { SetThemeFunctionsMissing(false); }
};

Value Look(int widget, int part, int state, int clip = 0, int content_margins = 0)
{
    return WrapAsValue(XpElement(widget, part, state, clip, content_margins));
}

}

TEST_F(ThemeMissingTest, NoHandlesAndNoRenderings)
{
    ThemeFunctions& f = GetThemeFunctions();
    EXPECT_FALSE(f.module);
    // The lookup counts as made although it found no module.
    EXPECT_EQ(f.tried, 1);
    EXPECT_FALSE(f.DrawThemeBackground);
    EXPECT_FALSE(GetThemeEnumValueFunction());
    for (int widget = 0; widget < THEME_CLASS_COUNT; widget++) {
        EXPECT_FALSE(ThemeHandle(widget)) << widget;
        EXPECT_FALSE(ThemeClassAvailable(widget)) << widget;
    }
    Size size(30, 30);
    EXPECT_TRUE(RenderThemeElement(0, 1, 1, White(), size).IsEmpty());
    // A Null size asks for the part's natural size. With no theme to give one, the size must stay
    // Null rather than become zero or garbage.
    Size natural(Null, Null);
    EXPECT_TRUE(RenderThemeElement(0, 1, 1, Null, natural).IsEmpty());
    EXPECT_TRUE(IsNull(natural.cx));
}

TEST_F(ThemeMissingTest, ElementsMeasureNoMarginAndAreNotOpaque)
{
    XpElement e(0, 1, 1);
    EXPECT_EQ(ThemeContentMargin(e), 0);
    // Both renderings are empty and so equal; that must not read as opaque.
    EXPECT_FALSE(IsThemeElementOpaque(e));

    NilDraw nil;
    const Rect null(Null, Null, Null, Null);
    // Margins come back as a real rectangle of zeros, with or without the content margins flag,
    // not as a null value. The two opacity questions differ: LookOpOpaque answers false,
    // LookOpBodyOpaque gives no answer at all.
    EXPECT_EQ(Rect(ThemeLookFunction(nil, null, Look(0, 1, 1), LookOpMargins)), Rect(0, 0, 0, 0));
    EXPECT_EQ(Rect(ThemeLookFunction(nil, null, Look(0, 1, 1, 0, 1), LookOpMargins)), Rect(0, 0, 0, 0));
    EXPECT_EQ(ThemeLookFunction(nil, null, Look(5, 1, 1), LookOpOpaque), Value(false));
    EXPECT_TRUE(ThemeLookFunction(nil, null, Look(5, 1, 1), LookOpBodyOpaque).IsNull());
}

TEST_F(ThemeMissingTest, PaintOperationsAnswerButPaintNothing)
{
    const Color paper(10, 20, 30);
    for (int op : { LookOpPaint, LookOpPaintEdge })
        for (int clip : { 0, 1 }) {
            ImageDraw w(Size(20, 20));
            w.FillRect(0, 0, 20, 20, paper);
            // The look reports the operation as handled even though nothing is drawn.
            EXPECT_EQ(ThemeLookFunction(w, Rect(2, 2, 18, 18), Look(0, 1, 1, clip), op), Value(1)) << op << clip;
            // Any clip or other state saved for the paint must be restored, also when no theme
            // function could be called.
            EXPECT_EQ(w.GetStateDepth(), 0) << op << clip;
            Image img = w;
            // All 20 x 20 = 400 pixels still have the paper colour.
            EXPECT_EQ(JovTest::CountPixels(img, Rect(0, 0, 20, 20), paper.ToPixel()), 400) << op << clip;
        }
}

TEST_F(ThemeMissingTest, PropertyQueriesGiveNull)
{
    EXPECT_TRUE(IsNull(ThemeColor(0, 1, 1, 3803)));
    EXPECT_TRUE(IsNull(ThemeInt(0, 1, 1, 2403)));
    EXPECT_TRUE(IsNull(ThemeBool(0, 1, 1, 2203)));
    EXPECT_FALSE(ThemePartDefined(0, 1, 0));
    Color out[3] = { Red(), Red(), Red() };
    // The result is the state after the last one asked for, 4 + 3 = 7, even though no colour was
    // found, so a caller can go on counting from it. The output array keeps its old colours.
    EXPECT_EQ(ThemeColors(out, 3, 0, 2, 4, 3803), 7);
    for (Color c : out)
        EXPECT_EQ(c, Red());
    EXPECT_EQ(ThemeDocumentationProperty(L"ThemeName"), String());
}

TEST_F(ThemeMissingTest, SetImagesFromThemeChangesNoImage)
{
    Image before[3];
    for (int i = 0; i < 3; i++)
        before[i] = CtrlsImg::Get(40 + i);
    // As with ThemeColors, the count goes on: starting at state 1, three images give 4.
    EXPECT_EQ(SetImagesFromTheme(40, 3, 0, 3, 1), 4);
    // Sharing data is stricter than equal pixels: the images must not even be replaced by copies.
    for (int i = 0; i < 3; i++)
        EXPECT_TRUE(CtrlsImg::Get(40 + i).SharesData(before[i])) << i;
}

TEST_F(ThemeMissingTest, SwitchingBackFindsTheThemeAgain)
{
    // These two queries run while the functions are missing, so that a failed handle and a zero
    // margin could be remembered. Switching back has to drop both: the margin cache is checked
    // before anything can fill it again, and the handle is then looked up anew.
    EXPECT_FALSE(ThemeHandle(0));
    EXPECT_EQ(ThemeContentMargin(XpElement(0, 1, 1)), 0);
    SetThemeFunctionsMissing(false);
    EXPECT_TRUE(GetThemeElementCaches().margins.IsEmpty());
    EXPECT_TRUE(ThemeHandle(0));
    EXPECT_TRUE(ThemeClassAvailable(0));
}
