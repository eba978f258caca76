/*
 * Checks the order of page positions over a table, through PagePosLess and the operators built on
 * the same order, so that they cannot drift apart.
 */
#include "richtext/PagePos.h"

#include "foundation/NumericHelpers.h"

#include <gtest/gtest.h>

using namespace Jov;

namespace {

struct OrderCase { PagePos a, b; bool less; };
const OrderCase orderCases[] = {
    { PagePos(0, 500), PagePos(1, 0), true },     // the page counts first
    { PagePos(2, 10), PagePos(2, 11), true },
    { PagePos(2, 11), PagePos(2, 11), false },
    { PagePos(3, 0), PagePos(2, 900), false },
    { PagePos(0, -5), PagePos(0, 0), true },
};

}

TEST(PagePos, OrdersByPageThenY)
{
    for (const OrderCase& c : orderCases) {
        EXPECT_EQ(PagePosLess(c.a, c.b), c.less) << c.a.page << "," << c.a.y << " " << c.b.page << "," << c.b.y;
        EXPECT_EQ(c.a < c.b, c.less);
        EXPECT_EQ(c.b > c.a, c.less);
        EXPECT_EQ(c.a >= c.b, !c.less);
    }
    // Max has to use that order too: y 900 on page 0 still comes before y 5 on page 1.
    EXPECT_TRUE(Max(PagePos(1, 5), PagePos(0, 900)) == PagePos(1, 5));
}
