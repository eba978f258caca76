// Format of a typical message template against msvcrt's _snprintf of the same conversions into a
// stack buffer (the baseline builds no String and looks up no formatter): a template formatted again
// and again, whose reading the engine keeps, and the same template read on every call.
#include "Bench.h"

#include "services/Format.h"

#include <cstdio>
#include <cstring>

using namespace Jov;

namespace {

const int N = 1000000;

}

JOV_BENCH(format)
{
    const Value count(17);
    const Value price(3.14159);
    const Value name("widgets");
    double ns = JovBench::NsPerOp(N, [&] {
        for (int i = 0; i < N; i++) {
            String s = Format("%d items at %.2f (%s)", count, price, name);
            JovBench::Keep(s);
        }
    });
    double baseline = JovBench::NsPerOp(N, [&] {
        for (int i = 0; i < N; i++) {
            char buffer[128];
            int n = _snprintf(buffer, sizeof(buffer), "%d items at %.2f (%s)", 17, 3.14159, "widgets");
            JovBench::Keep(n);
            JovBench::Keep(buffer);
        }
    });
    JovBench::Report("Format \"%d items at %.2f (%s)\"", ns, "_snprintf", baseline);

    // The same template in buffers that take turns, more of them than the engine keeps readings of:
    // every call reads its template, as for a template formatted once.
    static char buffers[256][32];
    for (char* b : buffers)
        strcpy(b, "%d items at %.2f (%s)");
    ns = JovBench::NsPerOp(N, [&] {
        for (int i = 0; i < N; i++) {
            String s = Format(buffers[i % 256], count, price, name);
            JovBench::Keep(s);
        }
    });
    JovBench::Report("Format, the template read on each call", ns, "_snprintf", baseline);
}
