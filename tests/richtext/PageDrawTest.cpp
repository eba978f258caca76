// Page sinks: which Draw each page is painted on, and what a printing sink shows.
#include "richtext/PageDraw.h"

#include "draw/DrawingDraw.h"

#include <gtest/gtest.h>

using namespace Jov;

// The page may be changed between calls, so ForPage has to compare with its current value each
// time. Pages that do not match get another Draw, on which the tested rectangle is not visible.
TEST(PageDraw, APrintPageDrawShowsOnlyItsPage)
{
    DrawingDraw printer(1000, 1000);
    PrintPageDraw pd(printer);
    pd.page = 3;
    EXPECT_EQ(&pd.ForPage(3), &printer);
    EXPECT_NE(&pd.ForPage(2), &printer);
    EXPECT_FALSE(pd.ForPage(2).TestRectVisible(Rect(0, 0, 10, 10)));
    EXPECT_TRUE(pd.ForPage(3).TestRectVisible(Rect(0, 0, 10, 10)));
    pd.page = 5;
    EXPECT_EQ(&pd.ForPage(5), &printer);
    EXPECT_NE(&pd.ForPage(3), &printer);
}

// ForPage ignores the page number here, and no tracer is set by default.
TEST(PageDraw, ASimplePageDrawIsOneDrawForEveryPage)
{
    DrawingDraw w(1000, 1000);
    SimplePageDraw pd(w);
    EXPECT_EQ(&pd.ForPage(0), &w);
    EXPECT_EQ(&pd.ForPage(7), &w);
    EXPECT_EQ(pd.tracer, nullptr);
}
