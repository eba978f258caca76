#include "NumberScan.h"

#include "DoubleDigits.h"
#include "NumericHelpers.h"
#include "PowersOfTen.h"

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

// The value of eight decimal digits, read as one little-endian word (the first digit in the lowest
// byte). Neighbours are summed in place, a pair of digits per 16-bit lane, then four per 32-bit
// lane, then all eight: three multiplies instead of a chain of eight.
inline uint64 EightDigits(const char* p)
{
    uint64 v;
    memcpy(&v, p, sizeof(v));
    v -= 0x3030303030303030ull;
    v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFull;
    v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFull;
    return (v * 10000 + (v >> 32)) & 0xFFFFFFFFull;
}

inline uint64 EightDigits(const wchar* p)
{
    uint64 v = 0;
    for (int i = 0; i < 8; i++)
        v = v * 10 + (p[i] - '0');
    return v;
}

// The first 19 significant digits of a decimal text as an integer, the decimal exponent of the last
// of them and whether a digit other than 0 was dropped past them: what the quick road decides from.
// The digits are counted as ExactDecimal counts them, so both give the same exponent; they come a
// run at a time, which keeps the loop over them to one multiply and add.
struct DecimalSummary {
    uint64 digits = 0;
    int    count = 0;
    int64  exponent = 0;
    bool   truncated = false;

    template <class C>
    void AddRun(const C* p, const C* end, bool fraction)
    {
        const C* start = p;
        if (count == 0)
            while (p < end && *p == '0')
                p++;
        const C* taken = end - p < 19 - count ? end : p + (19 - count);
        count += (int)(taken - p);
        for (; taken - p >= 8; p += 8)
            digits = digits * 100000000 + EightDigits(p);
        for (; p < taken; p++)
            digits = digits * 10 + (*p - '0');
        exponent -= fraction ? taken - start : taken - end;
        for (; p < end && !truncated; p++)
            truncated = *p != '0';
    }
};

// The double nearest to the summarized text, or false where only the exact engine can tell.
bool RoundQuickly(const DecimalSummary& d, double& x)
{
    if (d.count == 0) {
        x = 0;
        return true;
    }
    uint64 w = d.digits;
    int64 s = d.exponent;
    // Both operands are exact doubles, so one floating operation rounds correctly; not so where
    // the arithmetic runs in x87 extended precision (i686), which rounds twice.
    if (FLT_EVAL_METHOD == 0 && !d.truncated && w < (1ull << 53) && s >= -22 && s <= 22) {
        x = s >= 0 ? (double)w * PowerTable[s] : (double)w / PowerTable[-s];
        return true;
    }
    if (s + d.count > 310) {
        x = HUGE_VAL;
        return true;
    }
    if (s + d.count < -330) {
        x = 0;
        return true;
    }
    if (!RoundDecimalQuickly(w, (int)s, x))
        return false;
    if (!d.truncated)
        return true;
    // Past 19 digits the text lies strictly between w and w + 1 units of its last kept digit; the
    // rounding is monotone, so where both ends give the same double the text gives it too.
    double above;
    return RoundDecimalQuickly(w + 1, (int)s, above) && above == x;
}

// Where the exponent stops growing. Each digit of the mantissa moves the decimal exponent by one at
// most, so no text that fits in memory moves it this far: every exponent past the limit gives the
// same infinity or zero, so further digits change nothing, and the sum stays far inside int64.
const int64 EXPONENT_LIMIT = 100000000000000000;   // 10^17

// Reads the number's syntax from text into digits (a DecimalSummary or an ExactDecimal); the end of
// the number, or null when no number starts the text.
template <class C, class Digits>
const C* ReadDecimalText(const C* text, bool acceptComma, bool leadingSeparator, Digits& digits,
                         bool& negative)
{
    auto isSeparator = [&](C c) { return c == '.' || (acceptComma && c == ','); };
    const C* s = text;
    while (IsScanSpace(*s))
        s++;
    negative = false;
    if (*s == '+' || *s == '-')
        negative = *s++ == '-';
    if (!IsDecimal(*s) && !(leadingSeparator && isSeparator(*s) && IsDecimal(s[1])))
        return nullptr;
    const C* run = s;
    while (IsDecimal(*s))
        s++;
    digits.AddRun(run, s, false);
    if (isSeparator(*s)) {
        run = ++s;
        while (IsDecimal(*s))
            s++;
        digits.AddRun(run, s, true);
    }
    if (*s == 'e' || *s == 'E') {
        s++;
        while (IsScanSpace(*s))
            s++;
        bool negativeExponent = false;
        if (*s == '+' || *s == '-')
            negativeExponent = *s++ == '-';
        int64 e = 0;
        for (; IsDecimal(*s); s++)
            if (e < EXPONENT_LIMIT)
                e = e * 10 + (*s - '0');
        digits.exponent += negativeExponent ? -e : e;
    }
    return s;
}

template <class C>
double ScanDoubleExactlyT(const C* text, const C** end, bool acceptComma, bool leadingSeparator)
{
    ExactDecimal exact;
    bool negative;
    const C* s = ReadDecimalText(text, acceptComma, leadingSeparator, exact, negative);
    if (end)
        *end = s ? s : text;
    if (!s)
        return -1e308;
    double x = RoundCorrectly(exact);
    return negative ? -x : x;
}

// The quick road; a text it cannot decide is read again by the exact engine.
template <class C>
double ScanDoubleT(const C* text, const C** end, bool acceptComma, bool leadingSeparator)
{
    DecimalSummary summary;
    bool negative;
    const C* s = ReadDecimalText(text, acceptComma, leadingSeparator, summary, negative);
    if (end)
        *end = s ? s : text;
    if (!s)
        return -1e308;
    double x;
    if (!RoundQuickly(summary, x))
        return ScanDoubleExactlyT(text, (const C**)nullptr, acceptComma, leadingSeparator);
    return negative ? -x : x;
}

}

bool RoundDecimalQuickly(uint64 w, int s, double& x)
{
    int z = CountLeadingZeros64(w);
    const PowerOfTen& power = PowerOfTenEntry(s);
    Product192 product = MultiplyByPowerOfTen(w << z, power);
    // Bit 0 of the product's top 128 bits weighs 2^low; their top bit is 127 or 126.
    int low = 64 + power.binaryExponent - z;
    int exponent = (product.high >> 63 ? 127 : 126) + low;
    if (exponent > 1023) {
        x = HUGE_VAL;
        return true;
    }
    int unit = exponent - 52 > -1074 ? exponent - 52 : -1074;   // the weight of the last bit kept
    int cut = unit - low;
    if (cut > 127)
        return false;
    RestPlace place = PlaceRest(product, cut);
    uint64 mantissa = product.high >> (cut - 64);
    bool up;
    if (IsPowerOfTenExact(s))
        up = place == REST_ABOVE || (place == REST_HALF && (product.low != 0 || (mantissa & 1)));
    else if (place == REST_JUST_BELOW)
        return false;
    else
        up = place >= REST_HALF;
    // The exponent field counts from the weight of the last bit; a carry out of the mantissa moves
    // it up one, to infinity past the largest double.
    uint64 bits = ((uint64)(unit + 1074) << 52) + mantissa + up;
    memcpy(&x, &bits, sizeof(x));
    return true;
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

double ScanDoubleExactly(const char* text, const char** end, bool acceptComma)
{
    return ScanDoubleExactlyT(text, end, acceptComma, true);
}

double ScanDoubleExactly(const wchar* text, const wchar** end, bool acceptComma)
{
    return ScanDoubleExactlyT(text, end, acceptComma, false);
}

}
