// Text to Value: the integer and double scans and ScanValue by type number, with their error values.
#include "ErrorValue.h"

#include "Date.h"
#include "Translate.h"
#include "foundation/NumberScan.h"

#include <cstdint>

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
        if (text.IsEmpty())
            return Value(Date());
        // FIXME: parse the date with ParseDate, base giving the missing parts, once it lands.
        return TranslatedError("Invalid date !");
    case TIME_VALUE:
        if (text.IsEmpty())
            return Value(Time());
        // FIXME: parse the date with ParseDate and the time of day with CParser, base giving the
        // missing parts, once ParseDate lands.
        return TranslatedError("Invalid time !");
    default:
        return Value(Null);
    }
}

}
