/*
 * Checks the text that each standard formatter gives for one template and one argument. Most tests
 * hand a table of template, argument and expected text to CheckCases, which formats each row
 * through FormatOne and the engine's FormatCore. Two tests take their expected text from the C run
 * time's _snprintf instead, so they hold only for the conventions of that platform. Tests that
 * depend on a language store a profile under a code of their own first and then format through
 * FormatInLanguage.
 */
#include "services/Format.h"

#include "services/Date.h"
#include "services/LanguageProfile.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

using namespace Jov;

namespace {

String FormatOne(const char* text, const Value& arg)
{
    const Value* args[] = { &arg };
    return FormatCore(0, text, args, 1);
}

// The argument is a Value, so the literal in a row also picks the argument type and with it the
// formatter looked up: 42 tests the int entry, 42.0 would test the double one.
struct FormatterCase {
    const char* text;
    Value       arg;
    const char* expected;
};

// Uses EXPECT rather than ASSERT, so one wrong row doesn't hide those after it.
void CheckCases(const std::vector<FormatterCase>& cases)
{
    for (const FormatterCase& c : cases)
        EXPECT_EQ(FormatOne(c.text, c.arg), c.expected)
            << "template: " << c.text << " argument: " << c.arg.ToText();
}

}

TEST(StandardFormatters, IntPrintfConversions)
{
    // The int Null has no text of its own here: it prints as the lowest int, which is why INT_MIN
    // + 1 is the lowest ordinary value tested. Double, bool and int64 arguments are converted to
    // int first, so 3.7 is cut to 3, not rounded to 4.
    CheckCases({
        { "%d", 42, "42" },
        { "%05d", 42, "00042" },
        { "%-5d|", 42, "42   |" },
        { "%+d", 5, "+5" },
        { "% d", 5, " 5" },
        { "%x", 255, "ff" },
        { "%X", 255, "FF" },
        { "%#x", 255, "0xff" },
        { "%o", 8, "10" },
        { "%i", -3, "-3" },
        { "%c", 65, "A" },
        { "%.3d", 7, "007" },
        { "%ld", 42, "42" },
        { "%li", 42, "42" },
        { "%lo", 8, "10" },
        { "%lx", 255, "ff" },
        { "%lX", 255, "FF" },
        { "%d", Value(Null), "-2147483648" },
        { "%d", INT_MIN + 1, "-2147483647" },
        { "%d", 3.7, "3" },
        { "%d", true, "1" },
        { "%d", int64(12), "12" },
        { "%x", -1, "ffffffff" },
    });
}

// The engine writes the "d" and "i" conversions itself: every flag, width and precision gives the text
// of the platform's run time.
TEST(StandardFormatters, IntConversionsWrittenByTheEngineMatchTheRunTime)
{
    // The list covers flags that override each other, in both orders: "-" beats "0", "+" beats the
    // space, and a precision switches zero padding off, so "08.3" of 42 is five spaces and "042".
    // A precision of 0 gives the value 0 no digits at all.
    static const char* const formats[] = {
        "", "1", "5", "12", "-5", "05", "00", "+", " ", "+ ", " +", "#", "-05", "0-5", "+05", " 05",
        "-+8", ".", ".0", ".1", ".3", ".12", "8.3", "-8.3", "08.3", "+.2", " .0", "-+ #012.5", "0.0",
    };
    // "ld" can be given an int below because long has 32 bits on this platform.
    static const char* const ids[] = { "d", "i", "ld" };
    static const int values[] = { 0, 1, -1, 7, 42, -42, 99, 100, -100, 12345, 1000000000, INT_MAX,
                                  INT_MIN, INT_MIN + 1 };
    for (const char* format : formats)
        for (const char* id : ids)
            for (int v : values) {
                std::string text = std::string("%") + format + id;
                char expected[64];
                _snprintf(expected, sizeof(expected), text.c_str(), v);
                EXPECT_EQ(FormatOne(text.c_str(), v), String(expected)) << text << " of " << v;
            }
}

