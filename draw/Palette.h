// Palettes for the paletted raw layouts: building up to 256 colours that represent an image by splitting
// boxes of its colour histogram, and the 32768-cell lookup that gives the nearest palette entry of any
// colour. Unlike a generic k-means quantizer the work is bounded by the cell counts, not by the pixels.
#pragma once

#include "draw/Pixel.h"

namespace Jov {

class Raster;

// The palette index of each colour cell: 32 red by 16 blue by 64 green cells, green varying fastest.
struct PaletteLookup {
    enum { CELLS = 32768 };

    byte entries[CELLS];

    static int CellOf(int r, int g, int b) { return (r >> 3) * 1024 + (b >> 4) * 64 + (g >> 2); }
    int Get(const Pixel& p) const          { return entries[CellOf(p.r, p.g, p.b)]; }
};

static_assert(sizeof(PaletteLookup) == 32768, "a palette lookup is one byte per cell");

// The colour histogram counts pixels in the same 32768 cells in another order: 32 red by 64 green by 16
// blue, blue varying fastest. One more int after the cells holds the number of non-empty cells.
inline int HistogramCellOf(int r, int g, int b) { return (r >> 3) * 1024 + (g >> 2) * 16 + (b >> 4); }

// One box of histogram cells while a palette is built: cell ranges [lo, hi) on each axis, shrunk to the
// occupied cells, and the statistics its palette entry comes from.
struct PaletteBox {
    int volume;           // product of the three extents
    int cells;            // non-empty cells
    int count;            // pixels
    int greenLo, greenHi;
    int redLo, redHi;
    int blueLo, blueHi;
    // Cell indexes weighted by pixel counts. Over 2^31 they would overflow, so a huge box stores count
    // and sums halved together as often as needed; only their ratio is used.
    int redSum, greenSum, blueSum;
};

#if !defined(_WIN64)
static_assert(sizeof(PaletteBox) == 12 * sizeof(int), "a palette box is 12 ints");
#endif

// Up to n entries (1 to 256) that represent the raster's pixels, one per histogram box: entries beyond
// the boxes made stay as they were, and a raster without pixels changes none. Alpha is 255.
void BuildPalette(Raster& raster, Pixel* out, int n);
// The palette, then its lookup: for every cell when the histogram holds more than 14999 non-empty
// cells, else only for the cells that occur (the other entries stay as they were).
void BuildPaletteAndLookup(Raster& raster, Pixel* out, int n, PaletteLookup& lookup);
// Every cell's nearest entry among the n palette entries.
void BuildPaletteLookup(const Pixel* palette, int n, PaletteLookup& lookup);

}
