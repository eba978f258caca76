// Shared by the palette files: the histogram size and the lookup build for the cells that occur.
#pragma once

#include "draw/Palette.h"

namespace Jov {

// 32768 cell counts, then the number of non-empty cells.
enum { HISTOGRAM_INTS = 32769 };

// The nearest entry for each cell whose histogram count is not 0; other entries stay as they were.
void BuildSparsePaletteLookup(const Pixel* palette, int n, const int* histogram, PaletteLookup& lookup);

}