// "%.Ng" comes from the number formatter's digits: the same text as the run time's for every
// precision, at the ends of the double range, on rounding carries and on values just either side of
// half a unit.
TEST(StandardFormatters, GConversionsMatchTheRunTime)
{
    // 9999999999.5 with "%.10g" carries through all ten digits and moves to the exponent form,
    // while 9999999999.4 stays at 9999999999. The list goes no lower than -1e307, since smaller
    // doubles are taken for Null.
    static const double values[] = {
        0.0, -0.0, 1, -1, 0.5, 0.1, 1.0 / 3, 2.0 / 3, 123.456, -123.456, 1e-4, 1.2345678915e-4, 1e-5,
        99999.95, 999999.5, 9999999999.5, 9999999999.4, 0.99999999995, 1234567890, 12345678901,
        1e15, 1e16, 1e21, 1e22, 1e100, 1e-300, 2.2250738585072014e-308, 4.9e-324, 1.7976931348623157e308,
        -1e307, 2147483647, 4294967296.0, 1.00000000049999999, 0.15, 2.675, 1.5, 2.5, -2.5,
    };
    static const char* const conversions[] = {
        "%g", "%.0g", "%.1g", "%.2g", "%.3g", "%.6g", "%.9g", "%.10g", "%.14g", "%.15g", "%.16g", "%.17g",
    };
    for (const char* conversion : conversions)
        for (double x : values) {
            char expected[400];
            _snprintf(expected, sizeof(expected), conversion, x);
            EXPECT_EQ(FormatOne(conversion, x), String(expected)) << conversion << " of " << x;
        }
    // The seed is fixed and printed, so a failure can be repeated with the same numbers.
    const unsigned seed = 20260315;
    printf("random doubles, seed %u\n", seed);
    std::mt19937_64 random(seed);
    for (int i = 0; i < 20000; i++) {
        // Taken as raw bits, these reach the whole double range, tiny denormals included. For the
        // everyday half, the top 53 bits divided by 2^53 give a fraction below 1, which is scaled
        // by a power of two from -40 to 39.
        uint64 bits = random();
        double x;
        memcpy(&x, &bits, sizeof(x));
        // Half of them in the everyday range.
        if (i % 2)
            x = ldexp(double(bits >> 11) / 9007199254740992.0, int(bits % 80) - 40);
        // Below -1e307 a double Value holds the Null, which it gives as -1e308.
        if (x < -1e307)
            continue;
        // Holds at most "%.15g" and its end mark, as the precision runs from 1 to 15.
        char conversion[8];
        _snprintf(conversion, sizeof(conversion), "%%.%dg", int(1 + (bits >> 3) % 15));
        char expected[400];
        _snprintf(expected, sizeof(expected), conversion, x);
        ASSERT_EQ(FormatOne(conversion, x), String(expected)) << conversion << " of " << x;
    }
}

TEST(StandardFormatters, Int64PrintfConversions)
{
    // 1 shifted by 40 needs more than 32 bits, so a conversion that cut the value to an int would
    // show. The last row checks that an int argument is widened.
    CheckCases({
        { "%lld", int64(1) << 40, "1099511627776" },
        { "%lli", -(int64(1) << 40), "-1099511627776" },
        { "%llx", int64(1) << 40, "10000000000" },
        { "%llX", int64(0xABCDEF) << 20, "ABCDEF00000" },
        { "%llo", int64(8), "10" },
        { "%020lld", int64(5), "00000000000000000005" },
        { "%lld", 42, "42" },
    });
}

