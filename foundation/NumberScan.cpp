#include "NumberScan.h"

#include "DoubleDigits.h"
#include "NumericHelpers.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>

namespace Jov {

namespace {

const signed char digitValues[128] = {
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
     0,  1,  2,  3,  4,  5,  6,  7,  8,  9, -1, -1, -1, -1, -1, -1,
    -1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
    25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, -1, -1, -1, -1, -1,
    -1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
    25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, -1, -1, -1, -1, -1,
};

// The code of a text unit: bytes read as unsigned so that 0x80-0xFF are not negative.
inline unsigned Code(char c)  { return (byte)c; }
inline unsigned Code(wchar c) { return (word)c; }

// The digit value of c as unsigned, so one comparison with the base tells a digit.
template <class C>
inline unsigned Digit(C c) { return (unsigned)CharDigitValue(Code(c)); }

template <class C>
inline bool IsScanSpace(C c) { return Code(c) >= 1 && Code(c) <= 32; }

template <class C>
inline bool IsDecimal(C c) { return Code(c) >= '0' && Code(c) <= '9'; }

template <class U, class C>
const C* AccumulateDigits(const C* s, unsigned base, U& value)
{
    for (unsigned d; (d = Digit(*s)) < base; s++)
        value = value * base + d;
    return s;
}

template <class U, class C>
U ScanUnsignedT(const C* text, const C** end, unsigned base)
{
    if (Digit(*text) >= base) {
        if (end)
            *end = text;
        return (U)-1;
    }
    U value = 0;
    const C* s = AccumulateDigits(text, base, value);
    if (end)
        *end = s;
    return value;
}

// Signed scanning: white space and one sign, then the unsigned digits; the all-bits-set value and no
// digits both give the Null (the most negative value).
template <class U, class S, class C, class Skip>
S ScanSignedT(const C* text, const C** end, unsigned base, Skip skip)
{
    const C* s = text;
    while (skip(*s))
        s++;
    bool negative = false;
    if (*s == '+' || *s == '-')
        negative = *s++ == '-';
    const S null = (S)((U)1 << (sizeof(U) * 8 - 1));
    if (Digit(*s) >= base) {
        if (end)
            *end = s;
        return null;
    }
    U value = 0;
    s = AccumulateDigits(s, base, value);
    if (end)
        *end = s;
    if (value == (U)-1)
        return null;
    return (S)(negative ? (U)0 - value : value);
}

// Mantissa digits are gathered only while the mantissa is far below the double range; the rest only
// move the decimal exponent, so a text of hundreds of digits cannot push the mantissa to infinity.
const double MANTISSA_LIMIT = 1e300;

// The first 19 significant digits of the text as an exact integer w with its decimal exponent, and
// whether any non-zero digit past them was dropped.
struct ExactDecimal {
    uint64 w = 0;
    int    digits = 0;
    int64  exponent = 0;
    bool   truncated = false;

