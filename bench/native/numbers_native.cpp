// The number benchmark's values through the standard library's own conversions, std::to_chars and
// std::from_chars, built for Linux with g++ -O2: the floor on this machine. The values come from
// bench/NumberValues.h, as those of bench/foundation/NumberBench.cpp do, and each line is named after
// the row of that benchmark that does the same work. Every row checks its work once it is timed:
// to_chars writes glibc's snprintf text to the byte, from_chars reads glibc's strtod (strtol) value.
#include "FloorLine.h"
#include "NumberValues.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Stops the program unless every result was glibc's.
void RequireSame(const char* row, int differ, long long count)
{
    // The message is built on success too. snprintf cuts it at 159 characters if a row's name is
    // long and still ends it with a zero.
    char what[160];
    snprintf(what, sizeof(what), "%s: %d of %lld results differ from glibc's", row, differ, count);
    RequireFloorWork(differ == 0, what);
}

// The format must take exactly one double. A text past 63 characters would be cut, but "%.16e"
// needs at most 24, sign and three-digit exponent included.
std::vector<std::string> Texts(const std::vector<double>& values, const char* format)
{
    std::vector<std::string> texts;
    char buffer[64];
    for (double x : values) {
        snprintf(buffer, sizeof(buffer), format, x);
        texts.push_back(buffer);
    }
    return texts;
}

// from_chars takes the end of the text from s.size() and leaves x alone when it fails, so a text
// it cannot read or that is out of range gives zero. ScanRow then counts that as a difference
// wherever glibc's value is not zero.
template <class T>
T Parse(const std::string& s)
{
    T x{};
    std::from_chars(s.data(), s.data() + s.size(), x);
    return x;
}

// Times Parse over the texts, then parses them again outside the timing to compare, so the glibc
// calls never enter the measured time. The texts must not be empty, because their count divides
// the time.
template <class T, class C>
void ScanRow(const char* row, const char* call, const std::vector<std::string>& texts, C glibc)
{
    FloorLine(row, call, texts.size(), [&] {
        for (const std::string& s : texts)
            KeepNative(Parse<T>(s));
    });
    int differ = 0;
    for (const std::string& s : texts) {
        T a = Parse<T>(s), b = (T)glibc(s.c_str());
        // Comparing bytes is stricter than ==: 0.0 and -0.0 count as different here, though ==
        // calls them equal.
        differ += memcmp(&a, &b, sizeof(a)) != 0;
    }
    RequireSame(row, differ, texts.size());
}

// Each text must fit in 63 characters: to_chars writes no terminator, so the zero goes where its
// ptr ends. General notation with 15 digits needs at most 22, but fixed notation grows with the
// value, and one near 1e300 would not fit. Only the values of doubles go through the fixed row.
void FormatRow(const char* row, const char* call, const std::vector<double>& values, std::chars_format format,
               int precision, const char* glibcFormat)
{
    char buffer[64];
    FloorLine(row, call, values.size(), [&] {
        for (double x : values) {
            *std::to_chars(buffer, buffer + sizeof(buffer), x, format, precision).ptr = 0;
            // Makes the compiler take the buffer as read, so that it cannot drop the writes as
            // unused.
            KeepNative(buffer);
        }
    });
    int differ = 0;
    for (double x : values) {
        char glibc[64];
        *std::to_chars(buffer, buffer + sizeof(buffer), x, format, precision).ptr = 0;
        // glibcFormat has to ask for the same notation and precision as format and precision do,
        // as "%.10g" does for general and 10; otherwise the row stops the program over a
        // difference that is not to_chars's.
        snprintf(glibc, sizeof(glibc), glibcFormat, x);
        differ += strcmp(buffer, glibc) != 0;
    }
    RequireSame(row, differ, values.size());
}

}

int main()
{
    const NumberValues::Values values = NumberValues::Make();
    const std::vector<int>& ints = values.ints;
    const std::vector<double>& doubles = values.doubles;
    const std::vector<double>& extremes = values.extremes;
    printf("  native floor, g++ -O2 with libstdc++ on Linux: seed %u; sums of the values %lld and %.17g\n",
           NumberValues::Seed, NumberValues::IntSum(values), NumberValues::DoubleSum(values));
    char buffer[64];
    FloorLine("FormatInt", "std::to_chars(int)", ints.size(), [&] {
        for (int x : ints) {
            *std::to_chars(buffer, buffer + sizeof(buffer), x).ptr = 0;
            KeepNative(buffer);
        }
    });
    int differ = 0;
    for (int x : ints) {
        // The longest int, -2147483648, takes 11 characters and the terminator.
        char glibc[16];
        *std::to_chars(buffer, buffer + sizeof(buffer), x).ptr = 0;
        snprintf(glibc, sizeof(glibc), "%d", x);
        differ += strcmp(buffer, glibc) != 0;
    }
    RequireSame("FormatInt", differ, ints.size());
    const std::chars_format general = std::chars_format::general;
    FormatRow("FormatDouble (10 digits)", "std::to_chars general, 10", doubles, general, 10, "%.10g");
    FormatRow("FormatDouble (15 digits)", "std::to_chars general, 15", doubles, general, 15, "%.15g");
    FormatRow("FormatDoubleFixed (2 decimals)", "std::to_chars fixed, 2", doubles, std::chars_format::fixed, 2,
              "%.2f");
    FormatRow("FormatDouble (10 digits, any exponent)", "std::to_chars general, 10", extremes, general, 10,
              "%.10g");
    FormatRow("FormatDouble (15 digits, any exponent)", "std::to_chars general, 15", extremes, general, 15,
              "%.15g");

    std::vector<std::string> intTexts;
    for (int x : ints)
        intTexts.push_back(std::to_string(x));
    // strtol gives a long, which ScanRow casts to int; nothing is lost, since the texts were made
    // from ints.
    auto strtolOf = [](const char* s) { return strtol(s, nullptr, 10); };
    auto strtodOf = [](const char* s) { return strtod(s, nullptr); };
    ScanRow<int>("ScanInt", "std::from_chars(int)", intTexts, strtolOf);
    ScanRow<double>("ScanDouble (15 digits)", "std::from_chars(double)", Texts(doubles, "%.15g"), strtodOf);
    // "%.16e" writes one digit before the point and 16 after it, the 17 that bring any double back
    // exactly: 0.1 becomes 1.0000000000000001e-01, where "%.15g" gives 0.1. The vector is a
    // temporary that lives until ScanRow returns.
    ScanRow<double>("ScanDouble (17 digits)", "std::from_chars(double)", Texts(doubles, "%.16e"), strtodOf);
    ScanRow<double>("ScanDouble (17 digits, any exponent)", "std::from_chars(double)", Texts(extremes, "%.16e"),
                    strtodOf);
    return 0;
}