TEST(StandardFormatters, DoublePrintfConversionsUseThePlatformRunTime)
{
    // 0.125 is exactly halfway in binary, so "0.13" shows that halves round away from zero;
    // rounding to even would give "0.12". Exponents have at least three digits.
    CheckCases({
        { "%.2f", 3.14159, "3.14" },
        { "%.2f", 0.125, "0.13" },
        { "%e", 1.0, "1.000000e+000" },
        { "%E", 1.0, "1.000000E+000" },
        { "%g", 0.5, "0.5" },
        { "%G", 1e-10, "1E-010" },
        { "%f", 2, "2.000000" },
        { "%8.3f|", 3.14159, "   3.142|" },
        { "%-8.1f|", 3.14159, "3.1     |" },
    });
    // 1e300 has 301 digits before the point; the point and six decimals make 308.
    String big = FormatOne("%f", 1e300);
    EXPECT_EQ(big.GetLength(), 308);
    EXPECT_EQ(big.Right(7), ".000000");
}

TEST(StandardFormatters, TextPrintfConversion)
{
    String longText(int('y'), 300);
    CheckCases({
        { "%s", "abc", "abc" },
        { "%-5s|", "abc", "abc  |" },
        { "%5s|", "abc", "  abc|" },
        { "%.2s", "abc", "ab" },
        { "%s", WString(L"wide"), "wide" },
        { "%s", Value(), "" },
        { "%s", longText, longText },
        { "%-301s|", longText, longText + " |" },
    });
}

TEST(StandardFormatters, HostileConversionTextsGiveNotAvailable)
{
    // Brackets let a template put any characters into the format text. Only flags, a width and a
    // precision may reach the run time: "%n", "*" or a second length prefix would make it read
    // arguments that were never passed. Such a text gives the N/A text with the id and the type
    // number instead.
    CheckCases({
        { "%[x%n]d", 5, "<N/A 'd' for type 1>" },
        { "%[s]d", 5, "<N/A 'd' for type 1>" },
        { "%[%s]d", 5, "<N/A 'd' for type 1>" },
        { "%[*]d", 5, "<N/A 'd' for type 1>" },
        { "%[l]d", 5, "<N/A 'd' for type 1>" },
        { "%[I64]d", 5, "<N/A 'd' for type 1>" },
        { "%[5.2.1]d", 5, "<N/A 'd' for type 1>" },
        { "%[%n]s", "abc", "<N/A 's' for type 3>" },
        { "%[*]s", "abc", "<N/A 's' for type 3>" },
        { "%[.5x]f", 1.0, "<N/A 'f' for type 2>" },
        { "%[ll]lld", int64(1), "<N/A 'lld' for type 10>" },
        { "%!d", 5, "<N/A 'd' for type 1>" },
        { "%^e", 1.0, "<N/A 'e' for type 2>" },
    });
}

TEST(StandardFormatters, HugeWidthsAndPrecisionsAreCapped)
{
    EXPECT_EQ(FormatOne("%999999999999d", 5).GetLength(), 4096);
    EXPECT_EQ(FormatOne("%[99999999999999999999]d", 5).GetLength(), 4096);
    EXPECT_EQ(FormatOne("%-99999s", "a").GetLength(), 4096);
    EXPECT_EQ(FormatOne("%.99999s", "abc"), "abc");
    EXPECT_EQ(FormatOne("%99999lld", int64(1)).GetLength(), 4096);
    EXPECT_EQ(FormatOne("%99999.1f", 1.0).GetLength(), 4096);
    // The precision is capped at 4096 decimals, and "1." in front of them makes 4098.
    EXPECT_LE(FormatOne("%.99999f", 1.0).GetLength(), 4098);
    EXPECT_LE(FormatOne("%.99999d", 1).GetLength(), 4096);
    // Repeated flags are passed once.
    EXPECT_EQ(FormatOne("%[------------------------------------------5]d|", 1), "1    |");
}

TEST(StandardFormatters, DefaultIdOfNumbersIsTheIntOrEmptyForNull)
{
    // The backtick ends the item with an empty id, which selects the default formatter. Unlike
    // "%d", it gives Null as empty text.
    CheckCases({
        { "%`", 42, "42" },
        { "%`", Value(Null), "" },
        { "%`", 3.9, "3" },
        { "%`", true, "1" },
        { "%`", int64(77), "77" },
    });
}

