// Palette building: a histogram of 32768 colour cells, split into boxes until there are as many boxes
// as palette entries. Boxes are split first by how many occupied cells they hold, and once half the
// entries are used by volume, so that both dense and lonely colours get entries.
#include "PaletteInternal.h"

#include "Raster.h"
#include "foundation/Holders.h"

#include <climits>
#include <cstring>

namespace Jov {

namespace {

// Alpha is ignored here, so a transparent pixel counts as much as an opaque one of the same
// colour.
void FillHistogram(Raster& raster, int* histogram)
{
    memset(histogram, 0, HISTOGRAM_INTS * sizeof(int));
    Size size = raster.GetSize();
    for (int y = 0; y < size.cy; y++) {
        Raster::Row row = raster.FetchRow(y);
        const Pixel* p = row.Pixels();
        if (!p)
            continue;
        for (int x = 0; x < size.cx; x++)
            histogram[HistogramCellOf(p[x].r, p[x].g, p[x].b)]++;
    }
    int cells = 0;
    for (int i = 0; i < PaletteLookup::CELLS; i++)
        cells += histogram[i] != 0;
    histogram[PaletteLookup::CELLS] = cells;
}

// The ends move inward until both rest on occupied cells. When nothing is occupied lo meets hi,
// the extent is 0 and so is the box's volume.
void ShrinkRange(const bool* occupied, int& lo, int& hi)
{
    while (lo < hi && !occupied[lo])
        lo++;
    while (hi > lo && !occupied[hi - 1])
        hi--;
}

void ComputeBox(PaletteBox& box, const int* histogram)
{
    bool red[32] = {}, green[64] = {}, blue[16] = {};
    int cells = 0;
    int64 count = 0, redSum = 0, greenSum = 0, blueSum = 0;
    for (int r = box.redLo; r < box.redHi; r++)
        for (int g = box.greenLo; g < box.greenHi; g++)
            for (int b = box.blueLo; b < box.blueHi; b++) {
                int n = histogram[r * 1024 + g * 16 + b];
                if (!n)
                    continue;
                red[r] = green[g] = blue[b] = true;
                cells++;
                count += n;
                redSum += int64(r) * n;
                greenSum += int64(g) * n;
                blueSum += int64(b) * n;
            }
    // Halving all four together nearly keeps the ratio of each sum to count, which is all
    // PaletteChannel needs, and lets them fit an int.
    while (greenSum > INT_MAX || redSum > INT_MAX || blueSum > INT_MAX || count > INT_MAX) {
        count >>= 1;
        redSum >>= 1;
        greenSum >>= 1;
        blueSum >>= 1;
    }
    box.cells = cells;
    box.count = int(count);
    box.redSum = int(redSum);
    box.greenSum = int(greenSum);
    box.blueSum = int(blueSum);
    ShrinkRange(red, box.redLo, box.redHi);
    ShrinkRange(green, box.greenLo, box.greenHi);
    ShrinkRange(blue, box.blueLo, box.blueHi);
    box.volume = (box.redHi - box.redLo) * (box.greenHi - box.greenLo) * (box.blueHi - box.blueLo);
}

// Scales the mean cell index, raised by about half a cell, to 0..255. Ten pixels in red cell 16
// give (160 + 5) * 255 / (10 * 31) = 135; in cell 31 they would give 259, hence the clamp. The
// count must not be 0.
byte PaletteChannel(int sum, int count, int cells)
{
    int64 v = (int64(sum) + count / 2) * 255 / (int64(count) * (cells - 1));
    return byte(v < 0 ? 0 : v > 255 ? 255 : v);
}

// The longest extent, ties going to green over red; blue only when strictly longer than both.
void SplitBox(PaletteBox& box, PaletteBox& half, const int* histogram)
{
    int ge = box.greenHi - box.greenLo, re = box.redHi - box.redLo, be = box.blueHi - box.blueLo;
    int* lo = &box.greenLo;
    int* hi = &box.greenHi;
    int* halfLo = &half.greenLo;
    if (re > ge) {
        lo = &box.redLo;
        hi = &box.redHi;
        halfLo = &half.redLo;
    }
    if (be > ge && be > re) {
        lo = &box.blueLo;
        hi = &box.blueHi;
        halfLo = &half.blueLo;
    }
    // The box must hold at least two occupied cells. Its shrunk ends are occupied and its longest
    // extent is at least 2, so both halves get pixels: 3..8 splits at 5 into 3..5 and 5..8.
    int mid = (*lo + *hi) >> 1;
    *hi = mid;
    *halfLo = mid;
    ComputeBox(box, histogram);
    ComputeBox(half, histogram);
}

void BuildPaletteBoxes(Raster& raster, Pixel* out, int n, int* histogram)
{
    FillHistogram(raster, histogram);
    n = n < 1 ? 1 : n > 256 ? 256 : n;
    PaletteBox boxes[256];
    boxes[0] = PaletteBox{ 0, 0, 0, 0, 64, 0, 32, 0, 16, 0, 0, 0 };
    ComputeBox(boxes[0], histogram);
    // Without pixels there is no mean to take, and going on would divide by zero in
    // PaletteChannel.
    if (!boxes[0].count)
        return;
    int c = 1;
    bool byVolume = false;
    while (c < n) {
        // With n = 256 the switch to volume comes at 129 boxes, and it stays on from then.
        if (n < 2 * c)
            byVolume = true;
        int best = -1;
        for (int i = 0; i < c; i++) {
            // A box of one cell cannot be divided further.
            if (boxes[i].cells <= 1)
                continue;
            if (best < 0 || (byVolume ? boxes[i].volume > boxes[best].volume : boxes[i].cells > boxes[best].cells))
                best = i;
        }
        // An image with three occupied cells ends here with three entries, however large n is.
        if (best < 0)
            break;
        // The copy must come before the split: SplitBox sets only the lower bound of the cut axis
        // in the new half and relies on the rest being there.
        boxes[c] = boxes[best];
        SplitBox(boxes[best], boxes[c], histogram);
        c++;
    }
    for (int i = 0; i < c; i++) {
        const PaletteBox& b = boxes[i];
        out[i] = Pixel{ PaletteChannel(b.blueSum, b.count, 16), PaletteChannel(b.greenSum, b.count, 64),
                        PaletteChannel(b.redSum, b.count, 32), 255 };
    }
}

}

void BuildPalette(Raster& raster, Pixel* out, int n)
{
    HeapBuffer<int> histogram(HISTOGRAM_INTS);
    BuildPaletteBoxes(raster, out, n, histogram.Get());
}

void BuildPaletteAndLookup(Raster& raster, Pixel* out, int n, PaletteLookup& lookup)
{
    HeapBuffer<int> histogram(HISTOGRAM_INTS);
    BuildPaletteBoxes(raster, out, n, histogram.Get());
    // BuildPaletteBoxes clamps only its own copy of n, so the same clamp is repeated for the
    // lookup.
    n = n < 1 ? 1 : n > 256 ? 256 : n;
    if (histogram[PaletteLookup::CELLS] > 14999)
        BuildPaletteLookup(out, n, lookup);
    else
        BuildSparsePaletteLookup(out, n, histogram.Get(), lookup);
}

}
