// What the zero fill of a new PixelBuffer costs: creation and destruction against malloc and free of
// the same size, at an icon's size and at a screen's. malloc leaves the pages untouched, so at the
// large size the difference is mostly the first touch of fresh pages; the second pair of lines shows
// what is left when every pixel is written anyway (a producer such as a loader), with and without the
// fill.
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
    double create = NsPerOp(rounds, [&] {
        for (int i = 0; i < rounds; i++) {
            PixelBuffer b(cx, cy);
            Keep(b.Pixels());
        }
    });
    double unfilled = NsPerOp(rounds, [&] {
        for (int i = 0; i < rounds; i++) {
            PixelBuffer b;
            b.CreateUnfilled(cx, cy);
            Keep(b.Pixels());
        }
    });
    double plain = NsPerOp(rounds, [&] {
        for (int i = 0; i < rounds; i++) {
            void* p = malloc(bytes);
            Keep(p);
            free(p);
        }
    });
    char what[80];
    sprintf(what, "PixelBuffer(%d, %d), zero-filled", cx, cy);
    Report(what, create, "malloc+free", plain);
    sprintf(what, "PixelBuffer %d x %d without the fill", cx, cy);
    Report(what, unfilled, "malloc+free", plain);

    // Every pixel written after creation.
    double filledThenWritten = NsPerOp(rounds, [&] {
        for (int i = 0; i < rounds; i++) {
            PixelBuffer b(cx, cy);
            memset(b.Pixels(), 0x7F, bytes);
            Keep(b.Pixels());
        }
    });
    double unfilledThenWritten = NsPerOp(rounds, [&] {
        for (int i = 0; i < rounds; i++) {
            PixelBuffer b;
            b.CreateUnfilled(cx, cy);
            memset(b.Pixels(), 0x7F, bytes);
            Keep(b.Pixels());
        }
    });
    double mallocThenWritten = NsPerOp(rounds, [&] {
        for (int i = 0; i < rounds; i++) {
            void* p = malloc(bytes);
            memset(p, 0x7F, bytes);
            Keep(p);
            free(p);
        }
    });
    sprintf(what, "%d x %d zero-filled, then written", cx, cy);
    Report(what, filledThenWritten, "malloc+write", mallocThenWritten);
    sprintf(what, "%d x %d unfilled, then written", cx, cy);
    Report(what, unfilledThenWritten, "malloc+write", mallocThenWritten);
}

}

JOV_BENCH(pixelbuffer)
{
    Note("creation and destruction, per buffer");
    Measure(32, 32, 200000);
    Measure(256, 256, 5000);
    Measure(1920, 1080, 40);
}
