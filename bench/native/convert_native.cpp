// The converter benchmark's inputs through glibc (strtol, strtod, sscanf, snprintf) and libstdc++
// (std::from_chars, std::to_chars), built for Linux with g++ -O2: the floor on this machine of the
// rows of bench/services/ConvertBench.cpp, each line named after the row it stands beside. The
// inputs come from bench/ConvertInputs.h, and the sums printed first match that benchmark's.
#include "ConvertInputs.h"
#include "FloorLine.h"

#include <charconv>
#include <cstring>

namespace {

const int N = 200000;
const int K = ConvertInputs::Count;

// Runs body on N inputs, cycled, as the benchmark's loop does.
template <class F>
void Line(const char* row, const char* call, F body)
{
    FloorLine(row, call, N, [&] {
        for (int i = 0; i < N; i++)
            body(i % K);
    });
}

// What the floor's calls must give for every input: the numbers of the texts, the texts of the
// numbers.
template <class F>
void Check(F right, const char* what)
{
    for (int k = 0; k < K; k++)
        RequireFloorWork(right(k), what);
}

// Writes month/day/year as "%02d/%02d/%4d" does for these dates, through std::to_chars.
char* DateText(char* p, int month, int day, int year)
{
    for (int n : { month, day }) {
        if (n < 10)
            *p++ = '0';
        p = std::to_chars(p, p + 2, n).ptr;
        *p++ = '/';
    }
    p = std::to_chars(p, p + 6, year).ptr;
    *p = 0;
    return p;
}

}

