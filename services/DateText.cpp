// Date and time text: the translated names, the date text, the letter patterns and the scans of typed
// dates and times.
// Sections: names; date and time text; letter patterns; scanning.
#include "DateText.h"

#include "Clock.h"
#include "DateSettings.h"
#include "Format.h"
#include "FormatPlan.h"
#include "Translate.h"
#include "foundation/CharClass.h"
#include "foundation/StringBuilder.h"

#include <cstring>
#include <new>

namespace Jov {

namespace {

// ---- Names ----

const char* const weekdayAbbrevKeys[7] = {
    "date\vSu", "date\vMo", "date\vTu", "date\vWe", "date\vTh", "date\vFr", "date\vSa",
};
const char* const weekdayKeys[7] = {
    "date\vSunday", "date\vMonday", "date\vTuesday", "date\vWednesday", "date\vThursday",
    "date\vFriday", "date\vSaturday",
};
const char* const monthAbbrevKeys[12] = {
    "sdate\vJan", "sdate\vFeb", "sdate\vMar", "sdate\vApr", "sdate\vMay", "sdate\vJun",
    "sdate\vJul", "sdate\vAug", "sdate\vSep", "sdate\vOct", "sdate\vNov", "sdate\vDec",
};
const char* const monthKeys[12] = {
    "date\vJanuary", "date\vFebruary", "date\vMarch", "date\vApril", "date\vMay", "date\vJune",
    "date\vJuly", "date\vAugust", "date\vSeptember", "date\vOctober", "date\vNovember",
    "date\vDecember",
};

// The index is tested before it is used, so any int (the Null int included) is safe.
String NameOf(const char* const* keys, int count, int i, int language)
{
    if (i < 0 || i >= count)
        return String();
    const char* key = keys[i];
    String text = language == 0 ? String(Translate(key)) : GetTranslation(language, key);
    if (text.IsEmpty())
        return String(DefaultTextOf(key));
    return String(FindLanguagePart(text));
}

}

String WeekdayAbbrev(int i, int language)
{
    return NameOf(weekdayAbbrevKeys, 7, i, language);
}

String WeekdayFullName(int i, int language)
{
    return NameOf(weekdayKeys, 7, i, language);
}

String MonthAbbrev(int i, int language)
{
    return NameOf(monthAbbrevKeys, 12, i, language);
}

String MonthFullName(int i, int language)
{
    return NameOf(monthKeys, 12, i, language);
}

// ---- Date and time text ----

namespace {

// The date format read ahead: every displayed date passes here, and the setting changes only with the
// language. It is read again when the setting differs from the text it was read from, or when
// formatters were registered since. A formatter that shows a date in another format inside a date
// finds the plan in use and leaves it: its date goes through the engine.
struct DateFormatPlan {
    char       source[64];
    FormatPlan plan;
    bool       usable;
    int        busy;
};

// strcmp of the run time, without the call: the texts are short and mostly equal.
bool SameText(const char* a, const char* b)
{
    for (; *a == *b; a++, b++)
        if (!*a)
            return true;
    return false;
}

// The plan of the format, or null when it is not usable (a '*' in it, or read for another text while
// the plan is in use).
DateFormatPlan* CurrentDateFormatPlan(const char* format)
{
    // Built in static storage and never destroyed: destructors running at exit still show dates.
    alignas(DateFormatPlan) static byte storage[sizeof(DateFormatPlan)];
    static DateFormatPlan& date = *new (storage) DateFormatPlan();
    bool same = SameText(date.source, format);
    if (!date.busy && (!same || !date.plan.IsCurrent())) {
        static const int types[4] = { INT_VALUE, INT_VALUE, INT_VALUE, INT_VALUE };
        strncpy(date.source, format, sizeof(date.source) - 1);
        date.source[sizeof(date.source) - 1] = 0;
        date.usable = date.plan.Read(date.source, types, 4);
        same = true;
    }
    return date.usable && same && date.plan.IsCurrent() ? &date : nullptr;
}

}

String DateText(Date d)
{
    if (d.IsNull())
        return String();
    const int args[4] = { d.year, d.month, d.day, WeekdayOf(d) };
    const char* format = CurrentDateFormat();
    DateFormatPlan* date = CurrentDateFormatPlan(format);
    if (!date)
        return Format(format, args[0], args[1], args[2], args[3]);
    StringBuilder out;
    date->busy++;
    date->plan.Append(out, CurrentLanguage(), args, date->source);
    date->busy--;
    return String(out);
}

String TimeText(Time t, bool seconds)
{
    if (t.IsNull())
        return String();
    String text = DateText(t);
    if (seconds)
        text += Format(" %02d:%02d:%02d", int(t.hour), int(t.minute), int(t.second));
    else
        text += Format(" %02d:%02d", int(t.hour), int(t.minute));
    return text;
}

// ---- Letter patterns ----

namespace {

void AppendNumber(String& out, int n, bool twoDigits)
{
    out += Format(twoDigits ? "%02d" : "%d", n);
}

// A run of one field letter; two or more letters give two digits, and three or more Y the whole year.
void AppendField(String& out, Time t, char letter, int run)
{
    bool two = run >= 2;
    switch (letter) {
    case 'D': AppendNumber(out, t.day, two); break;
    case 'M': AppendNumber(out, t.month, two); break;
    case 'Y':
        if (run >= 3)
            AppendNumber(out, t.year, false);
        else
            AppendNumber(out, t.year % 100, two);
        break;
    case 'h': AppendNumber(out, t.hour, two); break;
    case 'H': AppendNumber(out, (t.hour + 11) % 12 + 1, two); break;
    case 'm': AppendNumber(out, t.minute, two); break;
    case 's': AppendNumber(out, t.second, two); break;
    }
}

bool IsFieldLetter(char c)
{
    return c && strchr("DMYhHms", c);
}

}

String TimePatternText(Time t, const char* pattern)
{
    if (t.IsNull())
        return String();
    if (!pattern || !*pattern)
        return TimeText(t, true);
    // Every step moves past what it reads, so the time is linear in the pattern: only a field
    // letter looks for the end of its run, and plain characters go out one by one.
    String out;
    const char* p = pattern;
    while (*p) {
        char c = *p;
        if (IsFieldLetter(c)) {
            int run = 1;
            while (p[run] == c)
                run++;
            AppendField(out, t, c, run);
            p += run;
        }
        else if (c == '<') {
            // A choice cut short by the end of the pattern ends the text where it starts.
            const char* slash = strchr(p + 1, '/');
            const char* close = slash ? strchr(slash + 1, '>') : nullptr;
            if (!close)
                return out;
            if (t.hour <= 12)
                out.Append(p + 1, int(slash - p - 1));
            else
                out.Append(slash + 1, int(close - slash - 1));
            p = close + 1;
        }
        else if (c == '`' && p[1]) {
            out += p[1];
            p += 2;
        }
        else {
            out += c;
            p++;
        }
    }
    return out;
}

String DatePatternText(Date d, const char* pattern, int language)
{
    if (d.IsNull())
        return String();
    if (!pattern || !*pattern)
        return DateText(d);
    return TimePatternText(Time(d), pattern);
}

// ---- Scanning ----

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A month name: ASCII letters and bytes 0x80-0xFF (the letters of other charsets and of UTF-8).
bool IsWordByte(char c)
{
    return IsAlpha(c) || byte(c) >= 0x80;
}

// Larger than any field takes; a longer run of digits stays there instead of wrapping into range.
const int numberCap = 100000;

const char* ReadNumber(const char* s, int& n)
{
    n = 0;
    for (; IsDigit(*s); s++)
        if (n < numberCap)
            n = n * 10 + (*s - '0');
    return s;
}

// 1-12 for a month's name or abbreviation in any letter case, 0 for any other word.
int MonthOfWord(const String& word)
{
    String w = ToUpper(word);
    for (int i = 0; i < 12; i++)
        if (w == ToUpper(MonthFullName(i, 0)) || w == ToUpper(MonthAbbrev(i, 0)))
            return i + 1;
    return 0;
}

}

