/*
 * Finds the decimal magnitude of doubles and rounds them to significant digits. The three public
 * roundings share one routine, which turns the logarithm into a power-of-ten step, divides by it,
 * rounds the quotient and multiplies back.
 */
#include "NumericHelpers.h"

namespace Jov {

const double PowerTable[51] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
    1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19,
    1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28, 1e29,
    1e30, 1e31, 1e32, 1e33, 1e34, 1e35, 1e36, 1e37, 1e38, 1e39,
    1e40, 1e41, 1e42, 1e43, 1e44, 1e45, 1e46, 1e47, 1e48, 1e49,
    1e50,
};

int DecimalExponent(double x)
{
    // NaN is caught here because it would pass both range checks below and reach an undefined
    // cast.
    if (x < -1e307 || x == 0 || std::isnan(x))
        return INT_MIN;
    double l = std::ceil(std::log10(std::fabs(x)));
    if (l >= 2147483647.0)
        return INT_MAX;
    if (l <= -2147483648.0)
        return INT_MIN;
    return (int)l;
}

namespace {

enum DigitsRounding { ROUND_FLOOR, ROUND_NEAREST, ROUND_CEIL };

double ToDigits(double x, int n, DigitsRounding rounding)
{
    if (x < -1e307 || x == 0)
        return x;
    double l = std::log10(std::fabs(x));
    int step;
    // A NaN x makes l NaN, which fails the ordered tests, so the negated one returns x unchanged.
    if (l >= 2147483647.0)
        step = INT_MAX - n;
    else if (l <= -2147483648.0 || !(std::ceil(l) < 2147483648.0))
        return x;
    else
        step = (int)std::ceil(l) - n;
    // For 1234 and n = 2, step is 4 - 2 = 2 and q is 12.34, giving 1200 or, for the ceiling, 1300.
    double d = PowerOf10(step);
    double q = x / d;
    switch (rounding) {
    case ROUND_FLOOR:   return std::floor(q) * d;
    case ROUND_NEAREST: return std::floor(q + 0.5) * d;
    default:            return std::ceil(q) * d;
    }
}

}

double FloorToDigits(double x, int n) { return ToDigits(x, n, ROUND_FLOOR); }
double RoundToDigits(double x, int n) { return ToDigits(x, n, ROUND_NEAREST); }
double CeilToDigits(double x, int n)  { return ToDigits(x, n, ROUND_CEIL); }

}