    void Add(int d, bool fraction)
    {
        if (digits < 19) {
            w = w * 10 + d;
            digits += w != 0;
            exponent -= fraction;
        }
        else {
            exponent += !fraction;
            truncated |= d != 0;
        }
    }
};

double NextUp(double x)   { return std::nextafter(x, HUGE_VAL); }
double NextDown(double x) { return std::nextafter(x, 0.0); }

// x = f * 2^p with f below 2^53 (finite x >= 0).
void Decompose(double x, uint64& f, int& p)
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

// The double nearest to the decimal value (ties to even), starting from a floating estimate x that
// lies a few units in the last place from it: each step compares the decimal exactly with the
// half-way points next to the current candidate.
double RoundCorrectly(const ExactDecimal& d, double x)
{
    if (d.w == 0)
        return 0;
    // Both operands are exact doubles, so one floating operation rounds correctly; not so where
    // the arithmetic runs in x87 extended precision (i686), which rounds twice.
    if (FLT_EVAL_METHOD == 0 && !d.truncated && d.w < (1ull << 53) && d.exponent >= -22 &&
        d.exponent <= 22)
        return d.exponent >= 0 ? (double)d.w * PowerTable[d.exponent]
                               : (double)d.w / PowerTable[-d.exponent];
    if (d.exponent + d.digits > 310)
        return HUGE_VAL;
    if (d.exponent + d.digits < -330)
        return 0;
    int s = (int)d.exponent;
    if (!(x < HUGE_VAL))
        x = DBL_MAX;
    for (int step = 0; step < 64; step++) {
        uint64 f;
        int p;
        Decompose(x, f, p);
        // Above the half-way point to the next double (a tie goes to the even one; dropped digits
        // make the text a little larger than w * 10^s).
        int up = CompareDecimalWithBinary(d.w, s, 2 * f + 1, p - 1);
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
        int down = boundary ? CompareDecimalWithBinary(d.w, s, 4 * f - 1, p - 2)
                            : CompareDecimalWithBinary(d.w, s, 2 * f - 1, p - 1);
        if (down < 0 || (down == 0 && !d.truncated && (f & 1))) {
            x = NextDown(x);
            continue;
        }
        return x;
    }
    return x;
}

template <class C>
double ScanDoubleT(const C* text, const C** end, bool acceptComma, bool leadingSeparator)
{
    auto isSeparator = [&](C c) { return c == '.' || (acceptComma && c == ','); };
    const C* s = text;
    while (IsScanSpace(*s))
        s++;
    bool negative = false;
    if (*s == '+' || *s == '-')
        negative = *s++ == '-';
    if (!IsDecimal(*s) && !(leadingSeparator && isSeparator(*s) && IsDecimal(s[1]))) {
        if (end)
            *end = text;
        return -1e308;
    }
    double m = 0;
    int exponent = 0;   // decimal exponent s of the value m * 10^s
    ExactDecimal exact;
    // Integer part: zeros stay pending in the exponent until a non-zero digit needs them.
    for (; IsDecimal(*s); s++) {
        exact.Add(*s - '0', false);
        if (*s == '0' || m >= MANTISSA_LIMIT) {
            exponent++;
            continue;
        }
        if (exponent) {
            m *= PowerOf10(exponent);
            exponent = 0;
        }
        m = m * 10 + (*s - '0');
    }
    if (isSeparator(*s)) {
        s++;
        int zeros = exponent;
        for (; IsDecimal(*s); s++) {
            exact.Add(*s - '0', true);
            if (*s == '0' || m >= MANTISSA_LIMIT) {
                zeros += *s == '0';
                continue;
            }
            if (zeros) {
                m *= PowerOf10(zeros);
                exponent -= zeros;
                zeros = 0;
            }
            m = m * 10 + (*s - '0');
            exponent--;
        }
    }
    if (*s == 'e' || *s == 'E') {
        s++;
        while (IsScanSpace(*s))
            s++;
        bool negativeExponent = false;
        if (*s == '+' || *s == '-')
            negativeExponent = *s++ == '-';
        unsigned e = 0;
        for (; IsDecimal(*s); s++)
            e = e * 10 + (*s - '0');
        int value = (int)(negativeExponent ? 0u - e : e);
        exponent = (int)((unsigned)exponent + (unsigned)value);
        exact.exponent += value;
    }
    if (end)
        *end = s;
    double x;
    if (m == 0)
        x = 0;   // a zero mantissa stays zero whatever the exponent (no 0 * infinity)
    else if (exponent > 0)
        x = m * PowerOf10(exponent > 1000 ? 1000 : exponent);
    else if (exponent == 0)
        x = m;
    else if (exponent >= -308)
        x = m / PowerOf10(-exponent);
    else if (exponent >= -1000)
        // 10^-exponent itself would overflow: divide in two steps so that small values (subnormals
        // included) do not collapse to zero.
        x = m / 1e300 / PowerOf10(-exponent - 300);
    else
        x = 0;
    // The floating arithmetic above may miss the nearest double by a few units in the last place.
    x = RoundCorrectly(exact, x);
    return negative ? -x : x;
}

}

int CharDigitValue(unsigned c)
{
    return c < 128 ? digitValues[c] : -1;
}

int ScanUnsigned(const char* text, const char** end, unsigned base)
{
    return (int)ScanUnsignedT<unsigned>(text, end, base);
}

int ScanUnsigned(const wchar* text, const wchar** end, unsigned base)
{
    return (int)ScanUnsignedT<unsigned>(text, end, base);
}

uint64 ScanUnsigned64(const char* text, const char** end, unsigned base)
{
    return ScanUnsignedT<uint64>(text, end, base);
}

int ScanInt(const char* text, const char** end, unsigned base)
{
    return ScanSignedT<unsigned, int>(text, end, base, [](char c) { return IsScanSpace(c); });
}

int ScanInt(const wchar* text, const wchar** end, unsigned base)
{
    return ScanSignedT<unsigned, int>(text, end, base, [](wchar c) { return IsScanSpace(c); });
}

int64 ScanInt64(const char* text, const char** end, unsigned base)
{
    return ScanSignedT<uint64, int64>(text, end, base,
                                      [](char c) { return IsScanSpace(c) || Code(c) >= 0x80; });
}

double ScanDouble(const char* text, const char** end, bool acceptComma)
{
    return ScanDoubleT(text, end, acceptComma, true);
}

double ScanDouble(const wchar* text, const wchar** end, bool acceptComma)
{
    return ScanDoubleT(text, end, acceptComma, false);
}

}
