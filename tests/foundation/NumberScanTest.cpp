#include <foundation/DoubleDigits.h>
#include <foundation/NumberScan.h>

#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace Jov;

namespace {

TEST(NumberScan, CharDigitValueCoversBase36)
{
    EXPECT_EQ(CharDigitValue('0'), 0);
    EXPECT_EQ(CharDigitValue('9'), 9);
    EXPECT_EQ(CharDigitValue('a'), 10);
    EXPECT_EQ(CharDigitValue('z'), 35);
    EXPECT_EQ(CharDigitValue('Z'), 35);
    EXPECT_EQ(CharDigitValue('!'), -1);
    EXPECT_EQ(CharDigitValue(0xE9), -1);
    EXPECT_EQ(CharDigitValue(0x10030), -1);
}

// An integer scan: the text, the base, the result and where the scan stops (offset into the text).
struct IntCase { const char* text; unsigned base; int value; int end; };

const IntCase unsignedCases[] = {
    { "ff7", 16, 4087, 3 },
    { "FF7g", 16, 4087, 3 },
    { " 12", 10, -1, 0 },          // no white space
    { "-12", 10, -1, 0 },          // no sign
    { "", 10, -1, 0 },
    { "4294967296", 10, 0, 10 },   // wraps modulo 2^32
    { "777", 8, 511, 3 },
    { "778", 8, 63, 2 },
};

const IntCase signedCases[] = {
    { "  -42x", 10, -42, 5 },
    { "- 42", 10, INT_MIN, 1 },        // no white space after the sign
    { "+", 10, INT_MIN, 1 },
    { "\t\n+17", 10, 17, 5 },
    { "4294967295", 10, INT_MIN, 10 },   // all 32 bits set
    { "2147483647", 10, INT_MAX, 10 },
    { "2147483648", 10, INT_MIN, 10 },   // no range check
    { "4294967296", 10, 0, 10 },
    { "-ff", 16, -255, 3 },
    { "x", 10, INT_MIN, 0 },
};

template <class C>
void ExpectIntScans(const IntCase* cases, int count, bool isSigned)
{
    for (int i = 0; i < count; i++) {
        const IntCase& c = cases[i];
        C text[32];
        int n = 0;
        for (; c.text[n]; n++)
            text[n] = (C)(unsigned char)c.text[n];
        text[n] = 0;
        const C* end = nullptr;
        int v = isSigned ? ScanInt(text, &end, c.base) : ScanUnsigned(text, &end, c.base);
        EXPECT_EQ(v, c.value) << c.text << " width " << sizeof(C);
        EXPECT_EQ(end - text, c.end) << c.text << " width " << sizeof(C);
        EXPECT_EQ(isSigned ? ScanInt(text, nullptr, c.base) : ScanUnsigned(text, nullptr, c.base), c.value);
    }
}

TEST(NumberScan, UnsignedScansInBothWidths)
{
    ExpectIntScans<char>(unsignedCases, sizeof(unsignedCases) / sizeof(unsignedCases[0]), false);
    ExpectIntScans<wchar>(unsignedCases, sizeof(unsignedCases) / sizeof(unsignedCases[0]), false);
}

TEST(NumberScan, SignedScansInBothWidths)
{
    ExpectIntScans<char>(signedCases, sizeof(signedCases) / sizeof(signedCases[0]), true);
    ExpectIntScans<wchar>(signedCases, sizeof(signedCases) / sizeof(signedCases[0]), true);
}

TEST(NumberScan, SixteenBitUnitsAboveAsciiAreNotDigits)
{
    const wchar text[] = { '1', 0x0131, 0 };   // a dotless i must not read as 'i' or '1'
    const wchar* end;
    EXPECT_EQ(ScanInt(text, &end, 36), 1);
    EXPECT_EQ(end, text + 1);
}

TEST(NumberScan, Unsigned64WrapsAndReportsNoNumber)
{
    const char* end;
    EXPECT_EQ(ScanUnsigned64("18446744073709551615", &end), ~(uint64)0);
    EXPECT_EQ(ScanUnsigned64("18446744073709551616"), 0u);
    EXPECT_EQ(ScanUnsigned64("x", &end), ~(uint64)0);
    EXPECT_STREQ(end, "x");
    EXPECT_EQ(ScanUnsigned64("ffffffffff", nullptr, 16), 0xffffffffffull);
}

TEST(NumberScan, Int64SkipsHighBytesBeforeTheNumber)
{
    const char* end;
    EXPECT_EQ(ScanInt64("-9223372036854775807", &end), -9223372036854775807LL);
    EXPECT_EQ(*end, 0);
    EXPECT_EQ(ScanInt64("\xA0" "12", &end), 12);
    EXPECT_EQ(*end, 0);
    EXPECT_EQ(ScanInt64(" \xFF-7z", &end), -7);
    EXPECT_STREQ(end, "z");
    EXPECT_EQ(ScanInt64("18446744073709551615"), INT64_MIN);
    EXPECT_EQ(ScanInt64(" -x", &end), INT64_MIN);
    EXPECT_STREQ(end, "x");
}

// A double scan: the text, whether commas are accepted, the value and where the scan stops.
struct DoubleCase { const char* text; bool comma; double value; int end; };
const DoubleCase doubleCases[] = {
    { "  -1.5e3", true, -1500, 8 },
    { "1,5", true, 1.5, 3 },
    { "1,5", false, 1, 1 },
    { "1.5,5", true, 1.5, 3 },       // one separator only
    { ".5", true, 0.5, 2 },
    { ",5", true, 0.5, 2 },
    { ",5", false, -1e308, 0 },
    { ".", true, -1e308, 0 },
    { "-x", true, -1e308, 0 },
    { "  x", true, -1e308, 0 },       // the end goes back before the white space
    { "- 5", true, -1e308, 0 },
    { "2e", true, 2, 2 },
    { "2e+", true, 2, 3 },
    { "2e 3", true, 2000, 4 },
    { "2 e3", true, 2, 1 },
    { "2E-3x", true, 0.002, 4 },
    { "1000", true, 1000, 4 },
    { "1.000", true, 1, 5 },
    { "0.000", true, 0, 5 },
    { "000123.4500", true, 123.45, 11 },
    { "+0.1", true, 0.1, 4 },
    { "1e400", true, HUGE_VAL, 5 },
    { "0e400", true, 0, 5 },          // zero stays zero, never 0 * infinity
    { "1e-400", true, 0, 6 },
};

TEST(NumberScan, ScanDoubleReadsFractionExponentAndComma)
{
    for (const DoubleCase& c : doubleCases) {
        const char* end;
        EXPECT_EQ(ScanDouble(c.text, &end, c.comma), c.value) << c.text;
        EXPECT_EQ(end - c.text, c.end) << c.text;
    }
}

TEST(NumberScan, SixteenBitScanDoubleNeedsALeadingDigit)
{
    const wchar half[] = L".5";
    const wchar* end;
    EXPECT_EQ(ScanDouble(half, &end), -1e308);
    EXPECT_EQ(end, half);
    const wchar number[] = L" -12,25e1;";
    EXPECT_EQ(ScanDouble(number, &end, true), -122.5);
    EXPECT_EQ(*end, ';');
    EXPECT_EQ(ScanDouble(number, &end, false), -12);
    EXPECT_EQ(*end, ',');
    const wchar trailing[] = L"5.";
    EXPECT_EQ(ScanDouble(trailing, &end), 5);
    EXPECT_EQ(end, trailing + 2);
}

TEST(NumberScan, ScanDoubleKeepsTheEndsOfTheDoubleRange)
{
    // Powers of ten beyond 10^308 must not turn small values into zero.
    EXPECT_EQ(ScanDouble("2.2250738585072014e-308"), 2.2250738585072014e-308);
    EXPECT_EQ(ScanDouble("4.9406564584124654e-324"), 4.9406564584124654e-324);
    EXPECT_EQ(ScanDouble("2.4703282292062328e-324"), 4.9406564584124654e-324);   // above half the least
    EXPECT_EQ(ScanDouble("2.4703282292062327e-324"), 0);
    EXPECT_EQ(ScanDouble("1e-320"), 1e-320);
    EXPECT_EQ(ScanDouble("1.7976931348623157e308"), 1.7976931348623157e308);
    EXPECT_EQ(ScanDouble("1.7976931348623158e308"), 1.7976931348623157e308);
    EXPECT_EQ(ScanDouble("1.7976931348623159e308"), HUGE_VAL);   // past half a unit above the largest
    // A mantissa of hundreds of digits neither overflows nor turns into NaN.
    char longFraction[500] = "0.";
    for (int i = 2; i < 402; i++)
        longFraction[i] = '9';
    EXPECT_DOUBLE_EQ(ScanDouble(longFraction), 1.0);
    char longInteger[500];
    for (int i = 0; i < 400; i++)
        longInteger[i] = '1';
    strcpy(longInteger + 400, "e-399");
    EXPECT_DOUBLE_EQ(ScanDouble(longInteger), 1.1111111111111111);
}

TEST(NumberScan, ScanDoubleRoundsToTheNearestDoubleTiesToEven)
{
    EXPECT_EQ(ScanDouble("9007199254740993"), 9007199254740992.0);             // a tie: the even one
    EXPECT_EQ(ScanDouble("9007199254740995"), 9007199254740996.0);
    EXPECT_EQ(ScanDouble("9007199254740993.0000000000001"), 9007199254740994.0);   // just past the tie
    EXPECT_EQ(ScanDouble("90071992547409930000000000001e-13"), 9007199254740994.0);
    EXPECT_EQ(ScanDouble("0.1"), 0.1);
    EXPECT_EQ(ScanDouble("1e23"), 1e23);
    EXPECT_EQ(ScanDouble("8.98846567431158e307"), 8.98846567431158e307);
    EXPECT_EQ(ScanDouble("123456789012345678901234567890"), 123456789012345678901234567890.0);
}

TEST(NumberScan, ScanDoubleRoundsLongTextsToTheNearestDouble)
{
    // Hundreds of digits whose value lies in the subnormal range.
    std::string ones(400, '1');
    EXPECT_EQ(ScanDouble((ones + "e-716").c_str()), 1.111111e-317);
    EXPECT_EQ(ScanDouble((ones + "e-699").c_str()), 1.1111111111111111e-300);
    // The half-way point between 1 and the next double has 54 digits: exactly it is a tie (to the
    // even 1), a digit past it decides upward.
    EXPECT_EQ(ScanDouble("1.00000000000000011102230246251565404236316680908203125"), 1.0);
    EXPECT_EQ(ScanDouble("1.000000000000000111022302462515654042363166809082031250001"),
              1.0000000000000002);
    EXPECT_EQ(ScanDouble("1.000000000000000111022302462515654042363166809082031249999"), 1.0);
}

// Exponents at and past 2^31, 2^32, 2^63 and 2^64 mean numbers far outside the double range: each
// text must read as std::from_chars reads it, with infinity or 0 where it reports the value out of
// range, however many digits the exponent has and whatever its value is modulo a word.
enum ExpectedRange { IN_RANGE, PAST_LARGEST, PAST_SMALLEST };
struct LongExponentCase { std::string text; ExpectedRange range; };

std::vector<LongExponentCase> LongExponentCases()
{
    const std::string zeros400(400, '0');
    const std::string ones400(400, '1');
    return {
        { "1e2147483647", PAST_LARGEST },
        { "1e2147483648", PAST_LARGEST },                // 2^31
        { "1e-2147483648", PAST_SMALLEST },
        { "1e-2147483649", PAST_SMALLEST },              // 2^31 + 1 below
        { "5e-2147483648", PAST_SMALLEST },
        { "1e4294967295", PAST_LARGEST },
        { "1e4294967296", PAST_LARGEST },                // 2^32
        { "1e4294967297", PAST_LARGEST },
        { "1e4294967604", PAST_LARGEST },                // 2^32 + 308
        { "1e-4294967295", PAST_SMALLEST },
        { "1e-4294967296", PAST_SMALLEST },
        { "1e-4294966988", PAST_SMALLEST },              // 2^32 - 308 below
        { "-1e4294967297", PAST_LARGEST },
        { "-1e-4294967295", PAST_SMALLEST },
        { "1e9223372036854775807", PAST_LARGEST },       // 2^63 - 1
        { "1e9223372036854775808", PAST_LARGEST },       // 2^63
        { "1e-9223372036854775808", PAST_SMALLEST },
        { "1e-9223372036854775809", PAST_SMALLEST },
        { "1e18446744073709551617", PAST_LARGEST },      // 2^64 + 1
        { "1e18446744073709551924", PAST_LARGEST },      // 2^64 + 308
        { "1e-18446744073709551924", PAST_SMALLEST },
        { "1e99999999999999999999", PAST_LARGEST },
        { "0.0001e-99999999999999999999", PAST_SMALLEST },
        { "1e" + std::string(5000, '9'), PAST_LARGEST },
        { "1e-" + std::string(5000, '9'), PAST_SMALLEST },
        { "0e4294967297", IN_RANGE },
        { "0.000e-99999999999999999999", IN_RANGE },
        // Leading zeros of the exponent count for nothing.
        { "1e000000000000000000000000001", IN_RANGE },
        { "1e-000000000000000000000000000000308", IN_RANGE },
        { "2e" + zeros400, IN_RANGE },
        { "7e" + zeros400 + "4294967297", PAST_LARGEST },
        { "7e-" + zeros400 + "4294967297", PAST_SMALLEST },
        // Long mantissas: the exponent is weighed against where their digits put the point.
        { "123456789012345678901234567890e-2147483679", PAST_SMALLEST },
        { "123456789012345678901234567890e-2147483648", PAST_SMALLEST },
        { "123456789012345678901234567890e4294967000", PAST_LARGEST },
        { "0." + zeros400 + "1e400", IN_RANGE },
        { "0." + zeros400 + "123456789e-4294967297", PAST_SMALLEST },
        { "0." + std::string(100000, '0') + "1e100001", IN_RANGE },   // a text can move the point far
        { "0." + std::string(100000, '0') + "1e4294967297", PAST_LARGEST },
        { ones400 + "e-4294967296", PAST_SMALLEST },
        { ones400 + "e-699", IN_RANGE },
        { ones400 + zeros400 + "e-2147483648", PAST_SMALLEST },
        { ones400 + "." + ones400 + "e2147483648", PAST_LARGEST },
    };
}

template <class C>
void ExpectReadAsFromChars(const LongExponentCase& c, double (*scan)(const C*, const C**, bool),
                           const char* road)
{
    const char* begin = c.text.data();
    double expected = 12345;
    std::from_chars_result r = std::from_chars(begin, begin + c.text.size(), expected);
    std::string label = c.text.substr(0, 60) + " (" + road + ", width " + std::to_string(sizeof(C)) + ")";
    ASSERT_EQ(r.ptr, begin + c.text.size()) << label;
    if (c.range == IN_RANGE) {
        ASSERT_EQ(r.ec, std::errc()) << label;
    } else {
        ASSERT_EQ(r.ec, std::errc::result_out_of_range) << label;
        expected = std::copysign(c.range == PAST_LARGEST ? HUGE_VAL : 0.0, c.text[0] == '-' ? -1.0 : 1.0);
    }
    std::vector<C> text(c.text.begin(), c.text.end());
    text.push_back(0);
    const C* end = nullptr;
    double x = scan(text.data(), &end, true);
    EXPECT_EQ(memcmp(&x, &expected, sizeof(x)), 0) << label << ": " << x << " for " << expected;
    EXPECT_EQ(end - text.data(), (ptrdiff_t)c.text.size()) << label;
}

TEST(NumberScan, LongExponentsReadAsFromChars)
{
    for (const LongExponentCase& c : LongExponentCases()) {
        ExpectReadAsFromChars<char>(c, ScanDouble, "quick");
        ExpectReadAsFromChars<wchar>(c, ScanDouble, "quick");
        ExpectReadAsFromChars<char>(c, ScanDoubleExactly, "exact");
        ExpectReadAsFromChars<wchar>(c, ScanDoubleExactly, "exact");
    }
}

}
