// The converter benchmark's inputs through glibc (strtol, strtod, sscanf, snprintf) and libstdc++
// (std::from_chars, std::to_chars), built for Linux with g++ -O2: the floor on this machine of the
// rows of bench/services/ConvertBench.cpp, each line named after the row it stands beside. The
// inputs come from bench/ConvertInputs.h, and the sums printed first match that benchmark's. Both
// calls of a row must give the same result for every input, and the right one, before either is
// timed.
#include "ConvertInputs.h"
#include "FloorLine.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

const int N = 200000;
const int K = ConvertInputs::Count;

const ConvertInputs::Set in = ConvertInputs::Make();
char buffer[64];

// Runs body on N inputs, cycled, as the benchmark's loop does.
template <class F>
void Line(const char* row, const char* call, F body)
{
    FloorLine(row, call, N, [&] {
        for (int i = 0; i < N; i++)
            body(i % K);
    });
}

// Two calls that read each input: same(first's result, second's, input) on every input, then each
// timed.
template <class F, class G, class S>
void Readers(const char* row, const char* call1, F read1, const char* call2, G read2, S same, const char* what)
{
    for (int k = 0; k < K; k++)
        RequireFloorWork(same(read1(k), read2(k), k), what);
    Line(row, call1, [&](int k) { KeepNative(read1(k)); });
    Line(row, call2, [&](int k) { KeepNative(read2(k)); });
}

// Two calls that write each input into buffer: the same text, which right(text, input) accepts, on
// every input, then each timed.
template <class F, class G, class R>
void Writers(const char* row, const char* call1, F write1, const char* call2, G write2, R right, const char* what)
{
    for (int k = 0; k < K; k++) {
        char first[sizeof(buffer)];
        write1(k);
        strcpy(first, buffer);
        write2(k);
        RequireFloorWork(strcmp(first, buffer) == 0 && right(buffer, k), what);
    }
    Line(row, call1, [&](int k) { write1(k); KeepNative(buffer); });
    Line(row, call2, [&](int k) { write2(k); KeepNative(buffer); });
}

// A number read from the start of a text.
template <class T>
T FromChars(const char* text)
{
    T x = 0;
    std::from_chars(text, text + strlen(text), x);
    return x;
}

// True when x lies within a relative distance of y, the rounding of the digits a text holds.
bool Near(double x, double y, double relative)
{
    return std::fabs(x - y) <= relative * std::fabs(y);
}

struct Ymd {
    int y, m, d;
    bool operator==(const Ymd& o) const { return y == o.y && m == o.m && d == o.d; }
};

// Writes month/day/year as "%02d/%02d/%4d" does for these dates, through std::to_chars.
void DateText(char* p, int month, int day, int year)
{
    for (int n : { month, day }) {
        if (n < 10)
            *p++ = '0';
        p = std::to_chars(p, p + 2, n).ptr;
        *p++ = '/';
    }
    *std::to_chars(p, p + 6, year).ptr = 0;
}

}

int main()
{
    printf("  native floor, g++ -O2 with glibc and libstdc++ on Linux: %d inputs of each kind, seed %u: sum of the "
           "ints %lld, hash of the texts %08x\n",
           K, ConvertInputs::Seed, ConvertInputs::IntSum(in), ConvertInputs::TextHash(in));

    Readers("ConvertInt::Parse", "glibc strtol", [](int k) { return int(strtol(in.intTexts[k], nullptr, 10)); },
            "std::from_chars(int)", [](int k) { return FromChars<int>(in.intTexts[k]); },
            [](int a, int b, int k) { return a == b && a == in.ints[k]; }, "the ints read");

    auto isIntText = [](const char* text, int k) { return strcmp(text, in.intTexts[k]) == 0; };
    Writers("ConvertInt::Format", "glibc snprintf %d", [](int k) { snprintf(buffer, sizeof(buffer), "%d", in.ints[k]); },
            "std::to_chars(int)", [](int k) { *std::to_chars(buffer, buffer + sizeof(buffer), in.ints[k]).ptr = 0; },
            isIntText, "the ints written");

    Readers("ConvertDouble::Parse", "glibc strtod", [](int k) { return strtod(in.doubleTexts[k], nullptr); },
            "std::from_chars(double)", [](int k) { return FromChars<double>(in.doubleTexts[k]); },
            [](double a, double b, int k) { return a == b && Near(a, in.doubles[k], 1e-9); }, 
            "the doubles read");

    auto isDoubleText = [](const char* text, int k) { return strcmp(text, in.doubleTexts[k]) == 0; };
    Writers("ConvertDouble::Format (%.10g)", "glibc snprintf %.10g",
            [](int k) { snprintf(buffer, sizeof(buffer), "%.10g", in.doubles[k]); }, "std::to_chars general, 10",
            [](int k) {
                *std::to_chars(buffer, buffer + sizeof(buffer), in.doubles[k], std::chars_format::general, 10).ptr = 0;
            },
            isDoubleText, "the doubles written with 10 digits");

    auto isTenDecimals = [](const char* text, int k) { return Near(strtod(text, nullptr), in.doubles[k], 1e-10); };
    Writers("FormatValue(double)", "glibc snprintf %.10f",
            [](int k) { snprintf(buffer, sizeof(buffer), "%.10f", in.doubles[k]); }, "std::to_chars fixed, 10",
            [](int k) {
                *std::to_chars(buffer, buffer + sizeof(buffer), in.doubles[k], std::chars_format::fixed, 10).ptr = 0;
            },
            isTenDecimals, "the doubles written with 10 decimals");

    Readers("ConvertDate::Parse", "glibc sscanf %d/%d/%d", [](int k) {
        Ymd r = {};
        sscanf(in.dateTexts[k], "%d/%d/%d", &r.m, &r.d, &r.y);
        return r;
    }, "std::from_chars, 3 fields", [](int k) {
        Ymd r = {};
        const char* p = in.dateTexts[k];
        const char* end = p + strlen(p);
        p = std::from_chars(p, end, r.m).ptr + 1;
        p = std::from_chars(p, end, r.d).ptr + 1;
        std::from_chars(p, end, r.y);
        return r;
    }, [](const Ymd& a, const Ymd& b, int k) { return a == b && a == Ymd{ in.years[k], in.months[k], in.days[k] }; },
    "the dates read");

    auto isDateText = [](const char* text, int k) { return strcmp(text, in.dateTexts[k]) == 0; };
    Writers("ConvertDate::Format", "glibc snprintf %02d/%02d/%4d", [](int k) {
        snprintf(buffer, sizeof(buffer), "%02d/%02d/%4d", in.months[k], in.days[k], in.years[k]);
    }, "std::to_chars, 3 fields", [](int k) { DateText(buffer, in.months[k], in.days[k], in.years[k]); }, isDateText,
    "the dates written");
    return 0;
}
