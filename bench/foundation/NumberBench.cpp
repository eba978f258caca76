// Number text against the C run time: formatting against _snprintf, scanning against strtol and
// strtod on the same texts.
#include "Bench.h"
#include "NumberValues.h"

#include <foundation/NumberFormat.h>
#include <foundation/NumberScan.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace Jov;

namespace {

int64 UlpDistance(double a, double b)
{
    int64 x, y;
    memcpy(&x, &a, sizeof(x));
    memcpy(&y, &b, sizeof(y));
    return x > y ? x - y : y - x;
}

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

void CompareScans(const char* what, const Texts& texts)
{
    int differ = 0;
    int64 worst = 0;
    for (int i = 0; i < texts.Count(); i++) {
        double a = ScanDouble(texts[i]);
        double b = strtod(texts[i], nullptr);
        if (a != b) {
            differ++;
            int64 d = UlpDistance(a, b);
            if (d > worst)
                worst = d;
        }
    }
    JovBench::Note("ScanDouble against strtod, %s: %d of %d differ, at most %lld ulp", what, differ,
                   texts.Count(), (long long)worst);
}

}

namespace {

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

// A format row: the framework's text of each value against _snprintf with the C format.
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
}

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

    FormatRow("FormatInt", ints, [](int x) { return FormatInt(x); }, "%d", "_snprintf %d");
    FormatRow("FormatDouble (10 digits)", doubles, [](double x) { return FormatDouble(x); }, "%.10g",
              "_snprintf %.10g");
    FormatRow("FormatDouble (15 digits)", doubles,
              [](double x) { return FormatDouble(x, 15, SignificantDigits, 0); }, "%.15g", "_snprintf %.15g");
    FormatRow("FormatDoubleFixed (2 decimals)", doubles, [](double x) { return FormatDoubleFixed(x, 2, 0); },
              "%.2f", "_snprintf %.2f");
    FormatRow("FormatDouble (15 digits, any exponent)", extremes,
              [](double x) { return FormatDouble(x, 15, SignificantDigits, 0); }, "%.15g", "_snprintf %.15g");

    char buffer[64];
    Texts intTexts;
    for (int x : ints) {
        _snprintf(buffer, sizeof(buffer), "%d", x);
        intTexts.Add(buffer);
    }
    ScanRow("ScanInt", intTexts, [](const char* s) { return ScanInt(s); }, "strtol",
            [](const char* s) { return strtol(s, nullptr, 10); });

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
    ScanRow("ScanDouble (15 digits)", short15, scanDouble, "strtod", crtDouble);
    ScanRow("ScanDouble (17 digits)", long17, scanDouble, "strtod", crtDouble);
    ScanRow("ScanDouble (17 digits, any exponent)", wild, scanDouble, "strtod", crtDouble);

    CompareScans("15-digit texts", short15);
    CompareScans("17-digit texts", long17);
    CompareScans("17-digit texts, any exponent", wild);
}
