// A 256-colour palette and its lookup for a 1-Mpixel photo-like picture, then every pixel mapped
// through the lookup, against mapping every pixel by a brute-force search of the nearest of the same
// 256 entries (the baseline builds no palette).
#include "Bench.h"
#include "BenchImages.h"

#include "draw/Palette.h"
#include "draw/Raster.h"

#include <algorithm>
#include <vector>

namespace {

using namespace JovBench;
using namespace Jov;

int Nearest(const Pixel* palette, const Pixel& p)
{
    int best = 1 << 30, index = 0;
    for (int i = 0; i < 256; i++) {
        int dr = palette[i].r - p.r, dg = palette[i].g - p.g, db = palette[i].b - p.b;
        int d = dr * dr + dg * dg + db * db;
        if (d < best) {
            best = d;
            index = i;
        }
    }
    return index;
}

}

JOV_BENCH(palette)
{
    Image photo = PhotoImage(1000, 1000);
    ImageRaster raster(photo);
    int n = photo.GetPixelCount();
    std::vector<byte> indexes(n), nearest(n);
    Pixel palette[256];
    PaletteLookup lookup;
    // The baseline needs the palette: one build before the timing.
    BuildPaletteAndLookup(raster, palette, 256, lookup);
    Timing t = NsPerOpPair(1, [&] {
        BuildPaletteAndLookup(raster, palette, 256, lookup);
        for (int i = 0; i < n; i++)
            indexes[i] = byte(lookup.Get(photo.Pixels()[i]));
    }, [&] {
        for (int i = 0; i < n; i++)
            nearest[i] = byte(Nearest(palette, photo.Pixels()[i]));
    }, 2);
    // A photo spreads over many entries; a mapping that did nothing leaves every index 0.
    RequireWork(*std::max_element(indexes.begin(), indexes.end()) > 0 &&
                *std::max_element(nearest.begin(), nearest.end()) > 0, "palette mapping");
    Note("1000 x 1000, per image; the baseline maps with the palette already built");
    Report("palette, lookup and mapping", t.ns, "nearest of 256", t.baselineNs);
}
