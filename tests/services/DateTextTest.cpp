/*
 * Checks how dates and times become text, how text is read back into dates and times, which typed
 * characters a date field lets through, and how a stopwatch shows elapsed time. Most tests walk a
 * table whose rows hold an input and the expected result, with a null pointer as the expected
 * result where reading must fail. The translation language, date format, scan order and character
 * filter are shared settings rather than arguments, so a test sets them just before the call that
 * depends on them. Choosing a translation language also replaces the other three, which is why the
 * fixture can reset everything with one call. Work that changes the current language of the
 * process, or that might hang, runs in a child process whose output or exit code the parent test
 * examines.
 */
#include "services/DateText.h"

#include "foundation/CharFilter.h"
#include "services/Clock.h"
#include "services/DateSettings.h"
#include "services/ErrorValue.h"
#include "services/Format.h"
#include "services/LanguageProfile.h"
#include "services/Translate.h"

#include "support/Child.h"
#include "support/ShowDate.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>

#include <windows.h>

using namespace Jov;
using JovTest::Show;

namespace {

const int DE_DE = MakeLanguageCode('D', 'E', 'D', 'E', 255);
const int HU_HU = MakeLanguageCode('H', 'U', 'H', 'U', 255);
const int FR_FR = MakeLanguageCode('F', 'R', 'F', 'R', 255);
const int CS_CZ = MakeLanguageCode('C', 'S', 'C', 'Z', 255);

// Each test starts and ends in English: no translation language, so the date settings are the
// built-in ones.
class DateTextTest : public ::testing::Test {
protected:
    void SetUp() override { SetTranslationLanguage(0); }
    // Runs even when a failed ASSERT leaves a test body early, so a format, scan order or filter
    // set in the middle of a table does not leak into the next test.
    void TearDown() override { SetTranslationLanguage(0); }
};

}

// ---- Names ----

