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

// The significant digits of the text, exactly: the first 800 of them (enough to decide the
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

// The double nearest to the decimal value (ties to even): starting from an estimate a few units in
// the last place away, each step compares the decimal exactly with the half-way points next to the
// current candidate.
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
    int s = (int)d.exponent;
    // The value against m * 2^q, exactly (the stored digits; dropped ones only break ties).
    auto compare = [&](uint64 m, int q) {
        return d.count <= 19 ? CompareDecimalWithBinary(w, s, m, q)
                             : CompareDigitsWithBinary(d.digit, d.count, s, m, q);
    };
    double x = Estimate(w, (int)s19);
    if (!(x < HUGE_VAL))
        x = DBL_MAX;
    for (int step = 0; step < 64; step++) {
        uint64 f;
        int p;
        DecomposeDouble(x, f, p);
        // Above the half-way point to the next double (a tie goes to the even one; dropped digits
        // make the text a little larger than the stored ones).
        int up = compare(2 * f + 1, p - 1);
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
        int down = boundary ? compare(4 * f - 1, p - 2) : compare(2 * f - 1, p - 1);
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
    // The digits are gathered exactly, so the result is the double nearest to the text however
    // many digits it has.
    ExactDecimal exact;
    for (; IsDecimal(*s); s++)
        exact.Add(*s - '0', false);
    if (isSeparator(*s))
        for (s++; IsDecimal(*s); s++)
            exact.Add(*s - '0', true);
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
        exact.exponent += (int)(negativeExponent ? 0u - e : e);
    }
    if (end)
        *end = s;
    double x = RoundCorrectly(exact);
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
