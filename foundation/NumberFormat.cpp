/*
 * Turns integers, doubles, pointers, wide text and printf arguments into String. Integer digits
 * are written right to left into a stack buffer and then copied out, with sign and padding added
 * by PutInteger. A double passes through three steps: the texts without digits (nan, inf, Null),
 * generation of decimal digits with the exponent of the first one, and a layout in fixed or
 * scientific notation. FormatDouble picks the layout from the size of the value unless the flags
 * decide it. INT_MIN as a signed int and doubles below -1e307 count as Null, which the plain
 * formatters turn into the empty String.
 */
#include "NumberFormat.h"

#include "DoubleDigits.h"
#include "Heap.h"
#include "NumericHelpers.h"
#include "OwningVector.h"
#include "StringInternal.h"

#include <climits>
#include <cmath>
#include <cstdio>

// Sections: the text buffer; integer texts; numerals; double texts; printf; text of values.

namespace Jov {

namespace {

// --- Text assembled on the stack while short, in a heap block beyond; copied once into the result ---

class TextOut : NoCopy {
public:
    // buffer_ points into the object itself while the text is short, so a bytewise copy or move
    // would leave it aimed at the old object.
    TextOut() : buffer_(stack_), length_(0), capacity_(sizeof(stack_)) {}
    ~TextOut() { if (buffer_ != stack_) ReleaseMemory(buffer_); }

    void Put(char c)
    {
        Reserve(1);
        buffer_[length_++] = c;
    }
    void Put(char c, int count)
    {
        // Callers pass differences such as width - n unchecked, so a negative count simply means
        // no padding.
        if (count <= 0)
            return;
        Reserve(count);
        memset(buffer_ + length_, c, count);
        length_ += count;
    }
    void Put(const char* s, int n)
    {
        if (n <= 0)
            return;
        Reserve(n);
        memcpy(buffer_ + length_, s, n);
        length_ += n;
    }

    String Get() const { return String(buffer_, length_); }
    void   AppendTo(String& s) const { s.Append(buffer_, length_); }

private:
    void Reserve(int n)
    {
        if (length_ + n <= capacity_)
            return;
        int capacity = CheckedTextSize(length_, n);
        capacity = GrownTextCapacity(length_, capacity);
        char* b = (char*)AllocMemory(capacity);
        memcpy(b, buffer_, length_);
        // Only a heap block may be released; on the first growth the old buffer is still the stack
        // array.
        if (buffer_ != stack_)
            ReleaseMemory(buffer_);
        buffer_ = b;
        capacity_ = capacity;
    }