TEST_F(DateTextTest, NamesInEnglishAndInTheGivenLanguage)
{
    // The four name functions share one signature, so a function pointer lets one table cover
    // them. Indexes count from zero: weekday 0 is Sunday and month 4 is May. Expected texts are
    // UTF-8 bytes.
    struct Case { String (*name)(int, int); int i; int language; const char* text; };
    const Case cases[] = {
        { WeekdayAbbrev,   0,  0,     "Su" },
        { WeekdayAbbrev,   6,  0,     "Sa" },
        { WeekdayFullName, 5,  0,     "Friday" },
        { MonthAbbrev,     4,  0,     "May" },
        { MonthFullName,   4,  0,     "May" },
        { MonthFullName,   11, 0,     "December" },
        { WeekdayAbbrev,   3,  DE_DE, "Mi" },
        { WeekdayFullName, 0,  DE_DE, "Sonntag" },
        { MonthAbbrev,     2,  DE_DE, "M\xC3\xA4r" },
        { MonthFullName,   2,  DE_DE, "M\xC3\xA4rz" },
        { MonthAbbrev,     8,  HU_HU, "szept" },       // abbreviation and name differ in length
        { MonthFullName,   7,  FR_FR, "ao\xC3\xBBt" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.name(c.i, c.language), c.text) << c.i << " " << c.language;
}

// Weekdays run from 0 to 6 and months from 0 to 11, so 7 and 12 are the first indexes past the
// end, and 11 must still give December. The extreme ints make sure that no arithmetic on the index
// wraps round into the valid range before it is checked.
TEST_F(DateTextTest, NameOutsideItsRangeIsEmptyForAnyInt)
{
    const int indexes[] = { -1, INT_MIN, INT_MAX, INT_MIN + 1 };
    for (int i : indexes) {
        EXPECT_EQ(WeekdayAbbrev(i, 0), "") << i;
        EXPECT_EQ(WeekdayFullName(i, 0), "") << i;
        EXPECT_EQ(MonthAbbrev(i, 0), "") << i;
        EXPECT_EQ(MonthFullName(i, DE_DE), "") << i;
    }
    EXPECT_EQ(WeekdayFullName(7, 0), "");
    EXPECT_EQ(MonthFullName(12, 0), "");
    EXPECT_EQ(MonthFullName(11, 0), "December");
}

TEST_F(DateTextTest, LanguageZeroNamesFollowTheTranslationLanguage)
{
    // Language 0 means the translation language in force at the time of the call. The same call
    // MonthFullName(4, 0) gives "Mai" here and "May" after the switch back, so a name must not be
    // remembered across a change of language.
    SetTranslationLanguage(DE_DE);
    EXPECT_EQ(MonthFullName(4, 0), "Mai");
    EXPECT_EQ(WeekdayAbbrev(1, 0), "Mo");
    SetTranslationLanguage(0);
    EXPECT_EQ(MonthFullName(4, 0), "May");
}

// ---- Date and time text ----

TEST_F(DateTextTest, DateTextFollowsTheLanguagesDateFormat)
{
    // Each language brings its own order, separators and padding: year 33 is filled with spaces in
    // English but with zeros in French. A Null date gives an empty text in any of them, not a
    // format filled with blanks.
    struct Case { int language; Date date; const char* text; };
    const Case cases[] = {
        { 0,     Date(2011, 9, 16), "09/16/2011" },
        { 0,     Date(2011, 3, 5),  "03/05/2011" },
        { 0,     Date(33, 3, 5),    "03/05/  33" },   // the year right-aligned in four places
        { 0,     Date(),            "" },
        { DE_DE, Date(2011, 9, 16), "16.09.2011" },
        { HU_HU, Date(2011, 9, 16), "2011.09.16." },
        { FR_FR, Date(33, 3, 5),    "05/03/0033" },
        { CS_CZ, Date(),            "" },
    };
    for (const Case& c : cases) {
        SetTranslationLanguage(c.language);
        EXPECT_EQ(DateText(c.date), c.text) << c.language << " " << Show(c.date);
    }
}

TEST_F(DateTextTest, DateFormatArgumentsAreYearMonthDayWeekday)
{
    // 16 September 2011 is a Friday, so the fourth argument is 5, counted from Sunday as 0. The
    // month argument is 9, counted from one, unlike the index MonthFullName takes, where September
    // is 8.
    SetDateFormat("%4:d|%3:d|%2:d|%1:d");
    EXPECT_EQ(DateText(Date(2011, 9, 16)), "5|16|9|2011");
    SetDateFormat("%4:Dy %3:d. %2:Month %1:d");
    EXPECT_EQ(DateText(Date(2011, 9, 16)), "Fr 16. September 2011");
}

// The date format is read once per setting: the text is the engine's for any format, including those
// that cannot be read ahead (a '*', a Null text that gives letters back), and follows each new setting.
TEST_F(DateTextTest, DateTextIsTheFormatOfEachSetting)
{
    // Besides ordinary formats, the list holds a fifth argument that does not exist, a width taken
    // from an argument, escaped characters, unknown formatter names, a plain text without items
    // and an empty format.
    static const char* const formats[] = {
        "%2:02d/%3:02d/%1:4d", "%3:d.%2:d.%1:d", "%4:Dy %3:d. %2:Month %1:d", "%1:-6d|%2:+d|%3:05.1d",
        "%3:5>d|%2:<4d|%1:=8d|", "%5:d %1:d", "%% %1:dx`y %2:zz", "%*d %d", "%1:[n]~dq %2:d", "%2:MON-%1:tw",
        "%1:[%010.3d]d", "%1:s %2:[1:one;two]s", "%4:vt %1:x %2:o", "plain", "",
    };
    const Date dates[] = { Date(2011, 9, 16), Date(33, 3, 5), Date(-4000, 1, 1), Date(2000, 12, 31) };
    // The expected text comes from calling Format directly with the same four arguments instead of
    // from literals, so DateText has to agree with it even where a format is odd. The casts fix
    // the argument type as int, whatever type the date's fields have.
    for (const char* format : formats) {
        SetDateFormat(format);
        for (Date d : dates)
            EXPECT_EQ(DateText(d), Format(format, int(d.year), int(d.month), int(d.day), WeekdayOf(d)))
                << format << " " << Show(d);
    }
}

// SelectLanguage changes the process-wide current language: a child of its own. The setting keeps its
// text, so the reading made in English is kept, and the names come in the language of the call.
TEST_CHILD(DateNamesInTheLanguageOfEachCall)
{
    SetDateFormat("%2:Month");
    // printf cannot convert a String passed through its variable arguments, so the character
    // pointer is taken explicitly. The temporary String lives until the end of the statement, long
    // enough for the call.
    printf("[%s]", DateText(Date(2011, 3, 5)).Begin());
    SelectLanguage(DE_DE);
    SetDateFormat("%2:Month");
    printf("[%s]\n", DateText(Date(2011, 3, 5)).Begin());
    // Pushes the text out of the stdio buffer before the child ends, since the parent looks for it
    // in the captured output.
    fflush(stdout);
}

TEST_F(DateTextTest, DateTextNamesFollowTheLanguageOfEachCall)
{
    JovTest::ChildResult r = JovTest::RunChild("DateNamesInTheLanguageOfEachCall");
    // Searches instead of comparing whole output, so other lines the child prints do not matter.
    // The two bracketed names must be adjacent, which holds because the child prints nothing
    // between them.
    EXPECT_NE(r.output.find("[March][M\xC3\xA4rz]"), std::string::npos) << r.output;
}

TEST_F(DateTextTest, DateTextUsesAFormatterRegisteredAfterTheFormatWasRead)
{
    // While no formatter has this name, the item prints its value followed by the name's own
    // letters: day 5 gives "5zqlater". Once the name is registered, the same setting must give
    // "later", so the earlier failure to find it must not be kept with the format.
    SetDateFormat("%2:d %3:zqlater");
    EXPECT_EQ(DateText(Date(2011, 3, 5)), "3 5zqlater");
    RegisterFormatter(INT_VALUE, "zqlater", [](const FormatItem&) { return String("later"); });
    EXPECT_EQ(DateText(Date(2011, 3, 5)), "3 later");
    // Registered by an item of the format itself, on its second call: the items after it find it.
    RegisterFormatter(INT_VALUE, "zqregistering", [](const FormatItem&) {
        // The lambda has no captures, so the count of its runs lives in a static and carries over
        // from one DateText call to the next.
        static int calls = 0;
        if (++calls == 2)
            RegisterFormatter(INT_VALUE, "zqmidway", [](const FormatItem&) { return String("midway"); });
        return String("r");
    });
    SetDateFormat("%1:zqregistering %3:zqmidway|");
    // The first call runs the registering item once, so zqmidway is still unknown and day 5 comes
    // out with the letters. In the second call the first item registers the name before the third
    // argument's item is reached, so that same text already shows "midway". The third call shows
    // that the result stays.
    EXPECT_EQ(DateText(Date(2011, 3, 5)), "r 5zqmidway|");
    EXPECT_EQ(DateText(Date(2011, 3, 5)), "r midway|");
    EXPECT_EQ(DateText(Date(2011, 3, 5)), "r midway|");
}

namespace {

// A date format item whose text is the date in another date format.
String YearInItsOwnFormat(const FormatItem& item)
{
    // The nested DateText call uses the same shared setting as the one that is running this
    // formatter, so the outer format is saved before it is replaced. For the year 2011 the inner
    // format gives "(2011)".
    String outer = CurrentDateFormat();
    SetDateFormat("(%1:d)");
    String year = DateText(Date(item.arg.ToInt(), 1, 1));
    // Without this the shared setting would stay at the inner format, and the next DateText call
    // of the test below would give only the year in parentheses.
    SetDateFormat(outer);
    return year;
}

}

TEST_F(DateTextTest, AFormatterMayShowADateOfItsOwnInsideADate)
{
    RegisterFormatter(INT_VALUE, "yearinitsown", YearInItsOwnFormat);
    SetDateFormat("%1:yearinitsown %2:02d/%3:02d");
    // The rest of the text, " 09/16", must still come from the outer format although its first
    // item has changed the setting and changed it back in the meantime. Repeating the call shows
    // that the nested use leaves nothing behind that spoils the next one.
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(DateText(Date(2011, 9, 16)), "(2011) 09/16");
}

TEST_F(DateTextTest, TimeTextWithAndWithoutSeconds)
{
    // The time is the date text, a space and two-digit fields. The language changes only the date
    // part, and a Null time gives an empty text without a stray space or zeros.
    Time t(2011, 9, 16, 7, 5, 9);
    EXPECT_EQ(TimeText(t, true), "09/16/2011 07:05:09");
    EXPECT_EQ(TimeText(t, false), "09/16/2011 07:05");
    EXPECT_EQ(TimeText(Time(), true), "");
    SetTranslationLanguage(DE_DE);
    EXPECT_EQ(TimeText(t, true), "16.09.2011 07:05:09");
}

TEST_F(DateTextTest, ValuesOfDatesAndTimesShowTheirText)
{
    EXPECT_EQ(Value(Date(2011, 9, 16)).ToText(), "09/16/2011");
    EXPECT_EQ(Value(Time(2011, 9, 16, 14, 30, 0)).ToText(), "09/16/2011 14:30:00");
    EXPECT_EQ(Value(Date()).ToText(), "");
    EXPECT_EQ(Value(Time()).ToText(), "");
}

// ---- Letter patterns ----

TEST_F(DateTextTest, TimePatternLettersAndChoices)
{
    // A single letter prints without padding, two letters pad to two digits, and a longer run of D
    // still gives two. One or two Y give the year within its century, so 2005 becomes "5" or "05",
    // while three or more give it whole. H counts on a twelve-hour clock, where 0 and 12 both show
    // 12 and 23 shows 11; h counts to 23. M is the month and m the minute. A backquote makes the
    // next character literal, and at the very end it stands for itself.
    struct Case { Time time; const char* pattern; const char* text; };
    const Case cases[] = {
        { Time(2011, 9, 6, 12, 30, 0),  "hh:mm <am/pm>", "12:30 am" },   // noon takes the first text
        { Time(2011, 9, 6, 13, 5, 0),   "hh:mm <am/pm>", "13:05 pm" },
        { Time(2011, 9, 6, 0, 10, 0),   "H",             "12" },
        { Time(2011, 9, 6, 12, 10, 0),  "H",             "12" },
        { Time(2011, 9, 6, 23, 10, 0),  "HH",            "11" },
        { Time(2005, 9, 6, 1, 2, 3),    "YY",            "05" },
        { Time(2005, 9, 6, 1, 2, 3),    "Y",             "5" },
        { Time(2005, 9, 6, 1, 2, 3),    "YYYY",          "2005" },
        { Time(2005, 9, 6, 1, 2, 3),    "YYY",           "2005" },
        { Time(2005, 9, 6, 1, 2, 3),    "D.M. h:m:s",    "6.9. 1:2:3" },
        { Time(2005, 9, 6, 1, 2, 3),    "DD.MM. hh:mm:ss", "06.09. 01:02:03" },
        { Time(2005, 9, 6, 1, 2, 3),    "DDD",           "06" },
        { Time(2005, 9, 6, 1, 2, 3),    "`D`M`Y D",      "DMY 6" },
        { Time(2005, 9, 6, 1, 2, 3),    "D`",            "6`" },
        { Time(2005, 9, 6, 1, 2, 3),    "D <x",          "6 " },     // choice cut short: the rest is dropped
        { Time(2005, 9, 6, 1, 2, 3),    "D <x/y",        "6 " },
        { Time(2005, 9, 6, 13, 2, 3),   "</>h",          "13" },     // both texts empty
        { Time(2005, 9, 6, 1, 2, 3),    "",              "09/06/2005 01:02:03" },
        { Time(2005, 9, 6, 1, 2, 3),    nullptr,         "09/06/2005 01:02:03" },
        { Time(),                       "hh:mm",         "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimePatternText(c.time, c.pattern), c.text) << (c.pattern ? c.pattern : "(null)");
}

// A megabyte run of one character: linear work takes milliseconds, the quadratic scan it replaces
// over a minute, so the hang limit of the child tells them apart with a wide margin.
TEST_CHILD(PatternTextOfMegabyteRuns)
{
    // An even length, so the run of backquotes splits into whole pairs and leaves no single one at
    // the end: 1048576 characters give 524288.
    const int n = 1 << 20;
    struct RunCase { char c; int outLength; };
    const RunCase cases[] = {
        { 'x', n },       // plain characters are copied
        { '`', n / 2 },   // each pair is an escaped backquote
        { 'D', 2 },       // one field of the day, two digits
    };
    for (const RunCase& c : cases) {
        String pattern(c.c, n);
        // Both pattern functions are run on each long pattern. Only lengths are compared, which
        // keeps a failure from printing a megabyte of text.
        if (TimePatternText(Time(2011, 9, 16, 1, 2, 3), pattern).GetLength() != c.outLength ||
            DatePatternText(Date(2011, 9, 16), pattern, 0).GetLength() != c.outLength) {
            printf("wrong text for a run of %c\n", c.c);
            // Ends the child with a nonzero code, which is what the parent checks; exit also
            // flushes the message, so it appears in the parent's failure text.
            exit(1);
        }
    }
}

TEST_F(DateTextTest, MegabyteRunsOfOneCharacterAreFormattedWithinTheHangLimit)
{
    JovTest::ChildResult r = JovTest::RunChild("PatternTextOfMegabyteRuns", 20000);
    EXPECT_EQ(r.exitCode, 0u) << r.output;
}

TEST_F(DateTextTest, DatePatternIsTheTimePatternAtMidnight)
{
    // Hour and minute letters are accepted in a date pattern and show zeros. An empty or null
    // pattern falls back to the date text alone, where TimePatternText falls back to date and
    // time.
    EXPECT_EQ(DatePatternText(Date(2011, 9, 16), "DD.MM.YYYY hh:mm", DE_DE), "16.09.2011 00:00");
    EXPECT_EQ(DatePatternText(Date(2011, 9, 16), "", 0), "09/16/2011");
    EXPECT_EQ(DatePatternText(Date(2011, 9, 16), nullptr, 0), "09/16/2011");
    EXPECT_EQ(DatePatternText(Date(), "DD", 0), "");
}

TEST_F(DateTextTest, LanguageProfileFormatsThroughItsPatterns)
{
    LanguageProfile profile;
    Time t(2011, 9, 16, 14, 5, 0);
    // The patterns of a new profile have not been set yet, so both functions give the default
    // texts. Once set, a pattern decides the whole output: with "H:mm<a/p>" the hour 14 becomes 2
    // and takes the second choice, giving "2:05p" without any date.
    EXPECT_EQ(profile.FormatDate(t), "09/16/2011");
    EXPECT_EQ(profile.FormatTime(t), "09/16/2011 14:05:00");
    profile.datePattern = "D.M.YYYY";
    profile.timePattern = "H:mm<a/p>";
    EXPECT_EQ(profile.FormatDate(t), "16.9.2011");
    EXPECT_EQ(profile.FormatTime(t), "2:05p");
    EXPECT_EQ(profile.FormatDate(Date()), "");
}

// ---- Scanning dates ----

namespace {

struct ParseCase {
    const char* scan;
    const char* text;
    const char* date;    // year-month-day, or null when the scan must fail
    int         used;    // characters up to the end of the last field read
};

// Supplies the fields a text leaves out. Under "mdy", "  3" sets only the month and gives
// 2005-3-7. Its year, month and day all differ, so a field taken from the wrong place shows up.
const Date parseBase(2005, 6, 7);

// Years 0 to 19 mean 2000 to 2019, years 20 to 99 mean 1920 to 1999, and from 100 on they are
// taken as written, up to 32767. Numbers must be checked before they are narrowed: 67547 minus
// 65536 is 2011, and 4294967308 minus 4294967296 is 12, so a cut value would look valid. Only the
// month may be a word, either the whole abbreviation or the whole name. Separators after the last
// field are not counted as used, so the final dot of "december 25, 2011." is left over.
const ParseCase parseCases[] = {
    { "mdy", "12/25/11",              "2011-12-25", 8 },
    { "mdy", "12/25/2011 14:30",      "2011-12-25", 10 },
    { "mdy", "12 25",                 "2005-12-25", 5 },    // the year from the base
    { "mdy", "  3",                   "2005-3-7",   3 },
    { "mdy", " /- ",                  "2005-6-7",   0 },    // no field: the base, nothing read
    { "mdy", "Dec 25 2011",           "2011-12-25", 11 },
    { "mdy", "DECEMBER 25 2011",      "2011-12-25", 16 },
    { "mdy", "december 25, 2011.",    "2011-12-25", 17 },
    { "mdy", "2/29/2012",             "2012-2-29",  9 },
    { "mdy", "1/2/0",                 "2000-1-2",   5 },
    { "mdy", "1/2/19",                "2019-1-2",   6 },
    { "mdy", "1/2/20",                "1920-1-2",   6 },
    { "mdy", "1/2/99",                "1999-1-2",   6 },
    { "mdy", "1/2/100",               "100-1-2",    7 },
    { "mdy", "12/25/32767",           "32767-12-25", 11 },
    { "mdy", "25 Dec",                nullptr,      0 },    // 25 is no month
    { "mdy", "2/30/2011",             nullptr,      0 },
    { "mdy", "2/29/2011",             nullptr,      0 },
    { "mdy", "13/1/2011",             nullptr,      0 },
    { "mdy", "0/1/2011",              nullptr,      0 },
    { "mdy", "1/32/2011",             nullptr,      0 },
    { "mdy", "1/0/2011",              nullptr,      0 },
    { "mdy", "Dez 25 2011",           nullptr,      0 },    // not an English month
    { "mdy", "Decem 25 2011",         nullptr,      0 },    // names match whole
    { "mdy", "12 Dec 2011",           nullptr,      0 },    // a word where the day stands
    { "mdy", "12/25/67547",           nullptr,      0 },    // would be 2011 cut to 16 bits
    { "mdy", "12/25/32768",           nullptr,      0 },    // would be the Null year
    { "mdy", "12/25/99999999999999",  nullptr,      0 },
    { "mdy", "4294967308/25/2011",    nullptr,      0 },    // would be 12 cut to 32 bits
    { "mdy", "65548/25/2011",         nullptr,      0 },    // would be 12 cut to 16 bits
    { "mdy", "12/4294967321/2011",    nullptr,      0 },    // would be 25 cut to 32 bits
    { "dmy", "25.12.2011",            "2011-12-25", 10 },
    { "dmy", "25 Dec 2011",           "2011-12-25", 11 },
    { "dmy", "25. 12.",               "2005-12-25", 6 },
    { "dmy", "Dec 25 2011",           nullptr,      0 },
    { "dmy", "12/25/2011",            nullptr,      0 },
    { "ymd", "2011-12-25",            "2011-12-25", 10 },
    { "ymd", "11-12-25",              "2011-12-25", 8 },
    { "ymd", "2011 Dec 25",           "2011-12-25", 11 },
    { "ymd", "2011",                  "2011-6-7",   4 },
    { "ymd", "40000-1-1",             nullptr,      0 },
    { "mxdy", "12 99 25 2011",        "2011-12-25", 13 },   // other letters read a number and drop it
    { "mxdy", "12 Dec 25 2011",       nullptr,      0 },
    { "",    "12/25/2011",            "2005-6-7",   0 },
};

}

TEST_F(DateTextTest, ParseDateInEachScanOrder)
{
    for (const ParseCase& c : parseCases) {
        SetDateScan(c.scan);
        // No row expects this date, so it shows both that a successful scan wrote its result and
        // that a failed one left the variable alone.
        Date d = Date(1999, 1, 1);
        const char* end = ParseDate(d, c.text, parseBase);
        if (!c.date) {
            EXPECT_EQ(end, nullptr) << c.scan << " " << c.text << " gave " << Show(d);
            EXPECT_EQ(Show(d), "1999-1-1") << c.scan << " " << c.text;   // untouched on failure
            continue;
        }
        // Has to stop the test here, because the position check below subtracts pointers, which
        // means nothing when the end is null.
        ASSERT_NE(end, nullptr) << c.scan << " " << c.text;
        EXPECT_EQ(Show(d), c.date) << c.scan << " " << c.text;
        EXPECT_EQ(end - c.text, c.used) << c.scan << " " << c.text;
    }
}

TEST_F(DateTextTest, ParseDateOfEmptyTextGivesNullAndSucceeds)
{
    Date d(2011, 1, 1);
    // Kept in a variable because the check compares pointers, not characters, and two equal
    // literals need not share an address.
    const char* text = "";
    EXPECT_EQ(ParseDate(d, text), text);
    // Empty text differs from text without fields: it gives a Null date, while " /- " in the table
    // above gives the base date. Null text returns null, the same value as a failed scan.
    EXPECT_TRUE(d.IsNull());
    EXPECT_EQ(ParseDate(d, nullptr), nullptr);
}

TEST_F(DateTextTest, ParseDateWithoutBaseTakesTodaysMissingFields)
{
    Date d;
    ASSERT_NE(ParseDate(d, "12 25"), nullptr);
    Date today = LocalDateNow();
    EXPECT_EQ(d.year, today.year);
    // Cuts the text at its first dash, leaving month and day, so this check does not depend on the
    // current year: "2011-12-25" becomes "-12-25".
    EXPECT_EQ(Show(d).substr(Show(d).find('-')), "-12-25");
}

TEST_F(DateTextTest, ParseDateMatchesTranslatedMonthNamesInAnyCase)
{
    struct Case { int language; const char* text; const char* date; };
    const Case cases[] = {
        { DE_DE, "25. M\xC3\xA4rz 2011",   "2011-3-25" },
        { DE_DE, "25 M\xC3\x84R 2011",     "2011-3-25" },    // upper-cased beyond ASCII
        { DE_DE, "3.5.2011",               "2011-5-3" },
        { HU_HU, "2011. szept. 16.",       "2011-9-16" },
        { HU_HU, "2011. SZEPTEMBER 16.",   "2011-9-16" },
        { FR_FR, "16 ao\xC3\xBBt 2011",    "2011-8-16" },
    };
    for (const Case& c : cases) {
        // Sets the month names and the scan order together, so "3.5.2011" is read day first as 3
        // May, and the Hungarian rows start with the year. Both abbreviations and full names
        // match.
        SetTranslationLanguage(c.language);
        Date d;
        ASSERT_NE(ParseDate(d, c.text, parseBase), nullptr) << c.text;
        EXPECT_EQ(Show(d), c.date) << c.text;
    }
    SetTranslationLanguage(DE_DE);
    Date d;
    // Only the names of the current language count. The English name is refused under German,
    // although the same day, month and year would be valid.
    EXPECT_EQ(ParseDate(d, "25 December 2011", parseBase), nullptr);
}

// Random texts of digits, separators, letters, high bytes and month names: a successful scan gives a
// valid date and a position inside the text.
TEST_F(DateTextTest, RandomTextsScanToValidDatesOrFail)
{
    // The seed is fixed and printed, so a failing round can be repeated with the same C library.
    const unsigned seed = 20111216;
    printf("seed %u\n", seed);
    srand(seed);
    // The pieces include the numbers on both sides of the 16-bit limit, one too large for 32 bits,
    // month names in two cases, and a byte that is not valid UTF-8.
    static const char* const pieces[] = {
        "0", "1", "2", "9", "12", "31", "2011", "32767", "32768", "99999999999", "/", ".", " ", ":",
        "-", "Dec", "december", "May", "x", "\xC3\xA4", "\xFF", "\t",
    };
    const char* const scans[] = { "mdy", "dmy", "ymd", "mxdy", "" };
    for (int round = 0; round < 20000; round++) {
        // The divisor has to match the number of entries in scans, or some orders would be left
        // out or read past the end.
        SetDateScan(scans[round % 5]);
        std::string text;
        // Gives 0 to 7 pieces, so the empty text turns up as well.
        int count = rand() % 8;
        for (int i = 0; i < count; i++)
            text += pieces[rand() % (sizeof(pieces) / sizeof(pieces[0]))];
        const char* begin = text.c_str();
        const char* end = begin + text.size();
        Date d;
        const char* p = ParseDate(d, begin, parseBase);
        if (p) {
            // The end itself is allowed, since a scan may use the whole text.
            EXPECT_TRUE(p >= begin && p <= end) << text;
            // Empty text must give a Null date, and any other text that scans must give a date
            // that is both set and valid.
            EXPECT_TRUE(text.empty() ? d.IsNull() : !d.IsNull() && d.IsValid()) << text;
        }
        Time t;
        p = ParseTime(t, begin);
        if (p) {
            EXPECT_TRUE(p >= begin && p <= end) << text;
            // Empty text also counts as a success here, so the Null time has to stay within these
            // limits too.
            EXPECT_TRUE(t.hour < 24 && t.minute < 60 && t.second < 60) << text;
        }
        Value v = ScanValue(TIME_VALUE, String(begin), Value(Time(2005, 6, 7, 8, 9, 10)));
        EXPECT_TRUE(v.IsError() || v.TypeNumber() == TIME_VALUE) << text;
        // The random text now serves as a pattern. An empty one gives the full default text,
        // "06/07/2005 08:09:10", which is 19 characters; otherwise four characters of output per
        // byte of pattern is a generous limit.
        EXPECT_LE(TimePatternText(Time(2005, 6, 7, 8, 9, 10), begin).GetLength(), 4 * int(text.size()) + 19)
            << text;
    }
}

// ---- Scanning times ----

TEST_F(DateTextTest, ParseTimeReadsHourMinuteSecondAfterTheDate)
{
    // Parts of the time that are not given become zero, and text after the last number read is
    // left for the caller, so "14:30:15 x" succeeds with 19 characters used. A date must come
    // first: "14:30" alone fails because 14 is tried as the month.
    struct Case { const char* text; const char* time; int used; };
    const Case cases[] = {
        { "12/25/2011 14:30",        "2011-12-25 14:30:0", 16 },
        { "12/25/2011",              "2011-12-25 0:0:0",   10 },
        { "12/25/2011 14:30:15 x",   "2011-12-25 14:30:15", 19 },
        { "12/25/2011 14 x",         "2011-12-25 14:0:0",  14 },   // stops before the non-digit
        { "12/25/2011 :: 7",         "2011-12-25 7:0:0",   15 },
        { "12/25/2011 23:59:59",     "2011-12-25 23:59:59", 19 },
        { "12/25/2011 24:00",        nullptr, 0 },
        { "12/25/2011 14:60",        nullptr, 0 },
        { "12/25/2011 14:30:60",     nullptr, 0 },
        { "12/25/2011 4294967297",   nullptr, 0 },   // would be 1 cut to 32 bits
        { "13/25/2011 14:30",        nullptr, 0 },
        { "14:30",                   nullptr, 0 },   // 14 is no month
    };
    for (const Case& c : cases) {
        Time t(1999, 1, 1, 1, 1, 1);
        const char* end = ParseTime(t, c.text);
        if (!c.time) {
            EXPECT_EQ(end, nullptr) << c.text;
            EXPECT_EQ(Show(t), "1999-1-1 1:1:1") << c.text;
            continue;
        }
        ASSERT_NE(end, nullptr) << c.text;
        EXPECT_EQ(Show(t), c.time) << c.text;
        EXPECT_EQ(end - c.text, c.used) << c.text;
    }
    Time t(2011, 1, 1, 1, 1, 1);
    const char* empty = "";
    EXPECT_EQ(ParseTime(t, empty), empty);
    EXPECT_TRUE(t.IsNull());
}

// ---- ScanValue of dates and times ----

TEST_F(DateTextTest, ScanValueOfDates)
{
    // ScanValue judges the whole text, unlike ParseDate, which leaves the rest to its caller.
    // After the date, letters are let through but a digit is an error, even behind a word. The
    // base may be a date or a time; from a time only its date is used, so "3" with 9 January 2005
    // gives 9 March 2005.
    struct Case { const char* scan; const char* text; Value base; const char* date; };
    const Case cases[] = {
        { "mdy", "12/25/2011",       Value(),                "2011-12-25" },
        { "mdy", "12/25/2011 abc",   Value(),                "2011-12-25" },   // letters after the date pass
        { "mdy", "12 25",            Value(Date(2005, 1, 1)), "2005-12-25" },
        { "mdy", "3",                Value(Time(2005, 1, 9, 8, 0, 0)), "2005-3-9" },
        { "mdy", "12/25/2011 5",     Value(),                nullptr },        // a digit after the date
        { "mdy", "12/25/2011 abc 5", Value(),                nullptr },
        { "mdy", "13/1/2011",        Value(),                nullptr },
        { "mdy", "12/25/67547",      Value(),                nullptr },
        { "mdy", "Month 1",          Value(),                nullptr },
        { "ymd", "2026-12-04x",      Value(),                "2026-12-4" },
        { "ymd", "2026-12-04 7",     Value(),                nullptr },
        { "ymd", "2026-12x",         Value(),                nullptr },        // a word where the day stands
    };
    for (const Case& c : cases) {
        SetDateScan(c.scan);
        Value v = ScanValue(DATE_VALUE, c.text, c.base);
        if (!c.date) {
            // Checked with ASSERT so that the error text is read only from a value that really is
            // an error.
            ASSERT_TRUE(v.IsError()) << c.text;
            EXPECT_EQ(ErrorValueText(v), "Invalid date !") << c.text;
            continue;
        }
        ASSERT_EQ(v.TypeNumber(), DATE_VALUE) << c.text;
        EXPECT_EQ(Show(v.ToDate()), c.date) << c.text;
    }
    // Empty text is not an error: the result keeps the requested type and is Null.
    Value empty = ScanValue(DATE_VALUE, "", Value());
    EXPECT_EQ(empty.TypeNumber(), DATE_VALUE);
    EXPECT_TRUE(empty.IsNull());
}

TEST_F(DateTextTest, ScanValueOfTimes)
{
    // Fills the parts of the time that the text omits: "12/25/2011 14" becomes 14:20:30. Without a
    // base those parts are zero, as in ParseTime.
    const Value base(Time(2005, 1, 9, 8, 20, 30));
    // The rest of the text is judged more strictly than for dates: after the seconds even a letter
    // is an error, and only a colon may stand between the numbers, so "14-30" fails. A comment
    // between date and time is skipped like a space.
    struct Case { const char* text; Value base; const char* time; };
    const Case cases[] = {
        { "12/25/2011 14:30",       Value(), "2011-12-25 14:30:0" },
        { "12/25/2011 14:30:15",    Value(), "2011-12-25 14:30:15" },
        { "12/25/2011 /* c */ 14",  Value(), "2011-12-25 14:0:0" },
        { "12/25/2011",             base,    "2011-12-25 8:20:30" },   // the time of day from base
        { "12/25/2011 14",          base,    "2011-12-25 14:20:30" },
        { "12/25/2011 14:05",       base,    "2011-12-25 14:5:30" },
        { "12 25 14:05",            base,    nullptr },                // 14 is taken as the year
        { "12/25/2011 25:00",       Value(), nullptr },
        { "12/25/2011 -1",          Value(), nullptr },
        { "12/25/2011 14:30:15 x",  Value(), nullptr },
        { "12/25/2011 14-30",       Value(), nullptr },
        { "12/25/2011 14:x",        Value(), nullptr },
        { "12/25/2011 14:30:99",    Value(), nullptr },
        { "12/25/2011 99999999999", Value(), nullptr },
        { "2/30/2011 14:30",        Value(), nullptr },
    };
    for (const Case& c : cases) {
        Value v = ScanValue(TIME_VALUE, c.text, c.base);
        if (!c.time) {
            ASSERT_TRUE(v.IsError()) << c.text;
            EXPECT_EQ(ErrorValueText(v), "Invalid time !") << c.text;
            continue;
        }
        ASSERT_EQ(v.TypeNumber(), TIME_VALUE) << c.text;
        EXPECT_EQ(Show(v.ToTime()), c.time) << c.text;
    }
    // Empty text gives a Null time even when a base is supplied; the base fills in missing parts
    // but does not replace a missing value.
    Value empty = ScanValue(TIME_VALUE, "", base);
    EXPECT_EQ(empty.TypeNumber(), TIME_VALUE);
    EXPECT_TRUE(empty.IsNull());
}

TEST_F(DateTextTest, ScanValueErrorsAreTranslated)
{
    SetTranslationLanguage(DE_DE);
    // Under German both texts begin with a valid date, so the errors come from what follows: a
    // leftover digit in the first, an hour of 25 in the second.
    EXPECT_EQ(ErrorValueText(ScanValue(DATE_VALUE, "1/1/2011 1", Value())), "Ung\xC3\xBCltiges Datum!");
    EXPECT_EQ(ErrorValueText(ScanValue(TIME_VALUE, "1.1.2011 25", Value())),
              "Ung\xC3\xBCltige Uhrzeit!");
}

// ---- The date character filter ----

TEST_F(DateTextTest, DateCharFilterFollowsTheFilterSettings)
{
    // A result of 0 means the character is rejected, and digits pass under any settings. A leading
    // 'A' lets letters through in upper case, a leading 'a' leaves them as they are. The rest is
    // split at '\r' into pairs of groups: characters of the first pass, those of the second become
    // the last character of the first. In "-/\r.\r:\r," a dot therefore becomes '/', and a comma
    // becomes ':'.
    struct Case { const char* settings; int c; int result; };
    const Case cases[] = {
        { "A/\a .-",   '7',    '7' },
        { "A/\a .-",   'x',    'X' },      // letters pass upper-cased
        { "A/\a .-",   0xE4,   0xC4 },     // beyond ASCII too
        { "A/\a .-",   0x436,  0x416 },
        { "A/\a .-",   0x4E00, 0 },        // no letter from U+0800 up
        { "A/\a .-",   '/',    '/' },
        { "A/\a .-",   '.',    '.' },      // one group: everything in it passes as it is
        { "A/\a .-",   ',',    0 },
        { "A/\a .-",   0,      0 },
        { "A/\r .-",   '.',    '/' },      // the second group is replaced by the first's last
        { "A/\r .-",   ' ',    '/' },
        { "A/\r .-",   '-',    '/' },
        { "A/\r .-",   '/',    '/' },
        { "A/\r .-",   '\r',   0 },
        { ".\r /,",    'x',    0 },        // no leading letter: letters are rejected
        { ".\r /,",    '/',    '.' },
        { ".\r /,",    '5',    '5' },
        { "a/",        'x',    'x' },      // 'a': letters pass unchanged
        { "a/",        'X',    'X' },
        { "-/\r.\r:\r,", '.', '/' },
        { "-/\r.\r:\r,", ':', ':' },
        { "-/\r.\r:\r,", ',', ':' },
        { "\r.",       '.',    0 },        // an empty accepted group gives nothing to replace with
        { "",          '/',    0 },
        { "",          '1',    '1' },
    };
    for (const Case& c : cases) {
        SetDateFilter(c.settings);
        // PrintToString writes control characters such as '\r' as escapes, which keeps the failure
        // message readable.
        EXPECT_EQ(DateCharFilter(c.c), c.result) << "settings " << testing::PrintToString(c.settings)
                                                 << " char " << c.c;
    }
}

TEST_F(DateTextTest, DateCharFilterFollowsTheTranslationLanguage)
{
    SetTranslationLanguage(CS_CZ);
    // FilterText drops the characters the filter rejects. The Czech settings turn the slash and
    // the space into dots and refuse the letter, while the German ones turn the dot and the space
    // into slashes and pass the letter in upper case.
    EXPECT_EQ(FilterText("12/25 2011x", DateCharFilter), "12.25.2011");
    SetTranslationLanguage(DE_DE);
    EXPECT_EQ(FilterText("25.12 2011x", DateCharFilter), "25/12/2011X");
}

// ---- Stopwatch ----

// The time shown lies between what the tick counter saw within the watch's time and around it. The
// counter may stand still for many milliseconds, so the sleep alone bounds nothing.
TEST(Stopwatch, TextIsSecondsAndThreeDigitsOfMilliseconds)
{
    // Read before the watch starts, while the next reading comes after it, so the watch's own
    // start lies between the two. That makes one span certainly no longer than the watch's time
    // and the other certainly no shorter.
    DWORD before = GetTickCount();
    Stopwatch watch;
    DWORD started = GetTickCount();
    Sleep(60);
    // Unsigned subtraction stays right when the tick counter wraps to zero: from 0xFFFFFFF0 to
    // 0x10 it gives 32.
    DWORD within = GetTickCount() - started;
    String text = watch.ToText();
    DWORD around = GetTickCount() - before;
    unsigned seconds = 0, milliseconds = 0;
    char rest = 0;
    // The final %c is there to fail. Exactly two conversions mean nothing follows the digits; a
    // stray character would make it three.
    ASSERT_EQ(sscanf(text, "%u.%3u%c", &seconds, &milliseconds, &rest), 2) << text.Begin();
    // %3u also accepts fewer than three digits, so the length is checked separately: in "0.062"
    // the dot is at 1 and the length must be 5.
    EXPECT_EQ(text.GetLength(), int(strchr(text, '.') - text.Begin()) + 4) << text.Begin();
    EXPECT_GE(seconds * 1000 + milliseconds, within) << text.Begin();
    EXPECT_LE(seconds * 1000 + milliseconds, around) << text.Begin();
    watch.Reset();
    EXPECT_EQ(watch.ToText().Left(2), "0.");
}
