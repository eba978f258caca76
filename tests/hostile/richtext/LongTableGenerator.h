// Long tables for the band readers' seeds: rows enough that a band over a table leaves rows out
// above and below it, so that what a band paints must not depend on the rows it passed over.
#pragma once

#include "foundation/String.h"
#include "foundation/Types.h"

namespace JovHostile {

// A QTF text of one table of 20 to 60 rows of short cells, between paragraphs: thin and wide frames
// and grids, a repeated header, cells spanning rows and columns, coloured cells, negative margins
// and cell texts that paint outside their cell (negative spaces, rules).
Jov::String LongTableDocument(Jov::uint64 seed);

}
