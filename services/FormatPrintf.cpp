// The printf conversions among the standard formatters: the item's format text is rebuilt as a
// conversion for the platform's C run time, except for the integer and "%.Ng" conversions that the
// engine writes itself with the run time's result.

#include "foundation/NumberFormat.h"
#include "foundation/StringBuilder.h"
#include "services/FormatInternal.h"

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace Jov {

namespace {

char* PutDecimal(char* p, int n)
{
    char digits[12];
    int k = 0;
    do
        digits[k++] = char('0' + n % 10);
    while (n /= 10);
    while (k)
        *p++ = digits[--k];
    return p;
}

enum { CONVERSION_SIZE = 32 };

const char flagChars[] = "-+ #0";

// The format text of an item read as a printf conversion reads it: the flags (each counted once), the
// width and the precision, both capped. Templates come from translation files, so anything else (a
// '*', a length, a second conversion, a '%n') refuses the item: ok false.
struct ConversionSpec {
    bool ok;
    bool flag[5];     // in the order of flagChars
    int  width;       // -1 when not given
    int  precision;   // -1 when not given
};

// The index of a flag character in flagChars, -1 for any other character.
int FlagIndex(char c)
{
    switch (c) {
    case '-': return 0;
    case '+': return 1;
    case ' ': return 2;
    case '#': return 3;
    case '0': return 4;
    default:  return -1;
    }
}

ConversionSpec ReadConversionSpec(const String& format)
{
    ConversionSpec c = { false, {}, -1, -1 };
    const char* s = format.Begin();
    const char* end = format.End();
    for (; s < end; s++) {
        int f = FlagIndex(*s);
        if (f < 0)
            break;
        c.flag[f] = true;
    }
    if (*s >= '0' && *s <= '9')
        c.width = ReadLimited(s);
    if (*s == '.') {
        s++;
        c.precision = ReadLimited(s);
    }
    c.ok = s == end;
    return c;
}

bool HasFlags(const ConversionSpec& c)
{
    for (bool f : c.flag)
        if (f)
            return true;
    return false;
}

// Rebuilds the format text of an item as a printf conversion: '%', the flags, the width and the
// precision as read, then length and conversion; false when the format text is refused.
bool MakeConversion(const ConversionSpec& c, const char* length, char conversion, char* out)
{
    if (!c.ok)
        return false;
    char* p = out;
    *p++ = '%';
    for (int i = 0; i < 5; i++)
        if (c.flag[i])
            *p++ = flagChars[i];
    if (c.width >= 0)
        p = PutDecimal(p, c.width);
    if (c.precision >= 0) {
        *p++ = '.';
        p = PutDecimal(p, c.precision);
    }
    while (*length)
        *p++ = *length++;
    *p++ = conversion;
    *p = 0;
    return true;
}

bool MakeConversion(const String& format, const char* length, char conversion, char* out)
{
    return MakeConversion(ReadConversionSpec(format), length, conversion, out);
}

// The platform run time's conversion: a stack buffer first, measured and exact beyond it.
String CPrintf(const char* conversion, ...)
{
    char buffer[256];
    va_list args;
    va_start(args, conversion);
    va_list first;
    va_copy(first, args);
    int n = _vsnprintf(buffer, sizeof(buffer) - 1, conversion, first);
    va_end(first);
    String s = n >= 0 && n < int(sizeof(buffer)) - 1 ? String(buffer, n)
                                                      : VPrintfToString(conversion, args);
    va_end(args);
    return s;
}

String NotAvailable(const FormatItem& item)
{
    return FormatNotAvailable(item.id, int(item.arg.TypeNumber()));
}

// The conversion letter of an id such as "lx" when it is among the allowed ones (0 otherwise), and
// the number of letters before it.
char ConversionOf(const String& id, const char* allowed, int& prefix)
{
    prefix = id.GetLength() - 1;
    if (prefix < 0 || prefix > 2)
        return 0;
    char conversion = id[prefix];
    for (; *allowed; allowed++)
        if (*allowed == conversion)
            return conversion;
    return 0;
}

// The exponent of an exponential printf conversion: a sign and at least three digits, as msvcrt
// writes them.
char* PutExponent(char* p, int e)
{
    *p++ = e < 0 ? '-' : '+';
    int a = e < 0 ? -e : e;
    if (a < 100)
        *p++ = '0';
    if (a < 10)
        *p++ = '0';
    return PutDecimal(p, a);
}

// The rules of "d": at least precision digits (none for 0 with precision 0), the sign ('+' before
// ' '), then padding to the width: spaces after with '-', else zeros after the sign with '0', else
// spaces before.
struct IntConversionParts {
    char digits[12];
    int  first;     // digits[first..12) are the digits
    char sign;      // 0 for none
    int  zeros;
    int  padBefore;
    int  padAfter;

    IntConversionParts(int v, const IntConversion& c)
    {
        // Two digits per division: the dates and times this writes are mostly two-digit fields.
        static const char pairs[] =
            "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
            "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
            "8081828384858687888990919293949596979899";
        first = sizeof(digits);
        unsigned magnitude = v < 0 ? 0u - unsigned(v) : unsigned(v);
        for (; magnitude >= 100; magnitude /= 100) {
            first -= 2;
            memcpy(digits + first, pairs + 2 * (magnitude % 100), 2);
        }
        if (magnitude >= 10) {
            first -= 2;
            memcpy(digits + first, pairs + 2 * magnitude, 2);
        }
        else if (magnitude != 0 || c.precision != 0)
            digits[--first] = char('0' + magnitude);
        int count = int(sizeof(digits)) - first;
        zeros = c.precision > count ? c.precision - count : 0;
        sign = v < 0 ? '-' : c.plus ? '+' : c.space ? ' ' : 0;
        int length = (sign ? 1 : 0) + zeros + count;
        int pad = c.width > length ? c.width - length : 0;
        if (c.zero && !c.left) {
            zeros += pad;
            pad = 0;
        }
        padBefore = c.left ? 0 : pad;
        padAfter = c.left ? pad : 0;
    }

    void Put(StringBuilder& out) const
    {
        if (padBefore)
            out.Append(' ', padBefore);
        if (sign)
            out.Append(sign);
        if (zeros)
            out.Append('0', zeros);
        // A few characters: one by one costs less than a call of the run time's memcpy.
        for (int i = first; i < int(sizeof(digits)); i++)
            out.Append(digits[i]);
        if (padAfter)
            out.Append(' ', padAfter);
    }
};

}

int ReadLimited(const char*& s)
{
    int n = 0;
    for (; *s >= '0' && *s <= '9'; s++)
        if (n < FormatWidthLimit)
            n = 10 * n + (*s - '0');
    return n < FormatWidthLimit ? n : int(FormatWidthLimit);
}

bool ReadIntConversion(const FormatItem& item, IntConversion& c)
{
    int prefix;
    char conversion = ConversionOf(item.id, "di", prefix);
    if (!conversion || prefix > 1 || (prefix == 1 && item.id[0] != 'l'))
        return false;
    ConversionSpec spec = ReadConversionSpec(item.format);
    // A '0' with a precision is left to the run time: C drops the '0' there, msvcrt pads with zeros.
    if (!spec.ok || (spec.flag[4] && spec.precision >= 0))
        return false;
    c.left = spec.flag[0];
    c.plus = spec.flag[1];
    c.space = spec.flag[2];
    c.zero = spec.flag[4];
    c.width = spec.width;
    c.precision = spec.precision;
    return true;
}

void AppendIntConversion(StringBuilder& out, int v, const IntConversion& c)
{
    IntConversionParts(v, c).Put(out);
}

String IntPrintfFormatter(const FormatItem& item)
{
    IntConversion c;
    if (ReadIntConversion(item, c)) {
        StringBuilder text;
        AppendIntConversion(text, item.arg.ToInt(), c);
        return String(text);
    }
    int prefix;
    char conversion = ConversionOf(item.id, "cdioxX", prefix);
    char text[CONVERSION_SIZE];
    if (!conversion || prefix > 1 || (prefix == 1 && item.id[0] != 'l') ||
        !MakeConversion(item.format, prefix ? "l" : "", conversion, text))
        return NotAvailable(item);
    return CPrintf(text, item.arg.ToInt());
}

String Int64PrintfFormatter(const FormatItem& item)
{
    int prefix;
    char conversion = ConversionOf(item.id, "dioxX", prefix);
    char text[CONVERSION_SIZE];
    // msvcrt spells the 64-bit length "I64" ("ll" is missing from its older versions).
    if (!conversion || prefix != 2 || item.id[0] != 'l' || item.id[1] != 'l' ||
        !MakeConversion(item.format, "I64", conversion, text))
        return NotAvailable(item);
    return CPrintf(text, item.arg.ToInt64());
}

// The digits come from the number formatter, which rounds half up on the exact binary value as the
// run time does; it makes at most 15 of them and serves only the finite values above its Null.
String GConversion(double x, int precision)
{
    int p = precision == 0 ? 1 : precision;
    if (p > 15 || !std::isfinite(x) || x < -1e307) {
        char text[CONVERSION_SIZE] = "%.";
        *PutDecimal(text + 2, precision) = 0;
        strcat(text, "g");
        return CPrintf(text, x);
    }
    int e;
    String digits = DoubleToDigits(x, p, SignificantDigits, &e);
    const char* d = digits.Begin();
    int n = digits.GetLength();
    char buffer[40];
    char* o = buffer;
    if (std::signbit(x))
        *o++ = '-';
    if (e == INT_MIN)
        *o++ = '0';
    else if (e < -4 || e >= p) {
        *o++ = d[0];
        if (n > 1) {
            *o++ = '.';
            memcpy(o, d + 1, n - 1);
            o += n - 1;
        }
        *o++ = 'e';
        o = PutExponent(o, e);
    }
    else if (e >= 0) {
        int whole = e + 1;
        int shown = n < whole ? n : whole;
        memcpy(o, d, shown);
        o += shown;
        for (int i = shown; i < whole; i++)
            *o++ = '0';
        if (n > whole) {
            *o++ = '.';
            memcpy(o, d + whole, n - whole);
            o += n - whole;
        }
    }
    else {
        *o++ = '0';
        *o++ = '.';
        for (int i = -1; i > e; i--)
            *o++ = '0';
        memcpy(o, d, n);
        o += n;
    }
    return String(buffer, int(o - buffer));
}

bool ReadDoubleConversion(const FormatItem& item, DoubleConversion& c)
{
    int prefix;
    char conversion = ConversionOf(item.id, "eEfgG", prefix);
    ConversionSpec spec = ReadConversionSpec(item.format);
    if (!conversion || prefix != 0 || !MakeConversion(spec, "", conversion, c.text))
        return false;
    c.gPrecision = -1;
    if (conversion == 'g' && !HasFlags(spec) && spec.width < 0)
        c.gPrecision = spec.precision < 0 ? 6 : spec.precision;
    return true;
}

String DoubleConversionText(double x, const DoubleConversion& c)
{
    return c.gPrecision >= 0 ? GConversion(x, c.gPrecision) : CPrintf(c.text, x);
}

String DoublePrintfFormatter(const FormatItem& item)
{
    DoubleConversion c;
    if (!ReadDoubleConversion(item, c))
        return NotAvailable(item);
    return DoubleConversionText(item.arg.ToDouble(), c);
}

String PlainText(const Value& arg)
{
    String s = arg.ToString();
    const char* text = s.Begin();
    int n = 0;
    while (text[n])
        n++;
    if (n == s.GetLength())
        return s;
    return s.Left(n);
}

String TextPrintfFormatter(const FormatItem& item)
{
    if (item.format.IsEmpty())
        return PlainText(item.arg);
    char text[CONVERSION_SIZE];
    if (!MakeConversion(item.format, "", 's', text))
        return NotAvailable(item);
    return CPrintf(text, item.arg.ToString().Begin());
}

}
