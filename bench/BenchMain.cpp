#include "Bench.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace JovBench {

struct Entry { const char* name; void (*body)(); };

static Entry entries[256];
static int   entryCount;

void RegisterBench(const char* name, void (*body)())
{
    if (entryCount < 256)
        entries[entryCount++] = { name, body };
}

void Report(const char* operation, double ns, const char* baseline, double baselineNs)
{
    printf("  %-48s %9.2f ns   %-16s %9.2f ns   ratio %6.3f\n", operation, ns, baseline, baselineNs,
           baselineNs > 0 ? ns / baselineNs : 0.0);
    fflush(stdout);
}

void Note(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    printf("  ");
    vprintf(format, args);
    printf("\n");
    va_end(args);
    fflush(stdout);
}

void RequireWork(bool happened, const char* what)
{
    if (happened)
        return;
    fflush(stdout);
    fprintf(stderr, "benchmark stopped: the work did not happen: %s\n", what);
    exit(1);
}

}

int main(int argc, char** argv)
{
    using namespace JovBench;
    for (int i = 0; i < entryCount; i++) {
        bool wanted = argc < 2;
        for (int a = 1; a < argc; a++)
            wanted = wanted || strcmp(argv[a], entries[i].name) == 0;
        if (!wanted)
            continue;
        printf("%s\n", entries[i].name);
        entries[i].body();
    }
    return 0;
}
