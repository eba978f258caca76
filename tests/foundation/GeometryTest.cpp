/*
 * Exercises points, sizes and rectangles in their int, 64-bit, 16-bit and double forms, then the
 * functions that cut and merge lists of rectangles, then the text forms. Where many inputs share
 * one check, a table of cases feeds a loop, and the stream operators print the failing values. The
 * list tests compare exact pieces in exact order, except for a random one that paints the same
 * rectangles onto a grid and compares coverage and area. The tests share only constants and
 * tables, so they don't depend on the order in which they run.
 */
#include "foundation/Geometry.h"
#include "foundation/NumberFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <random>

namespace Jov {

// Readable failure messages; found through the argument's namespace.
static std::ostream& operator<<(std::ostream& os, const Rect& r)
{
    // The edges come out in constructor order, so a failing rectangle can be copied back into a
    // test. ToTextOf gives a different form, with the size appended.
    return os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

static std::ostream& operator<<(std::ostream& os, Point p)
{
    // Square brackets for a point and round ones for a size keep the two apart in a failure
    // message.
    return os << "[" << p.x << ", " << p.y << "]";
}

static std::ostream& operator<<(std::ostream& os, Size s)
{
    return os << "(" << s.cx << ", " << s.cy << ")";
}

}

using namespace Jov;

namespace {

const double pi = std::acos(-1.0);

struct ContainsCase { Rect r; Point p; bool inside; };
const ContainsCase containsCases[] = {
    { Rect(0, 0, 10, 10), Point(0, 0),   true  },   // left and top are inside
    { Rect(0, 0, 10, 10), Point(9, 9),   true  },
    { Rect(0, 0, 10, 10), Point(10, 5),  false },   // right is outside
    { Rect(0, 0, 10, 10), Point(5, 10),  false },   // bottom is outside
    { Rect(0, 0, 10, 10), Point(-1, 5),  false },
    { Rect(5, 5, 5, 9),   Point(5, 5),   false },   // an empty rectangle holds nothing
};

TEST(Rect, ContainsPointIsHalfOpen)
{
    for (const ContainsCase& c : containsCases) {
        // Both overloads run over the same table, so the point form and the x, y form can't drift
        // apart at the edges.
        EXPECT_EQ(c.r.Contains(c.p), c.inside) << c.r << " " << c.p;
        EXPECT_EQ(c.r.Contains(c.p.x, c.p.y), c.inside) << c.r;
    }
}

TEST(Rect, EmptyWhenWidthOrHeightNotPositive)
{
    EXPECT_TRUE(Rect(5, 5, 5, 9).IsEmpty());
    EXPECT_TRUE(Rect(10, 0, 0, 10).IsEmpty());    // inverted
    EXPECT_TRUE(Rect(0, 10, 10, 0).IsEmpty());
    EXPECT_FALSE(Rect(0, 0, 1, 1).IsEmpty());
    // Sizes follow another rule than rectangles: a zero in either component makes them empty, a
    // negative one does not, so IsEmpty can't be used to reject negative sizes.
    EXPECT_TRUE(Size(0, 5).IsEmpty());
    EXPECT_TRUE(Size(5, 0).IsEmpty());
    EXPECT_FALSE(Size(-1, 5).IsEmpty());          // a negative size is not empty
}

struct PairCase { Rect a, b, result; };
// The expected edges are the larger left and top and the smaller right and bottom, with right and
// bottom then raised to at least left and top. In the first row left is max(10, 0) = 10 and right
// is min(20, 5) = 5, so right becomes 10 and the width 0.
const PairCase intersectCases[] = {
    { Rect(10, 10, 20, 20), Rect(0, 0, 5, 30),   Rect(10, 10, 10, 20) },  // disjoint: zero width
    { Rect(10, 10, 20, 20), Rect(0, 0, 30, 5),   Rect(10, 10, 20, 10) },  // disjoint: zero height
    { Rect(0, 0, 10, 10),   Rect(5, 5, 15, 15),  Rect(5, 5, 10, 10)   },
    { Rect(0, 0, 10, 10),   Rect(2, 3, 4, 5),    Rect(2, 3, 4, 5)     },
    { Rect(0, 0, 10, 10),   Rect(50, 60, 70, 80), Rect(50, 60, 50, 60) }, // never negative
};

TEST(Rect, IntersectClampsToEmptyNeverNegative)
{
    for (const PairCase& c : intersectCases) {
        EXPECT_EQ(c.a & c.b, c.result) << c.a << " & " << c.b;
        // Intersect changes its own rectangle, so it needs a copy of the const case; its return
        // value must match the operator's.
        Rect r = c.a;
        EXPECT_EQ(r.Intersect(c.b), c.result);
        EXPECT_GE((c.a & c.b).GetWidth(), 0);
        EXPECT_GE((c.a & c.b).GetHeight(), 0);
    }
}

const Rect nullRect(INT_MIN, INT_MIN, INT_MIN, INT_MIN);

// Without a Null operand the union takes the smaller left and top and the larger right and bottom.
// In the third row that is min(0, 5) = 0, min(0, -5) = -5, max(10, 20) = 20 and max(10, 8) = 10.
const PairCase unionCases[] = {
    { nullRect,            Rect(1, 2, 3, 4),     Rect(1, 2, 3, 4)   },   // Null takes the other
    { Rect(1, 2, 3, 4),    nullRect,             Rect(1, 2, 3, 4)   },   // Null argument: no change
    { Rect(0, 0, 10, 10),  Rect(5, -5, 20, 8),   Rect(0, -5, 20, 10) },
    { Rect(5, 5, 5, 5),    Rect(0, 0, 1, 1),     Rect(0, 0, 5, 5)   },   // empty but not Null counts
    { Rect(INT_MIN, 0, 3, 3), Rect(1, 1, 2, 2),  Rect(1, 1, 2, 2)   },   // Null by its left alone
};

TEST(Rect, UnionSkipsNullAndExtendsOtherwise)
{
    for (const PairCase& c : unionCases) {
        EXPECT_EQ(c.a | c.b, c.result) << c.a << " | " << c.b;
        Rect r = c.a;
        EXPECT_EQ(r.Union(c.b), c.result);
    }
}

TEST(Rect, IntersectsNeedsSharedAreaAndContainsIgnoresEmptiness)
{
    EXPECT_FALSE(Rect(0, 0, 10, 10).Intersects(Rect(10, 0, 20, 10)));   // edge only
    EXPECT_TRUE(Rect(0, 0, 10, 10).Intersects(Rect(9, 9, 20, 20)));
    EXPECT_FALSE(Rect(0, 0, 10, 10).Intersects(Rect(5, 5, 5, 5)));      // empty
    EXPECT_FALSE(Rect(5, 5, 5, 5).Intersects(Rect(0, 0, 10, 10)));
    // Contains for a rectangle compares edges alone. The empty (2, 2, 2, 2) lies between 0 and 10
    // and is contained, while (20, 20, 20, 20) is not, although neither holds a single point.
    EXPECT_FALSE(Rect(0, 0, 10, 10).Contains(Rect(20, 20, 20, 20)));
    EXPECT_TRUE(Rect(0, 0, 10, 10).Contains(Rect(2, 2, 2, 2)));
    EXPECT_TRUE(Rect(0, 0, 10, 10).Contains(Rect(0, 0, 10, 10)));
    EXPECT_FALSE(Rect(0, 0, 10, 10).Contains(Rect(0, 0, 11, 10)));
}

TEST(Rect, CenterPosRoundsTowardMinusInfinity)
{
    Rect r(0, 0, 10, 10);
    // Half the spare room is the offset: (10 - 5) / 2 = 2.5 becomes 2, and (10 - 15) / 2 = -2.5
    // becomes -3. Plain integer division would give -2 for the oversized item.
    EXPECT_EQ(r.CenterPos(Size(5, 5)), Point(2, 2));
    EXPECT_EQ(r.CenterPos(Size(15, 15)), Point(-3, -3));
    EXPECT_EQ(r.CenterPos(4, 10), Point(3, 0));
    EXPECT_EQ(r.CenterRect(Size(5, 5)), Rect(2, 2, 7, 7));
    // Doubles aren't rounded: (1 - 0.5) / 2 = 0.25 and (1 - 0.25) / 2 = 0.375. Both are exact in
    // binary, so EXPECT_EQ needs no tolerance.
    EXPECT_EQ(Rectf(0, 0, 1, 1).CenterPos(Sizef(0.5, 0.25)), Pointf(0.25, 0.375));
}

TEST(Rect, ChangesChainAndCopiesLeaveTheOriginal)
{
    Rect r(10, 20, 30, 40);
    // Each call changes r and hands it on: the offset gives (11, 22, 31, 42), the inflation by 3
    // gives (8, 19, 34, 45), and the deflation by 1 and 2 gives (9, 21, 33, 43).
    r.Offset(1, 2).Inflate(3).Deflate(1, 2);
    EXPECT_EQ(r, Rect(9, 21, 33, 43));
    r.Deflate(1, 2, 3, 4);
    EXPECT_EQ(r, Rect(10, 23, 30, 39));
    // A rectangle as argument is read as four margins, not as a region: each edge moves inward by
    // the matching field.
    r.Deflate(Rect(1, 1, 1, 1));
    EXPECT_EQ(r, Rect(11, 24, 29, 38));
    // Adding a size moves the rectangle just as adding a point does; it doesn't enlarge it. The
    // steps +1, -2 and +1 therefore cancel out on all four edges.
    r += Point(1, 1);
    r -= Point(2, 2);
    r += Size(1, 1);
    EXPECT_EQ(r, Rect(11, 24, 29, 38));

    // The forms named in the past tense and the plus and minus operators return a new rectangle,
    // so they can be called on a const one.
    const Rect c(0, 0, 10, 10);
    EXPECT_EQ(c.Offseted(2, 3), Rect(2, 3, 12, 13));
    EXPECT_EQ(c.Offseted(Point(-1, 1)), Rect(-1, 1, 9, 11));
    EXPECT_EQ(c.OffsetedHorz(5), Rect(5, 0, 15, 10));
    EXPECT_EQ(c.Inflated(2), Rect(-2, -2, 12, 12));
    EXPECT_EQ(c.Deflated(2), Rect(2, 2, 8, 8));
    EXPECT_EQ(c.Deflated(1, 2), Rect(1, 2, 9, 8));
    EXPECT_EQ(c.Deflated(1, 2, 3, 4), Rect(1, 2, 7, 6));
    EXPECT_EQ(c + Point(1, 2), Rect(1, 2, 11, 12));
    EXPECT_EQ(c - Point(1, 2), Rect(-1, -2, 9, 8));
    EXPECT_EQ(c, Rect(0, 0, 10, 10));
    EXPECT_EQ(Rect(Point(3, 4), Size(5, 6)), Rect(3, 4, 8, 10));
    EXPECT_EQ(Rect(1, 2, 11, 22).GetSize(), Size(10, 20));
    EXPECT_EQ(Rect(1, 2, 11, 22).Extent(), Size(10, 20));
}

TEST(Rect, ShortRectangleGivesShortSize)
{
    Rect16 r(1, 2, 301, 402);
    Size16 s = r.GetSize();
    EXPECT_EQ(s.cx, 300);
    EXPECT_EQ(s.cy, 400);
    EXPECT_FALSE(IsNull(r));
}

TEST(Geometry, NullRulesPerInstance)
{
    // For the integer types the first field decides: left, x or cx equal to the smallest value of
    // that type. INT_MIN is therefore an ordinary left edge in a Rect64, and INT_MIN in top or y
    // leaves a Rect or Point not Null.
    EXPECT_TRUE(IsNull(nullRect));
    EXPECT_TRUE(IsNull(Rect(INT_MIN, 0, 0, 0)));
    EXPECT_FALSE(IsNull(Rect(0, INT_MIN, 0, 0)));
    EXPECT_TRUE(IsNull(Rect64(INT64_MIN, 0, 0, 0)));
    EXPECT_FALSE(IsNull(Rect64(INT_MIN, 0, 0, 0)));
    EXPECT_TRUE(IsNull(Rectf(0, 0, -1, 5)));          // inverted double rectangles are Null
    EXPECT_FALSE(IsNull(Rectf(0, 0, 0, 0)));
    EXPECT_TRUE(IsNull(Point(INT_MIN, 3)));
    EXPECT_FALSE(IsNull(Point(3, INT_MIN)));
    EXPECT_TRUE(IsNull(Size(INT_MIN, 3)));
    EXPECT_TRUE(IsNull(Point64(INT64_MIN, 3)));
    EXPECT_TRUE(IsNull(Size64(INT64_MIN, 3)));
    // For doubles Null is a range, not one value: -1e308 and -2e307 are both Null while -1e307 is
    // a number, so the limit lies between the last two.
    EXPECT_TRUE(IsNull(Pointf(-1e308, 0)));
    EXPECT_TRUE(IsNull(Sizef(-2e307, 0)));
    EXPECT_FALSE(IsNull(Sizef(-1e307, 0)));
}

TEST(Geometry, DoubleRectangleUnionTreatsInvertedAsNull)
{
    Rectf inverted(5, 5, 0, 0);
    EXPECT_EQ(inverted | Rectf(1, 2, 3, 4), Rectf(1, 2, 3, 4));
    EXPECT_EQ(Rectf(1, 2, 3, 4) | inverted, Rectf(1, 2, 3, 4));
    EXPECT_EQ(Rectf(0, 0, 1, 1) | Rectf(0.5, -1, 2, 0.5), Rectf(0, -1, 2, 1));
}

TEST(Geometry, PairArithmeticIsComponentwise)
{
    EXPECT_EQ(Point(1, 2) + Point(10, 20), Point(11, 22));
    EXPECT_EQ(Point(1, 2) - Point(10, 20), Point(-9, -18));
    EXPECT_EQ(Point(1, 2) + Size(3, 4), Point(4, 6));
    EXPECT_EQ(Point(1, 2) - Size(3, 4), Point(-2, -2));
    EXPECT_EQ(Size(1, 2) + Size(3, 4), Size(4, 6));
    EXPECT_EQ(Size(1, 2) - Size(3, 4), Size(-2, -2));
    EXPECT_EQ(Point(1, 2) + 5, Point(6, 7));
    EXPECT_EQ(Size(1, 2) + 5, Size(6, 7));
    EXPECT_EQ(-Point(1, -2), Point(-1, 2));
    EXPECT_EQ(Size(2, 3) * 4, Size(8, 12));
    EXPECT_EQ(4 * Size(2, 3), Size(8, 12));
    EXPECT_EQ(4 * Point(2, 3), Point(8, 12));
    EXPECT_EQ(Size(-7, 7) / 2, Size(-3, 3));                // truncates toward zero
    // Each component has its own divisor: -7 / 2 gives -3 and 9 / 4 gives 2, with the fraction
    // dropped in both.
    EXPECT_EQ(Size(-7, 9) / Size(2, 4), Size(-3, 2));
    EXPECT_EQ(Sizef(1, 3) / 2, Sizef(0.5, 1.5));
    EXPECT_EQ(Pointf(1, 3) / 2, Pointf(0.5, 1.5));
    Sizef s(3, 6);
    s /= 3;
    EXPECT_EQ(s, Sizef(1, 2));
    Pointf p(3, 6);
    p /= 3;
    EXPECT_EQ(p, Pointf(1, 2));
    EXPECT_TRUE(Size(1, 2) != Size(1, 3));
    EXPECT_FALSE(Size(1, 2) != Size(1, 2));
    EXPECT_FALSE(Sizef(NAN, 1) == Sizef(NAN, 1));          // NaN is never equal
}

TEST(Geometry, KeepCommonFieldsMarksDifferencesNull)
{
    Rect a(1, 2, 3, 4);
    // Equal fields stay and differing ones become Null: top 2 against 5 and bottom 4 against 6
    // turn into INT_MIN. The first argument is changed in place as well as returned, which the
    // next check relies on.
    EXPECT_EQ(KeepCommonFields(a, Rect(1, 5, 3, 6)), Rect(1, INT_MIN, 3, INT_MIN));
    EXPECT_EQ(a, Rect(1, INT_MIN, 3, INT_MIN));
}

struct FitCase { Size s, box, result; };
// The tighter side fills the box and the other follows the ratio. 200 x 100 in 100 x 100 gives the
// height 100 * 100 / 200 = 50, and 10 x 20 in 30 x 30 grows to the width 10 * 30 / 20 = 15. A zero
// in the size or a negative box gives (0, 0).
const FitCase fitCases[] = {
    { Size(200, 100), Size(100, 100), Size(100, 50)  },
    { Size(100, 200), Size(100, 100), Size(50, 100)  },
    { Size(0, 10),    Size(100, 100), Size(0, 0)     },
    { Size(10, 10),   Size(-5, 100),  Size(0, 0)     },
    { Size(10, 20),   Size(30, 30),   Size(15, 30)   },
    // 60000 x 50000 and 60000 x 100000 overflow a 32-bit product.
    { Size(100000, 50000), Size(60000, 60000), Size(60000, 30000) },
    { Size(50000, 100000), Size(60000, 60000), Size(30000, 60000) },
};

TEST(Geometry, FitSizeKeepsAspectWithinBox)
{
    for (const FitCase& c : fitCases) {
        Size r = FitSize(c.s, c.box);
        EXPECT_EQ(r, c.result) << c.s << " in " << c.box;
    }
}

struct AspectCase { Size ref; int cx, cy; Size result; };
// A zero cx or cy means "work it out from the other": with 4 x 3 and cx 8 the height is 3 * 8 / 4
// = 6. Both zero returns the reference itself, both given returns them untouched, and a reference
// that would need a division by zero gives (0, 0).
const AspectCase aspectCases[] = {
    { Size(4, 3), 8, 0, Size(8, 6)  },
    { Size(4, 3), 0, 6, Size(8, 6)  },
    { Size(4, 3), 0, 0, Size(4, 3)  },
    { Size(4, 3), 5, 7, Size(5, 7)  },
    { Size(0, 3), 8, 0, Size(0, 0)  },
    { Size(4, 0), 0, 8, Size(0, 0)  },
    { Size(4, 3), -7, 0, Size(-7, -5) },                    // truncates toward zero
    // 40000 x 75000 overflows a 32-bit product.
    { Size(100000, 75000), 40000, 0, Size(40000, 30000) },
    { Size(100000, 75000), 0, 60000, Size(80000, 60000) },
};

TEST(Geometry, ScaleToAspectCompletesMissingComponent)
{
    for (const AspectCase& c : aspectCases) {
        Size r = ScaleToAspect(c.ref, c.cx, c.cy);
        EXPECT_EQ(r, c.result) << c.ref << " " << c.cx << "," << c.cy;
    }
}

TEST(Geometry, DoublePointFunctions)
{
    EXPECT_DOUBLE_EQ(SquaredLength(Pointf(3, 4)), 25);
    EXPECT_DOUBLE_EQ(SquaredDistance(Pointf(1, 1), Pointf(4, 5)), 25);
    EXPECT_DOUBLE_EQ(SquaredDistance(Sizef(1, 1), Sizef(4, 5)), 25);
    EXPECT_DOUBLE_EQ(Length(Pointf(3, 4)), 5);
    EXPECT_DOUBLE_EQ(Length(Sizef(3, 4)), 5);
    EXPECT_DOUBLE_EQ(Distance(Pointf(1, 1), Pointf(4, 5)), 5);
    EXPECT_DOUBLE_EQ(Direction(Pointf(0, 2)), pi / 2);
    EXPECT_DOUBLE_EQ(Direction(Pointf(-1, 0)), pi);
    // The point lies 2 away from (1, 2) at a quarter turn: x = 1 + 2 * cos = 1 and y = 2 + 2 * sin
    // = 4.
    Pointf p = PolarPoint(Pointf(1, 2), 2, pi / 2);
    EXPECT_NEAR(p.x, 1, 1e-12);
    EXPECT_NEAR(p.y, 4, 1e-12);
    Pointf u = UnitDirection(pi);
    EXPECT_NEAR(u.x, -1, 1e-12);
    // The sine of the double nearest pi is about 1.2e-16, not 0. EXPECT_DOUBLE_EQ allows only a
    // few units in the last place, which next to zero is far smaller than that, so a fixed
    // tolerance is needed.
    EXPECT_NEAR(u.y, 0, 1e-12);
    // The vector (x, y) becomes (-y, x), a quarter turn with the length kept; the dot product -2 +
    // 2 is 0.
    EXPECT_EQ(PerpendicularOf(Pointf(1, 2)), Pointf(-2, 1));
}

// --- rectangle lists ---

bool SameList(const Vector<Rect>& a, std::initializer_list<Rect> b)
{
    // The counts are compared first so that the index below can't run past the end of a. Order
    // counts too: the same rectangles in another order are a mismatch.
    if (a.GetCount() != (int)b.size())
        return false;
    int i = 0;
    for (const Rect& r : b)
        if (a[i++] != r)
            return false;
    return true;
}

TEST(RectList, AddRectToListSkipsEmpty)
{
    Vector<Rect> list;
    AddRectToList(list, 0, 10, 0, 5);     // left, right, top, bottom
    // The three calls from here on are dropped: the first has equal left and right, the next equal
    // top and bottom, and the last has left beyond right.
    AddRectToList(list, 5, 5, 0, 5);
    AddRectToList(list, 0, 10, 7, 7);
    AddRectToList(list, 10, 0, 0, 5);
    EXPECT_TRUE(SameList(list, { Rect(0, 0, 10, 5) }));
}

TEST(RectList, SubtractRectCutsUpToEightPiecesInOrder)
{
    Vector<Rect> out;
    // The hole splits the source into a 3 x 3 grid with cuts at 2 and 4 in both directions. The
    // middle cell is dropped and the other eight come out row by row, left to right.
    EXPECT_TRUE(SubtractRect(Rect(0, 0, 10, 10), Rect(2, 2, 4, 4), out));
    EXPECT_TRUE(SameList(out, {
        Rect(0, 0, 2, 2), Rect(2, 0, 4, 2), Rect(4, 0, 10, 2),
        Rect(0, 2, 2, 4), Rect(4, 2, 10, 4),
        Rect(0, 4, 2, 10), Rect(2, 4, 4, 10), Rect(4, 4, 10, 10) }));

    out.Clear();
    EXPECT_TRUE(SubtractRect(Rect(0, 0, 10, 10), Rect(0, 0, 10, 5), out));
    EXPECT_TRUE(SameList(out, { Rect(0, 5, 10, 10) }));

    out.Clear();
    EXPECT_TRUE(SubtractRect(Rect(0, 0, 10, 10), Rect(-5, -5, 20, 20), out));
    EXPECT_EQ(out.GetCount(), 0);

    out.Clear();
    // A shared edge is no overlap, so the result is false, yet the source still lands in out. The
    // caller can use out without looking at the return value.
    EXPECT_FALSE(SubtractRect(Rect(0, 0, 10, 10), Rect(10, 0, 20, 10), out));
    EXPECT_TRUE(SameList(out, { Rect(0, 0, 10, 10) }));
}

TEST(RectList, SubtractRectOverListReportsChangeAndKeepsUntouched)
{
    Vector<Rect> list;
    list.Add(Rect(0, 0, 10, 10));
    list.Add(Rect(20, 0, 30, 10));
    bool changed = false;
    // This form returns a new list and reports through changed, leaving its argument alone. The
    // form without changed, used further down, edits the list in place.
    Vector<Rect> out = SubtractRect(list, Rect(50, 50, 60, 60), changed);
    EXPECT_FALSE(changed);
    EXPECT_TRUE(SameList(out, { Rect(0, 0, 10, 10), Rect(20, 0, 30, 10) }));

    out = SubtractRect(list, Rect(25, 0, 40, 10), changed);
    EXPECT_TRUE(changed);
    EXPECT_TRUE(SameList(out, { Rect(0, 0, 10, 10), Rect(20, 0, 25, 10) }));

    SubtractRect(list, Rect(3, 3, 3, 100));     // empty: nothing changes
    EXPECT_TRUE(SameList(list, { Rect(0, 0, 10, 10), Rect(20, 0, 30, 10) }));
    SubtractRect(list, Rect(0, 5, 100, 100));
    EXPECT_TRUE(SameList(list, { Rect(0, 0, 10, 5), Rect(20, 0, 30, 5) }));
}

TEST(RectList, IntersectRectListDropsAndCuts)
{
    Vector<Rect> list;
    list.Add(Rect(0, 0, 10, 10));
    list.Add(Rect(20, 0, 30, 10));
    bool changed = false;
    Vector<Rect> out = IntersectRectList(list, Rect(0, 0, 100, 100), changed);
    EXPECT_FALSE(changed);
    EXPECT_TRUE(SameList(out, { Rect(0, 0, 10, 10), Rect(20, 0, 30, 10) }));

    // The first rectangle is cut at y = 5; the second starts at x = 20, right of the clip edge 15,
    // and disappears.
    out = IntersectRectList(list, Rect(0, 0, 15, 5), changed);
    EXPECT_TRUE(changed);
    EXPECT_TRUE(SameList(out, { Rect(0, 0, 10, 5) }));

    // Nothing is cut by this call, but changed is still true from the one before, so a caller must
    // reset it to learn about a single call.
    out = IntersectRectList(list, Rect(0, 0, 100, 100), changed);
    EXPECT_TRUE(changed);                       // only ever set, never cleared
}

TEST(RectList, AddRectToDisjointListIgnoresEmptyAndCovered)
{
    Vector<Rect> list;
    AddRectToDisjointList(list, Rect(5, 5, 5, 10));
    EXPECT_EQ(list.GetCount(), 0);
    AddRectToDisjointList(list, Rect(0, 0, 10, 10));
    AddRectToDisjointList(list, Rect(2, 2, 8, 8));
    EXPECT_TRUE(SameList(list, { Rect(0, 0, 10, 10) }));
    // Only the part not yet covered is added: (5, 0, 15, 10) without (0, 0, 10, 10) leaves (10, 0,
    // 15, 10).
    AddRectToDisjointList(list, Rect(5, 0, 15, 10));
    EXPECT_TRUE(SameList(list, { Rect(0, 0, 10, 10), Rect(10, 0, 15, 10) }));
}

TEST(RectList, AddRectToDisjointListCoversUnionWithoutOverlaps)
{
    // A fixed seed makes a failing round repeatable.
    const unsigned seed = 20261212;
    std::printf("AddRectToDisjointList seed %u\n", seed);
    std::mt19937 rng(seed);
    const int N = 48;
    for (int round = 0; round < 200; round++) {
        Vector<Rect> list;
        bool covered[N][N] = {};
        int added = 1 + rng() % 12;
        for (int k = 0; k < added; k++) {
            int l = rng() % N, t = rng() % N;
            // Width and height may be 0, so empty rectangles occur too. The largest right edge is
            // l + (N - l) = N, which is exclusive, so painting stays inside the grid.
            Rect r(l, t, l + rng() % (N - l + 1), t + rng() % (N - t + 1));
            AddRectToDisjointList(list, r);
            for (int y = r.top; y < r.bottom; y++)
                for (int x = r.left; x < r.right; x++)
                    covered[y][x] = true;
        }
        int area = 0;
        for (int i = 0; i < list.GetCount(); i++) {
            ASSERT_FALSE(list[i].IsEmpty()) << "round " << round << " " << list[i];
            // Summing areas is meaningful only because the pieces are also checked pairwise for
            // overlap.
            area += list[i].GetWidth() * list[i].GetHeight();
            for (int j = i + 1; j < list.GetCount(); j++)
                ASSERT_FALSE(list[i].Intersects(list[j])) << "round " << round << " " << list[i] << list[j];
        }
        int expected = 0;
        for (int y = 0; y < N; y++)
            for (int x = 0; x < N; x++)
                if (covered[y][x]) {
                    expected++;
                    bool in = false;
                    for (const Rect& q : list)
                        in = in || q.Contains(x, y);
                    ASSERT_TRUE(in) << "round " << round << " pixel " << x << "," << y;
                }
        // Each painted pixel was found in some piece and no two pieces overlap, so equal totals
        // also prove that no piece reaches outside the painted area.
        ASSERT_EQ(area, expected) << "round " << round;
    }
}

}

// --- text forms ---

namespace {

TEST(GeometryText, PointSizeAndRectForms)
{
    EXPECT_STREQ(ToTextOf(Point(3, -4)), "[3, -4]");
    EXPECT_STREQ(ToTextOf(Size(10, 20)), "(10, 20)");
    // The form is top left, bottom right and then the derived size, here 11 - 1 = 10 and 22 - 2 =
    // 20.
    EXPECT_STREQ(ToTextOf(Rect(1, 2, 11, 22)), "[1, 2] - [11, 22] : (10, 20)");
    EXPECT_STREQ(ToTextOf(Sizef(0.5, 2)), "(0.5, 2)");
    // Doubles are written with ten significant digits here, and the exponent has no plus sign.
    EXPECT_STREQ(Pointf(1.0 / 3, -1e20).ToString(), "[0.3333333333, -1e20]");
    EXPECT_STREQ(Rectf(0.5, 0, 1, 2.25).ToString(), "[0.5, 0] - [1, 2.25] : (0.5, 2.25)");
    EXPECT_STREQ(Point64(INT64_C(10000000000), -1).ToString(), "[10000000000, -1]");
    EXPECT_STREQ(Size64(1, INT64_C(-20000000000)).ToString(), "(1, -20000000000)");
    EXPECT_STREQ(Rect64(0, 0, INT64_C(5000000000), 1).ToString(), "[0, 0] - [5000000000, 1] : (5000000000, 1)");
    EXPECT_STREQ(Rect16(-1, 2, 3, 4).ToString(), "[-1, 2] - [3, 4] : (4, 2)");
    EXPECT_STREQ(Size16(7, -8).ToString(), "(7, -8)");
}

TEST(GeometryText, NullFieldsGiveNoDigits)
{
    // Each field is judged by itself, so a Null y or cy would be left blank even where the pair as
    // a whole doesn't count as Null.
    EXPECT_STREQ(ToTextOf(Point(INT_MIN, 5)), "[, 5]");
    EXPECT_STREQ(ToTextOf(Size(5, INT_MIN)), "(5, )");
    EXPECT_STREQ(Point64(INT64_MIN, 5).ToString(), "[, 5]");
    EXPECT_STREQ(Sizef(-1e308, 1).ToString(), "(, 1)");
    // The size is still computed from the Null edges: INT_MIN - INT_MIN is 0, so it prints digits
    // while the corners stay blank.
    EXPECT_STREQ(ToTextOf(Rect(INT_MIN, INT_MIN, INT_MIN, INT_MIN)), "[, ] - [, ] : (0, 0)");
}

TEST(GeometryText, AppendersChain)
{
    String s = "at ";
    s << Point(1, 2) << " size " << Size(3, 4);
    EXPECT_STREQ(s, "at [1, 2] size (3, 4)");
}

}
