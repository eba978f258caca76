// Format of a typical message template against msvcrt's _snprintf of the same conversions into a
// stack buffer (the baseline builds no String and looks up no formatter): a template formatted again
// and again, whose reading the engine keeps, and the same template read on every call. Under Wine
// the baseline is Wine's msvcrt, not the one of Windows, and its rows say so: the meaningful anchor
// is the native floor that scripts/bench.sh prints after this group (bench/native/format_native.cpp:
// glibc's snprintf and std::to_chars writing the same text). Both sides must write the same text.
#include "Bench.h"

#include "services/Format.h"

#include <cstdio>
#include <cstring>

using namespace Jov;

namespace {

const int N = 1000000;
const char* const Template = "%d items at %.2f (%s)";

}

JOV_BENCH(format)
{
    const Value count(17);
    const Value price(3.14159);
    const Value name("widgets");
    auto format = [&](const char* t) { return Format(t, count, price, name); };
    char buffer[128];
    auto baseline = [&] { return _snprintf(buffer, sizeof(buffer), Template, 17, 3.14159, "widgets"); };

    double ns = JovBench::NsPerOp(N, [&] {
        for (int i = 0; i < N; i++)
            JovBench::Keep(format(Template));
    });
    double baselineNs = JovBench::NsPerOp(N, [&] {
        for (int i = 0; i < N; i++) {
            JovBench::Keep(baseline());
            JovBench::Keep(buffer);
        }
    });
    JovBench::RequireWork(baseline() > 0 && format(Template) == buffer, "Format wrote the text of _snprintf");
    JovBench::Report("Format \"%d items at %.2f (%s)\"", ns, "msvcrt _snprintf (Wine)", baselineNs);

    // The same template in buffers that take turns, more of them than the engine keeps readings of:
    // every call reads its template, as for a template formatted once.
    static char buffers[256][32];
    for (char* b : buffers)
        strcpy(b, Template);
    ns = JovBench::NsPerOp(N, [&] {
        for (int i = 0; i < N; i++)
            JovBench::Keep(format(buffers[i % 256]));
    });
    for (const char* b : buffers)
        JovBench::RequireWork(format(b) == buffer, "Format wrote the text of _snprintf from every buffer");
    JovBench::Report("Format, the template read on each call", ns, "msvcrt _snprintf (Wine)", baselineNs);
}
