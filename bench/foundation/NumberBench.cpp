// Number text against the C run time: formatting against _snprintf, scanning against strtol and
// strtod on the same texts.
#include "Bench.h"

#include <foundation/NumberFormat.h>
#include <foundation/NumberScan.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

using namespace Jov;

namespace {

const int COUNT = 200000;

std::vector<int> RandomInts(std::mt19937& random)
{
    std::vector<int> v(COUNT);
    for (int& x : v)
        x = (int)random() >> (random() % 31);   // all magnitudes
    return v;
}

std::vector<double> RandomDoubles(std::mt19937_64& random)
{
    std::vector<double> v(COUNT);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    for (double& x : v)
        x = ldexp(mantissa(random), (int)(random() % 60) - 30);   // the everyday range
    return v;
}

double ExtremeDouble(std::mt19937_64& random)
{
    for (;;) {
        uint64 bits = random();
        double x;
        memcpy(&x, &bits, sizeof(x));
        if (std::isfinite(x) && x > -1e307)
            return x;
    }
}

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

JOV_BENCH(numbers)
{
    const unsigned seed = 4242;
    JovBench::Note("seed %u, %d values per pass", seed, COUNT);
    std::mt19937 random32(seed);
    std::mt19937_64 random64(seed);
    std::vector<int> ints = RandomInts(random32);
    std::vector<double> doubles = RandomDoubles(random64);
    char buffer[64];

    double ns = JovBench::NsPerOp(COUNT, [&] {
        for (int x : ints)
            JovBench::Keep(FormatInt(x));
    });
    double base = JovBench::NsPerOp(COUNT, [&] {
        for (int x : ints) {
            _snprintf(buffer, sizeof(buffer), "%d", x);
            JovBench::Keep(buffer);
        }
    });
    JovBench::Report("FormatInt", ns, "_snprintf %d", base);

    ns = JovBench::NsPerOp(COUNT, [&] {
        for (double x : doubles)
            JovBench::Keep(FormatDouble(x));
    });
    base = JovBench::NsPerOp(COUNT, [&] {
        for (double x : doubles) {
            _snprintf(buffer, sizeof(buffer), "%.10g", x);
            JovBench::Keep(buffer);
        }
    });
    JovBench::Report("FormatDouble (10 digits)", ns, "_snprintf %.10g", base);

    ns = JovBench::NsPerOp(COUNT, [&] {
        for (double x : doubles)
            JovBench::Keep(FormatDouble(x, 15, SignificantDigits, 0));
    });
    base = JovBench::NsPerOp(COUNT, [&] {
        for (double x : doubles) {
            _snprintf(buffer, sizeof(buffer), "%.15g", x);
            JovBench::Keep(buffer);
        }
    });
    JovBench::Report("FormatDouble (15 digits)", ns, "_snprintf %.15g", base);

    ns = JovBench::NsPerOp(COUNT, [&] {
        for (double x : doubles)
            JovBench::Keep(FormatDoubleFixed(x, 2, 0));
    });
    base = JovBench::NsPerOp(COUNT, [&] {
        for (double x : doubles) {
            _snprintf(buffer, sizeof(buffer), "%.2f", x);
            JovBench::Keep(buffer);
        }
    });
    JovBench::Report("FormatDoubleFixed (2 decimals)", ns, "_snprintf %.2f", base);

    std::vector<double> extremes(COUNT / 10);
    for (double& x : extremes)
        x = ExtremeDouble(random64);
    ns = JovBench::NsPerOp(extremes.size(), [&] {
        for (double x : extremes)
            JovBench::Keep(FormatDouble(x, 15, SignificantDigits, 0));
    });
    base = JovBench::NsPerOp(extremes.size(), [&] {
        for (double x : extremes) {
            _snprintf(buffer, sizeof(buffer), "%.15g", x);
            JovBench::Keep(buffer);
        }
    });
    JovBench::Report("FormatDouble (15 digits, any exponent)", ns, "_snprintf %.15g", base);

    Texts intTexts;
    for (int x : ints) {
        _snprintf(buffer, sizeof(buffer), "%d", x);
        intTexts.Add(buffer);
    }
    ns = JovBench::NsPerOp(COUNT, [&] {
        for (int i = 0; i < intTexts.Count(); i++)
            JovBench::Keep(ScanInt(intTexts[i]));
    });
    base = JovBench::NsPerOp(COUNT, [&] {
        for (int i = 0; i < intTexts.Count(); i++)
            JovBench::Keep(strtol(intTexts[i], nullptr, 10));
    });
    JovBench::Report("ScanInt", ns, "strtol", base);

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
    ns = JovBench::NsPerOp(COUNT, [&] {
        for (int i = 0; i < short15.Count(); i++)
            JovBench::Keep(ScanDouble(short15[i]));
    });
    base = JovBench::NsPerOp(COUNT, [&] {
        for (int i = 0; i < short15.Count(); i++)
            JovBench::Keep(strtod(short15[i], nullptr));
    });
    JovBench::Report("ScanDouble (15 digits)", ns, "strtod", base);

    ns = JovBench::NsPerOp(COUNT, [&] {
        for (int i = 0; i < long17.Count(); i++)
            JovBench::Keep(ScanDouble(long17[i]));
    });
    base = JovBench::NsPerOp(COUNT, [&] {
        for (int i = 0; i < long17.Count(); i++)
            JovBench::Keep(strtod(long17[i], nullptr));
    });
    JovBench::Report("ScanDouble (17 digits)", ns, "strtod", base);

    ns = JovBench::NsPerOp(wild.Count(), [&] {
        for (int i = 0; i < wild.Count(); i++)
            JovBench::Keep(ScanDouble(wild[i]));
    });
    base = JovBench::NsPerOp(wild.Count(), [&] {
        for (int i = 0; i < wild.Count(); i++)
            JovBench::Keep(strtod(wild[i], nullptr));
    });
    JovBench::Report("ScanDouble (17 digits, any exponent)", ns, "strtod", base);

    CompareScans("15-digit texts", short15);
    CompareScans("17-digit texts", long17);
    CompareScans("17-digit texts, any exponent", wild);
}
