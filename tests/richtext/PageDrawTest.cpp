// Page sinks and the visibility of page ranges: which strips are asked of which page's Draw, and
// what a printing sink shows.
#include "richtext/PageDraw.h"

#include "draw/DrawingDraw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Jov;

namespace {

// Shows what lies in one rectangle of one page and remembers every strip it was asked about.
struct ProbeDraw : NilDraw {
    int                               page = 0;
    Rect                              visible;
    std::vector<std::string>*         asked = nullptr;

    bool TestRectVisible(const Rect& r) const override
    {
        asked->push_back(std::to_string(page) + ": " + std::to_string(r.left) + " " + std::to_string(r.top) + " " +
                         std::to_string(r.right) + " " + std::to_string(r.bottom));
        return r.Intersects(visible);
    }
};

struct ProbePages : PageDraw {
    ProbeDraw                pages[6];
    std::vector<std::string> asked;

    explicit ProbePages(int visiblePage, Rect visible)
    {
        for (int i = 0; i < 6; i++) {
            pages[i].page = i;
            pages[i].asked = &asked;
            pages[i].visible = i == visiblePage ? visible : Rect(0, 0, 0, 0);
        }
    }
    Draw& ForPage(int i) override { return pages[i]; }
};

const Rect page(10, 100, 610, 900);

}

TEST(PageRangeVisible, ARangeWithinOnePageTestsOneStrip)
{
    ProbePages pd(-1, Rect());
    EXPECT_FALSE(PageRangeVisible(pd, ZoomRatio(), page, PagePos(1, 300), PagePos(1, 450)));
    EXPECT_EQ(pd.asked, std::vector<std::string>{ "1: 10 300 610 450" });
}

TEST(PageRangeVisible, ARangeOverPagesTestsEachPagesStripUntilOneIsVisible)
{
    ProbePages hidden(-1, Rect());
    EXPECT_FALSE(PageRangeVisible(hidden, ZoomRatio(), page, PagePos(2, 300), PagePos(4, 450)));
    std::vector<std::string> all = { "2: 10 300 610 900", "3: 10 100 610 900", "4: 10 100 610 450" };
    EXPECT_EQ(hidden.asked, all);

    ProbePages third(3, Rect(0, 0, 1000, 1000));
    EXPECT_TRUE(PageRangeVisible(third, ZoomRatio(), page, PagePos(2, 300), PagePos(4, 450)));
    EXPECT_EQ(third.asked, std::vector<std::string>(all.begin(), all.begin() + 2));

    ProbePages zoomed(-1, Rect());
    PageRangeVisible(zoomed, ZoomRatio(1, 2), page, PagePos(0, 300), PagePos(0, 451));
    EXPECT_EQ(zoomed.asked, std::vector<std::string>{ "0: 5 150 305 225" });
}

TEST(PageRangeVisible, APrintPageDrawShowsOnlyItsPage)
{
    DrawingDraw printer(1000, 1000);
    PrintPageDraw pd(printer);
    pd.page = 3;
    EXPECT_EQ(&pd.ForPage(3), &printer);
    EXPECT_NE(&pd.ForPage(2), &printer);
    EXPECT_FALSE(pd.ForPage(2).TestRectVisible(Rect(0, 0, 10, 10)));
    EXPECT_TRUE(PageRangeVisible(pd, ZoomRatio(), page, PagePos(2, 300), PagePos(4, 450)));
    EXPECT_FALSE(PageRangeVisible(pd, ZoomRatio(), page, PagePos(0, 300), PagePos(2, 450)));
    EXPECT_FALSE(PageRangeVisible(pd, ZoomRatio(), page, PagePos(4, 300), PagePos(5, 450)));
    pd.page = 5;
    EXPECT_TRUE(PageRangeVisible(pd, ZoomRatio(), page, PagePos(4, 300), PagePos(5, 450)));
}

TEST(PageRangeVisible, ASimplePageDrawIsOneDrawForEveryPage)
{
    DrawingDraw w(1000, 1000);
    SimplePageDraw pd(w);
    EXPECT_EQ(&pd.ForPage(0), &w);
    EXPECT_EQ(&pd.ForPage(7), &w);
    EXPECT_EQ(pd.tracer, nullptr);
    EXPECT_TRUE(PageRangeVisible(pd, ZoomRatio(), page, PagePos(0, 300), PagePos(9, 450)));
}