    char  stack_[96];
    char* buffer_;
    int   length_;
    int   capacity_;
};

// --- Integer texts ---------------------------------------------------------------------------------

const char lowerDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
const char upperDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Writes the digits of v right to left, ending just before end; returns their count (at least 1).
int PutDigits32(dword v, unsigned base, const char* table, char* end)
{
    char* p = end;
    // The test comes after the first digit, so that 0 gives "0" rather than no text.
    do {
        *--p = table[v % base];
        v /= base;
    } while (v);
    return (int)(end - p);
}

int PutDigits64(uint64 v, unsigned base, const char* table, char* end)
{
    // Values that fit 32 bits take the loop that needs no 64-bit division.
    if (v <= 0xFFFFFFFFu)
        return PutDigits32((dword)v, base, table, end);
    char* p = end;
    do {
        *--p = table[v % base];
        v /= base;
    } while (v);
    return (int)(end - p);
}

// The integer engine; false for the Null of the signed modes (nothing is written).
bool PutInteger(TextOut& out, dword value, int base, int width, char fill, int signMode, bool upper)
{
    bool negative = false;
    dword magnitude = value;
    // A signMode below 0 takes the value as unsigned, 0 shows only a minus, and above 0 shows a
    // plus as well.
    if (signMode >= 0) {
        if (value == 0x80000000u)
            return false;
        negative = (int)value < 0;
        // Subtracting in unsigned arithmetic gives the magnitude without signed overflow.
        if (negative)
            magnitude = 0u - value;
    }
    // The longest digit text is 32 characters, in base 2.
    char buffer[40];
    int n = PutDigits32(magnitude, base, upper ? upperDigits : lowerDigits, buffer + sizeof(buffer));
    char sign = signMode > 0 ? (negative ? '-' : '+') : signMode == 0 && negative ? '-' : 0;
    // With '0' the sign goes before the padding and is not counted in the width; with other fills
    // it follows the padding and is counted. For -5 and width 3, '0' gives "-005" and a space
    // gives " -5".
    if (fill == '0') {
        if (sign)
            out.Put(sign);
        out.Put('0', width - n);
    }
    else {
        out.Put(fill, width - n - (sign ? 1 : 0));
        if (sign)
            out.Put(sign);
    }
    out.Put(buffer + sizeof(buffer) - n, n);
    return true;
}

// Decimal text of a signed value into a buffer of at least 21 characters ending at end.
int PutSignedDecimal(int64 v, char* end)
{
    // The negation is done on the unsigned value, so that INT64_MIN, whose magnitude does not fit
    // an int64, also works.
    uint64 magnitude = v < 0 ? 0 - (uint64)v : (uint64)v;
    int n = PutDigits64(magnitude, 10, lowerDigits, end);
    // The count grows to include the minus: for -5, n goes from 1 to 2 and the sign lands at
    // end[-2].
    if (v < 0)
        end[-++n] = '-';
    return n;
}

String SignedDecimal(int64 v)
{
    char buffer[24];
    int n = PutSignedDecimal(v, buffer + sizeof(buffer));
    return String(buffer + sizeof(buffer) - n, n);
}

String UnsignedText(uint64 v, unsigned base)
{
    // Room for the 64 digits of base 2.
    char buffer[72];
    int n = PutDigits64(v, base, lowerDigits, buffer + sizeof(buffer));
    return String(buffer + sizeof(buffer) - n, n);
}

}

String FormatIntegerBase(dword value, int base, int width, char fill, int signMode, bool upper)
{
    // Outside 2..36 the digits could not be written (division by zero, an endless loop with base
    // 1, reads past the digit table); such a base gives the empty String.
    if (base < 2 || base > 36)
        return String();
    TextOut out;
    if (!PutInteger(out, value, base, width, fill, signMode, upper))
        return String();
    return out.Get();
}

String FormatInt(int value)
{
    return value == INT_MIN ? String() : SignedDecimal(value);
}

String FormatIntDecimal(int value)
{
    return FormatIntegerBase(value, 10, 0, ' ', 0, false);
}

String FormatIntPadded(int value, int width, char fill, signed char signMode)
{
    return FormatIntegerBase(value, 10, width, fill, signMode, false);
}

String FormatIntHex(int value, int width, char fill)
{
    // Sign mode -1 shows the bits as an unsigned number: -1 gives "ffffffff", and INT_MIN gives
    // "80000000" rather than the empty Null text.
    return FormatIntegerBase(value, 16, width, fill, -1, false);
}

String FormatIntHexUpper(int value, int width, char fill)
{
    return FormatIntegerBase(value, 16, width, fill, -1, true);
}

String FormatIntOctal(int value, int width, char fill)
{
    return FormatIntegerBase(value, 8, width, fill, -1, false);
}

String FormatPointer(const void* p)
{
    const int digits = 2 * sizeof(void*);
    char buffer[2 + 2 * sizeof(void*)];
    buffer[0] = '0';
    buffer[1] = 'x';
    uintptr_t v = (uintptr_t)p;
    // One hex digit per four bits, filled from the right. The width is fixed by the pointer size,
    // so leading zeros stay and a null pointer is "0x" followed by zeros only.
    for (int i = digits - 1; i >= 0; i--, v >>= 4)
        buffer[2 + i] = lowerDigits[v & 15];
    return String(buffer, sizeof(buffer));
}

String FormatUnsigned(unsigned value)
{
    return UnsignedText(value, 10);
}

String FormatInt64(int64 value)
{
    return value == INT64_MIN ? String() : SignedDecimal(value);
}

String FormatUnsigned64(uint64 value)
{
    return UnsignedText(value, 10);
}

String FormatHex64(uint64 value)
{
    return UnsignedText(value, 16);
}

// --- Numerals --------------------------------------------------------------------------------------

String FormatAlphabetic(int n, bool upper)
{
    if (n == 0 || n == INT_MIN)
        return String();
    char buffer[16];
    char* end = buffer + sizeof(buffer);
    char* p = end;
    // n - 1 is written in base 26 with the letter a as digit zero: 26 gives "z", and 27 gives
    // "ba". INT_MIN was returned above, so -n cannot overflow.
    unsigned v = (unsigned)(n < 0 ? -n : n) - 1;
    char a = upper ? 'A' : 'a';
    do {
        *--p = (char)(a + v % 26);
        v /= 26;
    } while (v);
    if (n < 0)
        *--p = '-';
    return String(p, (int)(end - p));
}

String FormatRoman(int n, bool upper)
{
    static const struct { char letter; int value; } symbols[] = {
        { 'M', 1000 }, { 'D', 500 }, { 'C', 100 }, { 'L', 50 }, { 'X', 10 }, { 'V', 5 }, { 'I', 1 },
    };
    const int count = 7;
    if (n == 0 || n == INT_MIN)
        return String();
    TextOut out;
    if (n < 0) {
        out.Put('-');
        n = -n;
    }
    char caseBit = upper ? 0 : 'a' - 'A';
    // Thousands have no larger symbol, so M repeats without limit: 4000 gives "MMMM".
    out.Put((char)('M' + caseBit), n / 1000);
    int rest = n % 1000;
    for (int i = 0; i < count; i++) {
        int value = symbols[i].value;
        for (; rest >= value; rest -= value)
            out.Put((char)(symbols[i].letter + caseBit));
        // The last symbol has nothing after it to subtract, and the lookup below would read past
        // the table.
        if (i == count - 1)
            break;
        // One subtractive pair: candidates from the next symbol when it is less than half of this
        // one (D, L, V), else from the one after it (M, C, X).
        int first = value > 2 * symbols[i + 1].value ? i + 1 : i + 2;
        // The first candidate has the lowest threshold, so when it does not fit, the smaller
        // symbols do not fit either. That is why 999 becomes CM, XC, IX ("CMXCIX") and not "IM".
        for (int c = first; c < count; c++)
            if (rest >= value - symbols[c].value) {
                out.Put((char)(symbols[c].letter + caseBit));
                out.Put((char)(symbols[i].letter + caseBit));
                rest -= value - symbols[c].value;
                break;
            }
    }
    return out.Get();
}

// --- Double texts ----------------------------------------------------------------------------------

namespace {

// The fixed texts of the values without digits; false for finite values that are not Null.
bool SpecialDoubleText(double x, String& text)
{
    // The Null test stands before the infinity test, so minus infinity gives the empty text and
    // only plus infinity gives "inf".
    if (std::isnan(x))
        text = "nan";
    else if (x < -1e307)
        text = String();
    else if (std::isinf(x))
        text = "inf";
    else
        return false;
    return true;
}

// The significant digits of a finite x: the generated ones, then (with KeepZeros) zeros up to the
// requested count.
struct Digits {
    DecimalDigits generated;
    int           total;

