/*
 * Checks integer scaling, rounding, clamping and small template helpers against literal results,
 * with the weight on negative operands, inexact divisions and the ends of the ranges. Two tables
 * drive the scaling and significant-digit checks, and their loops print the row's input on
 * failure. Two small types give the templates just enough interface to compile. The tests share no
 * changing state, so their order does not matter.
 */
#include <foundation/NumericHelpers.h>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace Jov;

namespace {

// Operands a * b / c, then the results expected of the three scalings. mulDiv truncates toward
// zero, and the other two start from that quotient: -7 * 1 / 2 truncates to -3, so ceil is -2 and
// floor is -4.
struct ScaleCase { int a, b, c, mulDiv, ceil, floor; };
const ScaleCase scaleCases[] = {
    { 100000, 100000, 100000, 100000, 100000, 100000 },   // the product needs 64 bits
    { 7, 1, 2, 3, 4, 2 },          // inexact positive: ceil adds one, floor takes one away
    { 6, 1, 2, 3, 3, 3 },          // exact: all agree
    { -7, 1, 2, -3, -2, -4 },      // inexact negative: the adjustment by one whatever the sign
    { 7, -1, 2, -3, -2, -4 },
    { 7, 1, -2, -3, -2, -4 },      // a negative divisor reaches ScaleFloor from the image rescaler
    { -7, -1, 2, 3, 4, 2 },
    { 0, 5, 3, 0, 0, 0 },
};

TEST(NumericHelpers, ScalingAdjustsByOneWheneverTheDivisionIsInexact)
{
    for (const ScaleCase& c : scaleCases) {
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.mulDiv) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(ScaleCeil(c.a, c.b, c.c), c.ceil) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(ScaleFloor(c.a, c.b, c.c), c.floor) << c.a << " " << c.b << " " << c.c;
    }
}

TEST(NumericHelpers, PairFormsWorkComponentwise)
{
    EXPECT_EQ(MulDiv(Size_<int>(10, -7), 3, 2).cx, 15);
    EXPECT_EQ(MulDiv(Size_<int>(10, -7), 3, 2).cy, -10);
    // ScaleFloor takes one from any inexact quotient, so 7 / 2 gives 2 here, whereas FloorDivide
    // below gives the true floor, 3. The two are not interchangeable for positive values.
    Point_<int> p = ScaleFloor(Point_<int>(7, -7), Point_<int>(1, 1), Point_<int>(2, 2));
    EXPECT_EQ(p.x, 2);
    EXPECT_EQ(p.y, -4);
    Size_<int> s = DivRoundUp(Size_<int>(7, -7), 2);
    EXPECT_EQ(s.cx, 4);
    EXPECT_EQ(s.cy, -3);
    Point_<int> f = FloorDivide(Point_<int>(-7, 7), Point_<int>(2, 2));
    EXPECT_EQ(f.x, -4);
    EXPECT_EQ(f.y, 3);
    Size_<int> m = ComponentMax(Size_<int>(1, -5), Size_<int>(-2, 3));
    EXPECT_EQ(m.cx, 1);
    EXPECT_EQ(m.cy, 3);
    Point_<int> n = ComponentMin(Point_<int>(1, -5), Point_<int>(-2, 3));
    EXPECT_EQ(n.x, -2);
    EXPECT_EQ(n.y, -5);
}

TEST(NumericHelpers, FloorAndCeilingDivisionAndMultiples)
{
    EXPECT_EQ(FloorDivide(-7, 2), -4);
    EXPECT_EQ(FloorDivide(7, 2), 3);
    EXPECT_EQ(FloorDivide(-8, 2), -4);
    EXPECT_EQ(DivRoundUp(7, 2), 4);
    // The true ceiling of -3.5 is -3; ScaleCeil gives -2 for the same quotient.
    EXPECT_EQ(DivRoundUp(-7, 2), -3);
    EXPECT_EQ(FloorMultiple(-7, 4), -8);
    EXPECT_EQ(FloorMultiple(8, 4), 8);
    EXPECT_EQ(CeilMultiple(5, 4), 8);
    EXPECT_EQ(CeilMultiple(8, 4), 8);
    EXPECT_EQ(CeilMultiple(-5, 4), -4);
}

TEST(NumericHelpers, DoublesToIntegersClampAtTheLimits)
{
    EXPECT_EQ(FloorToInt(3e9), INT_MAX);
    EXPECT_EQ(FloorToInt(-3e9), INT_MIN);
    EXPECT_EQ(FloorToInt(-0.5), -1);
    EXPECT_EQ(CeilToInt(-0.5), 0);
    EXPECT_EQ(RoundToInt(2.5), 3);
    EXPECT_EQ(RoundToInt(-2.5), -2);      // halves round up
    // The ceiling is exactly INT_MAX, so this value reaches the limit without exceeding it.
    EXPECT_EQ(CeilToInt(2147483646.5), INT_MAX);
    EXPECT_EQ(RoundToInt64(1e19), INT64_MAX);
    EXPECT_EQ(FloorToInt64(-1e19), INT64_MIN);
    // At 1e15 a double still holds halves exactly, so the ceiling has a real fraction to round up.
    EXPECT_EQ(CeilToInt64(1e15 + 0.5), 1000000000000001LL);
}