// The fields are gathered in a copy, so a failed scan leaves date as it was.
const char* ParseDate(Date& date, const char* text, Date base)
{
    if (!text)
        return nullptr;
    if (!*text) {
        date = Date();
        return text;
    }
    Date d = base.IsNull() ? LocalDateNow() : base;
    const char* s = text;
    const char* end = text;
    for (const char* order = CurrentDateScan(); *order; order++) {
        while (*s && !IsDigit(*s) && !IsAlpha(*s) && byte(*s) < 0x80)
            s++;
        if (!*s)
            break;
        int n;
        if (IsDigit(*s))
            s = ReadNumber(s, n);
        else {
            if (*order != 'm')
                return nullptr;
            const char* word = s;
            while (IsWordByte(*s))
                s++;
            n = MonthOfWord(String(word, s));
            if (n == 0)
                return nullptr;
        }
        end = s;
        switch (*order) {
        case 'm':
            if (n < 1 || n > 12)
                return nullptr;
            d.month = byte(n);
            break;
        case 'd':
            if (n < 1 || n > 31)
                return nullptr;
            d.day = byte(n);
            break;
        case 'y':
            // The year is 16 bits: a larger number is no year rather than one cut to 16 bits.
            if (n > 32767)
                return nullptr;
            d.year = short(n < 20 ? n + 2000 : n < 100 ? n + 1900 : n);
            break;
        }
    }
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > DaysInMonth(d.month, d.year))
        return nullptr;
    date = d;
    return end;
}

const char* ParseDate(Date& date, const char* text)
{
    return ParseDate(date, text, Date());
}

const char* ParseTime(Time& time, const char* text)
{
    Date d;
    const char* s = ParseDate(d, text, Date());
    if (!s)
        return nullptr;
    Time t(d);
    byte* const fields[3] = { &t.hour, &t.minute, &t.second };
    static const int maxima[3] = { 23, 59, 59 };
    for (int i = 0; i < 3; i++) {
        while (*s == ' ' || *s == ':')
            s++;
        if (!IsDigit(*s))
            break;
        int n;
        s = ReadNumber(s, n);
        if (n > maxima[i])
            return nullptr;
        *fields[i] = byte(n);
    }
    time = t;
    return s;
}

}
