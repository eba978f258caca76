// Decimal digits of doubles and doubles of decimal digits, private to the number text code: the
// leading significant digits of a finite positive double, rounded half up on its exact binary value
// (unlike the C run time, never more than 15 of them), and the double nearest to a decimal text.
// Each value is decided first with a 64 x 128-bit product against a table of powers of ten
// (PowersOfTen.h); the few that the product's error bound cannot decide (ties against an inexact
// power of ten, values next to a rounding edge, texts past 19 digits whose two bounds round apart)
// go to the exact big-integer engine, which the tests also call on its own to compare the two.
#pragma once

#include "Types.h"

#include <cstring>

namespace Jov {

// Up to 15 generated digits; the digits past them (when more were requested and zeros are kept) are
// zeros that are not stored.
struct DecimalDigits {
    char digit[16];
    int  count;      // digits stored in digit[]
    int  exponent;   // power of ten of the first digit
    int  requested;  // digits requested (n), after a rounding carry
};

// a: finite and above 0. digits counts significant digits when significant is set, else decimals
// (digits after the point). At least one and at most 15 digits are generated; trailing zeros stay.
void GenerateDecimalDigits(double a, int digits, bool significant, DecimalDigits& out);

// floor(a / 10^exponent) for a finite a > 0 with exponent at least the first digit's power of ten
// minus 1, so the result stays below 100.
int TruncatedLeadingDigits(double a, int exponent);

// x = f * 2^p with f below 2^53 (finite x >= 0).
inline void DecomposeDouble(double x, uint64& f, int& p)
{
    uint64 bits;
    memcpy(&bits, &x, sizeof(bits));
    int biased = (int)(bits >> 52 & 0x7FF);
    f = bits & 0xFFFFFFFFFFFFFull;
    if (biased) {
        f |= 1ull << 52;
        p = biased - 1075;
    }
    else
        p = -1074;
}

// The double nearest to w * 10^s (ties to even) for w > 0 and s from -349 to 309, from one 64 x 128-bit
// product; false where the product's error bound leaves the rounding open or the value lies below
// the smallest subnormal.
bool RoundDecimalQuickly(uint64 w, int s, double& x);

// --- The exact engine ----------------------------------------------------------------------------

// floor(f * 2^p * 10^s) and whether the rest is at least one half; the quotient must stay below
// 2^63 (the callers keep it below 10^16).
struct ScaledQuotient {
    uint64 quotient;
    bool   roundUp;
};
ScaledQuotient ScaleExactly(uint64 f, int p, int s);

// The digits of GenerateDecimalDigits by big-integer arithmetic alone.
void GenerateDecimalDigitsExactly(double a, int digits, bool significant, DecimalDigits& out);

// The digits of the quotient rounded up or not, k of them (one "1" after a carry past them); the
// shared end of both digit generators.
void StoreDecimalDigits(ScaledQuotient q, int k, int e, int n, bool significant, DecimalDigits& out);

// The significant digits of a decimal text, exactly: the first 800 of them (enough to decide the
// rounding of any double), whether a non-zero digit past them was dropped, and the decimal exponent
// of the last one kept.
struct ExactDecimal {
    enum { MAX_DIGITS = 800 };
    char  digit[MAX_DIGITS];
    int   count = 0;
    int64 exponent = 0;
    bool  truncated = false;

    void Add(int d, bool fraction)
    {
        if (count == 0 && d == 0) {
            exponent -= fraction;
            return;
        }
        if (count < MAX_DIGITS) {
            digit[count++] = char('0' + d);
            exponent -= fraction;
            return;
        }
        exponent += !fraction;
        truncated |= d != 0;
    }

    template <class C>
    void AddRun(const C* p, const C* end, bool fraction)
    {
        for (; p < end; p++)
            Add(*p - '0', fraction);
    }
};

// The double nearest to the decimal (ties to even), by big-integer comparisons.
double RoundCorrectly(const ExactDecimal& d);

// ScanDouble through the exact engine alone: the same results and end pointers.
double ScanDoubleExactly(const char* text, const char** end = nullptr, bool acceptComma = true);
double ScanDoubleExactly(const wchar* text, const wchar** end = nullptr, bool acceptComma = true);

}
