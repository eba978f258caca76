// The default converter, FormatValue, the pass-through, failing and language-code converters and
// the shared standard instances.
#include "Convert.h"

#include "DateText.h"
#include "ErrorValue.h"
#include "Language.h"
#include "Translate.h"
#include "foundation/NumberFormat.h"

namespace Jov {

// Turns Values into display text according to their type number, translates language codes to text
// and back, and hands out one shared instance of each standard converter. FormatValue goes through
// the shared default converter, so both give the same text. Each instance is a static inside its
// accessor, built by the first call, which makes it usable from other static initializers whatever
// their order. The object at the end of the file makes that first call for most of them before
// main runs.
Value Convert::Format(const Value& v) const
{
    // Tested before the switch: a Null that still carries a type number would otherwise be
    // formatted as an ordinary number or date.
    if (v.IsNull())
        return Value(String());
    switch (v.TypeNumber()) {
    case INT_VALUE:
    case BOOL_VALUE:
        return Value(FormatIntDecimal(v.ToInt()));
    case DOUBLE_VALUE:
        return Value(FormatDouble(v.ToDouble(), 10, 0));
    case STRING_VALUE:
    case WSTRING_VALUE:
        // The Value itself goes back, so a WString stays one here; FormatValue is what makes a
        // String of it.
        return v;
    case DATE_VALUE:
        return Value(DateText(v.ToDate()));
    case TIME_VALUE:
        return Value(TimeText(v.ToTime(), true));
    case INT64_VALUE:
        return Value(FormatInt64(v.ToInt64()));
    default:
        return Value(v.ToText());
    }
}

String FormatValue(const Value& v)
{
    return DefaultConvertInstance().Format(v).ToString();
}

Value ErrorConvertClass::Parse(const Value& v) const
{
    // The argument is not looked at, so even Null gives the error.
    return MakeErrorValue();
}

Value LangConvertClass::Format(const Value& v) const
{
    return Value(LanguageCodeText(v.ToInt()));
}

Value LangConvertClass::Parse(const Value& v) const
{
    // Null has to be answered before the parse, because a code of 0 from the parser counts as
    // failure below: an empty field is the valid value 0, unreadable text an error.
    if (v.IsNull())
        return Value(0);
    int code = ParseLanguageCode(v.ToString());
    if (code == 0)
        return MakeErrorValue(Translate("Invalid language specification."));
    return Value(code);
}

int LangConvertClass::FilterChar(int chr) const
{
    if (chr == ' ' || chr == '-' || (chr >= '0' && chr <= '9'))
        return chr;
    // Moves the letter by its distance from 'a': 'c' is 2 further, and 'A' + 2 is 'C'.
    if (chr >= 'a' && chr <= 'z')
        return chr - 'a' + 'A';
    if (chr >= 'A' && chr <= 'Z')
        return chr;
    return 0;
}

// --- the shared instances ------------------------------------------------------------------------

const Convert& DefaultConvertInstance()
{
    static const Convert instance;
    return instance;
}

const ConvertInt& IntConvertInstance()
{
    // The range leaves out -2147483648, the smallest int. The setters are not const, so no caller
    // can change these shared limits through the returned reference.
    static const ConvertInt instance(-2147483647, 2147483647, false);
    return instance;
}

const ConvertInt& IntNotNullConvertInstance()
{
    static const ConvertInt instance(-2147483647, 2147483647, true);
    return instance;
}

const ConvertDouble& DoubleConvertInstance()
{
    static const ConvertDouble instance(-1e307, 1e307, false);
    return instance;
}

const ConvertDouble& DoubleNotNullConvertInstance()
{
    static const ConvertDouble instance(-1e307, 1e307, true);
    return instance;
}

const ConvertDate& DateConvertInstance()
{
    static const ConvertDate instance(Date(-4000, 1, 1), Date(4000, 1, 1), false);
    return instance;
}

// The lower limit is the date with all fields 0: below every real date, yet not the Null date.
const ConvertDate& DateNotNullConvertInstance()
{
    static const ConvertDate instance(Date(0, 0, 0), Date(3000, 12, 31), true);
    return instance;
}

const ConvertTime& TimeConvertInstance()
{
    static const ConvertTime instance(Time(-4000, 1, 1), Time(4000, 1, 1), false);
    return instance;
}

// The limits of TimeConvertInstance: Null limits would reject every time.
const ConvertTime& TimeNotNullConvertInstance()
{
    static const ConvertTime instance(Time(-4000, 1, 1), Time(4000, 1, 1), true);
    return instance;
}

const ConvertString& StringConvertInstance()
{
    // The largest int as the maximum length, so in practice length rejects no text.
    static const ConvertString instance(2147483647, false);
    return instance;
}

const ConvertString& StringNotNullConvertInstance()
{
    static const ConvertString instance(2147483647, true);
    return instance;
}

const NoConvertClass& NoConvertInstance()
{
    static const NoConvertClass instance;
    return instance;
}

const ErrorConvertClass& ErrorConvertInstance()
{
    static const ErrorConvertClass instance;
    return instance;
}

const LangConvertClass& LangConvertInstance()
{
    static const LangConvertClass instance;
    return instance;
}

// Built before main; the error and language converters wait for their first use.
static struct StandardConvertersAtStartup {
    // The returned references are dropped; the calls matter only for building the statics. One
    // that an earlier initializer has already asked for is not built again.
    StandardConvertersAtStartup()
    {
        DefaultConvertInstance();
        IntConvertInstance();
        IntNotNullConvertInstance();
        DoubleConvertInstance();
        DoubleNotNullConvertInstance();
        DateConvertInstance();
        DateNotNullConvertInstance();
        TimeConvertInstance();
        TimeNotNullConvertInstance();
        StringConvertInstance();
        StringNotNullConvertInstance();
        NoConvertInstance();
    }
} standardConvertersAtStartup;

}
