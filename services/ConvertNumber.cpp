// The integer, double and text converters: scan, Null test, limits, translated messages.
#include "Convert.h"

#include "ErrorValue.h"
#include "Format.h"
#include "FormatInternal.h"
#include "Translate.h"
#include "foundation/CharFilter.h"
#include "foundation/NumberFormat.h"
#include "foundation/TextUtil.h"

#include <climits>
#include <cstring>

namespace Jov {

// The message with its first two "%d" replaced by the texts: the limits are written in full, also
// when they need 64 bits.
static String ReplaceTwoInts(const char* message, const String& a, const String& b)
{
    String out;
    const String* next[] = { &a, &b };
    int used = 0;
    for (const char* s = message; *s; s++) {
        if (used < 2 && s[0] == '%' && s[1] == 'd') {
            out.Append(*next[used++]);
            s++;
            continue;
        }
        out.Append(*s, 1);
    }
    return out;
}

// FormatInt64 gives the empty text for the int64 Null; a limit is written in full whatever it is.
static String FullDecimal64(int64 n)
{
    return n == INT64_MIN ? String("-9223372036854775808") : FormatInt64(n);
}

Value ConvertInt::Parse(const Value& v) const
{
    Value r = ScanValue(INT_VALUE, v.ToString(), Value());
    if (r.IsError())
        return r;
    if (r.IsNull())
        return notnull_ ? NullNotAllowedError() : r;
    int64 n = r.ToInt64();
    if (n < minval_ || n > maxval_)
        return MakeErrorValue(ReplaceTwoInts(Translate("Number must be between %d and %d."),
                                             FullDecimal64(minval_), FullDecimal64(maxval_)));
    // INT_MIN is the int Null: it stays an int64 so that the number typed is not lost.
    if (n > INT_MIN && n <= INT_MAX)
        return Value(int(n));
    return r;
}

int ConvertInt::FilterChar(int chr) const
{
    if (chr >= '0' && chr <= '9')
        return chr;
    if ((chr == '+' || chr == '-') && minval_ < 0)
        return chr;
    return 0;
}

ConvertDouble::ConvertDouble(double minval, double maxval, bool notnull)
    : minval_(minval), maxval_(maxval), notnull_(notnull), pattern_("%.10g")
{
}

// Whether the engine gives the "g" item of a double to the standard conversion (a formatter
// registered for it first would win).
static bool StandardGConversion()
{
    String id("g");
    const char* s = id.End();
    return FindFormatter(DOUBLE_VALUE, id, s) == DoublePrintfFormatter;
}

Value ConvertDouble::Format(const Value& v) const
{
    double x = v.ToDouble();
    if (IsNull(x))
        return Value(Null);
    // Every displayed double of a default converter passes here: its one item is written without
    // reading the pattern each time.
    if (pattern_ == "%.10g" && StandardGConversion())
        return Value(GConversion(x, 10));
    return Value(FormatValues(pattern_, Value(x)));
}

Value ConvertDouble::Parse(const Value& v) const
{
    Value r = ScanValue(DOUBLE_VALUE, v.ToString(), Value());
    if (r.IsError())
        return r;
    if (r.IsNull())
        return notnull_ ? NullNotAllowedError() : r;
    // Written so that a NaN fails the test too.
    double x = r.ToDouble();
    if (!(x >= minval_ && x <= maxval_))
        return MakeErrorValue(Jov::Format(Translate("Number must be between %g and %g."),
                                          Value(minval_), Value(maxval_)));
    return r;
}

int ConvertDouble::FilterChar(int chr) const
{
    return RealNumberFilter(chr);
}

// The length counts what the user typed, so it is tested before the trimming.
Value ConvertString::Parse(const Value& v) const
{
    if (v.IsError())
        return v;
    if (v.IsNull())
        return notnull_ ? NullNotAllowedError() : v;
    dword type = v.TypeNumber();
    bool fits = (type == STRING_VALUE && v.ToString().GetLength() <= maxlen_) ||
                (type == WSTRING_VALUE && v.ToWString().GetLength() <= maxlen_);
    if (!fits)
        return MakeErrorValue(Jov::Format(Translate("Please enter no more than %d characters."),
                                          Value(maxlen_)));
    String text = v.ToString();
    if (trimleft_)
        text = TrimLeadingWhitespace(text);
    if (trimright_)
        text = TrimTrailingWhitespace(text);
    return Value(text);
}

}
