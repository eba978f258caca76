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

// How long the runs of one side of a measurement take together at least: a quick side runs again
// until then, so that its best run is likely one that the machine's other work left alone.
const double MinSideSeconds = 0.25;

// The runs of one side of a measurement so far.
struct TimedRuns {
    int    done = 0;
    double spent = 0;
    double best = 1e300;

    // At least runs runs and, when the body may be repeated at all (runs above 1), MinSideSeconds.
    bool Enough(int runs) const { return done >= runs && (runs == 1 || spent >= MinSideSeconds); }

    template <class F>
    void Run(F& body)
    {
        double start = Seconds();
        body();
        double t = Seconds() - start;
        spent += t;
        best = t < best ? t : best;
        done++;
    }

    double BestNsPerOp(long long operations) const { return best * 1e9 / double(operations); }
};

// How many runs the last NsPerOp or NsPerOpAfter made: a check that every run did all its work
// counts with it.
inline int& LastRunCount()
{
    static int count = 0;
    return count;
}

// Times body() over and over and gives its best run in nanoseconds per operation. runs is the least
// number of runs; a body given 1 run cannot be repeated and runs exactly once.
template <class F>
double NsPerOp(long long operations, F body, int runs = 3)
{
    TimedRuns side;
    while (!side.Enough(runs))
        side.Run(body);
    LastRunCount() = side.done;
    return side.BestNsPerOp(operations);
}

// The best runs of the framework's side and of its baseline, in nanoseconds per operation.
struct Timing {
    double ns;
    double baselineNs;
};

// Times the framework's body and the baseline's in turns, so that a change in the machine's load
// during the measurement reaches both sides alike and their ratio holds; runs as for NsPerOp. A
// slow baseline may do fewer operations per run.
template <class F, class G>
Timing NsPerOpPair(long long operations, F body, long long baselineOperations, G baseline, int runs = 3)
{
    TimedRuns side, baselineSide;
    while (!side.Enough(runs) || !baselineSide.Enough(runs)) {
        if (!side.Enough(runs))
            side.Run(body);
        if (!baselineSide.Enough(runs))
            baselineSide.Run(baseline);
    }
    return { side.BestNsPerOp(operations), baselineSide.BestNsPerOp(baselineOperations) };
}

template <class F, class G>
Timing NsPerOpPair(long long operations, F body, G baseline, int runs = 3)
{
    return NsPerOpPair(operations, body, operations, baseline, runs);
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
    LastRunCount() = runs;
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

// Groups that measure what a process does first (a first paint, a first reading) run that
// measurement in a process of its own, so that no group run before them reaches it. RunInFreshProcess
// starts this program again for the group alone, with the argument "--fresh-process" and the extra
// argument when one is given, prints the rows and notes that child printed, and gives how many: none
// unless it ended with exit code 0. HasArgument tells the child which argument it was given.
int  RunInFreshProcess(const char* group, const char* extra = nullptr);
bool HasArgument(const char* argument);
inline bool InFreshProcess() { return HasArgument("--fresh-process"); }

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
