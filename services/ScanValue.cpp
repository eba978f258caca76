// Text to Value: the integer and double scans and ScanValue by type number, with their error values.
#include "ErrorValue.h"

#include "CParser.h"
#include "DateText.h"
#include "Translate.h"
#include "foundation/NumberScan.h"

#include <cstdint>
#include <cstring>

namespace Jov {

static Value TranslatedError(const char* key)
{
    return MakeErrorValue(String(Translate(key)));
}

Value NullNotAllowedError()
{
    return TranslatedError("Null value not allowed.");
}

// Digits are accumulated with an overflow test: a magnitude beyond the int64 range is an error,
// never a number wrapped modulo 2^64. The most negative int64 is Null and cannot be entered either.
Value TextToInt64Value(const char* text)
{
    if (!text || !*text)
        return Value(Null);
    const char* s = text;
    while (*s && static_cast<signed char>(*s) <= 0x20)
        s++;
    bool negative = false;
    if (*s == '+' || *s == '-')
        negative = *s++ == '-';
    if (*s < '0' || *s > '9')
        return TranslatedError("Invalid number !");
    uint64 n = 0;
    for (; *s >= '0' && *s <= '9'; s++)
        if (__builtin_mul_overflow(n, uint64(10), &n) || __builtin_add_overflow(n, uint64(*s - '0'), &n))
            return TranslatedError("Invalid number !");
    if (n > uint64(INT64_MAX))
        return TranslatedError("Invalid number !");
    return Value(negative ? -int64(n) : int64(n));
}

Value TextToDoubleValue(const char* text)
{
    if (!text || !*text)
        return Value(Null);
    double x = ScanDouble(text);
    if (IsNull(x))
        return TranslatedError("Invalid number !");
    return Value(x);
}

// A date followed by more digits is no date: the digits would be silently dropped.
static Value TextToDateValue(const String& text, const Value& base)
{
    if (text.IsEmpty())
        return Value(Date());
    Date d;
    const char* rest = ParseDate(d, text, base.ToDate());
    if (!rest || strpbrk(rest, "0123456789"))
        return TranslatedError("Invalid date !");
    return Value(d);
}

// The date, then "hour[:minute[:second]]"; the parts the text leaves out come from base.
static Value TextToTimeValue(const String& text, const Value& base)
{
    if (text.IsEmpty())
        return Value(Time());
    Date d;
    const char* rest = ParseDate(d, text, base.ToDate());
    if (!rest)
        return TranslatedError("Invalid time !");
    Time b = base.ToTime();
    Time t(d);
    t.hour = b.hour;
    t.minute = b.minute;
    t.second = b.second;
    try {
        CParser p(rest);
        if (p.IsEof())
            return Value(t);
        t.hour = byte(p.ReadIntInRange(0, 23));
        if (p.IsEof())
            return Value(t);
        p.ExpectChar(':');
        t.minute = byte(p.ReadIntInRange(0, 59));
        if (p.IsEof())
            return Value(t);
        p.ExpectChar(':');
        t.second = byte(p.ReadIntInRange(0, 59));
        if (!p.IsEof())
            return TranslatedError("Invalid time !");
        return Value(t);
    }
    catch (const CParser::Error&) {
        return TranslatedError("Invalid time !");
    }
}

Value ScanValue(dword type, const String& text, const Value& base)
{
    switch (type) {
    case INT_VALUE:
    case INT64_VALUE:
    case BOOL_VALUE:
        return TextToInt64Value(text);
    case DOUBLE_VALUE:
        return TextToDoubleValue(text);
    case STRING_VALUE:
    case WSTRING_VALUE:
        return Value(text);
    case DATE_VALUE:
        return TextToDateValue(text, base);
    case TIME_VALUE:
        return TextToTimeValue(text, base);
    default:
        return Value(Null);
    }
}

}
