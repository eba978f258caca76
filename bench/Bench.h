// Benchmark support: time a piece of work and print it beside a baseline measured in the same run.
// A benchmark file registers its groups with JOV_BENCH(name); CoreBench [name...] runs all or some.
#pragma once

#include <windows.h>

namespace JovBench {

inline double Seconds()
{
    static LARGE_INTEGER frequency = [] { LARGE_INTEGER f; QueryPerformanceFrequency(&f); return f; }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return double(now.QuadPart) / double(frequency.QuadPart);
}

// Best of a few runs of body(), in nanoseconds per operation.
template <class F>
double NsPerOp(long long operations, F body, int runs = 3)
{
    double best = 1e300;
    for (int i = 0; i < runs; i++) {
        double start = Seconds();
        body();
        double t = Seconds() - start;
        if (t < best)
            best = t;
    }
    return best * 1e9 / double(operations);
}

// Best of a few runs of body(), each after an untimed prepare(), in nanoseconds per operation: for
// work that changes what it works on (a sort, a removal, typing into a text), so that every run
// starts from the same state.
template <class P, class F>
double NsPerOpAfter(long long operations, P prepare, F body, int runs = 3)
{
    double best = 1e300;
    for (int i = 0; i < runs; i++) {
        prepare();
        double ns = NsPerOp(operations, body, 1);
        if (ns < best)
            best = ns;
    }
    return best;
}

// Prints one line: the operation, the framework's time, the baseline's time and their ratio
// (below 1 means the framework is faster).
void Report(const char* operation, double ns, const char* baseline, double baselineNs);
// Prints a free-form line of a group (peak memory and the like).
void Note(const char* format, ...);
// Stops the program with an error when a measurement's work did not happen (no messages handled, a hit
// sum of 0, no pixel changed): a row timed over nothing must not print a ratio.
void RequireWork(bool happened, const char* what);

void RegisterBench(const char* name, void (*body)());

struct BenchRegistrar {
    BenchRegistrar(const char* name, void (*body)()) { RegisterBench(name, body); }
};

// Defeats dead-code elimination of a computed value.
template <class T>
inline void Keep(const T& value) { asm volatile("" : : "g"(&value) : "memory"); }

}

#define JOV_BENCH(name)                                                          \
    static void JovBenchBody_##name();                                           \
    static JovBench::BenchRegistrar jovBenchRegistrar_##name(#name, JovBenchBody_##name); \
    static void JovBenchBody_##name()
