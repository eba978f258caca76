// The number benchmark's values through the standard library's own conversions, std::to_chars and
// std::from_chars, built for Linux with g++ -O2: the floor on this machine. The values come from the
// same generators and seed as bench/foundation/NumberBench.cpp, and each line is named after the row
// of that benchmark that does the same work.
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

const int COUNT = 200000;

template <class T>
void Keep(const T& value) { asm volatile("" : : "g"(&value) : "memory"); }

double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The best of at least three runs that take a quarter of a second together, as the Windows side
// times them, in nanoseconds per value.
template <class F>
void Row(const char* row, const char* call, long long count, F body)
{
    double best = 1e300, spent = 0;
    for (int done = 0; done < 3 || spent < 0.25; done++) {
        double start = Now();
        body();
        double t = Now() - start;
        spent += t;
        if (t < best)
            best = t;
    }
    printf("  %-48s %9.2f ns   native %s\n", row, best * 1e9 / double(count), call);
}

std::vector<int> RandomInts(std::mt19937& random)
{
    std::vector<int> v(COUNT);
    for (int& x : v)
        x = (int)random() >> (random() % 31);
    return v;
}

std::vector<double> RandomDoubles(std::mt19937_64& random)
{
    std::vector<double> v(COUNT);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    for (double& x : v)
        x = ldexp(mantissa(random), (int)(random() % 60) - 30);
    return v;
}

double ExtremeDouble(std::mt19937_64& random)
{
    for (;;) {
        uint64_t bits = random();
        double x;
        memcpy(&x, &bits, sizeof(x));
        if (std::isfinite(x) && x > -1e307)
            return x;
    }
}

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

template <class T>
void ScanRow(const char* row, const char* call, const std::vector<std::string>& texts)
{
    Row(row, call, texts.size(), [&] {
        for (const std::string& s : texts) {
            T x;
            std::from_chars(s.data(), s.data() + s.size(), x);
            Keep(x);
        }
    });
}

void FormatRow(const char* row, const char* call, const std::vector<double>& values, std::chars_format format,
               int precision)
{
    char buffer[64];
    Row(row, call, values.size(), [&] {
        for (double x : values) {
            *std::to_chars(buffer, buffer + sizeof(buffer), x, format, precision).ptr = 0;
            Keep(buffer);
        }
    });
}

}

int main()
{
    const unsigned seed = 4242;
    std::mt19937 random32(seed);
    std::mt19937_64 random64(seed);
    std::vector<int> ints = RandomInts(random32);
    std::vector<double> doubles = RandomDoubles(random64);
    std::vector<double> extremes(COUNT / 10);
    for (double& x : extremes)
        x = ExtremeDouble(random64);

    long long intSum = 0;
    double doubleSum = 0;
    for (int x : ints)
        intSum += x;
    for (double x : doubles)
        doubleSum += x;
    printf("  native floor, g++ -O2 with libstdc++ on Linux: seed %u; sums of the values %lld and %.17g\n", seed,
           intSum, doubleSum);
    char buffer[64];
    Row("FormatInt", "std::to_chars(int)", COUNT, [&] {
        for (int x : ints) {
            *std::to_chars(buffer, buffer + sizeof(buffer), x).ptr = 0;
            Keep(buffer);
        }
    });
    FormatRow("FormatDouble (10 digits)", "std::to_chars general, 10", doubles, std::chars_format::general, 10);
    FormatRow("FormatDouble (15 digits)", "std::to_chars general, 15", doubles, std::chars_format::general, 15);
    FormatRow("FormatDoubleFixed (2 decimals)", "std::to_chars fixed, 2", doubles, std::chars_format::fixed, 2);
    FormatRow("FormatDouble (15 digits, any exponent)", "std::to_chars general, 15", extremes,
              std::chars_format::general, 15);

    std::vector<std::string> intTexts;
    for (int x : ints)
        intTexts.push_back(std::to_string(x));
    ScanRow<int>("ScanInt", "std::from_chars(int)", intTexts);
    ScanRow<double>("ScanDouble (15 digits)", "std::from_chars(double)", Texts(doubles, "%.15g"));
    ScanRow<double>("ScanDouble (17 digits)", "std::from_chars(double)", Texts(doubles, "%.16e"));
    ScanRow<double>("ScanDouble (17 digits, any exponent)", "std::from_chars(double)", Texts(extremes, "%.16e"));
    return 0;
}
