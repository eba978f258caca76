// Number text against the C run time (Wine's msvcrt): formatting against _snprintf, scanning against
// strtol and strtod on the same texts. Every row checks its work once it is timed: the framework's
// texts name the same digits as the run time's, and the numbers it reads are the run time's to the bit.
#include "Bench.h"
#include "NumberValues.h"

#include <foundation/NumberFormat.h>
#include <foundation/NumberScan.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace Jov;

namespace {

// Texts of the values, one after another in a buffer, each ended by a 0.
struct Texts {
    std::vector<char> buffer;
    std::vector<int>  start;

    void Add(const char* s)
    {
        start.push_back((int)buffer.size());
        buffer.insert(buffer.end(), s, s + strlen(s) + 1);
    }
    const char* operator[](int i) const { return buffer.data() + start[i]; }
    int Count() const { return (int)start.size(); }
};

// The number a text names, as its significant digits without leading or trailing zeros, the power
// of ten of the first one and the sign; zero has no digits and no sign. "1500", "1.5e3" and
// "1.5e+003" name the same.
struct NamedDigits {
    bool        negative = false;
    std::string digits;
    int         exponent = 0;

    bool operator==(const NamedDigits& b) const
    {
        return negative == b.negative && digits == b.digits && exponent == b.exponent;
    }
};

NamedDigits DigitsOfText(const char* s)
{
    NamedDigits d;
    if (*s == '-' || *s == '+')
        d.negative = *s++ == '-';
    int read = 0, point = -1, first = -1;
    for (; (*s >= '0' && *s <= '9') || *s == '.'; s++) {
        if (*s == '.') {
            point = read;
            continue;
        }
        if (first < 0 && *s != '0')
            first = read;
        if (first >= 0)
            d.digits += *s;
        read++;
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        return NamedDigits();
    d.exponent = (point < 0 ? read : point) - first - 1 + ((*s == 'e' || *s == 'E') ? atoi(s + 1) : 0);
    return d;
}

// Stops the benchmark unless every one of count results was the baseline's.
void RequireSameResults(const char* operation, int differ, int count, const char* what)
{
    char text[160];
    snprintf(text, sizeof(text), "%s: %d of %d %s", operation, differ, count, what);
    JovBench::RequireWork(differ == 0, text);
}

// Times a pass of the framework over the values against the C run time's, in turns. Each pass gives
// what it made: the total length of its texts, or the sum of the numbers it read; a pass that made
// nothing stops the benchmark.
template <class F, class G>
void Row(const char* operation, long long count, F jov, const char* baseline, G crt)
{
    double made = 0, crtMade = 0;
    JovBench::Timing t = JovBench::NsPerOpPair(count, [&] { made = jov(); }, [&] { crtMade = crt(); });
    JovBench::RequireWork(made != 0 && crtMade != 0, operation);
    JovBench::Report(operation, t.ns, baseline, t.baselineNs);
}

// A format row: the framework's text of each value against _snprintf with the C format; both texts
// must name the same digits.
template <class T, class F>
void FormatRow(const char* operation, const std::vector<T>& values, F format, const char* crtFormat,
               const char* baseline)
{
    Row(operation, values.size(), [&] {
        double length = 0;
        for (T x : values)
            length += format(x).GetLength();
        return length;
    }, baseline, [&] {
        char buffer[64];
        double length = 0;
        for (T x : values)
            length += _snprintf(buffer, sizeof(buffer), crtFormat, x);
        return length;
    });
    int differ = 0;
    for (T x : values) {
        char buffer[64];
        _snprintf(buffer, sizeof(buffer), crtFormat, x);
        differ += !(DigitsOfText(format(x)) == DigitsOfText(buffer));
    }
    RequireSameResults(operation, differ, (int)values.size(), "texts name other digits than the run time's");
}

// A scan row: the number the framework reads from each text against the run time's, to the bit.
template <class F, class G>
void ScanRow(const char* operation, const Texts& texts, F scan, const char* baseline, G crt)
{
    Row(operation, texts.Count(), [&] {
        double sum = 0;
        for (int i = 0; i < texts.Count(); i++)
            sum += scan(texts[i]);
        return sum;
    }, baseline, [&] {
        double sum = 0;
        for (int i = 0; i < texts.Count(); i++)
            sum += crt(texts[i]);
        return sum;
    });
    int differ = 0;
    for (int i = 0; i < texts.Count(); i++) {
        auto a = scan(texts[i]);
        auto b = crt(texts[i]);
        differ += memcmp(&a, &b, sizeof(a)) != 0;
    }
    RequireSameResults(operation, differ, texts.Count(), "numbers differ from the run time's");
}

}

JOV_BENCH(numbers)
{
    const NumberValues::Values values = NumberValues::Make();
    const std::vector<int>& ints = values.ints;
    const std::vector<double>& doubles = values.doubles;
    const std::vector<double>& extremes = values.extremes;
    JovBench::Note("seed %u, %d values per pass; sums of the values %lld and %.17g", NumberValues::Seed,
                   NumberValues::Count, NumberValues::IntSum(values), NumberValues::DoubleSum(values));

    FormatRow("FormatInt", ints, [](int x) { return FormatInt(x); }, "%d", "msvcrt %d (Wine)");
    auto format10 = [](double x) { return FormatDouble(x); };
    auto format15 = [](double x) { return FormatDouble(x, 15, SignificantDigits, 0); };
    FormatRow("FormatDouble (10 digits)", doubles, format10, "%.10g", "msvcrt %.10g (Wine)");
    FormatRow("FormatDouble (15 digits)", doubles, format15, "%.15g", "msvcrt %.15g (Wine)");
    FormatRow("FormatDoubleFixed (2 decimals)", doubles, [](double x) { return FormatDoubleFixed(x, 2, 0); },
              "%.2f", "msvcrt %.2f (Wine)");
    FormatRow("FormatDouble (10 digits, any exponent)", extremes, format10, "%.10g", "msvcrt %.10g (Wine)");
    FormatRow("FormatDouble (15 digits, any exponent)", extremes, format15, "%.15g", "msvcrt %.15g (Wine)");

    char buffer[64];
    Texts intTexts;
    for (int x : ints) {
        _snprintf(buffer, sizeof(buffer), "%d", x);
        intTexts.Add(buffer);
    }
    ScanRow("ScanInt", intTexts, [](const char* s) { return ScanInt(s); }, "msvcrt strtol (Wine)",
            [](const char* s) { return (int)strtol(s, nullptr, 10); });

    Texts short15, long17, wild;
    for (double x : doubles) {
        short15.Add(FormatDouble(x, 15, SignificantDigits, 0));
        _snprintf(buffer, sizeof(buffer), "%.16e", x);
        long17.Add(buffer);
    }
    for (double x : extremes) {
        _snprintf(buffer, sizeof(buffer), "%.16e", x);
        wild.Add(buffer);
    }
    auto scanDouble = [](const char* s) { return ScanDouble(s); };
    auto crtDouble = [](const char* s) { return strtod(s, nullptr); };
    ScanRow("ScanDouble (15 digits)", short15, scanDouble, "msvcrt strtod (Wine)", crtDouble);
    ScanRow("ScanDouble (17 digits)", long17, scanDouble, "msvcrt strtod (Wine)", crtDouble);
    ScanRow("ScanDouble (17 digits, any exponent)", wild, scanDouble, "msvcrt strtod (Wine)", crtDouble);
}
