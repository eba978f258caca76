// Small arithmetic helpers used instead of open-coded arithmetic: integer scaling through a 64-bit
// product, floor and ceiling division, doubles to integers with clamping at the integer limits,
// rounding to significant digits, powers of ten and clamps. None keeps state, allocates or fails;
// unlike std::lround and friends, out-of-range doubles clamp instead of being undefined.
#pragma once

#include "Point.h"
#include "Types.h"

#include <climits>
#include <cmath>

namespace Jov {

// 10^0 to 10^50; shared by PowerOf10, the number formatting and the number scanning.
extern const double PowerTable[51];

// a * b / c through a 64-bit product, truncated toward zero; the result is taken as 32 bits.
inline int MulDiv(int a, int b, int c)
{
    return (int)((int64)a * b / c);
}

// The truncated quotient, plus 1 whenever the division leaves a remainder (so the ceiling for
// non-negative quotients).
inline int ScaleCeil(int a, int b, int c)
{
    int64 p = (int64)a * b;
    int64 q = p / c;
    return (int)(p % c ? q + 1 : q);
}

// The truncated quotient, minus 1 whenever the division leaves a remainder (so the floor for
// negative quotients); the image rescaler relies on this for both signs.
inline int ScaleFloor(int a, int b, int c)
{
    int64 p = (int64)a * b;
    int64 q = p / c;
    return (int)(p % c ? q - 1 : q);
}

// The divisor b must be positive.
inline int FloorDivide(int a, int b)
{
    int q = a / b;
    return a % b < 0 ? q - 1 : q;
}

inline int DivRoundUp(int a, int b)
{
    int q = a / b;
    return a % b > 0 ? q + 1 : q;
}

// Componentwise forms for the two-int pairs: Size_<int> (cx, cy) and Point_<int> (x, y), with a pair
// or a plain int as the other operands.
#define JOV_PAIR_FORMS(F)                                                                          \
    inline Size_<int> F(Size_<int> a, Size_<int> b, Size_<int> c)                                  \
        { return Size_<int>(F(a.cx, b.cx, c.cx), F(a.cy, b.cy, c.cy)); }                           \
    inline Size_<int> F(Size_<int> a, int b, int c) { return Size_<int>(F(a.cx, b, c), F(a.cy, b, c)); } \
    inline Point_<int> F(Point_<int> a, Point_<int> b, Point_<int> c)                              \
        { return Point_<int>(F(a.x, b.x, c.x), F(a.y, b.y, c.y)); }                                \
    inline Point_<int> F(Point_<int> a, int b, int c) { return Point_<int>(F(a.x, b, c), F(a.y, b, c)); }

JOV_PAIR_FORMS(MulDiv)
JOV_PAIR_FORMS(ScaleCeil)
JOV_PAIR_FORMS(ScaleFloor)
#undef JOV_PAIR_FORMS

#define JOV_PAIR_FORMS(F)                                                                          \
    inline Size_<int> F(Size_<int> a, Size_<int> b) { return Size_<int>(F(a.cx, b.cx), F(a.cy, b.cy)); } \
    inline Size_<int> F(Size_<int> a, int b)        { return Size_<int>(F(a.cx, b), F(a.cy, b)); }      \
    inline Point_<int> F(Point_<int> a, Point_<int> b) { return Point_<int>(F(a.x, b.x), F(a.y, b.y)); } \
    inline Point_<int> F(Point_<int> a, int b)      { return Point_<int>(F(a.x, b), F(a.y, b)); }

JOV_PAIR_FORMS(FloorDivide)
JOV_PAIR_FORMS(DivRoundUp)
#undef JOV_PAIR_FORMS

inline int FloorMultiple(int a, int b) { return FloorDivide(a, b) * b; }
inline int CeilMultiple(int a, int b)  { return DivRoundUp(a, b) * b; }

// Doubles to integers: at or above the upper bound gives the maximum, at or below the lower bound
// the minimum (NaN is neither and is outside the contract).
inline int ClampToInt(double x)
{
    if (x >= 2147483647.0)
        return INT_MAX;
    if (x <= -2147483648.0)
        return INT_MIN;
    return (int)x;
}

inline int64 ClampToInt64(double x)
{
    if (x >= 9223372036854775808.0)
        return INT64_MAX;
    if (x <= -9223372036854775808.0)
        return INT64_MIN;
    return (int64)x;
}

inline int FloorToInt(double x)     { return ClampToInt(std::floor(x)); }
inline int CeilToInt(double x)      { return ClampToInt(std::ceil(x)); }
inline int RoundToInt(double x)     { return ClampToInt(std::floor(x + 0.5)); }
inline int64 FloorToInt64(double x) { return ClampToInt64(std::floor(x)); }
inline int64 CeilToInt64(double x)  { return ClampToInt64(std::ceil(x)); }
inline int64 RoundToInt64(double x) { return ClampToInt64(std::floor(x + 0.5)); }

// ceil(log10(|x|)); INT_MIN for Null (below -1e307) and for 0.
int DecimalExponent(double x);

inline double PowerOf10(int n)
{
    if (n >= 0 && n <= 50)
        return PowerTable[n];
    if (n < 0 && n >= -50)
        return 1 / PowerTable[-n];
    return std::pow(10.0, n);
}

// x rounded down, to nearest (halves up) or up to n significant decimal digits; Null and 0 unchanged.
double FloorToDigits(double x, int n);
double RoundToDigits(double x, int n);
double CeilToDigits(double x, int n);

inline int Clamp(int x, int lo, int hi)
{
    int v = x > lo ? x : lo;
    return v < hi ? v : hi;
}

// lo when x is not greater than lo (NaN included), then hi when hi is not greater than that.
inline double ClampDouble(double x, double lo, double hi)
{
    double v = x > lo ? x : lo;
    return hi > v ? v : hi;
}

// a - m * floor(a / m): the remainder takes the sign of m; a itself when m is 0.
inline double FloorModulo(double a, double m)
{
    return m == 0 ? a : a - m * std::floor(a / m);
}

// init plus every element in index order, wrapping at 32 bits; for Vector<int> and alike.
template <class V>
int Sum(const V& v, int init)
{
    unsigned s = (unsigned)init;
    for (int i = 0; i < v.GetCount(); i++)
        s += (unsigned)v[i];
    return (int)s;
}

template <class T>
int SgnCompare(const T& a, const T& b)
{
    if (b < a)
        return 1;
    if (a < b)
        return -1;
    return 0;
}

// On a tie the second argument is returned.
template <class T>
T Max(const T& a, const T& b)
{
    return a > b ? a : b;
}

// The signed maximum (minimum) of the x (cx) values and, independently, of the y (cy) values.
inline Size_<int> ComponentMax(Size_<int> a, Size_<int> b)
    { return Size_<int>(a.cx > b.cx ? a.cx : b.cx, a.cy > b.cy ? a.cy : b.cy); }
inline Size_<int> ComponentMin(Size_<int> a, Size_<int> b)
    { return Size_<int>(a.cx < b.cx ? a.cx : b.cx, a.cy < b.cy ? a.cy : b.cy); }
inline Point_<int> ComponentMax(Point_<int> a, Point_<int> b)
    { return Point_<int>(a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y); }
inline Point_<int> ComponentMin(Point_<int> a, Point_<int> b)
    { return Point_<int>(a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y); }

inline int Sign(int x) { return x > 0 ? 1 : x < 0 ? -1 : 0; }

}
