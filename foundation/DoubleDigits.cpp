#include "DoubleDigits.h"

#include "PowersOfTen.h"

// The digit generation: the decimal exponent from a table, the scaled value from one 64 x 128-bit
// product, and the exact engine only for the values the product leaves open.

namespace Jov {

namespace {

// floor(E * log10(2)) for a binary exponent E, exact for every exponent of a double (-1074 to 1023):
// tools/gen_powers_of_ten.py checks the constant against exact arithmetic.
inline int FloorLog10OfPowerOfTwo(int E)
{
    return (int)(((int64)E * 78913) >> 18);
}

// The power of ten of the first digit of a finite a > 0: 2^E <= a < 2^(E + 1) puts it at
// floor(E * log10(2)) or one above, and a reaches 10^j exactly when it reaches the least double not
// below 10^j.
inline int DecimalExponentOf(double a, int E)
{
    int e = FloorLog10OfPowerOfTwo(E);
    return a >= PowerOfTenCeiling(e + 1) ? e + 1 : e;
}

}

void GenerateDecimalDigits(double a, int digits, bool significant, DecimalDigits& out)
{
    uint64 f;
    int p;
    DecomposeDouble(a, f, p);
    int z = CountLeadingZeros64(f);
    uint64 m = f << z;   // a = m * 2^(p - z), with the top bit of m set
    int e = DecimalExponentOf(a, p - z + 63);
    int n = significant ? digits : digits + e + 1;
    int k = n < 1 ? 1 : n > 15 ? 15 : n;
    int s = k - 1 - e;
    // a * 10^s lies in [10^(k - 1), 10^k): its integer part is the product's bits from the cut up.
    const PowerOfTen& power = PowerOfTenEntry(s);
    Product192 product = MultiplyByPowerOfTen(m, power);
    int cut = -(64 + p - z + power.binaryExponent);
    RestPlace place = PlaceRest(product, cut);
    ScaledQuotient q;
    if (place == REST_JUST_BELOW && !IsPowerOfTenExact(s))
        q = ScaleExactly(f, p, s);
    else {
        // A product just short of an integer gives that integer minus one with a rest above one
        // half, so it rounds to the same digits as the exact value.
        q.quotient = product.high >> (cut - 64);
        q.roundUp = place >= REST_HALF;
    }
    StoreDecimalDigits(q, k, e, n, significant, out);
}

void StoreDecimalDigits(ScaledQuotient q, int k, int e, int n, bool significant, DecimalDigits& out)
{
    uint64 v = q.quotient + q.roundUp;
    if (v == IntegerPowersOfTen[k]) {
        // Every digit was 9: the carry gives a single "1" one power of ten higher.
        v = 1;
        k = 1;
        e++;
        if (!significant)
            n++;
    }
    for (int i = k - 1; i >= 0; i--) {
        out.digit[i] = (char)('0' + v % 10);
        v /= 10;
    }
    out.count = k;
    out.exponent = e;
    out.requested = n;
}

}