TEST(StandardFormatters, NumberFormatterOptions)
{
    // With "n" the number counts decimals, with "v" significant digits; "!" keeps trailing zeros,
    // so 3 becomes "3.00". Large values switch to the exponent form unless "f" follows. After "^"
    // come the sign and the least number of exponent digits: "+3" turns e3 into e+003.
    CheckCases({
        { "%2n", 3.14159, "3.14" },
        { "%2!n", 3, "3.00" },
        { "%+n", 5, "+5" },
        { "%n", -1e308, "" },
        { "%n", Value(Null), "" },
        { "%n", Value(), "" },
        { "%n", 1.5, "1.5" },
        { "%0n", 2.5, "3" },
        { "%3v", 3.14159, "3.14" },
        { "%3!v", 2, "2.00" },
        { "%2nf", 1e20, "100000000000000000000" },
        { "%2n", 1e20, "1e20" },
        { "%2ne", 1234.5, "1.2e3" },
        { "%2^+3ne", 1234.5, "1.2e+003" },
        { "%3ve", 0.5, "5e-1" },
        { "%2nl", 1234567.891, "1234567.89" },
        { "%-!2n", 3.14159, "3.14159" },
    });
}

TEST(StandardFormatters, NumberFormatterHugeDigitCountsAreCapped)
{
    EXPECT_LE(FormatOne("%999999999!nf", 1.0).GetLength(), 4098);
    EXPECT_LE(FormatOne("%999999999!v", 1.0).GetLength(), 4098);
    // The looser limit leaves room for the mantissa beside the capped exponent digits.
    EXPECT_LE(FormatOne("%2^99999999ne", 1.0).GetLength(), 4200);
}

TEST(StandardFormatters, LanguageNumberFormUsesTheProfileSeparators)
{
    const int language = 0x3FFFF;   // a code of no known language, private to this test
    LanguageProfile profile;
    profile.thousandSeparator = ",";
    profile.decimalPoint = ".";
    SetLanguageProfile(language, profile);
    // Only the "l" option reads the profile's separators; the plain "%2n" below leaves the
    // thousands ungrouped.
    EXPECT_EQ(FormatInLanguage(language, "%3nl", 1234567.891), "1,234,567.891");
    EXPECT_EQ(FormatInLanguage(language, "%2nlf", -1234.5), "-1,234.5");
    EXPECT_EQ(FormatInLanguage(language, "%2n", 1234.5), "1234.5");
}

TEST(StandardFormatters, AlphabeticAndRomanNumerals)
{
    // Past 26 the letter is repeated rather than counted on as in "AB": 28 is 26 + 2, so the
    // second letter appears twice.
    CheckCases({
        { "%A", 28, "BB" },
        { "%a", 1, "a" },
        { "%R", 1994, "MCMXCIV" },
        { "%r", 4, "iv" },
        { "%R", Value(Null), "" },
        { "%a", Value(), "" },
    });
}

TEST(StandardFormatters, TwelveHourClock)
{
    // The hour is taken modulo 12 and 0 is shown as 12. The "0" format pads to two digits: 21
    // gives 9, then "09".
    CheckCases({
        { "%tw", 0, "12" },
        { "%tw", 12, "12" },
        { "%tw", 13, "1" },
        { "%tw", 23, "11" },
        { "%0tw", 9, "09" },
        { "%0tw", 21, "09" },
        { "%0tw", 11, "11" },
    });
}

