/*
 * Pins down the text made from integers, pointers and doubles, mostly through tables of input,
 * options and expected text that a short loop runs through. The lowest value of a signed type
 * stands for Null and gives empty text in most formatters, so many cases sit on that edge. The
 * doubles are covered at three levels: bare digits with a decimal exponent, fixed or scientific
 * text, and the choice between the two. Seeded random cases at the end compare the results with
 * the C run time and leave out values too near a half-way point for it to judge.
 */
#include <foundation/NumberFormat.h>
#include <foundation/NumericHelpers.h>
#include <foundation/NumberScan.h>
#include <foundation/OwningVector.h>
#include "support/StdString.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

using namespace Jov;

namespace {

std::string Std(const String& s) { return JovTest::StdString(s); }

// A signMode of 0 writes only a minus, 1 writes a plus as well, and -1 reads the value as
// unsigned. The value and width decide the rest: 42 with width 4, fill '0' and mode 1 gives
// "+0042", four digits after the sign.
struct IntegerBaseCase { int value, base, width; char fill; int signMode; bool upper; const char* text; };
const IntegerBaseCase integerBaseCases[] = {
    { -42, 10, 6, '0', 0, false, "-000042" },   // zeros between sign and digits; width counts digits
    { -42, 10, 6, ' ', 0, false, "   -42" },    // other fills: the width counts the sign
    { 42, 10, 5, ' ', 1, false, "  +42" },
    { 42, 10, 4, '0', 1, false, "+0042" },
    { 255, 16, 4, '0', -1, true, "00FF" },
    { 255, 16, 0, ' ', -1, false, "ff" },
    { -1, 16, 0, ' ', -1, false, "ffffffff" },  // unsigned mode reads the 32 bits
    { INT_MIN, 16, 0, ' ', -1, false, "80000000" },   // no Null in unsigned mode
    { 0, 10, 0, ' ', 0, false, "0" },
    { 0, 10, 3, '*', 1, false, "*+0" },
    { 123456, 10, 3, '0', 0, false, "123456" },  // never cut
    { 35, 36, 0, ' ', 0, false, "z" },
    { 5, 2, 8, '0', -1, false, "00000101" },
    { INT_MIN, 10, 5, '0', 0, false, "" },      // Null
    { INT_MIN, 10, 5, ' ', 1, false, "" },
};

TEST(NumberFormat, IntegerBaseHonoursWidthFillAndSignMode)
{
    for (const IntegerBaseCase& c : integerBaseCases)
        EXPECT_EQ(Std(FormatIntegerBase(c.value, c.base, c.width, c.fill, c.signMode, c.upper)), c.text)
            << c.value << " base " << c.base << " width " << c.width;
}

TEST(NumberFormat, IntegerBaseHonoursAnyWidth)
{
    String s = FormatIntegerBase(7, 10, 5000, '0', 0, false);
    ASSERT_EQ(s.GetLength(), 5000);
    EXPECT_EQ(s[0], '0');
    EXPECT_EQ(s[4999], '7');
}

TEST(NumberFormat, IntegerBaseOutsideTwoToThirtySixGivesEmptyText)
{
    // A base out of range gives no text at all, not even the padding to width 4.
    for (int base : { -16, 0, 1, 37, 1000 })
        EXPECT_EQ(Std(FormatIntegerBase(12345, base, 4, '0', 0, false)), "") << base;
    EXPECT_EQ(Std(FormatIntegerBase(35, 36, 0, ' ', 0, true)), "Z");
    EXPECT_EQ(Std(FormatIntegerBase(5, 2, 0, ' ', 0, false)), "101");
}

TEST(NumberFormat, IntegerShortcuts)
{
    EXPECT_EQ(Std(FormatInt(-123)), "-123");
    EXPECT_EQ(Std(FormatInt(INT_MAX)), "2147483647");
    EXPECT_EQ(Std(FormatInt(INT_MIN)), "");
    EXPECT_EQ(Std(FormatIntDecimal(INT_MIN)), "");
    EXPECT_EQ(Std(FormatIntDecimal(-7)), "-7");
    EXPECT_EQ(Std(FormatIntPadded(7, 3, '0')), "007");
    EXPECT_EQ(Std(FormatIntPadded(-7, 3, ' ', 1)), " -7");
    EXPECT_EQ(Std(FormatIntHex(-2, 0, '0')), "fffffffe");
    EXPECT_EQ(Std(FormatIntHexUpper(0xabc, 6, '0')), "000ABC");
    EXPECT_EQ(Std(FormatIntOctal(8, 4, ' ')), "  10");
    EXPECT_EQ(Std(FormatUnsigned(4294967295u)), "4294967295");
    // INT64_MIN is the Null of the 64-bit type, so INT64_MIN + 1 is the lowest value that prints.
    EXPECT_EQ(Std(FormatInt64(INT64_MIN)), "");
    EXPECT_EQ(Std(FormatInt64(-5)), "-5");
    EXPECT_EQ(Std(FormatInt64(INT64_MAX)), "9223372036854775807");
    EXPECT_EQ(Std(FormatInt64(INT64_MIN + 1)), "-9223372036854775807");
    EXPECT_EQ(Std(FormatUnsigned64(18446744073709551615ull)), "18446744073709551615");
    EXPECT_EQ(Std(FormatUnsigned64(0)), "0");
    EXPECT_EQ(Std(FormatHex64(0)), "0");
    EXPECT_EQ(Std(FormatHex64(0xDEADBEEF00ull)), "deadbeef00");
}

TEST(NumberFormat, PointerShowsEveryHexDigitOfTheAddress)
{
#if defined(_WIN64)
    // The address is padded to the full pointer size: 8 bytes make 16 digits here, 4 bytes make 8
    // in the other branch.
    EXPECT_EQ(Std(FormatPointer((void*)0xABCD)), "0x000000000000abcd");
#else
    EXPECT_EQ(Std(FormatPointer((void*)0xABCD)), "0x0000abcd");
#endif
}

struct NumeralCase { int n; bool upper; const char* text; };
// The letters are the base 26 digits of n - 1 with a as zero. For 53 that is 52 = 2 * 26 + 0,
// hence "ca"; 27 gives "ba" and not the "aa" of spreadsheet columns.
const NumeralCase alphabeticCases[] = {
    { 1, false, "a" }, { 26, false, "z" }, { 27, false, "ba" }, { 28, false, "bb" },
    { 52, false, "bz" }, { 53, false, "ca" }, { 677, false, "baa" }, { -3, true, "-C" },
    { 0, false, "" }, { INT_MIN, false, "" }, { INT_MAX, true, "GYTISYW" },
};
// Thousands simply repeat M, so 4000 gives "MMMM". A negative number gets a minus before its
// numeral, while zero and Null give empty text.
const NumeralCase romanCases[] = {
    { 4, false, "iv" }, { 9, true, "IX" }, { 40, true, "XL" }, { 90, true, "XC" },
    { 400, true, "CD" }, { 900, true, "CM" }, { 1994, true, "MCMXCIV" }, { 2024, false, "mmxxiv" },
    { 3999, true, "MMMCMXCIX" }, { 4000, true, "MMMM" }, { -12, true, "-XII" }, { 0, true, "" },
    { INT_MIN, true, "" }, { 49, true, "XLIX" }, { 8, true, "VIII" },
};

TEST(NumberFormat, AlphabeticAndRomanNumerals)
{
    for (const NumeralCase& c : alphabeticCases)
        EXPECT_EQ(Std(FormatAlphabetic(c.n, c.upper)), c.text) << c.n;
    for (const NumeralCase& c : romanCases)
        EXPECT_EQ(Std(FormatRoman(c.n, c.upper)), c.text) << c.n;
}

// Without SignificantDigits, digits counts decimals, and a negative count rounds to the left of
// the point. With the flag it counts from the first nonzero digit: 0.001234 with 3 gives
// "0.00123". Trailing zeros after the point go unless KeepZeros is set.
struct FixedCase { double x; int digits, flags; const char* text; };
const FixedCase fixedCases[] = {
    { 2.5, 0, 0, "3" },                    // half rounds up
    { 0.125, 2, 0, "0.13" },
    { -2.5, 0, 0, "-3" },
    { 3.14159, 2, 0, "3.14" },
    { 3.1, 3, KeepZeros, "3.100" },
    { 3.1, 3, 0, "3.1" },
    { 0.5, 2, KeepZeros, "0.50" },
    { 0.0096, 2, 0, "0.01" },
    { 0.006, 2, 0, "0.01" },               // between half a unit and a unit
    { 0.004, 2, KeepZeros, "0.00" },
    { 0.004, 2, 0, "0" },
    { -0.004, 2, 0, "-0" },                // the sign stays on a negative that rounds to zero
    { 0.0049999, 2, 0, "0" },              // the rounded first digit would say 5: the exact value decides
    { 0.005, 2, 0, "0.01" },
    { 123456, 2, 0, "123456" },
    { 99.96, 1, 0, "100" },                // the carry adds a digit
    { 9.96, 1, KeepZeros, "10.0" },
    { 1.0 / 3, 20, KeepZeros, "0.33333333333333300000" },   // at most 15 significant digits
    { 1.0 / 3, 20, 0, "0.333333333333333" },
    { 0, 2, KeepZeros, "0.00" },
    { 0, 2, AlwaysSign, "+0" },
    { 1.5, 1, AlwaysSign, "+1.5" },
    { 0.001234, 3, SignificantDigits, "0.00123" },
    { 1234.5, 2, SignificantDigits, "1200" },
    { 1234.5, 6, SignificantDigits | KeepZeros, "1234.50" },
    { 1.005, 2, 0, "1" },                  // the double lies below 1.005
    { 1e20, 0, 0, "100000000000000000000" },
    { 1234, -2, 0, "1200" },               // negative decimals round to hundreds
    { 60, -2, 0, "100" },
    { 40, -2, 0, "0" },
};

TEST(NumberFormat, FixedNotationRoundsHalfUpAndShowsTheRequestedDecimals)
{
    for (const FixedCase& c : fixedCases)
        EXPECT_EQ(Std(FormatDoubleFixed(c.x, c.digits, c.flags)), c.text)
            << c.x << " digits " << c.digits << " flags " << c.flags;
}

// Here digits counts significant digits, one of them before the point, and width is the least
// number of exponent digits: 1234.5678 with 3 and 2 gives "1.23e03".
struct ScientificCase { double x; int digits, flags, width; const char* text; };
const ScientificCase scientificCases[] = {
    { 1234.5678, 3, 0, 2, "1.23e03" },
    { 0.00012, 2, 0, 0, "1.2e-4" },
    { 0, 5, 0, 0, "0e0" },
    { -1234.5, 2, AlwaysSign | ExponentSign | UpperE, 3, "-1.2E+003" },
    { 1234.5, 2, AlwaysSign | ExponentSign, 0, "+1.2e+3" },
    { 1.5, 4, KeepZeros, 0, "1.500e0" },
    { 9.9999, 3, 0, 0, "1e1" },              // the carry moves the exponent
    { 1e-5, 1, ExponentSign, 3, "1e-005" },
    { 1e308, 15, 0, 0, "1e308" },
    { DBL_MAX, 15, 0, 0, "1.79769313486232e308" },
    { DBL_MIN, 15, 0, 0, "2.2250738585072e-308" },
    { 4.9406564584124654e-324, 15, 0, 0, "4.94065645841247e-324" },   // the smallest subnormal
    { 2.225073858507201e-308, 15, 0, 0, "2.2250738585072e-308" },       // the largest subnormal
    { 1e-310, 5, 0, 0, "1e-310" },
};

TEST(NumberFormat, ScientificNotationCoversTheWholeDoubleRange)
{
    for (const ScientificCase& c : scientificCases)
        EXPECT_EQ(Std(FormatDoubleScientific(c.x, c.digits, c.flags, c.width)), c.text)
            << c.x << " digits " << c.digits;
}

struct DoubleCase { double x; const char* text; };
// These rows use the default arguments, which keep ten significant digits: 123456789012 becomes
// 1234567890 and two zeros, that is "123456789000".
const DoubleCase formatDoubleCases[] = {
    { 0.1, "0.1" }, { 1234.5, "1234.5" }, { -0.000001, "-0.000001" }, { 1e20, "1e20" },
    { 1e-16, "1e-16" }, { 1.0 / 3, "0.3333333333" }, { 2.0 / 3, "0.6666666667" }, { 0, "0" },
    { 1e15, "1e15" }, { 123456789012.0, "123456789000" }, { 1e302, "1e302" }, { 1e-302, "1e-302" },
    { 1e-11, "0.00000000001" }, { 1e-20, "1e-20" },
    { -1e308, "" }, { -2e307, "" }, { -HUGE_VAL, "" },   // Null and below
    { HUGE_VAL, "inf" }, { NAN, "nan" },
};

TEST(NumberFormat, FormatDoubleChoosesTheNotationByMagnitude)
{
    for (const DoubleCase& c : formatDoubleCases)
        EXPECT_EQ(Std(FormatDouble(c.x)), c.text) << c.x;
}

TEST(NumberFormat, FormatDoubleFollowsChooseNotation)
{
    // ChooseNotation hands the choice to the caller: alone it forces fixed notation even for 1e20,
    // and together with Exponential it forces the scientific form.
    EXPECT_EQ(Std(FormatDouble(1e20, 3, ChooseNotation)), "100000000000000000000");
    EXPECT_EQ(Std(FormatDouble(12.5, 3, ChooseNotation | Exponential)), "1.25e1");
    // With 3 digits the limit is 10^6, so 1e7 turns scientific and 1e5 stays fixed.
    EXPECT_EQ(Std(FormatDouble(1e7, 3, SignificantDigits)), "1e7");   // at or above 10^(2 digits)
    EXPECT_EQ(Std(FormatDouble(1e5, 3, SignificantDigits)), "100000");
    EXPECT_EQ(Std(FormatDouble(0.25, 2, 0)), "0.25");
}

TEST(NumberFormat, ExtremeDigitCountsStayInRange)
{
    // The extreme counts are there to catch overflow when a digit count is negated or added to an
    // exponent. Rounding 1.5 far to the left of the point leaves 0, while a count of significant
    // digits never falls below one, which gives 2.
    EXPECT_EQ(Std(FormatDoubleFixed(1.5, INT_MIN, 0)), "0");
    EXPECT_EQ(Std(FormatDoubleFixed(1.5, INT_MAX, 0)), "1.5");
    EXPECT_EQ(Std(FormatDouble(1.5, INT_MAX, SignificantDigits)), "1.5");
    EXPECT_EQ(Std(FormatDouble(1.5, INT_MIN, SignificantDigits)), "2e0");
    EXPECT_EQ(Std(FormatDoubleScientific(1.5, INT_MIN, 0)), "2e0");
    int e;
    EXPECT_EQ(Std(DoubleToDigits(1.5, INT_MAX, 0, &e)), "15");
}

TEST(NumberFormat, DecimalsHelperAndDigits)
{
    // A negative count keeps the trailing zeros, so -2 shows two decimals in full, while 2 shows
    // at most two.
    EXPECT_EQ(Std(FormatDoubleDecimals(2.0, -2)), "2.00");
    EXPECT_EQ(Std(FormatDoubleDecimals(2.0, 2)), "2");
    EXPECT_EQ(Std(FormatDoubleDecimals(1e16, 3)), "1e16");
    EXPECT_EQ(Std(FormatDoubleDecimals(-1e308, 3)), "");
    int e;
    // The digits come without sign or point, and e is the power of ten of the first one: "123"
    // with 3 stands for 1.23e3.
    EXPECT_EQ(Std(DoubleToDigits(-1234.5, 3, SignificantDigits, &e)), "123");
    EXPECT_EQ(e, 3);
    EXPECT_EQ(Std(DoubleToDigits(0, 3, SignificantDigits | KeepZeros, &e)), "0");
    // Zero has no leading digit, so its exponent is INT_MIN, the same mark that Null and infinity
    // get. A caller must test for it before doing sums with the exponent.
    EXPECT_EQ(e, INT_MIN);
    EXPECT_EQ(Std(DoubleToDigits(0.5, 3, KeepZeros, &e)), "500");
    EXPECT_EQ(e, -1);
    // At one decimal 999.96 rounds to 1000.0. The carry moves the exponent from 2 to 3, and
    // without KeepZeros only the 1 is left.
    EXPECT_EQ(Std(DoubleToDigits(999.96, 1, 0, &e)), "1");
    EXPECT_EQ(e, 3);
    EXPECT_EQ(Std(DoubleToDigits(999.96, 1, KeepZeros, &e)), "10000");   // one more digit after the carry
    EXPECT_EQ(Std(DoubleToDigits(-1e308, 3, 0, &e)), "");
    EXPECT_EQ(e, INT_MIN);
    EXPECT_EQ(Std(DoubleToDigits(HUGE_VAL, 3, 0, &e)), "");
    EXPECT_EQ(e, INT_MIN);
}

TEST(NumberFormat, NormalizeDecimalKeepsTheExponentAtTheRangeEnds)
{
    int e;
    // The result keeps the sign and has a magnitude from 1 to below 10, so that result times 10^e
    // gives the input back.
    EXPECT_DOUBLE_EQ(NormalizeDecimal(-1234.5, &e), -1.2345);
    EXPECT_EQ(e, 3);
    EXPECT_DOUBLE_EQ(NormalizeDecimal(1000, &e), 1);
    EXPECT_EQ(e, 3);
    EXPECT_DOUBLE_EQ(NormalizeDecimal(1e302, &e), 1);
    EXPECT_EQ(e, 302);
    EXPECT_DOUBLE_EQ(NormalizeDecimal(DBL_MAX, &e), 1.7976931348623157);
    EXPECT_EQ(e, 308);
    // At the bottom of the range the scaling may round, so the mantissa is compared with a
    // tolerance, but the exponent has to be exact.
    EXPECT_NEAR(NormalizeDecimal(4.9406564584124654e-324, &e), 4.94065645841247, 1e-12);
    EXPECT_EQ(e, -324);
    EXPECT_EQ(NormalizeDecimal(0, &e), 0);
    EXPECT_EQ(e, INT_MIN);
    // Null passes through unscaled, and the exponent INT_MIN tells the caller so.
    EXPECT_EQ(NormalizeDecimal(-1e308, &e), -1e308);
    EXPECT_EQ(e, INT_MIN);
}

TEST(NumberFormat, PrintfGoesThroughThePlatformRunTime)
{
    // These two results depend on the run time: one that rounds exact ties to even and writes two
    // exponent digits would give "0.12" and "1.000000e+00".
    EXPECT_EQ(Std(PrintfToString("%.2f", 0.125)), "0.13");
    EXPECT_EQ(Std(PrintfToString("%e", 1.0)), "1.000000e+000");
    EXPECT_EQ(Std(PrintfToString("%02d|%08X|%-5s|%5.2f|%u", 7, 0xBEEF, "ab", 3.14159, 4000000000u)),
              "07|0000BEEF|ab   | 3.14|4000000000");
    // The text is 4998 spaces and the two digits, so a result cut to a smaller buffer would fail
    // on the length.
    String wide = PrintfToString("%5000d", 42);
    ASSERT_EQ(wide.GetLength(), 5000);
    EXPECT_TRUE(wide.EndsWith(" 42"));
    EXPECT_EQ(Std(PrintfToString("")), "");
}

TEST(NumberFormat, TextOfValuesAndAppenders)
{
    const wchar wide[] = { 'a', 0x0142, 0x20AC, 'z', 0 };
    // Each 16-bit character keeps only its low byte: 0x0142 becomes 0x42 and 0x20AC becomes 0xAC.
    EXPECT_EQ(Std(ToTextOf(wide)), std::string("a\x42\xAC" "z"));
    // The end pointer is exclusive, so the range covers the two middle characters and leaves out
    // the z.
    EXPECT_EQ(Std(ToTextOf(wide + 1, wide + 3)), "\x42\xAC");
    EXPECT_EQ(Std(ToTextOf(wide, 1)), "a");
    EXPECT_EQ(Std(ToTextOf((const wchar*)nullptr)), "");
    EXPECT_EQ(Std(ToTextOf(2.5)), "2.5");
    EXPECT_EQ(Std(ToTextOf(2.0, -1)), "2.0");
    // The pair prints INT_MIN as a number, whereas FormatInt takes it for Null.
    EXPECT_EQ(Std(ToTextOf(IntPairRecord{ INT_MIN, 42 })), "[-2147483648, 42]");
    String s;
    // The type picks the treatment: INT_MIN as an int is Null and appends nothing, but cast to
    // long it prints its digits. The double -1e308 is Null too, which leaves only the full stop
    // after the last space.
    s << 5 << " " << INT_MIN << "|" << 7u << " " << (long)INT_MIN << " " << 4294967295ul << " " << 0.5
      << " " << -1e308 << ".";
    EXPECT_EQ(Std(s), "5 |7 -2147483648 4294967295 0.5 .");
}

// The digits of x to k significant digits as the C run time prints them ("%.*e"), or empty when
// the value lies too close to a half-way case for the run time's 17 digits to tell.
std::string RunTimeDigits(double x, int k, int& exponent)
{
    char full[64];
    _snprintf(full, sizeof(full), "%.16e", fabs(x));   // 17 significant digits
    // The run time writes d.ddd, so the first digit is at 0, the point at 1 and the other 16
    // digits start at 2.
    std::string d17 = std::string(1, full[0]) + std::string(full + 2, 16);
    // The digits after the first k are read as a fraction of one unit of the last kept digit. For
    // k = 3 and 1.2350..., the rest is 0.50..., which lies within 0.02 of a half and gives the
    // empty result.
    double rest = atof(("0." + d17.substr(k)).c_str());
    if (fabs(rest - 0.5) < 0.02)
        return std::string();
    char text[64];
    _snprintf(text, sizeof(text), "%.*e", k - 1, fabs(x));
    std::string digits(1, text[0]);
    // With k = 1 the run time writes no point, and the characters from 2 on would belong to the
    // exponent.
    if (k > 1)
        digits += std::string(text + 2, k - 1);
    // The text after the e starts with its sign, which atoi reads along with the digits.
    exponent = atoi(strchr(text, 'e') + 1);
    return digits;
}

TEST(NumberFormat, RandomDoublesMatchTheRunTimeAndScanBack)
{
    const unsigned seed = 20261212;
    printf("random doubles, seed %u\n", seed);
    std::mt19937_64 random(seed);
    int compared = 0, skipped = 0, scanDiffers = 0;
    for (int i = 0; i < 20000; i++) {
        // Taking random bits as a double spreads the values over all exponents, and also yields
        // infinities and NaNs, which are passed over.
        uint64 bits = random();
        double x;
        memcpy(&x, &bits, sizeof(x));
        if (!std::isfinite(x))
            continue;
        if (i % 2)   // half of them in the everyday range
            x = ldexp((double)(bits >> 11) / 9007199254740992.0, (int)(bits % 80) - 40);
        // Values this low may count as Null, as -2e307 does in the table above, and would give
        // empty text.
        if (x < -1e307)
            continue;
        String text = FormatDouble(x, 15, SignificantDigits, 0);
        // Fifteen digits need not lead back to x, so the scan is held against strtod on the same
        // text and not against x.
        double scanned = ScanDouble(text);
        double reference = strtod(text, nullptr);
        if (scanned != reference)
            scanDiffers++;
        EXPECT_EQ(scanned, reference) << Std(text);
        // 17 significant digits name the double itself.
        char text17[40];
        _snprintf(text17, sizeof(text17), "%.16e", x);
        EXPECT_EQ(ScanDouble(text17), x) << text17;
        int k = 1 + (int)((bits >> 3) % 15);
        int e;
        std::string expected = RunTimeDigits(x, k, e);
        if (expected.empty()) {
            skipped++;
            continue;
        }
        compared++;
        int exponent;
        String digits = DoubleToDigits(x, k, SignificantDigits | KeepZeros, &exponent);
        // The formatter gives zero the exponent INT_MIN, where the run time prints 0, so the two
        // cannot be compared.
        if (x == 0)
            continue;
        EXPECT_EQ(Std(digits), expected) << x << " digits " << k;
        EXPECT_EQ(exponent, e) << x << " digits " << k;
    }
    printf("compared %d, skipped near half-way %d, scan differs from strtod %d\n", compared, skipped,
           scanDiffers);
}

TEST(NumberFormat, RandomFixedTextsMatchTheRunTime)
{
    const unsigned seed = 777;
    printf("random fixed texts, seed %u\n", seed);
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> mantissa(-1, 1);
    int compared = 0;
    for (int i = 0; i < 20000; i++) {
        int decimals = (int)(random() % 7);
        // The power is at most 11 - decimals, so x scaled by its decimals stays below 10^11 and
        // within the 15 digits the formatter gives.
        double x = mantissa(random) * PowerOf10((int)(random() % (12 - decimals)));
        // Away from half a unit of the last decimal, where the run time's 17 digits could mislead.
        double scaled = fabs(x) * PowerOf10(decimals);
        // For 2.3451 and 2 decimals, scaled is 234.51 and lies 0.01 from the half, so it is
        // compared; 2.34501 gives 234.501, right at the limit of 0.001.
        if (fabs(scaled - floor(scaled) - 0.5) < 1e-3)
            continue;
        char expected[64];
        _snprintf(expected, sizeof(expected), "%.*f", decimals, x);
        // KeepZeros is needed because the run time always writes the full number of decimals.
        EXPECT_EQ(Std(FormatDoubleFixed(x, decimals, KeepZeros)), expected) << x << " " << decimals;
        compared++;
    }
    printf("compared %d\n", compared);
}

}