TEST(NumericHelpers, DecimalExponentIsTheCeilingOfTheLogarithm)
{
    EXPECT_EQ(DecimalExponent(1000), 3);
    EXPECT_EQ(DecimalExponent(1001), 4);
    EXPECT_EQ(DecimalExponent(-1001), 4);
    // The logarithm of 0.05 is about -1.3, whose ceiling is -1. The sign of the argument is
    // ignored, but zero and -1e308 have no exponent and give INT_MIN.
    EXPECT_EQ(DecimalExponent(0.05), -1);
    EXPECT_EQ(DecimalExponent(0), INT_MIN);
    EXPECT_EQ(DecimalExponent(-1e308), INT_MIN);
    EXPECT_EQ(DecimalExponent(HUGE_VAL), INT_MAX);
}

TEST(NumericHelpers, PowerOf10UsesTheTableThenPow)
{
    EXPECT_EQ(PowerOf10(0), 1.0);
    EXPECT_EQ(PowerOf10(22), 1e22);
    EXPECT_EQ(PowerOf10(50), 1e50);
    // Up to 50 in either direction the comparison is exact, with negative powers expected as the
    // reciprocal of the positive one. Beyond that a few units in the last place are tolerated.
    EXPECT_EQ(PowerOf10(-50), 1 / 1e50);
    EXPECT_DOUBLE_EQ(PowerOf10(51), 1e51);
    EXPECT_DOUBLE_EQ(PowerOf10(-51), 1e-51);
    EXPECT_DOUBLE_EQ(PowerOf10(300), 1e300);
}

struct DigitsCase { double x; int n; double floor, round, ceil; };
const DigitsCase digitsCases[] = {
    { 1234.5, 2, 1200, 1200, 1300 },
    { -1234.5, 2, -1300, -1200, -1200 },
    { 0.012345, 2, 0.012, 0.012, 0.013 },
    { 1000, 2, 1000, 1000, 1000 },       // an exact power of ten keeps one digit fewer
    { 0, 3, 0, 0, 0 },
    { -1e308, 3, -1e308, -1e308, -1e308 },   // Null stays Null
};

TEST(NumericHelpers, RoundsToSignificantDigits)
{
    for (const DigitsCase& c : digitsCases) {
        EXPECT_DOUBLE_EQ(FloorToDigits(c.x, c.n), c.floor) << c.x;
        EXPECT_DOUBLE_EQ(RoundToDigits(c.x, c.n), c.round) << c.x;
        EXPECT_DOUBLE_EQ(CeilToDigits(c.x, c.n), c.ceil) << c.x;
    }
}

TEST(NumericHelpers, ClampsAndModulo)
{
    EXPECT_EQ(Clamp(5, 0, 3), 3);
    EXPECT_EQ(Clamp(-5, 0, 3), 0);
    EXPECT_EQ(Clamp(2, 0, 3), 2);
    // NaN compares false with everything, yet the result must lie within the bounds: it becomes
    // the lower one.
    EXPECT_EQ(ClampDouble(NAN, 0, 1), 0);
    EXPECT_EQ(ClampDouble(2, 0, 1), 1);
    EXPECT_EQ(ClampDouble(0.5, 0, 1), 0.5);
    EXPECT_EQ(FloorModulo(-1, 3), 2);
    EXPECT_EQ(FloorModulo(5, 0), 5);
    // The result takes the divisor's sign: 7.5 / -2 floors to -4, and 7.5 - 8 is -0.5. A zero
    // divisor returns the dividend.
    EXPECT_EQ(FloorModulo(7.5, -2), -0.5);
}

// Borrows the array and offers only a count and indexing, which is all Sum needs from a container.
struct IntList {
    const int* v;
    int n;
    int GetCount() const { return n; }
    int operator[](int i) const { return v[i]; }
};

// Has no operator other than >, so Max must not come to depend on <. The tag takes no part in
// comparing and shows which of two equal keys was returned.
struct Greater {
    int key, tag;
    bool operator>(const Greater& b) const { return key > b.key; }
};

TEST(NumericHelpers, SmallTemplates)
{
    const int values[] = { INT_MAX, 1, 5 };
    EXPECT_EQ(Sum(IntList{ values, 3 }, 0), INT_MIN + 5);   // wraps at 32 bits
    EXPECT_EQ(Sum(IntList{ values, 0 }, 7), 7);
    EXPECT_EQ(SgnCompare(1, 2), -1);
    EXPECT_EQ(SgnCompare(2, 1), 1);
    EXPECT_EQ(SgnCompare(2.0, 2.0), 0);
    EXPECT_EQ(Max(Greater{ 1, 1 }, Greater{ 1, 2 }).tag, 2);   // a tie gives the second
    EXPECT_EQ(Max(Greater{ 3, 1 }, Greater{ 1, 2 }).tag, 1);
    EXPECT_EQ(Sign(-9), -1);
    EXPECT_EQ(Sign(0), 0);
    EXPECT_EQ(Sign(9), 1);
}

}
