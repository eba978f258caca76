// The double-rectangle helpers that frame and look painting use: clamping a point into a rectangle,
// closed-extent contact, the midpoint of two points and the union that skips reversed rectangles.
#include "foundation/Rect.h"

#include <gtest/gtest.h>

using namespace Jov;

namespace {

struct BindCase { Pointf p; Pointf bound; };
const BindCase bindCases[] = {
    { Pointf(5, 5),     Pointf(5, 5)   },   // inside stays
    { Pointf(-3, 5),    Pointf(0, 5)   },   // each axis on its own
    { Pointf(5, 30),    Pointf(5, 20)  },
    { Pointf(12, -1),   Pointf(10, 0)  },   // the right and bottom edges are reachable
    { Pointf(10.5, 20), Pointf(10, 20) },
};

struct TouchCase { Rectf a, b; bool touches; };
const TouchCase touchCases[] = {
    { Rectf(0, 0, 10, 10), Rectf(5, 5, 20, 20),   true  },   // overlap
    { Rectf(0, 0, 10, 10), Rectf(10, 0, 20, 10),  true  },   // a shared edge
    { Rectf(0, 0, 10, 10), Rectf(10, 10, 20, 20), true  },   // a shared corner
    { Rectf(0, 0, 10, 10), Rectf(10.5, 0, 20, 10), false },
    { Rectf(0, 0, 10, 10), Rectf(3, 3, 3, 3),     true  },   // a point inside
    { Rectf(0, 0, 10, 10), Rectf(8, 0, 2, 10),    false },   // reversed argument
    { Rectf(10, 0, 0, 10), Rectf(0, 0, 10, 10),   false },   // reversed own rectangle
};

}

TEST(RectBind, ClampsEachAxisIntoTheClosedExtent)
{
    const Rectf r(0, 0, 10, 20);
    for (const BindCase& c : bindCases) {
        Pointf b = r.Bind(c.p);
        EXPECT_EQ(b.x, c.bound.x) << c.p.x << " " << c.p.y;
        EXPECT_EQ(b.y, c.bound.y) << c.p.x << " " << c.p.y;
    }
}

TEST(RectTouches, ClosedExtentsMeetUnlessEitherIsReversed)
{
    for (const TouchCase& c : touchCases) {
        EXPECT_EQ(c.a.Touches(c.b), c.touches) << c.b.left << " " << c.b.top << " " << c.b.right;
        EXPECT_EQ(c.b.Touches(c.a), c.touches) << c.b.left << " " << c.b.top << " " << c.b.right;
    }
}

TEST(PointMidpoint, HalvesTheSumOfEachAxis)
{
    Pointf m = Pointf::Midpoint(Pointf(1, -4), Pointf(4, 1));
    EXPECT_EQ(m.x, 2.5);
    EXPECT_EQ(m.y, -1.5);
}

TEST(RectUnion, ReversedDoubleRectanglesAreSkippedOrReplaced)
{
    Rectf r(0, 0, 10, 10);
    r.Union(Rectf(5, 5, 1, 1));
    EXPECT_EQ(r, Rectf(0, 0, 10, 10));
    Rectf reversed(5, 5, 1, 1);
    reversed.Union(Rectf(2, 3, 4, 5));
    EXPECT_EQ(reversed, Rectf(2, 3, 4, 5));
    r.Union(Rectf(-1, 2, 3, 12));
    EXPECT_EQ(r, Rectf(-1, 0, 10, 12));
}
