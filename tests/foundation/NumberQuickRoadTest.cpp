// The quick road of the number text code against its exact engine: the digits of doubles and the
// doubles of decimal texts must be the same whichever decides them. The hard cases sit where a
// truncated power of ten cannot tell (ties, values next to a rounding edge, the ends of the double
// range, mantissas past 19 digits); the random ones run a fixed seed, and JOV_NUMBER_ROUNDS=N in the
// environment runs N times as many.
#include <foundation/BigInt.h>
#include <foundation/DoubleDigits.h>
#include <foundation/NumberScan.h>
#include <foundation/NumericHelpers.h>
#include <foundation/PowersOfTen.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

using namespace Jov;

namespace {

int Rounds()
{
    const char* rounds = getenv("JOV_NUMBER_ROUNDS");
    int n = rounds ? atoi(rounds) : 1;
    return n > 1 ? n : 1;
}

std::string DigitsText(const DecimalDigits& d)
{
    char text[96];
    snprintf(text, sizeof(text), "%.*s e%d (%d requested)", d.count, d.digit, d.exponent, d.requested);
    return text;
}

// Both digit generators on a; a difference is counted, the first few reported in full.
void SameDigits(double a, int digits, bool significant, int& failures)
{
    DecimalDigits quick, exact;
    GenerateDecimalDigits(a, digits, significant, quick);
    GenerateDecimalDigitsExactly(a, digits, significant, exact);
    bool same = quick.count == exact.count && quick.exponent == exact.exponent &&
                quick.requested == exact.requested && memcmp(quick.digit, exact.digit, quick.count) == 0;
    if (!same && failures++ < 10)
        ADD_FAILURE() << "digits of " << std::hexfloat << a << std::defaultfloat << " (" << a << "), "
                      << digits << (significant ? " significant" : " decimals") << ": quick "
                      << DigitsText(quick) << ", exact " << DigitsText(exact);
}

// The digit counts every hard value is formatted with: significant digits, then decimals.
const int significantCounts[] = { 1, 2, 3, 5, 7, 10, 12, 14, 15, 16, 17, 20 };
const int decimalCounts[] = { -20, -5, -1, 0, 1, 2, 3, 6, 10, 15, 20, 300, 330 };

int CompareAllCounts(double a)
{
    int failures = 0;
    for (int k : significantCounts)
        SameDigits(a, k, true, failures);
    for (int d : decimalCounts)
        SameDigits(a, d, false, failures);
    return failures;
}

double Bits(uint64 bits)
{
    double x;
    memcpy(&x, &bits, sizeof(x));
    return x;
}

struct HardDouble { double x; const char* why; };
const HardDouble hardDoubles[] = {
    { 4.9406564584124654e-324, "the smallest subnormal" },
    { 2.2250738585072009e-308, "the largest subnormal" },
    { 2.2250738585072014e-308, "the smallest normal" },
    { DBL_MAX, "the largest double" },
    { 0.5, "a tie at one digit" },
    { 2.5, "a tie at one digit" },
    { 25, "a tie above the point" },
    { 250, "a tie for negative decimals" },
    { 0.125, "a tie at two digits" },
    { 1234567890123455.0, "a 15-digit tie of a 16-digit integer" },
    { 9007199254740985.0, "a 15-digit tie next to 2^53" },
    { 123456789012345.5, "a 15-digit tie with a half" },
    { 999999999999999.5, "a 15-digit tie that carries" },
    { 0.99999999999999989, "a run of nines below 1" },
    { 9.9999999999999982, "a run of nines below 10" },
    { 999999999999999.88, "fifteen nines and a fraction" },
    { 99999999999999.992, "nines into the fraction" },
    { 9.5, "a tie that carries" },
    { 0.95, "below a tie that carries" },
    { 1.0000000000000002, "a run of zeros above 1" },
    { 1000000000000000.1, "zeros before the fraction" },
    { 1e23, "a power of ten that is no double" },
    { 1.7976931348623155e308, "next to the largest" },
    { 8.98846567431158e307, "2^1023" },
    { 1.005, "just below a tie at three digits" },
};

TEST(NumberQuickRoad, HardDoublesGiveTheExactDigits)
{
    for (const HardDouble& h : hardDoubles)
        EXPECT_EQ(CompareAllCounts(h.x), 0) << h.why;
}

TEST(NumberQuickRoad, PowersOfTenAndTheirNeighboursGiveTheExactDigits)
{
    for (int j = -324; j <= 308; j++) {
        char text[16];
        snprintf(text, sizeof(text), "1e%d", j);
        double x = strtod(text, nullptr);
        if (x == 0)
            continue;
        for (double y : { std::nextafter(x, 0.0), x, std::nextafter(x, HUGE_VAL) }) {
            if (y > 0 && y <= DBL_MAX) {
                EXPECT_EQ(CompareAllCounts(y), 0) << text;
            }
        }
    }
}

TEST(NumberQuickRoad, PowersOfTwoAndTheirNeighboursGiveTheExactDigits)
{
    for (int e = -1074; e <= 1023; e++) {
        double x = std::ldexp(1.0, e);
        for (double y : { std::nextafter(x, 0.0), x, std::nextafter(x, HUGE_VAL) }) {
            if (y > 0 && y <= DBL_MAX) {
                EXPECT_EQ(CompareAllCounts(y), 0) << "2^" << e;
            }
        }
    }
}

// Exact ties: an odd multiple of 5 times a power of ten, m.5 at k digits with m of k digits (above
// the point), and odd numerators over powers of two, whose last decimal is a 5 (below it).
TEST(NumberQuickRoad, TiesRoundHalfUpOnBothRoads)
{
    const unsigned seed = 60601;
    printf("ties, seed %u\n", seed);
    std::mt19937_64 random(seed);
    int failures = 0, ties = 0;
    for (int round = 0; round < 20 * Rounds(); round++)
        for (int k = 1; k <= 15; k++) {
            uint64 m = IntegerPowersOfTen[k - 1] + random() % (IntegerPowersOfTen[k] - IntegerPowersOfTen[k - 1]);
            uint64 t = (2 * m + 1) * 5;
            for (int j = 0; t < (1ull << 53); j++, t *= 5) {
                SameDigits(std::ldexp((double)t, j), k, true, failures);
                ties++;
            }
        }
    for (int round = 0; round < 2000 * Rounds(); round++) {
        uint64 t = (random() % (1u << 20)) | 1;
        int i = 1 + (int)(random() % 40);
        double x = std::ldexp((double)t, -i);
        // t * 5^i has as many digits as x has significant digits.
        uint64 d = t;
        int count = 0;
        for (int n = 0; n < i && d < IntegerPowersOfTen[17]; n++)
            d *= 5;
        for (uint64 rest = d; rest; rest /= 10)
            count++;
        if (d < IntegerPowersOfTen[17] && count >= 2 && count <= 16) {
            SameDigits(x, count - 1, true, failures);
            ties++;
        }
    }
    EXPECT_EQ(failures, 0);
    printf("compared %d ties\n", ties);
}

TEST(NumberQuickRoad, RandomDoublesGiveTheExactDigits)
{
    const unsigned seed = 20260601;
    const int count = 3000000 * Rounds();
    printf("random doubles, seed %u, %d values\n", seed, count);
    std::mt19937_64 random(seed);
    int failures = 0;
    for (int i = 0; i < count; i++) {
        uint64 bits = random();
        double a;
        switch (i % 4) {
        case 0:   // any exponent
        case 1:
            a = std::fabs(Bits(bits));
            break;
        case 2:   // the everyday range
            a = std::ldexp((double)(bits >> 11), (int)(random() % 100) - 103);
            break;
        default:   // subnormal
            a = Bits(bits & 0xFFFFFFFFFFFFFull);
            break;
        }
        if (!(a > 0) || !(a <= DBL_MAX))
            continue;
        uint64 mode = random();
        if (mode & 1)
            SameDigits(a, 1 + (int)(mode >> 1) % 17, true, failures);
        else
            SameDigits(a, (int)(mode >> 1) % 50 - 20, false, failures);
    }
    EXPECT_EQ(failures, 0);
}

// Both scanners on a text: the same double (to the bit) and the same end.
void SameScan(const char* text, int& failures)
{
    const char* quickEnd;
    const char* exactEnd;
    double quick = ScanDouble(text, &quickEnd);
    double exact = ScanDoubleExactly(text, &exactEnd);
    bool same = memcmp(&quick, &exact, sizeof(quick)) == 0 && quickEnd == exactEnd;
    if (!same && failures++ < 10)
        ADD_FAILURE() << "scan of \"" << text << "\": quick " << std::hexfloat << quick << ", exact "
                      << exact << std::defaultfloat << ", ends " << quickEnd - text << " and "
                      << exactEnd - text;
}

// Half a unit above the largest double, all 309 digits: a tie that goes to infinity; one less is the
// largest double.
const char halfAboveLargest[] =
    "179769313486231580793728971405303415079934132710037826936173778980444968292764750946649017977587"
    "207096330286416692887910946555547851940402630657488671505820681908902000708383676273854845817711"
    "531764475730270069855571366959622842914819860834936475292719074168444365510704342711559699508093"
    "042880177904174497792";
const char belowHalfAboveLargest[] =
    "179769313486231580793728971405303415079934132710037826936173778980444968292764750946649017977587"
    "207096330286416692887910946555547851940402630657488671505820681908902000708383676273854845817711"
    "531764475730270069855571366959622842914819860834936475292719074168444365510704342711559699508093"
    "042880177904174497791";

const char* const hardTexts[] = {
    "9007199254740993",             // a tie to the even double below
    "9007199254740995",             // a tie to the even double above
    "9007199254740995.0",           // the same tie through a power of ten below 1
    "900719925474099.5e1",
    "9007199254740993.0000000000001",   // just past a tie, past 19 digits
    "90071992547409930000000000001e-13",
    "4503599627370496.5",           // a tie with a half
    "4503599627370497.5",
    "18446744073709551615",         // 2^64 - 1: 20 digits
    "18446744073709550592",         // a tie between 2^64 - 2048 and 2^64, 20 digits
    "1152921504606846977",          // 2^60 + 1, 19 digits
    "1152921504606847104",          // a tie of 2^60-range doubles
    "1152921504606847105",
    "2.4703282292062327e-324",      // just below half the smallest subnormal
    "2.4703282292062328e-324",      // just above it
    "4.9406564584124654e-324",
    "7.4109846876186982e-324",      // just above one and a half of the smallest subnormal
    "2.2250738585072011e-308",      // between the largest subnormal and the smallest normal
    "2.2250738585072012e-308",
    "2.2250738585072014e-308",
    "1.7976931348623157e308",
    "1.7976931348623158e308",
    "1.7976931348623159e308",       // past half a unit above the largest: infinity
    halfAboveLargest,
    belowHalfAboveLargest,
    "1.00000000000000011102230246251565404236316680908203125",   // the tie above 1
    "1.00000000000000011102230246251565404236316680908203124",
    "1.00000000000000011102230246251565404236316680908203126",
    "0.99999999999999999999",       // a run of nines past 19 digits
    "9999999999999999999",          // nineteen nines
    "99999999999999999999e-20",
    "1.0000000000000000000000000000001",   // a run of zeros past 19 digits
    "10000000000000000000000000000000000000000000000000000000000000000000000000000001e-80",
    "0.000000000000000000000000000000000000000000000000000000000000000000000000000000001",
    "1e23", "8.98846567431158e307", "123456789012345678901234567890",
    "1e-324", "1e-325", "3e-324", "5e-324", "1e-330", "1e-331", "1e308", "1e309", "1e310", "1e-400",
    "0.1", "0.2", "0.3", "0.5", "2.5", "1.5", "0.25", "1234.5678", "-0", "-1e-400", "  -7.5e3x",
};

TEST(NumberQuickRoad, HardTextsGiveTheExactDouble)
{
    int failures = 0;
    for (const char* text : hardTexts)
        SameScan(text, failures);
    EXPECT_EQ(failures, 0);
}

TEST(NumberQuickRoad, EveryPowerOfTenScansAsTheExactEngineReadsIt)
{
    int failures = 0;
    for (int j = -360; j <= 320; j++)
        for (const char* mantissa : { "1", "9.99999999999999999", "5", "2.5", "4.9406564584124654" }) {
            char text[48];
            snprintf(text, sizeof(text), "%se%d", mantissa, j);
            SameScan(text, failures);
        }
    EXPECT_EQ(failures, 0);
}

// The digits of a text in exponential form one unit in the last place lower or higher; false when
// the first digit would have to change into another number of digits.
bool StepLastDigit(char* text, int step)
{
    char* p = strchr(text, 'e') - 1;
    const char from = step > 0 ? '9' : '0', to = step > 0 ? '0' : '9';
    for (; p >= text; p--) {
        if (*p == '.')
            continue;
        if (*p != from) {
            *p = char(*p + step);
            return !(p == text && *p == '0');
        }
        *p = to;
    }
    return false;
}

// Texts on and next to the half-way points between neighbouring doubles: exactly on them (for the
// doubles from 2^40 to 2^71, whose half-way points have at most 35 digits) and cut to 16-25 digits
// (anywhere in the range).
TEST(NumberQuickRoad, TextsNextToHalfWayPointsGiveTheExactDouble)
{
    const unsigned seed = 7160;
    const int count = 200000 * Rounds();
    printf("half-way texts, seed %u, %d doubles\n", seed, count);
    std::mt19937_64 random(seed);
    int failures = 0;
    for (int i = 0; i < count; i++) {
        double x;
        if (i % 2)
            x = std::ldexp((double)((random() >> 11) | (1ull << 52)), (int)(random() % 31) - 12);
        else
            x = std::fabs(Bits(random()));
        if (!(x <= DBL_MAX) || x == 0)
            continue;
        // The extended type holds the half-way point exactly.
        long double half = ((long double)x + (long double)std::nextafter(x, HUGE_VAL)) / 2;
        char text[96];
        int digits = i % 2 ? 40 : 15 + (int)(random() % 10);
        __mingw_snprintf(text, sizeof(text), "%.*Le", digits, half);
        SameScan(text, failures);
        for (int step : { -1, 1 }) {
            char stepped[96];
            strcpy(stepped, text);
            if (StepLastDigit(stepped, step))
                SameScan(stepped, failures);
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(NumberQuickRoad, RandomTextsGiveTheExactDouble)
{
    const unsigned seed = 31337;
    const int count = 1500000 * Rounds();
    printf("random texts, seed %u, %d texts\n", seed, count);
    std::mt19937_64 random(seed);
    int failures = 0;
    for (int i = 0; i < count; i++) {
        // 1 to 25 digits with runs of zeros and nines, a point somewhere or nowhere, any exponent.
        char text[64];
        int n = 1 + (int)(random() % 25);
        int point = (int)(random() % (n + 2));
        int length = 0;
        uint64 r = random();
        for (int d = 0; d < n; d++) {
            if (d == point)
                text[length++] = '.';
            int kind = (int)(r >> (2 * (d % 32)) & 3);
            text[length++] = kind == 0 ? '0' : kind == 1 ? '9' : char('0' + random() % 10);
        }
        snprintf(text + length, sizeof(text) - length, "e%d", (int)(random() % 721) - 360);
        SameScan(text, failures);
    }
    EXPECT_EQ(failures, 0);
}

TEST(NumberQuickRoad, SixteenBitTextsTakeTheSameRoads)
{
    for (const char* text : hardTexts) {
        std::vector<wchar> wide(text, text + strlen(text) + 1);
        const wchar* quickEnd;
        const wchar* exactEnd;
        double quick = ScanDouble(wide.data(), &quickEnd);
        double exact = ScanDoubleExactly(wide.data(), &exactEnd);
        EXPECT_EQ(memcmp(&quick, &exact, sizeof(quick)), 0) << text;
        EXPECT_EQ(quickEnd, exactEnd) << text;
    }
}

// Where one floating operation rounds correctly (x86-64 arithmetic), the scanner takes it before the
// product; the i686 build, whose x87 arithmetic rounds twice, takes the product there instead, so
// the product must give the same doubles: short mantissas of every size and the everyday texts.
TEST(NumberQuickRoad, ProductMatchesTheSingleRoundingOfShortMantissas)
{
    const unsigned seed = 5322;
    printf("short mantissas, seed %u\n", seed);
    std::mt19937_64 random(seed);
    int failures = 0, open = 0;
    for (int i = 0; i < 100000 + 300000 * Rounds(); i++) {
        uint64 w = i < 100000 ? 1 + i / 45 : random() >> (11 + random() % 53);
        int s = i < 100000 ? i % 45 - 22 : (int)(random() % 45) - 22;
        if (w == 0)
            continue;
        double once = s >= 0 ? (double)w * PowerTable[s] : (double)w / PowerTable[-s];
        double x;
        if (!RoundDecimalQuickly(w, s, x)) {
            open++;
            continue;
        }
        if (memcmp(&x, &once, sizeof(x)) != 0 && failures++ < 10)
            ADD_FAILURE() << w << "e" << s << ": product " << std::hexfloat << x << ", one rounding " << once;
    }
    EXPECT_EQ(failures, 0);
    printf("left open %d\n", open);
}

// The known answers of a few of the hard texts, so that the two roads cannot agree on a wrong one.
TEST(NumberQuickRoad, HardTextsGiveTheNearestDouble)
{
    EXPECT_EQ(ScanDouble("9007199254740995.0"), 9007199254740996.0);
    EXPECT_EQ(ScanDouble("900719925474099.5e1"), 9007199254740996.0);
    EXPECT_EQ(ScanDouble("4503599627370497.5"), 4503599627370498.0);
    EXPECT_EQ(ScanDouble("4503599627370496.5"), 4503599627370496.0);
    EXPECT_EQ(ScanDouble("7.4109846876186982e-324"), 9.8813129168249309e-324);
    EXPECT_EQ(ScanDouble("1152921504606847104"), 1152921504606846976.0);
    EXPECT_EQ(ScanDouble("1152921504606847105"), 1152921504606847232.0);
    EXPECT_EQ(ScanDouble("18446744073709550592"), 18446744073709551616.0);
    EXPECT_EQ(ScanDouble(halfAboveLargest), HUGE_VAL);
    EXPECT_EQ(ScanDouble(belowHalfAboveLargest), DBL_MAX);
}

// The products the quick road is built on: the portable 64 x 64-bit product that serves i686 against
// the compiler's 128-bit one, and the big integer's division against the compiler's.
TEST(NumberQuickRoad, PortableProductMatchesTheWideOne)
{
    const unsigned seed = 99;
    printf("products, seed %u\n", seed);
    std::mt19937_64 random(seed);
    const uint64 edges[] = { 0, 1, 0xFFFFFFFFull, 0x100000000ull, ~0ull, 1ull << 63, ~0ull - 1 };
    for (int i = 0; i < 100000 * Rounds(); i++) {
        uint64 a = i < 49 ? edges[i / 7] : random(), b = i < 49 ? edges[i % 7] : random();
        uint64 high, low;
        Multiply64Portable(a, b, high, low);
        unsigned __int128 p = (unsigned __int128)a * b;
        ASSERT_EQ(high, (uint64)(p >> 64)) << a << " " << b;
        ASSERT_EQ(low, (uint64)p) << a << " " << b;
    }
}

BigInt BigOfWide(unsigned __int128 v)
{
    BigInt b;
    for (int shift = 96; shift >= 0; shift -= 32) {
        b.ShiftLeft(32);
        b.AddSmall((dword)(v >> shift));
    }
    return b;
}

// Divisors of one to three words and quotients that fit 64 bits, from words near the edges of the
// estimate (a top word of 0x80000000 over a next word of all ones makes the estimated quotient
// word too large).
TEST(NumberQuickRoad, BigIntegerDivisionMatchesTheWideOne)
{
    const unsigned seed = 2718;
    printf("divisions, seed %u\n", seed);
    std::mt19937_64 random(seed);
    const dword edges[] = { 0, 1, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF };
    auto word = [&] { uint64 r = random(); return r % 3 ? edges[(r >> 8) % 6] : (dword)(r >> 32); };
    for (int i = 0; i < 300000 * Rounds(); i++) {
        int words = 1 + (int)(random() % 3);
        unsigned __int128 d = 0;
        for (int j = 0; j < words; j++)
            d = d << 32 | word();
        if (d >> 32 * (words - 1) == 0)
            d |= (unsigned __int128)0x80000000 << 32 * (words - 1);
        uint64 q = words == 3 ? word() : (uint64)word() << 32 | word();
        unsigned __int128 r = random() % 2 ? d - 1 - word() % d : ((unsigned __int128)random() << 64 | random()) % d;
        BigInt n = BigOfWide(q * d + r);
        ASSERT_EQ(n.DivideWithSmallQuotient(BigOfWide(d)), q) << i;
        ASSERT_EQ(n.ShiftedRight(0), (uint64)r) << i;
        ASSERT_EQ(n.ShiftedRight(64), (uint64)(r >> 64)) << i;
    }
}

}