    char At(int i) const { return i < generated.count ? generated.digit[i] : '0'; }
    // The power of ten of the first digit: 3 for 1234, -2 for 0.05. INT_MIN marks the value zero,
    // which callers must test before doing arithmetic with it.
    int  Exponent() const { return generated.exponent; }
};

void MakeDigits(double x, int digits, int flags, Digits& d)
{
    // Zero has no leading digit to scale by, so it gets a single '0' and the INT_MIN mark without
    // calling the generator.
    if (x == 0) {
        d.generated.digit[0] = '0';
        d.generated.count = 1;
        d.generated.exponent = INT_MIN;
        d.total = 1;
        return;
    }
    GenerateDecimalDigits(std::fabs(x), digits, flags & SignificantDigits, d.generated);
    DecimalDigits& g = d.generated;
    // The requested count is kept in total only; At and PutDigits supply the zeros that are not
    // stored.
    if (flags & KeepZeros) {
        d.total = g.requested > g.count ? g.requested : g.count;
        return;
    }
    // Trailing zeros go, but one digit always stays. Zeros before the decimal point are not lost:
    // 1200 becomes the digits 12 with exponent 3, and the fixed layout puts them back.
    while (g.count > 1 && g.digit[g.count - 1] == '0')
        g.count--;
    d.total = g.count;
}

// Digit counts this large could only pad with zeros; the limit keeps the sums of digit counts and
// exponents inside an int.
int LimitDigits(int digits)
{
    const int limit = INT_MAX / 4;
    return digits > limit ? limit : digits < -limit ? -limit : digits;
}

// Digits from..to of d: the stored ones, then the padding zeros.
void PutDigits(TextOut& out, const Digits& d, int from, int to)
{
    // With 2 stored digits, the range 0 to 4 gives both digits and two zeros, while 3 to 5 lies
    // wholly in the padding and gives two zeros.
    int stored = to < d.generated.count ? to : d.generated.count;
    if (from < stored)
        out.Put(d.generated.digit + from, stored - from);
    out.Put('0', to - (from > stored ? from : stored));
}

}

// The digits carry no sign. Zero returns "0" and the special values return the empty String, both
// with the exponent INT_MIN, so a caller tells them apart by the text.
String DoubleToDigits(double x, int digits, int flags, int* exponent)
{
    digits = LimitDigits(digits);
    String special;
    if (SpecialDoubleText(x, special)) {
        *exponent = INT_MIN;
        return String();
    }
    Digits d;
    MakeDigits(x, digits, flags, d);
    *exponent = d.Exponent();
    TextOut out;
    PutDigits(out, d, 0, d.total);
    return out.Get();
}

// Splits x into a mantissa of magnitude 1 up to, but not including, 10 and a power of ten. Zero,
// Null and non-finite values come back unchanged with the exponent INT_MIN.
double NormalizeDecimal(double x, int* exponent)
{
    if (x < -1e307 || x == 0 || !std::isfinite(x)) {
        *exponent = INT_MIN;
        return x;
    }
    double a = std::fabs(x);
    // Rounding up usually makes the first guess one too high; the corrections below settle it and
    // also absorb rounding in log10. For 250 the guess is 3 and m is 0.25, which becomes 2.5 with
    // exponent 2.
    int e = (int)std::ceil(std::log10(a));
    // Past 10^300 either way the power itself would leave the double range, so scale in two steps.
    double m = e > 300 ? a / 1e300 / PowerOf10(e - 300)
             : e < -300 ? a * 1e300 * PowerOf10(-e - 300)
             : a / PowerOf10(e);
    if (m >= 10) {
        m /= 10;
        e++;
    }
    if (m < 1) {
        m *= 10;
        e--;
    }
    *exponent = e;
    return x < 0 ? -m : m;
}

String FormatDoubleScientific(double x, int digits, int flags, int exponentWidth)
{
    digits = LimitDigits(digits);
    String special;
    if (SpecialDoubleText(x, special))
        return special;
    Digits d;
    // In this notation digits always counts significant digits, whatever the caller's flags say:
    // 12345 with 3 gives "1.23e4".
    MakeDigits(x, digits, flags | SignificantDigits, d);
    int e = d.Exponent() == INT_MIN ? 0 : d.Exponent();
    TextOut out;
    if (x < 0)
        out.Put('-');
    else if (flags & AlwaysSign)
        out.Put('+');
    out.Put(d.At(0));
    if (d.total > 1) {
        out.Put('.');
        PutDigits(out, d, 1, d.total);
    }
    out.Put(flags & UpperE ? 'E' : 'e');
    // Zero fill puts the sign first and outside the width: exponent 5 with ExponentSign and width
    // 2 gives "e+05".
    PutInteger(out, e, 10, exponentWidth, '0', flags & ExponentSign ? 1 : 0, false);
    return out.Get();
}

String FormatDoubleFixed(double x, int digits, int flags)
{
    digits = LimitDigits(digits);
    String special;
    if (SpecialDoubleText(x, special))
        return special;
    Digits d;
    MakeDigits(x, digits, flags, d);
    int e = d.Exponent();
    bool zero = e == INT_MIN;
    bool keepZeros = flags & KeepZeros;
    int decimals = digits;
    // Significant digits are turned into decimals by the position of the first digit: 123.456 with
    // 5 digits has e = 2, hence 2 decimals and "123.46". When the integer part uses up all the
    // digits, decimals is 0.
    if (flags & SignificantDigits) {
        decimals = digits - 1 - (zero ? 0 : e);
        if (decimals < 0)
            decimals = 0;
    }
    TextOut out;
    // The sign is written before the test for rounding to zero, so -0.0001 with 2 decimals reads
    // "-0".
    if (flags & AlwaysSign)
        out.Put(x >= 0 ? '+' : '-');
    else if (x < 0 && !zero)
        out.Put('-');
    // Below half a unit of the last decimal the text is zero; decided on the exact value, not on
    // the rounded digits.
    if (!zero && (e < -decimals - 1 ||
                  (e == -decimals - 1 && TruncatedLeadingDigits(std::fabs(x), e) < 5)))
        zero = true;
    if (zero) {
        out.Put('0');
        if (keepZeros && decimals > 0) {
            out.Put('.');
            out.Put('0', decimals);
        }
        return out.Get();
    }
    // The values far below the last decimal have left as zero, so e can only be -decimals - 1
    // here.
    if (e < -decimals) {
        // Between half a unit and one unit of the last decimal: one unit.
        if (decimals > 0) {
            out.Put("0.", 2);
            out.Put('0', decimals - 1);
            out.Put('1');
        }
        else {
            // Negative decimals round to the left of the point: with -2 the unit is a hundred, so
            // 70 gives "100".
            out.Put('1');
            out.Put('0', -decimals);
        }
        return out.Get();
    }
    if (e < 0) {
        out.Put("0.", 2);
        out.Put('0', -e - 1);
        // Digits that still fit after the leading zeros: 0.0123 with 4 decimals has e = -2, so one
        // zero is followed by at most 3 digits.
        int n = decimals + e + 1;
        PutDigits(out, d, 0, n < d.total ? n : d.total);
        return out.Get();
    }
    // The integer part takes e + 1 digits. For 123.45 that is 3 of 5, which leaves a fraction of
    // 2.
    if (d.total >= e + 1) {
        PutDigits(out, d, 0, e + 1);
        int fraction = d.total - (e + 1);
        if (decimals >= 1 && (keepZeros || fraction > 0)) {
            out.Put('.');
            int shown = fraction < decimals ? fraction : decimals;
            PutDigits(out, d, e + 1, e + 1 + shown);
            // Pads when fewer fraction digits exist than decimals were asked for.
            if (keepZeros)
                out.Put('0', decimals - shown);
        }
        return out.Get();
    }
    // Fewer digits than the integer part needs, so zeros fill the places up to the point: 12 with
    // e = 3 gives "1200".
    PutDigits(out, d, 0, d.total);
    out.Put('0', e + 1 - d.total);
    if (decimals >= 1 && keepZeros) {
        out.Put('.');
        out.Put('0', decimals);
    }
    return out.Get();
}

String FormatDouble(double x, int digits, int flags, int exponentWidth)
{
    String special;
    if (SpecialDoubleText(x, special))
        return special;
    bool exponential;
    double a = std::fabs(x);
    // With ChooseNotation the Exponential flag alone decides; otherwise the size of the value
    // does, and zero stays in fixed notation.
    if (flags & ChooseNotation)
        exponential = flags & Exponential;
    else {
        exponential = a != 0 && (a <= 1e-15 || a >= 1e15);
        // Few significant digits narrow the fixed range to between 10^(-2 * digits) and 10^(2 *
        // digits): with 3 digits, 1234567 passes 10^6 and becomes "1.23e6".
        if (flags & SignificantDigits) {
            // Beyond +-1000 the power is 0 or infinite anyway; the clamp keeps 2 * digits in range.
            int twice = digits > 500 ? 1000 : digits < -500 ? -1000 : 2 * digits;
            exponential = exponential ||
                (a != 0 && (a * PowerOf10(twice) <= 1 || a >= PowerOf10(twice)));
        }
    }
    return exponential ? FormatDoubleScientific(x, digits, flags, exponentWidth)
                       : FormatDoubleFixed(x, digits, flags);
}

String FormatDouble(double x)
{
    // Ten significant digits hide binary rounding: 0.1 + 0.2 gives "0.3".
    return FormatDouble(x, 10, SignificantDigits, 0);
}

String FormatDoubleDecimals(double x, int digits)
{
    // Limiting comes first, so that negating digits below cannot overflow even for INT_MIN.
    digits = LimitDigits(digits);
    // A negative count asks for the same number of decimals with trailing zeros kept: 1.5 gives
    // "1.5" with 2 and "1.50" with -2.
    int flags = digits < 0 ? KeepZeros : 0;
    int n = digits < 0 ? -digits : digits;
    // From 1e15 up, n counts significant digits instead of decimals.
    if (std::fabs(x) >= 1e15)
        return FormatDoubleScientific(x, n, flags, 0);
    return FormatDoubleFixed(x, n, flags);
}

// --- printf ----------------------------------------------------------------------------------------

String VPrintfToString(const char* format, va_list args)
{
    // The platform run time's conversions (msvcrt), measured first so that nothing is cut.
    va_list measure;
    // A va_list can be walked only once, so measuring and writing each use their own copy and args
    // stays usable by the caller.
    va_copy(measure, args);
    int n = _vscprintf(format, measure);
    va_end(measure);
    // A failed measurement is negative and, like an empty result, gives the empty String.
    if (n <= 0)
        return String();
    char* buffer = (char*)AllocMemory((size_t)n + 1);
    va_list write;
    va_copy(write, args);
    int written = _vsnprintf(buffer, (size_t)n + 1, format, write);
    va_end(write);
    String s(buffer, written < 0 ? 0 : written > n ? n : written);
    ReleaseMemory(buffer);
    return s;
}

String PrintfToString(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    String s = VPrintfToString(format, args);
    va_end(args);
    return s;
}

// --- Text of values --------------------------------------------------------------------------------

String ToTextOf(double x)
{
    return FormatDouble(x);
}

String ToTextOf(double x, int digits)
{
    return FormatDoubleDecimals(x, digits);
}

String ToTextOf(const wchar* begin, const wchar* end)
{
    if (!begin)
        return String();
    TextOut out;
    // Each character is cut to its low byte with no encoding step, so U+20AC becomes the byte AC.
    for (const wchar* p = begin; p < end; p++)
        out.Put((char)*p);
    return out.Get();
}

String ToTextOf(const wchar* s, int count)
{
    return s ? ToTextOf(s, s + count) : String();
}

String ToTextOf(const wchar* s)
{
    return s ? ToTextOf(s, s + SafeStrLen(s)) : String();
}

// Gives texts like "[3, -7]". The numbers go through PutSignedDecimal, which has no Null case, so
// INT_MIN would show as digits.
String ToTextOf(const IntPairRecord& r)
{
    TextOut out;
    char buffer[24];
    int n = PutSignedDecimal(r.first, buffer + sizeof(buffer));
    out.Put('[');
    out.Put(buffer + sizeof(buffer) - n, n);
    out.Put(", ", 2);
    n = PutSignedDecimal(r.second, buffer + sizeof(buffer));
    out.Put(buffer + sizeof(buffer) - n, n);
    out.Put(']');
    return out.Get();
}

String& operator<<(String& s, int value)
{
    // Null appends nothing and leaves s as it was.
    if (value != INT_MIN) {
        char buffer[24];
        int n = PutSignedDecimal(value, buffer + sizeof(buffer));
        s.Append(buffer + sizeof(buffer) - n, n);
    }
    return s;
}

String& operator<<(String& s, unsigned value)
{
    s.Append(FormatUnsigned(value));
    return s;
}

String& operator<<(String& s, long value)
{
    // Unlike the int overload this one has no Null case: the lowest long is appended as digits.
    s.Append(SignedDecimal(value));
    return s;
}

String& operator<<(String& s, unsigned long value)
{
    s.Append(FormatUnsigned64(value));
    return s;
}

String& operator<<(String& s, double value)
{
    s.Append(FormatDouble(value));
    return s;
}

}
