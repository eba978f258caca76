// One line of a native floor: the best run of a body in nanoseconds per operation, named after the
// framework's row it stands beside and the call that did the work; and the stop of a floor whose work
// went wrong, so that no line times a wrong result.
#pragma once

#include "BestRun.h"

#include <cstdio>
#include <cstdlib>

template <class T>
void KeepNative(const T& value) { asm volatile("" : : "g"(&value) : "memory"); }

template <class F>
void FloorLine(const char* row, const char* call, long long count, F body)
{
    printf("  %-48s %9.2f ns   native %s\n", row, BestRunSeconds(body) * 1e9 / double(count), call);
}

inline void RequireFloorWork(bool happened, const char* what)
{
    if (happened)
        return;
    fflush(stdout);
    fprintf(stderr, "native floor stopped: the work did not happen: %s\n", what);
    exit(1);
}
