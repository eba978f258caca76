// What the zero fill of a new PixelBuffer costs a producer that writes every pixel anyway (a loader,
// a rescale): creation, one write of every pixel and destruction, with and without the fill, against
// malloc, the same write and free, at an icon's size and at a screen's. Both sides touch every page,
// so the large size does not measure the first touch of pages on one side only. Every block is
// checked as it is made: there, of its size, and zero at its end where it was to be filled (the
// fill's last write, still in the cache).
#include "Bench.h"

#include "draw/PixelBuffer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using namespace JovBench;
using namespace Jov;

void Measure(int cx, int cy, int rounds)
{
    size_t bytes = size_t(cx) * cy * sizeof(Pixel);
    int last = cx * cy - 1;
    long long faults = 0;
    double filledThenWritten = NsPerOp(rounds, [&] {
        for (int i = 0; i < rounds; i++) {
            PixelBuffer b(cx, cy);
            if (b.GetSize() != Size(cx, cy) || !b.Pixels() || b.Pixels()[last] != Pixel{}) {
                faults++;
                continue;
            }
            memset(b.Pixels(), 0x7F, bytes);
            Keep(b.Pixels());
        }
    });
    RequireWork(faults == 0, "every zero-filled buffer was of its size and zero");
    double unfilledThenWritten = NsPerOp(rounds, [&] {
        for (int i = 0; i < rounds; i++) {
            PixelBuffer b;
            b.CreateUnfilled(cx, cy);
            if (b.GetSize() != Size(cx, cy) || !b.Pixels()) {
                faults++;
                continue;
            }
            memset(b.Pixels(), 0x7F, bytes);
            Keep(b.Pixels());
        }
    });
    RequireWork(faults == 0, "every unfilled buffer was of its size");
    double mallocThenWritten = NsPerOp(rounds, [&] {
        for (int i = 0; i < rounds; i++) {
            void* p = malloc(bytes);
            if (!p) {
                faults++;
                continue;
            }
            memset(p, 0x7F, bytes);
            Keep(p);
            free(p);
        }
    });
    RequireWork(faults == 0, "every malloc block was there");
    char what[80];
    sprintf(what, "%d x %d zero-filled, then written", cx, cy);
    Report(what, filledThenWritten, "msvcrt malloc (Wine)+write", mallocThenWritten);
    sprintf(what, "%d x %d unfilled, then written", cx, cy);
    Report(what, unfilledThenWritten, "msvcrt malloc (Wine)+write", mallocThenWritten);
}

}

JOV_BENCH(pixelbuffer)
{
    Note("creation, every pixel written and destruction, per buffer");
    Measure(32, 32, 200000);
    Measure(256, 256, 5000);
    Measure(1920, 1080, 40);
}