TEST(StandardFormatters, ChoiceTexts)
{
    // Entries are split by ";", and each lists its numbers before ":"; an entry without ":" is the
    // text for all other values. A leading "10%" compares the remainder, so 21 matches 1 and gives
    // "st". With "0%" no number matches, and without a default the result is empty.
    CheckCases({
        { "%[1:one;2,3:few;many]s", 1, "one" },
        { "%[1:one;2,3:few;many]s", 2, "few" },
        { "%[1:one;2,3:few;many]s", 3, "few" },
        { "%[1:one;2,3:few;many]s", 0, "many" },
        { "%[10%1:st;2:nd;3:rd;th]s", 1, "st" },
        { "%[10%1:st;2:nd;3:rd;th]s", 21, "st" },
        { "%[10%1:st;2:nd;3:rd;th]s", 31, "st" },
        { "%[10%1:st;2:nd;3:rd;th]s", 2, "nd" },
        { "%[10%1:st;2:nd;3:rd;th]s", 22, "nd" },
        { "%[10%1:st;2:nd;3:rd;th]s", 4, "th" },
        { "%[1:one;many]s", 0, "many" },
        { "%[1:one;]s", 2, "" },
        { "%[1:one]s", 2, "" },
        { "%[1,2]s", 2, "" },
        { "%[0%1:x;y]s", 1, "y" },
        { "%[1:one;many]s", Value(Null), "many" },
        { "%[99999999999:big;small]s", 5, "small" },
        { "%s", 5, "" },
    });
}

TEST(StandardFormatters, DatesAndTimesUseTheLanguagePatterns)
{
    const int language = 0x3FFFE;   // a code of no known language, private to this test
    LanguageProfile profile;
    profile.datePattern = "DD.MM.YYYY";
    profile.timePattern = "YYYY-MM-DD hh:mm";
    SetLanguageProfile(language, profile);
    EXPECT_EQ(FormatInLanguage(language, "%", Date(2011, 9, 16)), "16.09.2011");
    EXPECT_EQ(FormatInLanguage(language, "%`", Time(2011, 9, 16, 14, 5, 9)), "2011-09-16 14:05");
    EXPECT_EQ(FormatInLanguage(language, "[%`]", Date()), "[]");
    EXPECT_EQ(FormatInLanguage(language, "[%`]", Value()), "[]");
}

TEST(StandardFormatters, AnyValueFormatterFallsBackToTheFormatText)
{
    // There is no "~" after the bracket, so the text reaches the formatter, which uses it when the
    // value's own text is empty.
    CheckCases({
        { "%vt", 2.5, "2.5" },
        { "%vt", int64(1) << 40, "1099511627776" },
        { "%[none]vt", "", "none" },
        { "%[none]vt", 5, "5" },
        { "%vt", "abc", "abc" },
    });
}

TEST(StandardFormatters, MonthAndWeekdayNamesInThreeLetterCases)
{
    // The letter case of the id sets the case of the name. Months count from 1, weekdays from 0
    // for Sunday, and a fractional number is cut: 9.5 is September.
    CheckCases({
        { "%month", 1, "january" },
        { "%Month", 1, "January" },
        { "%MONTH", 1, "JANUARY" },
        { "%mon", 12, "dec" },
        { "%Mon", 12, "Dec" },
        { "%MON", 12, "DEC" },
        { "%day", 0, "sunday" },
        { "%Day", 6, "Saturday" },
        { "%DAY", 3, "WEDNESDAY" },
        { "%dy", 1, "mo" },
        { "%Dy", 0, "Su" },
        { "%DY", 5, "FR" },
        { "%Month", 9.5, "September" },
    });
    EXPECT_EQ(Format("%4:Dy %3:d. %2:Month %1:d", 2011, 9, 16, 5), "Fr 16. September 2011");
}

TEST(StandardFormatters, MonthAndWeekdayNumbersOutsideTheirRangeGiveEmptyText)
{
    // The rows sit just outside each range: months 0 and 13, weekdays -1 and 7.
    CheckCases({
        { "%mon", 13, "" },
        { "%Month", 0, "" },
        { "%MONTH", Value(Null), "" },
        { "%day", 7, "" },
        { "%Dy", -1, "" },
        { "%DY", Value(Null), "" },
    });
}

TEST(StandardFormatters, VoidAndErrorArgumentsReachTheNumberFormatters)
{
    // An empty result shows that a formatter was found for the void value; otherwise the id's
    // letters would be copied as text.
    CheckCases({
        { "%n", Value(), "" },
        { "%A", Value(), "" },
        { "%s", Value(), "" },
    });
}
