#include "DoubleDigits.h"

#include "BigInt.h"

#include <cmath>

// The exact engine of the digit generation: a double scaled by a power of ten in big integers.

namespace Jov {

ScaledQuotient ScaleExactly(uint64 f, int p, int s)
{
    BigInt n(f), d(1);
    if (s >= 0)
        n.MultiplyPow5(s);
    else
        d.MultiplyPow5(-s);
    int t = p + s;   // the power of two left after splitting 10^s into 5^s * 2^s
    if (t >= 0)
        n.ShiftLeft(t);
    else if (s >= 0) {
        // The divisor is a power of two: the quotient and the rest are plain bits.
        int shift = -t;
        ScaledQuotient r;
        r.quotient = n.ShiftedRight(shift);
        r.roundUp = n.IsBitSet(shift - 1);
        return r;
    }
    else
        d.ShiftLeft(-t);
    ScaledQuotient r;
    if (n.FitsUint64() && d.FitsUint64()) {
        uint64 nn = n.ToUint64(), dd = d.ToUint64();
        r.quotient = nn / dd;
        uint64 rest = nn % dd;
        r.roundUp = rest >= dd - rest;
        return r;
    }
    r.quotient = n.DivideWithSmallQuotient(d);
    n.ShiftLeft(1);
    r.roundUp = n.Compare(d) >= 0;
    return r;
}

int TruncatedLeadingDigits(double a, int exponent)
{
    uint64 f;
    int p;
    DecomposeDouble(a, f, p);
    return (int)ScaleExactly(f, p, -exponent).quotient;
}

void GenerateDecimalDigitsExactly(double a, int digits, bool significant, DecimalDigits& out)
{
    uint64 f;
    int p;
    DecomposeDouble(a, f, p);
    int e = (int)std::floor(std::log10(a));
    for (;;) {
        int n = significant ? digits : digits + e + 1;
        int k = n < 1 ? 1 : n > 15 ? 15 : n;
        ScaledQuotient q = ScaleExactly(f, p, k - 1 - e);
        // The estimated exponent is exact when the truncated quotient has exactly k digits.
        if (q.quotient >= IntegerPowersOfTen[k]) {
            e++;
            continue;
        }
        if (q.quotient < IntegerPowersOfTen[k - 1]) {
            e--;
            continue;
        }
        StoreDecimalDigits(q, k, e, n, significant, out);
        return;
    }
}

}
