// The nearest palette entry of each lookup cell. For one blue and red cell every entry's blue and red
// distance is computed once and the entries are sorted into 16 buckets by it; a green cell then scans
// the buckets from the nearest and stops as soon as no later bucket can hold a closer entry.
#include "PaletteInternal.h"

#include <climits>
#include <cstring>

namespace Jov {

namespace {

class NearestPaletteSearch {
public:
    NearestPaletteSearch(const Pixel* palette, int n, PaletteLookup& out)
        : palette_(palette), n_(n), out_(out) {}

    // Blue cell b and red cell r become the current ones.
    void SetBlueRed(int b, int r);
    // The nearest entry of green cell g in the current blue and red cells.
    int  Nearest(int g);
    // Every green cell of the current blue and red cells.
    void FillGreens();

private:
    struct Candidate {
        int  distance;   // of blue and red
        byte green;
        byte index;
    };

    const Pixel*   palette_;
    int            n_;
    PaletteLookup& out_;
    int            cellBase_ = 0;
    Candidate      buckets_[16][256];
    int            bucketCount_[16];
    int            cached_[64];

    void FillRun(int g0, int g1);
};

void NearestPaletteSearch::SetBlueRed(int b, int r)
{
    cellBase_ = r * 1024 + b * 64;
    memset(bucketCount_, 0, sizeof(bucketCount_));
    for (int& c : cached_)
        c = -1;
    int bv = 17 * b;
    int rv = r * 255 / 31;
    for (int i = 0; i < n_; i++) {
        const Pixel& p = palette_[i];
        int d = (p.b - bv) * (p.b - bv) + (p.r - rv) * (p.r - rv);
        int k = d >> 11 < 15 ? d >> 11 : 15;
        buckets_[k][bucketCount_[k]++] = Candidate{ d, p.g, byte(i) };
    }
}

int NearestPaletteSearch::Nearest(int g)
{
    if (cached_[g] >= 0)
        return cached_[g];
    int gv = g * 255 / 63;
    int best = INT_MAX;
    int bestIndex = 0;
    for (int k = 0; k < 16; k++) {
        const Candidate* c = buckets_[k];
        for (int i = 0; i < bucketCount_[k]; i++) {
            int d = c[i].distance + (c[i].green - gv) * (c[i].green - gv);
            if (d < best) {
                best = d;
                bestIndex = c[i].index;
            }
        }
        // Every entry in a later bucket is at least this far away in blue and red alone.
        if (best < (k + 1) * 2048)
            break;
    }
    return cached_[g] = bestIndex;
}

// Along green the nearest entry changes monotonically (each entry wins one interval), so equal answers
// at both ends of a run hold for the whole run.
void NearestPaletteSearch::FillRun(int g0, int g1)
{
    int a = Nearest(g0);
    int b = Nearest(g1);
    if (a == b) {
        memset(out_.entries + cellBase_ + g0, a, g1 - g0 + 1);
        return;
    }
    out_.entries[cellBase_ + g0] = byte(a);
    out_.entries[cellBase_ + g1] = byte(b);
    if (g1 - g0 < 2)
        return;
    int mid = (g0 + g1) >> 1;
    FillRun(g0, mid);
    FillRun(mid, g1);
}

void NearestPaletteSearch::FillGreens()
{
    FillRun(0, 63);
}

}

void BuildPaletteLookup(const Pixel* palette, int n, PaletteLookup& lookup)
{
    if (n <= 0)
        return;
    NearestPaletteSearch search(palette, n > 256 ? 256 : n, lookup);
    for (int b = 0; b < 16; b++)
        for (int r = 0; r < 32; r++) {
            search.SetBlueRed(b, r);
            search.FillGreens();
        }
}

void BuildSparsePaletteLookup(const Pixel* palette, int n, const int* histogram, PaletteLookup& lookup)
{
    if (n <= 0)
        return;
    NearestPaletteSearch search(palette, n > 256 ? 256 : n, lookup);
    for (int r = 0; r < 32; r++)
        for (int b = 0; b < 16; b++) {
            bool prepared = false;
            for (int g = 0; g < 64; g++) {
                if (!histogram[r * 1024 + g * 16 + b])
                    continue;
                if (!prepared) {
                    search.SetBlueRed(b, r);
                    prepared = true;
                }
                lookup.entries[r * 1024 + b * 64 + g] = byte(search.Nearest(g));
            }
        }
}

}
