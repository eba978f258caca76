/*
 * Tests the converters that turn typed text into values (Parse), values into display text (Format)
 * and single typed characters into accepted ones (FilterChar). Most cases are rows of constant
 * tables holding a converter, an input and the expected result. A loop runs each row and compares
 * the outcome as text made by Describe, so type, Null and error message are checked together.
 * Error messages and date formats depend on the process-wide translation language; the tables
 * outside the translation test expect the English one.
 */
#include "services/Convert.h"

#include "services/DateText.h"
#include "services/ErrorValue.h"
#include "services/Language.h"
#include "services/Translate.h"
#include "services/ValueArray.h"
#include "services/ValueMap.h"
#include "foundation/NumberFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>

using namespace Jov;

namespace {

// A result as "type:text", so that a table can tell an int from an int64, a Null from an empty
// text and one error message from another (error values all compare equal as Values).
String Describe(const Value& v)
{
    // Null is asked for before the number is formatted, since an int, double or date keeps its
    // type when it is Null. Types without a case of their own, such as arrays, come out as "type"
    // and their number.
    switch (v.TypeNumber()) {
    case VOID_VALUE:    return "void";
    case ERROR_VALUE:   return "error:" + ErrorValueText(v);
    case INT_VALUE:     return v.IsNull() ? String("int:null") : "int:" + FormatInt(v.ToInt());
    case INT64_VALUE:   return v.IsNull() ? String("int64:null") : "int64:" + FormatInt64(v.ToInt64());
    case DOUBLE_VALUE:  return v.IsNull() ? String("double:null") : "double:" + FormatDouble(v.ToDouble());
    case STRING_VALUE:  return "string:" + v.ToString();
    case WSTRING_VALUE: return "wstring:" + v.ToString();
    case DATE_VALUE:    return v.IsNull() ? String("date:null") : "date:" + DateText(v.ToDate());
    case TIME_VALUE:    return v.IsNull() ? String("time:null") : "time:" + TimeText(v.ToTime(), true);
    default:            return "type " + FormatInt(int(v.TypeNumber()));
    }
}

// The converter is only pointed to, so it has to outlive the table. The rows use constants of this
// namespace or the shared standard instances.
struct ParseCase {
    const Convert* convert;
    Value          input;
    const char*    result;
};

const ConvertInt64   int64Full;
const ConvertInt64   int64Upto5G(0, 5000000000LL, false);
// The lowest int64 as a limit must appear in the message with its digits and not as an empty text.
const ConvertInt64   int64FromMin(INT64_MIN, 5, false);
const ConvertDouble  doubleUnit(0, 1, false);
const ConvertString  upTo3(3);
// The setters return the converter itself, so a temporary can be set up in one expression and
// copied into the constant before it is gone.
const ConvertString  upTo3Trimmed = ConvertString(3).SetTrimBoth();
const ConvertString  upTo10Trimmed = ConvertString(10).SetTrimBoth();
const ConvertString  upTo10TrimLeft = ConvertString(10).SetTrimLeft();
const ConvertDate    year2000(Date(2000, 1, 1), Date(2000, 12, 31), false);
const ConvertTime    workday(Time(2011, 12, 25, 9, 0, 0), Time(2011, 12, 25, 17, 0, 0), true);

// Two failures are kept apart: text that is no number or does not fit the number type gives
// "Invalid number !", and a number outside the limits names them. So 3000000000 gets the limits
// message from the int converter, but 99999999999999999999 does not. The int minimum is
// -2147483647 because the value below it stands for Null. ConvertInt64 returns an int when the
// number fits one, so 42 comes back as int. Empty text gives an int Null even from the double
// converter.
const ParseCase numberParseCases[] = {
    { &IntConvertInstance(), "42", "int:42" },
    { &IntConvertInstance(), " -12abc", "int:-12" },                 // what follows is ignored
    { &IntConvertInstance(), "5-", "int:5" },
    { &IntConvertInstance(), WString(L"17"), "int:17" },              // a WString is taken as text
    { &IntConvertInstance(), "", "int:null" },
    { &IntConvertInstance(), 5, "int:null" },                         // not a text: no text, Null
    { &IntConvertInstance(), "abc", "error:Invalid number !" },
    { &IntConvertInstance(), "99999999999999999999", "error:Invalid number !" },
    { &IntConvertInstance(), "3000000000", "error:Number must be between -2147483647 and 2147483647." },
    { &IntConvertInstance(), "-2147483648", "error:Number must be between -2147483647 and 2147483647." },
    { &IntConvertInstance(), "2147483647", "int:2147483647" },
    { &IntNotNullConvertInstance(), "", "error:Null value not allowed." },
    { &IntNotNullConvertInstance(), "7", "int:7" },
    { &int64Full, "3000000000", "int64:3000000000" },
    { &int64Full, "42", "int:42" },
    { &int64Full, "-2147483648", "int64:-2147483648" },               // the int Null stays a number
    { &int64Full, "9223372036854775807", "int64:9223372036854775807" },
    { &int64Full, "-9223372036854775808", "error:Invalid number !" },
    { &int64Upto5G, "6000000000", "error:Number must be between 0 and 5000000000." },
    { &int64Upto5G, "5000000000", "int64:5000000000" },
    { &int64FromMin, "6", "error:Number must be between -9223372036854775808 and 5." },   // no empty limit
    { &DoubleConvertInstance(), "1.5", "double:1.5" },
    { &DoubleConvertInstance(), "-2.5e3x", "double:-2500" },
    { &DoubleConvertInstance(), "1.2.3", "double:1.2" },
    { &DoubleConvertInstance(), "5-", "double:5" },
    { &DoubleConvertInstance(), "", "int:null" },
    { &DoubleConvertInstance(), "x", "error:Invalid number !" },
    { &DoubleConvertInstance(), "2e307", "error:Number must be between -1e+307 and 1e+307." },
    // Exponents past every double, whatever they are modulo 2^32.
    { &DoubleConvertInstance(), "1e4294967297", "error:Number must be between -1e+307 and 1e+307." },
    { &DoubleConvertInstance(), "-1e2147483648", "error:Invalid number !" },   // as -1e400: the Null's range
    { &DoubleConvertInstance(), "1e-4294967295", "double:0" },
    { &doubleUnit, "5e-2147483649", "double:0" },
    { &DoubleNotNullConvertInstance(), "", "error:Null value not allowed." },
    { &doubleUnit, "1", "double:1" },
    { &doubleUnit, "1.0001", "error:Number must be between 0 and 1." },
};

TEST(ConvertParse, NumbersScanTestNullAndLimits)
{
    // The texts are compared, not the values, because error values are equal to each other
    // whatever their message says. The input is added to a failure to show the row.
    for (const ParseCase& c : numberParseCases)
        EXPECT_EQ(Describe(c.convert->Parse(c.input)), String(c.result)) << c.input.ToText();
}

// Length is counted in the units of the input: "\xC3\xA4" "bc" has 4 bytes as a String and fails,
// the same text as a WString has 3 characters and passes. The number 12 fails although it has two
// digits, and an error value comes through with its own message. "  ab  " has 6 characters, so a
// limit of 3 refuses it even though trimming would leave 2.
const ParseCase textParseCases[] = {
    { &upTo3, "abc", "string:abc" },
    { &upTo3, "abcd", "error:Please enter no more than 3 characters." },
    { &upTo3, "\xC3\xA4" "bc", "error:Please enter no more than 3 characters." },   // 4 bytes
    { &upTo3, WString(L"\x00E4" L"bc"), "string:\xC3\xA4" "bc" },                   // 3 characters
    { &upTo3, 12, "error:Please enter no more than 3 characters." },                // not a text
    { &upTo3, "", "string:" },
    { &upTo3, MakeErrorValue("kept"), "error:kept" },
    { &upTo10Trimmed, "  ab  ", "string:ab" },
    { &upTo10TrimLeft, " \t\r\nab \n", "string:ab \n" },
    { &upTo3Trimmed, "  ab  ", "error:Please enter no more than 3 characters." },   // counted first
    { &StringConvertInstance(), "", "string:" },
    { &StringNotNullConvertInstance(), "", "error:Null value not allowed." },
    { &StringNotNullConvertInstance(), WString(L"w"), "string:w" },
};

TEST(ConvertParse, TextsTestLengthBeforeTrimming)
{
    for (const ParseCase& c : textParseCases)
        EXPECT_EQ(Describe(c.convert->Parse(c.input)), String(c.result)) << c.input.ToText();
}

// Both limits belong to the range: 17:00:00 is accepted and 17:00:01 is not. A date that does not
// exist, such as 2/30, is refused as invalid before any limit is named. Two-digit years are placed
// in a century first, so 3/4/0 becomes 2000 and lies inside year2000. The lowest limit of the
// not-null converter is the date 0/0/0, which prints with a padded year.
const ParseCase dateParseCases[] = {
    { &year2000, "12/25/2000", "date:12/25/2000" },
    { &year2000, "5/5/2001", "error:Date must be between 01/01/2000 and 12/31/2000." },
    { &year2000, "12/31/1999", "error:Date must be between 01/01/2000 and 12/31/2000." },
    { &year2000, "", "date:null" },
    { &year2000, "2/30/2000", "error:Invalid date !" },
    { &DateConvertInstance(), "12/25/2011", "date:12/25/2011" },
    { &DateConvertInstance(), "3/4/26", "date:03/04/1926" },     // a year below 100: 20-99 are 19xx
    { &DateConvertInstance(), "3/4/19", "date:03/04/2019" },     // and 0-19 are 20xx
    { &year2000, "3/4/0", "date:03/04/2000" },
    { &DateNotNullConvertInstance(), "", "error:Null value not allowed." },
    { &DateNotNullConvertInstance(), "12/31/3000", "date:12/31/3000" },
    { &DateNotNullConvertInstance(), "1/1/3001", "error:Date must be between 00/00/   0 and 12/31/3000." },
    { &TimeConvertInstance(), "12/25/2011 14:30", "time:12/25/2011 14:30:00" },
    { &TimeConvertInstance(), "3/4/26 14:30", "time:03/04/1926 14:30:00" },
    { &TimeConvertInstance(), "12/25/2011 25:00", "error:Invalid time !" },
    { &TimeConvertInstance(), "", "time:null" },
    { &TimeNotNullConvertInstance(), "12/25/2011 14:30:05", "time:12/25/2011 14:30:05" },
    { &TimeNotNullConvertInstance(), "", "error:Null value not allowed." },
    { &workday, "12/25/2011 17:00", "time:12/25/2011 17:00:00" },
    { &workday, "12/25/2011 17:00:01",
      "error:Time must be between 12/25/2011 09:00:00 and 12/25/2011 17:00:00." },
};

TEST(ConvertParse, DatesAndTimesTestNullAndLimits)
{
    for (const ParseCase& c : dateParseCases)
        EXPECT_EQ(Describe(c.convert->Parse(c.input)), String(c.result)) << c.input.ToText();
}

// Messages are translated when the failure happens, and the date texts in them follow the language.
class ConvertTranslated : public ::testing::Test {
protected:
    // The language is shared by the whole process. Resetting it here also covers a failed test,
    // and without it later tables would meet German messages and day-first dates.
    void TearDown() override { SetTranslationLanguage(0); }
};

TEST_F(ConvertTranslated, MessagesFollowTheTranslationLanguage)
{
    // In German, dates are read and written day first: 24.12.2000 would have no valid month the
    // other way round. The literal with "chstens" is split because its c would otherwise be read
    // as part of the hex escape.
    const ParseCase cases[] = {
        { &IntConvertInstance(), "3000000000",
          "error:Die Zahl muss zwischen -2147483647 und 2147483647 liegen." },
        { &doubleUnit, "2", "error:Die Zahl muss zwischen 0 und 1 liegen." },
        { &upTo3, "abcd", "error:Bitte geben Sie h\xC3\xB6" "chstens 3 Zeichen ein." },
        { &IntNotNullConvertInstance(), "", "error:Ein leerer Wert ist nicht erlaubt." },
        { &year2000, "5.5.2001", "error:Erlaubt sind Daten zwischen 01.01.2000 und 31.12.2000." },
        { &year2000, "24.12.2000", "date:24.12.2000" },
        { &LangConvertInstance(), "EN", "error:Ung\xC3\xBCltige Sprachangabe." },
    };
    // The same shared converters served the English tables, so the text must be chosen at the time
    // of Parse and not when the converter is built.
    SetTranslationLanguage(MakeLanguageCode('D', 'E', 'D', 'E', 255));
    for (const ParseCase& c : cases)
        EXPECT_EQ(Describe(c.convert->Parse(c.input)), String(c.result)) << c.input.ToText();
}

TEST(ConvertParse, DateBaseSuppliesMissingYear)
{
    ConvertDate c;
    // The text gives month and day, and only the year comes from the base; its June 1 is not used.
    c.SetBase(Date(1999, 6, 1));
    EXPECT_EQ(Describe(c.Parse("12 25")), "date:12/25/1999");
}

struct FormatCase {
    const Convert* convert;
    Value          input;
    const char*    result;
};

const ConvertDouble twoDecimals = ConvertDouble().SetPattern("%.2f");
const ConvertTime   noSeconds = ConvertTime().SetSeconds(false);

// ValueArray converts to Value on return, so the tables can build a two-element array inside a
// row.
Value ArrayOf(const Value& a, const Value& b)
{
    ValueArray array;
    array.Add(a);
    array.Add(b);
    return array;
}

// The default converter shows doubles with at most 10 decimals, so 0.000000000012 becomes 0. The
// double converter uses its pattern, and -1e308 counts as Null there because it lies below -1e307.
// An empty value gives an empty string from the default converter, but a Null from the double one.
// The date converter drops the time of day, and the time converter gives a plain date no time. A
// value of a foreign type falls back to its default text, as 5 does for dates.
const FormatCase formatCases[] = {
    { &DefaultConvertInstance(), Value(), "string:" },
    { &DefaultConvertInstance(), Value(Null), "string:" },
    { &DefaultConvertInstance(), MakeErrorValue("e"), "string:" },
    { &DefaultConvertInstance(), 42, "string:42" },
    { &DefaultConvertInstance(), true, "string:1" },
    { &DefaultConvertInstance(), int64(3000000000LL), "string:3000000000" },
    { &DefaultConvertInstance(), 1.0 / 3, "string:0.3333333333" },
    { &DefaultConvertInstance(), 1234.5, "string:1234.5" },
    { &DefaultConvertInstance(), 1e20, "string:1e20" },
    { &DefaultConvertInstance(), 0.000000000012, "string:0" },        // 10 decimals, not digits
    { &DefaultConvertInstance(), "text", "string:text" },
    { &DefaultConvertInstance(), WString(L"wide"), "wstring:wide" },
    { &DefaultConvertInstance(), Date(2011, 9, 16), "string:09/16/2011" },
    { &DefaultConvertInstance(), Time(2011, 9, 16, 8, 5, 3), "string:09/16/2011 08:05:03" },
    { &DefaultConvertInstance(), ArrayOf(1, "x"), "string:{ 1, x }" },
    { &DoubleConvertInstance(), 1.0 / 3, "string:0.3333333333" },
    { &DoubleConvertInstance(), 7, "string:7" },
    { &DoubleConvertInstance(), Value(-1e308), "int:null" },
    { &DoubleConvertInstance(), Value(), "int:null" },
    { &twoDecimals, 3.14159, "string:3.14" },
    { &IntConvertInstance(), 42, "string:42" },
    { &DateConvertInstance(), Time(2011, 9, 16, 8, 5, 3), "string:09/16/2011" },
    { &DateConvertInstance(), Date(2011, 9, 16), "string:09/16/2011" },
    { &DateConvertInstance(), Value(Date()), "string:" },
    { &DateConvertInstance(), 5, "string:5" },
    { &TimeConvertInstance(), Time(2011, 9, 16, 8, 5, 3), "string:09/16/2011 08:05:03" },
    { &noSeconds, Time(2011, 9, 16, 8, 5, 3), "string:09/16/2011 08:05" },
    { &TimeConvertInstance(), Date(2011, 9, 16), "string:09/16/2011" },
    { &TimeConvertInstance(), Value(Time()), "string:" },
    { &NoConvertInstance(), 42, "int:42" },
    { &LangConvertInstance(), 178867, "string:EN-US" },
    { &LangConvertInstance(), Value(Null), "string:" },
};

TEST(ConvertFormat, GivesTheDisplayedValue)
{
    for (const FormatCase& c : formatCases)
        EXPECT_EQ(Describe(c.convert->Format(c.input)), String(c.result)) << c.input.ToText();
}

TEST(ConvertFormat, FormatValueIsTheDefaultTextAsString)
{
    // Format leaves a WString as it is, and FormatValue turns it into a String.
    EXPECT_EQ(FormatValue(WString(L"wide")), "wide");
    EXPECT_EQ(FormatValue(2.0 / 3), "0.6666666667");
    EXPECT_EQ(FormatValue(Value()), "");
}

// The default pattern is written without the engine: the same text as the run time's "%.10g", Null
// for the Null double and everything below it.
TEST(ConvertFormat, DefaultDoublePatternGivesTheRunTimesText)
{
    // The values sit where %.10g changes its form: 1e-4 is still written in decimals, 1e-5 with an
    // exponent; 9999999999.4 keeps its ten digits, 9999999999.5 rounds up to eleven and needs an
    // exponent. -1e307 is the last value that is not Null.
    static const double values[] = {
        0.0, -0.0, 1, -1, 1.0 / 3, -2.0 / 3, 0.1, 123.456, 1e-4, 1e-5, 1.2345678915e-4, 9999999999.5,
        9999999999.4, 0.99999999995, 1234567890, 12345678901, 1e15, 1e300, 1.7976931348623157e308,
        4.9e-324, 2.2250738585072014e-308, -1e307, 1.00000000049999999, 2147483647,
        std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
    };
    for (double x : values) {
        char expected[64];
        // The expected text comes from the same run time, so the width of exponents and the
        // spelling of infinity and NaN need not be written down here. 64 chars are ample for ten
        // digits with sign and exponent.
        _snprintf(expected, sizeof(expected), "%.10g", x);
        EXPECT_EQ(Describe(DoubleConvertInstance().Format(Value(x))), "string:" + String(expected)) << x;
    }
    // Infinity with a minus sign is below the Null limit too, while positive infinity in the list
    // above is written as text.
    static const Value nulls[] = { -1.5e307, -1e308, -std::numeric_limits<double>::infinity(), Value(Null) };
    for (const Value& x : nulls)
        EXPECT_EQ(Describe(DoubleConvertInstance().Format(x)), "int:null") << x.ToText();
    EXPECT_EQ(Describe(DoubleConvertInstance().Format(Value(7))), "string:7");
    // 2^40 is 1099511627776, 13 digits, so the pattern rounds it to 10 and adds an exponent. An
    // int64 is thus formatted as a double, not as a whole number.
    EXPECT_EQ(Describe(DoubleConvertInstance().Format(Value(int64(1) << 40))), "string:1.099511628e+012");
}

// Characters are ints so that codes beyond one byte fit. An out of 0 means the character is
// refused, and another value is what gets entered in its place.
struct FilterCase {
    const Convert* convert;
    int            in;
    int            out;
};

// The two ranges differ in whether negative numbers are possible. With a minimum of 0 neither sign
// may be typed, not even the plus.
const ConvertInt fromZero(0, 100);
const ConvertInt fromMinus10(-10, 10);

// Besides accepting and refusing, filters rewrite: a comma becomes the decimal point for doubles
// and times, and letters become capitals. The time filter takes what the date filter takes and
// adds the colon, the blank and the point. The language filter refuses 0xE4, a letter outside A to
// Z, while plain text lets 0x263A through.
const FilterCase filterCases[] = {
    { &fromZero, '5', '5' },
    { &fromZero, '-', 0 },
    { &fromZero, '+', 0 },
    { &fromZero, 'a', 0 },
    { &fromMinus10, '-', '-' },
    { &fromMinus10, '+', '+' },
    { &fromMinus10, '.', 0 },
    { &DoubleConvertInstance(), ',', '.' },
    { &DoubleConvertInstance(), 'e', 'E' },
    { &DoubleConvertInstance(), '-', '-' },
    { &DoubleConvertInstance(), 'x', 0 },
    { &DateConvertInstance(), '7', '7' },
    { &DateConvertInstance(), '/', '/' },
    { &DateConvertInstance(), 'd', 'D' },                 // month names may be typed
    { &DateConvertInstance(), '*', 0 },
    { &DateConvertInstance(), ':', 0 },
    { &TimeConvertInstance(), ':', ':' },
    { &TimeConvertInstance(), '/', '/' },
    { &TimeConvertInstance(), 'd', 'D' },
    { &TimeConvertInstance(), '*', 0 },
    { &TimeConvertInstance(), ',', '.' },
    { &TimeConvertInstance(), ' ', ' ' },
    { &LangConvertInstance(), 'e', 'E' },
    { &LangConvertInstance(), 'N', 'N' },
    { &LangConvertInstance(), '-', '-' },
    { &LangConvertInstance(), '_', 0 },
    { &LangConvertInstance(), 0xE4, 0 },
    { &StringConvertInstance(), 0x263A, 0x263A },
    { &NoConvertInstance(), 7, 7 },
};

TEST(ConvertFilterChar, AcceptsMapsOrRejects)
{
    for (const FilterCase& c : filterCases)
        EXPECT_EQ(c.convert->FilterChar(c.in), c.out) << c.in;
}

TEST(ConvertFilterChar, LanguageFilterUpperCasesTypedCode)
{
    String typed;
    // Feeds the characters one by one as typing would. A refused character would be added as a
    // zero char, so the comparison below would notice it.
    for (const char* s = "en-us"; *s; s++)
        typed.Append(char(LangConvertInstance().FilterChar(*s)), 1);
    EXPECT_EQ(typed, "EN-US");
}

TEST(LangConvert, ParsesCodesNullAndRejectsText)
{
    // Null and empty text give the code 0, not Null. A language without its country is refused,
    // and so is a complete code with further text behind it.
    const ParseCase cases[] = {
        { &LangConvertInstance(), "EN-US", "int:178867" },
        { &LangConvertInstance(), "en-us", "int:178867" },
        { &LangConvertInstance(), Value(Null), "int:0" },
        { &LangConvertInstance(), "", "int:0" },
        { &LangConvertInstance(), "EN", "error:Invalid language specification." },
        { &LangConvertInstance(), "CS-CZ nocharset", "error:Invalid language specification." },
    };
    for (const ParseCase& c : cases)
        EXPECT_EQ(Describe(c.convert->Parse(c.input)), String(c.result)) << c.input.ToText();
}

TEST(ErrorConvert, RejectsEverythingWithoutMessage)
{
    // Valid text, no value and a number are all refused. The error has an empty message, so
    // "error:" ends right after the colon.
    for (const Value& v : { Value("1"), Value(), Value(3) })
        EXPECT_EQ(Describe(ErrorConvertInstance().Parse(v)), "error:");
    EXPECT_EQ(Describe(ErrorConvertInstance().Format(3)), "string:3");
}

TEST(NoConvert, PassesValuesAndCharactersThrough)
{
    Value a = ArrayOf(1, 2);
    // Only the type is checked, because Describe has no text for arrays: Format must hand the
    // array back and not turn it into "{ 1, 2 }".
    EXPECT_EQ(NoConvertInstance().Format(a).TypeNumber(), VALUEARRAY_VALUE);
    EXPECT_EQ(Describe(NoConvertInstance().Parse("x")), "string:x");
}

TEST(JoinConvert, JoinsTextsAndElements)
{
    JoinConvert c;
    // Each AddNext takes the element after the one used before it, starting with the first. For a
    // map these are the values in the order they were added, and the keys do not appear.
    c.AddText("(").AddNext().AddText(", ").AddNext().AddText(")");
    EXPECT_EQ(Describe(c.Format(ArrayOf(1, "x"))), "string:(1, x)");
    ValueMap m;
    m.Add("a", 2.5);
    m.Add("b", "y");
    EXPECT_EQ(Describe(c.Format(m)), "string:(2.5, y)");
}

TEST(JoinConvert, MissingElementsAreNull)
{
    JoinConvert c;
    // The last AddNext follows argument 5 and therefore asks for element 6. Both are missing from
    // a two-element array and leave nothing between the bars.
    c.AddText("<").AddArgument(0).AddText("|").AddArgument(5).AddText("|").AddNext().AddText(">");
    EXPECT_EQ(Describe(c.Format(ArrayOf(1, 2))), "string:<1||>");
    EXPECT_EQ(Describe(c.Format(Value())), "string:<||>");
    // A single text is not treated as a one-element array, so even argument 0 is missing.
    EXPECT_EQ(Describe(c.Format("not an array")), "string:<||>");
}

TEST(JoinConvert, NextFollowsLastArgumentAndUsesItsConverter)
{
    MapConvert names;
    names.Add(1, "one").Add(2, "two");
    JoinConvert c;
    // Argument 1 is the value 1, shown by names as "one". AddNext goes on from there to element 2,
    // the value 2, and gives "two". Argument 0 has no converter and prints its 3 in the default
    // form.
    c.AddArgument(1, names).AddText("+").AddNext(names).AddText("=").AddArgument(0);
    ValueArray a;
    a.Add(3);
    a.Add(1);
    a.Add(2);
    EXPECT_EQ(Describe(c.Format(a)), "string:one+two=3");
}

// The item list and the map are containers that transfer on a plain copy; a converter copy must
// leave its source whole.
TEST(JoinConvert, CopyLeavesSourceWhole)
{
    JoinConvert a;
    a.AddText("[").AddNext().AddText("]");
    // Copy construction and assignment are separate paths, so both are tried, here and for
    // MapConvert below.
    JoinConvert b = a;
    JoinConvert c;
    c = a;
    // The source a is formatted after both copies were made; an item list moved out of it would
    // leave its text empty. With a single AddNext, only the 4 is used.
    for (const JoinConvert* j : { &a, &b, &c })
        EXPECT_EQ(Describe(j->Format(ArrayOf(4, 5))), "string:[4]");
    MapConvert m;
    m.Add(1, "one");
    MapConvert n = m;
    MapConvert o;
    o = m;
    for (const MapConvert* x : { &m, &n, &o })
        EXPECT_EQ(Describe(x->Format(1)), "string:one");
}

TEST(MapConvert, FindsFirstEqualKeyOrNull)
{
    MapConvert c;
    // The second entry for 1 is kept and counted but cannot be reached, since the search stops at
    // the first equal key.
    c.Add(1, "one").Add("a", WString(L"wide")).Add(1, "again");
    EXPECT_EQ(Describe(c.Format(1)), "string:one");
    EXPECT_EQ(Describe(c.Format(1.0)), "string:one");          // equal across number types
    EXPECT_EQ(Describe(c.Format(int64(1))), "string:one");
    EXPECT_EQ(Describe(c.Format("a")), "wstring:wide");
    EXPECT_EQ(Describe(c.Format(2)), "int:null");
    EXPECT_EQ(c.GetCount(), 3);
}

TEST(FormatConvert, TakesArrayElementsMapValuesOrTheValue)
{
    FormatConvert c;
    // Without a pattern the result is empty, whatever the value.
    EXPECT_EQ(Describe(c.Format(5)), "string:");
    c.SetPattern("<%d:%s>");
    EXPECT_EQ(Describe(c.Format(ArrayOf(5, "x"))), "string:<5:x>");
    ValueMap m;
    m.Add("k", 7);
    m.Add("l", "y");
    EXPECT_EQ(Describe(c.Format(m)), "string:<7:y>");
    c.SetPattern("[%d]");
    // A value that is neither array nor map is itself the one argument of the pattern.
    EXPECT_EQ(Describe(c.Format(9)), "string:[9]");
}

TEST(StandardConverters, CarryTheirLimitsAndNullRules)
{
    // The limits are part of what users see, because the messages in the parse tables quote them.
    // The lowest int is left out as it stands for Null, and the same holds for doubles below
    // -1e307.
    EXPECT_EQ(IntConvertInstance().GetMin(), -2147483647);
    EXPECT_EQ(IntConvertInstance().GetMax(), 2147483647);
    EXPECT_FALSE(IntConvertInstance().IsNotNull());
    EXPECT_TRUE(IntNotNullConvertInstance().IsNotNull());
    EXPECT_EQ(DoubleConvertInstance().GetMin(), -1e307);
    EXPECT_EQ(DoubleConvertInstance().GetMax(), 1e307);
    EXPECT_EQ(DoubleNotNullConvertInstance().GetPattern(), "%.10g");
    EXPECT_TRUE(DoubleNotNullConvertInstance().IsNotNull());
    EXPECT_EQ(DateConvertInstance().GetMin(), Date(-4000, 1, 1));
    EXPECT_EQ(DateConvertInstance().GetMax(), Date(4000, 1, 1));
    EXPECT_TRUE(DateConvertInstance().GetBase().IsNull());
    // The not-null date converter has limits of its own, 0/0/0 to 12/31/3000, while the not-null
    // time converter shares those of the ordinary one.
    EXPECT_EQ(DateNotNullConvertInstance().GetMin(), Date(0, 0, 0));
    EXPECT_EQ(DateNotNullConvertInstance().GetMax(), Date(3000, 12, 31));
    EXPECT_EQ(TimeConvertInstance().GetMin(), Time(-4000, 1, 1));
    EXPECT_EQ(TimeConvertInstance().GetMax(), Time(4000, 1, 1));
    EXPECT_TRUE(TimeConvertInstance().IsSeconds());
    EXPECT_EQ(TimeNotNullConvertInstance().GetMin(), TimeConvertInstance().GetMin());
    EXPECT_EQ(TimeNotNullConvertInstance().GetMax(), TimeConvertInstance().GetMax());
    EXPECT_TRUE(TimeNotNullConvertInstance().IsNotNull());
    EXPECT_EQ(StringConvertInstance().GetMaxLength(), 2147483647);
    EXPECT_FALSE(StringConvertInstance().IsTrimLeft() || StringConvertInstance().IsTrimRight());
    EXPECT_TRUE(StringNotNullConvertInstance().IsNotNull());
    // Each call returns the same object. The tables above rely on this when they store its
    // address.
    EXPECT_EQ(&IntConvertInstance(), &IntConvertInstance());
}

}