int main()
{
    const ConvertInputs::Set in = ConvertInputs::Make();
    printf("  native floor, g++ -O2 with glibc and libstdc++ on Linux: %d inputs of each kind, seed %u: sum of the "
           "ints %lld, hash of the texts %08x\n",
           K, ConvertInputs::Seed, ConvertInputs::IntSum(in), ConvertInputs::TextHash(in));
    char buffer[64];

    auto strtolInt = [&](int k) { return strtol(in.intTexts[k], nullptr, 10); };
    auto fromCharsInt = [&](int k) {
        int x = 0;
        std::from_chars(in.intTexts[k], in.intTexts[k] + strlen(in.intTexts[k]), x);
        return x;
    };
    Check([&](int k) { return strtolInt(k) == in.ints[k] && fromCharsInt(k) == in.ints[k]; }, "the ints read");
    Line("ConvertInt::Parse", "glibc strtol", [&](int k) { KeepNative(strtolInt(k)); });
    Line("ConvertInt::Parse", "std::from_chars(int)", [&](int k) { KeepNative(fromCharsInt(k)); });

    auto snprintfInt = [&](int k) { snprintf(buffer, sizeof(buffer), "%d", in.ints[k]); };
    auto toCharsInt = [&](int k) { *std::to_chars(buffer, buffer + sizeof(buffer), in.ints[k]).ptr = 0; };
    Check([&](int k) {
        snprintfInt(k);
        bool same = strcmp(buffer, in.intTexts[k]) == 0;
        toCharsInt(k);
        return same && strcmp(buffer, in.intTexts[k]) == 0;
    }, "the ints written");
    Line("ConvertInt::Format", "glibc snprintf %d", [&](int k) { snprintfInt(k); KeepNative(buffer); });
    Line("ConvertInt::Format", "std::to_chars(int)", [&](int k) { toCharsInt(k); KeepNative(buffer); });

    auto strtodDouble = [&](int k) { return strtod(in.doubleTexts[k], nullptr); };
    auto fromCharsDouble = [&](int k) {
        double x = 0;
        std::from_chars(in.doubleTexts[k], in.doubleTexts[k] + strlen(in.doubleTexts[k]), x);
        return x;
    };
    Check([&](int k) {
        double x = strtod(in.doubleTexts[k], nullptr);
        return x != 0 && strtodDouble(k) == x && fromCharsDouble(k) == x;
    }, "the doubles read");
    Line("ConvertDouble::Parse", "glibc strtod", [&](int k) { KeepNative(strtodDouble(k)); });
    Line("ConvertDouble::Parse", "std::from_chars(double)", [&](int k) { KeepNative(fromCharsDouble(k)); });

    auto snprintfG = [&](int k) { snprintf(buffer, sizeof(buffer), "%.10g", in.doubles[k]); };
    auto toCharsG = [&](int k) {
        *std::to_chars(buffer, buffer + sizeof(buffer), in.doubles[k], std::chars_format::general, 10).ptr = 0;
    };
    Check([&](int k) {
        snprintfG(k);
        bool same = strcmp(buffer, in.doubleTexts[k]) == 0;
        toCharsG(k);
        return same && strcmp(buffer, in.doubleTexts[k]) == 0;
    }, "the doubles written with 10 digits");
    Line("ConvertDouble::Format (%.10g)", "glibc snprintf %.10g", [&](int k) { snprintfG(k); KeepNative(buffer); });
    Line("ConvertDouble::Format (%.10g)", "std::to_chars general, 10", [&](int k) { toCharsG(k); KeepNative(buffer); });

    auto snprintfF = [&](int k) { snprintf(buffer, sizeof(buffer), "%.10f", in.doubles[k]); };
    auto toCharsF = [&](int k) {
        *std::to_chars(buffer, buffer + sizeof(buffer), in.doubles[k], std::chars_format::fixed, 10).ptr = 0;
    };
    Check([&](int k) {
        snprintfF(k);
        char first[64];
        strcpy(first, buffer);
        toCharsF(k);
        return strcmp(first, buffer) == 0 && strtod(buffer, nullptr) - in.doubles[k] < 1e-10 &&
               in.doubles[k] - strtod(buffer, nullptr) < 1e-10;
    }, "the doubles written with 10 decimals");
    Line("FormatValue(double)", "glibc snprintf %.10f", [&](int k) { snprintfF(k); KeepNative(buffer); });
    Line("FormatValue(double)", "std::to_chars fixed, 10", [&](int k) { toCharsF(k); KeepNative(buffer); });

    struct Ymd { int y, m, d; };
    auto sscanfDate = [&](int k) {
        Ymd r = {};
        sscanf(in.dateTexts[k], "%d/%d/%d", &r.m, &r.d, &r.y);
        return r;
    };
    auto fromCharsDate = [&](int k) {
        Ymd r = {};
        const char* p = in.dateTexts[k];
        const char* end = p + strlen(p);
        p = std::from_chars(p, end, r.m).ptr + 1;
        p = std::from_chars(p, end, r.d).ptr + 1;
        std::from_chars(p, end, r.y);
        return r;
    };
    Check([&](int k) {
        Ymd a = sscanfDate(k), b = fromCharsDate(k);
        return a.y == in.years[k] && a.m == in.months[k] && a.d == in.days[k] && b.y == a.y && b.m == a.m &&
               b.d == a.d;
    }, "the dates read");
    Line("ConvertDate::Parse", "glibc sscanf %d/%d/%d", [&](int k) { KeepNative(sscanfDate(k)); });
    Line("ConvertDate::Parse", "std::from_chars, 3 fields", [&](int k) { KeepNative(fromCharsDate(k)); });

    auto snprintfDate = [&](int k) {
        snprintf(buffer, sizeof(buffer), "%02d/%02d/%4d", in.months[k], in.days[k], in.years[k]);
    };
    auto toCharsDate = [&](int k) { DateText(buffer, in.months[k], in.days[k], in.years[k]); };
    Check([&](int k) {
        snprintfDate(k);
        bool same = strcmp(buffer, in.dateTexts[k]) == 0;
        toCharsDate(k);
        return same && strcmp(buffer, in.dateTexts[k]) == 0;
    }, "the dates written");
    Line("ConvertDate::Format", "glibc snprintf %02d/%02d/%4d", [&](int k) { snprintfDate(k); KeepNative(buffer); });
    Line("ConvertDate::Format", "std::to_chars, 3 fields", [&](int k) { toCharsDate(k); KeepNative(buffer); });
    return 0;
}
