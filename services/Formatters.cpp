// The standard formatters of the formatting engine and their registration; the printf conversions are
// in FormatPrintf.cpp.
// Sections: numbers, numerals and choices; names, dates and any value; registration.

#include "services/Format.h"

#include "foundation/CharClass.h"
#include "foundation/NumberFormat.h"
#include "services/Convert.h"
#include "services/DateText.h"
#include "services/FormatInternal.h"
#include "services/LanguageProfile.h"
#include "services/Translate.h"

#include <climits>
#include <cstring>

namespace Jov {

namespace {

// --- numbers, numerals and choices -----------------------------------------------------------------

String FormatIntDefault(const FormatItem& item)
{
    return FormatInt(item.arg.ToInt());
}

// The options in the format text: [+] [digits | -digits] [!] [^ [+] [width]]; the id names the
// digit kind (n decimals, v significant), the language conventions (l) and the notation (f fixed,
// e exponential, none by magnitude).
String NumberFormatter(const FormatItem& item)
{
    if (item.arg.IsNull())
        return String();
    double x = item.arg.ToDouble();
    const char* s = item.format;
    const char* id = item.id;
    int flags = 0;
    if (*s == '+') {
        flags |= AlwaysSign;
        s++;
    }
    if (*id == 'v')
        flags |= SignificantDigits;
    int digits = 6;
    int exponentWidth = 0;
    bool options = true;
    if (*s >= '0' && *s <= '9')
        digits = ReadLimited(s);
    else if (*s == '-') {
        s++;
        if (*s >= '0' && *s <= '9')
            digits = -ReadLimited(s);
        else
            options = false;
    }
    if (options && *s == '!') {
        flags |= KeepZeros;
        s++;
    }
    if (options && *s == '^') {
        s++;
        if (*s == '+') {
            flags |= ExponentSign;
            s++;
        }
        exponentWidth = ReadLimited(s);
    }
    if (*id)
        id++;
    bool language = *id == 'l';
    if (language)
        id++;
    if (*id == 'f')
        flags |= ChooseNotation;
    else if (*id == 'e')
        flags |= ChooseNotation | Exponential;
    if (language)
        return GetLanguageProfile(item.language).FormatNumber(x, digits, flags, exponentWidth);
    return FormatDouble(x, digits, flags, exponentWidth);
}

String AlphabeticFormatter(const FormatItem& item)
{
    return FormatAlphabetic(item.arg.ToInt(), item.id == "A");
}

String RomanFormatter(const FormatItem& item)
{
    return FormatRoman(item.arg.ToInt(), item.id == "R");
}

String TwelveHourFormatter(const FormatItem& item)
{
    int h = item.arg.ToInt() % 12;
    String text = FormatIntDecimal(h == 0 ? 12 : h);
    if (*item.format.Begin() == '0' && text.GetLength() < 2)
        text.Insert(0, "0");
    return text;
}

// An unsigned decimal number at s, saturating below INT_MAX; s moves past the digits.
int ReadChoiceNumber(const char*& s)
{
    int n = 0;
    for (; *s >= '0' && *s <= '9'; s++)
        if (n < 100000000)
            n = 10 * n + (*s - '0');
    return n;
}

// The text after a matching ':' up to the next ';' or the end.
String ChoiceText(const char* s)
{
    const char* e = strchr(s, ';');
    return e ? String(s, e) : String(s);
}

// Entries "n:text;", alternatives "n,m:text;", a modulus "n%" applied to the value for the entries
// after it, and a default text; see the id "s" of the numbers.
String ChoiceFormatter(const FormatItem& item)
{
    int v = item.arg.ToInt();
    int b = v;
    const char* s = item.format;
    for (;;) {
        int n = ReadChoiceNumber(s);
        int c = *s;
        if (c == 0)
            return String();
        if (c == '%') {
            b = v % (n == 0 ? 1 : n);
            s++;
            continue;
        }
        if (c == ',') {
            if (b != n) {
                s++;
                continue;
            }
            s = strchr(s, ':');
            if (!s)
                return String();
            return ChoiceText(s + 1);
        }
        if (c == ':') {
            if (b == n)
                return ChoiceText(s + 1);
            s = strchr(s, ';');
            if (!s)
                return String();
            s++;
            continue;
        }
        return String(s);
    }
}

// --- names, dates and any value --------------------------------------------------------------------

// The letter case the id asks for: "month" lower case, "MONTH" upper case, "Month" as translated.
String NameInIdCase(const String& name, const FormatItem& item)
{
    const String& id = item.id;
    if (id.GetLength() < 2 || name.IsEmpty())
        return name;
    byte charset = LanguageCharset(item.language);
    if (id[0] >= 'a' && id[0] <= 'z')
        return ToLower(name, charset);
    if (id[1] >= 'A' && id[1] <= 'Z')
        return ToUpper(name, charset);
    return name;
}

// Months 1-12; the range is tested before the number is made an index (the Null int included).
String MonthNameFormatter(const FormatItem& item)
{
    int month = item.arg.ToInt();
    if (month < 1 || month > 12)
        return String();
    bool abbreviated = item.id.GetLength() == 3;
    String name = abbreviated ? MonthAbbrev(month - 1, item.language)
                              : MonthFullName(month - 1, item.language);
    return NameInIdCase(name, item);
}

// Weekdays 0-6, 0 = Sunday.
String WeekdayNameFormatter(const FormatItem& item)
{
    int day = item.arg.ToInt();
    if (day < 0 || day > 6)
        return String();
    bool abbreviated = item.id.GetLength() == 2;
    String name = abbreviated ? WeekdayAbbrev(day, item.language)
                              : WeekdayFullName(day, item.language);
    return NameInIdCase(name, item);
}

String LanguageDateFormatter(const FormatItem& item)
{
    return GetLanguageProfile(item.language).FormatDate(item.arg.ToDate());
}

String LanguageTimeFormatter(const FormatItem& item)
{
    return GetLanguageProfile(item.language).FormatTime(item.arg.ToTime());
}

// The value's display text; the format text stands in for an empty one.
String AnyValueFormatter(const FormatItem& item)
{
    String text = FormatValue(item.arg);
    return text.IsEmpty() ? item.format : text;
}

}

// --- registration ----------------------------------------------------------------------------------

void RegisterNumberFormatters(int type)
{
    struct Entry {
        const char*    id;
        ValueFormatter fn;
    };
    static const Entry entries[] = {
        { "", FormatIntDefault },
        { "c", IntPrintfFormatter }, { "d", IntPrintfFormatter }, { "i", IntPrintfFormatter },
        { "o", IntPrintfFormatter }, { "x", IntPrintfFormatter }, { "X", IntPrintfFormatter },
        { "ld", IntPrintfFormatter }, { "li", IntPrintfFormatter }, { "lo", IntPrintfFormatter },
        { "lx", IntPrintfFormatter }, { "lX", IntPrintfFormatter },
        { "lld", Int64PrintfFormatter }, { "lli", Int64PrintfFormatter },
        { "llo", Int64PrintfFormatter }, { "llx", Int64PrintfFormatter },
        { "llX", Int64PrintfFormatter },
        { "e", DoublePrintfFormatter }, { "E", DoublePrintfFormatter },
        { "f", DoublePrintfFormatter }, { "g", DoublePrintfFormatter },
        { "G", DoublePrintfFormatter },
        { "s", ChoiceFormatter },
        { "month", MonthNameFormatter }, { "Month", MonthNameFormatter },
        { "MONTH", MonthNameFormatter }, { "mon", MonthNameFormatter },
        { "Mon", MonthNameFormatter }, { "MON", MonthNameFormatter },
        { "Day", WeekdayNameFormatter }, { "DAY", WeekdayNameFormatter },
        { "day", WeekdayNameFormatter }, { "Dy", WeekdayNameFormatter },
        { "DY", WeekdayNameFormatter }, { "dy", WeekdayNameFormatter },
        { "tw", TwelveHourFormatter },
    };
    for (const Entry& e : entries)
        RegisterFormatter(type, e.id, e.fn);
}

void RegisterStandardFormatters()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    static const int numberTypes[] = { BOOL_VALUE, INT_VALUE, INT64_VALUE, DOUBLE_VALUE };
    for (int type : numberTypes)
        RegisterNumberFormatters(type);
    static const int textTypes[] = { WSTRING_VALUE, STRING_VALUE, VOID_VALUE, ERROR_VALUE };
    for (int type : textTypes)
        RegisterFormatter(type, "s", TextPrintfFormatter);
    RegisterFormatter(VOID_VALUE, "", LanguageDateFormatter);
    RegisterFormatter(ERROR_VALUE, "", LanguageDateFormatter);
    RegisterFormatter(DATE_VALUE, "", LanguageDateFormatter);
    RegisterFormatter(TIME_VALUE, "", LanguageTimeFormatter);
    static const char* const numberIds[] = {
        "n", "ne", "nf", "nl", "nle", "nlf", "v", "ve", "vf", "vl", "vle", "vlf",
    };
    for (const char* id : numberIds)
        RegisterFormatterForNumbers(id, NumberFormatter);
    RegisterFormatterForNumbers("a", AlphabeticFormatter);
    RegisterFormatterForNumbers("A", AlphabeticFormatter);
    RegisterFormatterForNumbers("r", RomanFormatter);
    RegisterFormatterForNumbers("R", RomanFormatter);
    RegisterFormatterForAny("vt", AnyValueFormatter);
    RegisterFormatterForAny("", AnyValueFormatter);
}

// Registers the standard formatters before the program's main function runs.
[[maybe_unused]] static const bool standardFormattersRegistered = (RegisterStandardFormatters(), true);

}
