// Exact decimal arithmetic on doubles, private to the number text code: the leading significant
// digits of a finite positive double, rounded half up on its exact binary value (unlike the C run
// time, never more than 15 of them), and the exact comparison with which the scanner rounds its
// floating result correctly.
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

// The sign of w * 10^s - m * 2^q, computed exactly; for |s| up to 400 and values of comparable size
// (the scanner checks a rounded result against the decimal text with it).
int CompareDecimalWithBinary(uint64 w, int s, uint64 m, int q);
// The same for the decimal whose digits ('0'-'9', at most 800) are given, times 10^s.
int CompareDigitsWithBinary(const char* digits, int count, int s, uint64 m, int q);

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

}
