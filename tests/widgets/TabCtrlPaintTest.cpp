// The tab strip's painting with a style whose every face, the body and every text ink is a colour of
// its own: which face each tab gets by its position and state, the selected tab grown over its
// neighbours, and the text in its state's ink.
#include "Pixels.h"

#include "widgets/TabCtrl.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace JovTest;

namespace {

// Face colours: position p (0 middle, 1 first, 2 last, 3 single) and state s.
Color Face(int p, int s)
{
    return Color(40 + 40 * p, 20 + 60 * s, 200);
}

Color Ink(int s)
{
    return Color(10 + 70 * s, 0, 0);
}

Color Body()
{
    return Color(0, 200, 100);
}

struct ColourTabStyle : TabCtrlStyle {
    ColourTabStyle()
    {
        CopyLookStyle<TabCtrlStyle>(*this, TabCtrl::DefaultStyle());
        for (int s = 0; s < 4; s++) {
            tabFaces[s] = Face(0, s);
            firstFaces[s] = Face(1, s);
            lastFaces[s] = Face(2, s);
            singleFaces[s] = Face(3, s);
            textColor[s] = Ink(s);
        }
        body = Body();
        extendLeft = 3;
    }
};

class TabPaint : public testing::Test {
protected:
    ColourTabStyle style;
    TabCtrl        tabs;

    void SetUp() override
    {
        tabs.SetStyle(style);
        tabs.SetRect(0, 0, 400, 120);
    }

    Image Strip()
    {
        tabs.Layout();
        return PaintImage(tabs.GetStrip().GetSize(), [&](Draw& w) { tabs.PaintTabs(w); });
    }

    int T() const { return style.selExtension.top; }
    int B() const { return T() + style.tabHeight; }

    // A point inside tab i above its text.
    Point FacePoint(int i) const { return Point(tabs.GetTab(i).x + 1, T() + 1); }

    bool HasInk(const Image& m, int i, Color ink) const
    {
        const TabCtrl::Tab& t = tabs.GetTab(i);
        for (int y = T(); y < B(); y++)
            for (int x = t.x; x < t.Right(); x++)
                if (PixelAt(m, x, y) == ink)
                    return true;
        return false;
    }
};

TEST_F(TabPaint, FacesByPositionAndState)
{
    tabs.AddTab("Alone");
    Image m = Strip();
    EXPECT_EQ(PixelAt(m, FacePoint(0).x, FacePoint(0).y), Face(3, 2)) << "a single selected tab";
    EXPECT_TRUE(HasInk(m, 0, Ink(2)));
    EXPECT_EQ(PixelAt(m, m.GetWidth() - 1, m.GetHeight() - 1), Body());

    tabs.AddTab("Middle");
    tabs.AddTab("Off").Enable(false);
    tabs.AddTab("Last");
    tabs.Select(3);
    m = Strip();
    EXPECT_EQ(PixelAt(m, FacePoint(0).x, FacePoint(0).y), Face(1, 0)) << "first, normal";
    EXPECT_TRUE(HasInk(m, 0, Ink(0)));
    // Middle tabs reach extendLeft under their left neighbour; the neighbour, painted later in the
    // right-to-left pass, covers that.
    EXPECT_EQ(PixelAt(m, FacePoint(1).x, FacePoint(1).y), Face(0, 0)) << "middle, normal";
    EXPECT_EQ(PixelAt(m, tabs.GetTab(1).x - 1, T() + 1), Face(1, 0));
    EXPECT_EQ(PixelAt(m, FacePoint(2).x, FacePoint(2).y), Face(0, 3)) << "middle, disabled";
    EXPECT_TRUE(HasInk(m, 2, Ink(3)));
    EXPECT_EQ(PixelAt(m, FacePoint(3).x, FacePoint(3).y), Face(2, 2)) << "last, selected";
    EXPECT_TRUE(HasInk(m, 3, Ink(2)));

    tabs.Disable();
    m = Strip();
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(PixelAt(m, FacePoint(i).x, FacePoint(i).y).GetGreen(), Face(0, 3).GetGreen())
            << "a disabled control paints every tab disabled, tab " << i;
}

TEST_F(TabPaint, SelectedTabGrowsOverItsNeighbours)
{
    tabs.AddTab("One");
    tabs.AddTab("Two");
    tabs.AddTab("Three");
    tabs.Select(1);
    Image m = Strip();
    const TabCtrl::Tab& t = tabs.GetTab(1);
    const Rect& x = style.selExtension;
    Color sel = Face(0, 2);
    EXPECT_EQ(PixelAt(m, t.x + 1, 0), sel) << "grown to the top";
    EXPECT_EQ(PixelAt(m, t.x - style.extendLeft - x.left, 1), sel) << "grown to the left, over tab 0";
    EXPECT_EQ(PixelAt(m, t.x - style.extendLeft - x.left - 1, T() + 1), Face(1, 0));
    EXPECT_EQ(PixelAt(m, t.Right() + x.right - 1, T() + 1), sel) << "grown to the right, over tab 2";
    EXPECT_EQ(PixelAt(m, t.Right() + x.right, T() + 1), Face(2, 0));
    EXPECT_EQ(PixelAt(m, t.x + 1, B() + x.bottom - 1), sel) << "grown into the body";
    EXPECT_EQ(PixelAt(m, tabs.GetTab(0).x + 1, B()), Body());
    EXPECT_EQ(PixelAt(m, t.x + 1, T() - 1), sel);
    EXPECT_EQ(PixelAt(m, tabs.GetTab(0).x + 1, T() - 1), Marker()) << "unselected tabs start at T";
}

TEST_F(TabPaint, ControlBodyUnderTheStrip)
{
    ImageDraw w(400, 120);
    w.FillRect(0, 0, 400, 120, Marker());
    tabs.Paint(w);
    Image m = w;
    EXPECT_EQ(PixelAt(m, 10, B() - 1), Marker());
    EXPECT_EQ(PixelAt(m, 10, B()), Body());
    EXPECT_EQ(PixelAt(m, 399, 119), Body());
}

}
