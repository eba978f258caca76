#include "DoubleDigits.h"

#include "BigInt.h"
#include "NumericHelpers.h"

#include <cfloat>
#include <cmath>

// The exact engine of the scanner: a decimal compared with the half-way points between doubles in
// big integers.

namespace Jov {

namespace {

// A decimal against binary values m * 2^q, exactly. The decimal's digits and the power of five of
// its exponent are multiplied out once; each comparison multiplies only m and shifts one side by the
// difference of the powers of two.
class DecimalAgainstBinary {
public:
    // The decimal is w * 10^s when it has at most 19 digits, else the given digits times 10^s.
    DecimalAgainstBinary(const ExactDecimal& d, uint64 w, int s) : s_(s)
    {
        if (d.count <= 19)
            decimal_.Set(w);
        else
            for (int i = 0; i < d.count; i += 9) {
                int n = d.count - i < 9 ? d.count - i : 9;
                dword group = 0;
                for (int j = 0; j < n; j++)
                    group = group * 10 + (d.digit[i + j] - '0');
                decimal_.MultiplySmall((dword)IntegerPowersOfTen[n]);
                decimal_.AddSmall(group);
            }
        if (s >= 0)
            decimal_.MultiplyPow5(s);
        else
            five_.MultiplyPow5(-s);
    }

    // The sign of decimal - m * 2^q.
    int Compare(uint64 m, int q) const
    {
        BigInt binary = five_;
        binary.MultiplyUint64(m);
        if (s_ > q) {
            BigInt decimal = decimal_;
            decimal.ShiftLeft(s_ - q);
            return decimal.Compare(binary);
        }
        binary.ShiftLeft(q - s_);
        return decimal_.Compare(binary);
    }

private:
    BigInt decimal_;
    BigInt five_ { 1 };
    int    s_;
};

double NextUp(double x)   { return std::nextafter(x, HUGE_VAL); }
double NextDown(double x) { return std::nextafter(x, 0.0); }

// w * 10^s within a few units in the last place. The scaling is split where a single power of ten
// would leave the double range although the value does not (the callers keep w * 10^s between
// about 10^-331 and 10^310).
double Estimate(uint64 w, int s)
{
    double x = (double)w;
    if (s > 308)
        return HUGE_VAL;
    if (s >= 0)
        return x * PowerOf10(s);
    if (s >= -308)
        return x / PowerOf10(-s);
    return x / 1e300 / PowerOf10(-s - 300);
}

}

// Starting from an estimate a few units in the last place away, each step compares the decimal
// exactly with the half-way points next to the current candidate.
double RoundCorrectly(const ExactDecimal& d)
{
    if (d.count == 0)
        return 0;
    // The first 19 digits as an integer w * 10^s19, for the estimate and the short texts.
    int n = d.count < 19 ? d.count : 19;
    uint64 w = 0;
    for (int i = 0; i < n; i++)
        w = w * 10 + (d.digit[i] - '0');
    int64 s19 = d.exponent + (d.count - n);
    bool exact19 = !d.truncated;
    for (int i = n; i < d.count && exact19; i++)
        exact19 = d.digit[i] == '0';
    // Both operands are exact doubles, so one floating operation rounds correctly; not so where
    // the arithmetic runs in x87 extended precision (i686), which rounds twice.
    if (FLT_EVAL_METHOD == 0 && exact19 && w < (1ull << 53) && s19 >= -22 && s19 <= 22)
        return s19 >= 0 ? (double)w * PowerTable[s19] : (double)w / PowerTable[-s19];
    if (s19 + n > 310)
        return HUGE_VAL;
    if (s19 + n < -330)
        return 0;
    // The value against m * 2^q, exactly (the stored digits; dropped ones only break ties).
    DecimalAgainstBinary value(d, w, (int)d.exponent);
    double x = Estimate(w, (int)s19);
    if (!(x < HUGE_VAL))
        x = DBL_MAX;
    for (int step = 0; step < 64; step++) {
        uint64 f;
        int p;
        DecomposeDouble(x, f, p);
        // Above the half-way point to the next double (a tie goes to the even one; dropped digits
        // make the text a little larger than the stored ones).
        int up = value.Compare(2 * f + 1, p - 1);
        if (up > 0 || (up == 0 && (d.truncated || (f & 1)))) {
            if (x == DBL_MAX)
                return HUGE_VAL;
            x = NextUp(x);
            continue;
        }
        if (x == 0)
            return 0;
        // Below the half-way point to the previous double; next to a power of two that one is
        // half as far away.
        bool boundary = f == (1ull << 52) && p > -1074;
        int down = boundary ? value.Compare(4 * f - 1, p - 2) : value.Compare(2 * f - 1, p - 1);
        if (down < 0 || (down == 0 && !d.truncated && (f & 1))) {
            x = NextDown(x);
            continue;
        }
        return x;
    }
    return x;
}

}
