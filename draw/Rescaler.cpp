// The rescaler's row production. Each source row is sampled horizontally once into a ring of
// accumulated rows (4 ints per target pixel, scaled by 256); target rows combine the ring rows with the
// vertical weights. Source rows come through a cache of the last four fetched.
#include "Rescale.h"

#include <cstring>

namespace Jov {

namespace {

// Horizontal kernels: entries of the map from `map`, n target pixels, 4 ints (b, g, r, a) out each.
void SampleRow1(int* out, const Pixel* p, const int* map, int n, int)
{
    for (int i = 0; i < n; i++, map += 2, out += 4) {
        p += map[0];
        out[0] = p->b << 8;
        out[1] = p->g << 8;
        out[2] = p->r << 8;
        out[3] = p->a << 8;
    }
}

// Each entry is three ints: the step from the previous entry's first source pixel, then the
// weights of two neighbours. Since p accumulates the steps, entries must be walked in order from
// the first.
void SampleRow2(int* out, const Pixel* p, const int* map, int n, int)
{
    for (int i = 0; i < n; i++, map += 3, out += 4) {
        p += map[0];
        int w0 = map[1], w1 = map[2];
        out[0] = w0 * p[0].b + w1 * p[1].b;
        out[1] = w0 * p[0].g + w1 * p[1].g;
        out[2] = w0 * p[0].r + w1 * p[1].r;
        out[3] = w0 * p[0].a + w1 * p[1].a;
    }
}

void SampleRow3(int* out, const Pixel* p, const int* map, int n, int)
{
    for (int i = 0; i < n; i++, map += 4, out += 4) {
        p += map[0];
        int w0 = map[1], w1 = map[2], w2 = map[3];
        out[0] = w0 * p[0].b + w1 * p[1].b + w2 * p[2].b;
        out[1] = w0 * p[0].g + w1 * p[1].g + w2 * p[2].g;
        out[2] = w0 * p[0].r + w1 * p[1].r + w2 * p[2].r;
        out[3] = w0 * p[0].a + w1 * p[1].a + w2 * p[2].a;
    }
}

// Here an entry is only the step, and four samples s pixels apart count equally. The shift by 6
// gives each a weight of 64, so the sum keeps the common scale of 256: four samples of 255 give
// 1020 << 6 = 65280 = 255 * 256.
void SampleRow4(int* out, const Pixel* p, const int* map, int n, int s)
{
    for (int i = 0; i < n; i++, map++, out += 4) {
        p += map[0];
        const Pixel* q = p;
        out[0] = (q[0].b + q[s].b + q[2 * s].b + q[3 * s].b) << 6;
        out[1] = (q[0].g + q[s].g + q[2 * s].g + q[3 * s].g) << 6;
        out[2] = (q[0].r + q[s].r + q[2 * s].r + q[3 * s].r) << 6;
        out[3] = (q[0].a + q[s].a + q[2 * s].a + q[3 * s].a) << 6;
    }
}

// The kernels share one signature so that RingRow can pick one by the tap count less one; the
// first three ignore the spacing.
typedef void (*SampleKernel)(int* out, const Pixel* p, const int* map, int n, int spacing);
const SampleKernel sampleKernels[4] = { SampleRow1, SampleRow2, SampleRow3, SampleRow4 };

// Vertical combinations: n pixels out of 4 ints each per row.
void BlendRows1(Pixel* out, const int* r0, int n)
{
    for (int i = 0; i < n; i++, r0 += 4)
        out[i] = Pixel{ byte(r0[0] >> 8), byte(r0[1] >> 8), byte(r0[2] >> 8), byte(r0[3] >> 8) };
}

void BlendRows2(Pixel* out, const int* r0, const int* r1, int w0, int w1, int n)
{
    // A zero weight leaves one row to matter, which is copied without multiplying; with w0 = 0
    // that is r1. If both are zero, r0 is used.
    if (!w1 || !w0) {
        BlendRows1(out, w1 ? r1 : r0, n);
        return;
    }
    // Rows and weights each carry a factor of 256, so 16 bits are shifted out. With weights 64 and
    // 192 and channel values 100 and 200, the sum is 64 * 25600 + 192 * 51200 = 11468800, and >>
    // 16 gives 175.
    for (int i = 0; i < n; i++, r0 += 4, r1 += 4)
        out[i] = Pixel{ byte((w0 * r0[0] + w1 * r1[0]) >> 16), byte((w0 * r0[1] + w1 * r1[1]) >> 16),
                        byte((w0 * r0[2] + w1 * r1[2]) >> 16), byte((w0 * r0[3] + w1 * r1[3]) >> 16) };
}

void BlendRows3(Pixel* out, const int* r0, const int* r1, const int* r2, int w0, int w1, int w2, int n)
{
    for (int i = 0; i < n; i++, r0 += 4, r1 += 4, r2 += 4) {
        int c[4];
        for (int k = 0; k < 4; k++)
            c[k] = (w0 * r0[k] + w1 * r1[k] + w2 * r2[k]) >> 16;
        out[i] = Pixel{ byte(c[0]), byte(c[1]), byte(c[2]), byte(c[3]) };
    }
}

// The four rows count equally: 8 bits of the shift undo the horizontal scale and 2 divide by four.
void BlendRows4(Pixel* out, const int* r0, const int* r1, const int* r2, const int* r3, int n)
{
    for (int i = 0; i < n; i++, r0 += 4, r1 += 4, r2 += 4, r3 += 4) {
        int c[4];
        for (int k = 0; k < 4; k++)
            c[k] = (r0[k] + r1[k] + r2[k] + r3[k]) >> 10;
        out[i] = Pixel{ byte(c[0]), byte(c[1]), byte(c[2]), byte(c[3]) };
    }
}

}

Rescaler::Rescaler()
    : src_(nullptr), clip_(0, 0, 0, 0), horzLo_(0), horzCount_(0), vertLo_(0), vertCount_(0), vertTaps_(0),
      vertEntry_(0), vertSpacing_(0), y_(0), vertAt_(0), srcRow_(0), cacheNext_(0)
{
    for (int& r : ringRows_)
        r = -1;
    for (CachedRow& c : cache_)
        c.y = -1;
}

Rescaler::~Rescaler()
{
}

void Rescaler::Create(Size target, Raster& src, const Rect& srcRect)
{
    Create(target, src, srcRect, Rect(Point(0, 0), target));
}

// The maps cover only the clipped target pixels, positioned exactly as in the whole target's maps.
void Rescaler::Create(Size target, Raster& src, const Rect& srcRect, const Rect& clip)
{
    // Only the pointer is kept, so src must outlive the GetRow calls.
    src_ = &src;
    clip_ = clip;
    horz_.Clear();
    vert_.Clear();
    y_ = clip.top;
    if (target.cx <= 0 || target.cy <= 0 || clip.IsEmpty())
        return;
    Size size = src.GetSize();
    int lo = 0, hi = target.cx;
    horz_ = BuildSampleMap(lo, hi, clip.left, clip.right, srcRect.left, srcRect.right, 0, size.cx, 1, 256);
    // Counted from the clip's left edge, because the row handed to GetRow starts there. vertLo_
    // stays in target coordinates, as y_ does.
    horzLo_ = lo - clip.left;
    lo = 0;
    hi = target.cy;
    vert_ = BuildSampleMap(lo, hi, clip.top, clip.bottom, srcRect.top, srcRect.bottom, 0, size.cy, 1, 256);
    vertLo_ = lo;
    // Both maps are cleared together because GetRow tests only vert_; it then gives wholly zero
    // rows.
    if (horz_.IsEmpty() || vert_.IsEmpty()) {
        horz_.Clear();
        vert_.Clear();
        return;
    }
    // A map starts with four ints: entry count, taps, ints per entry and sample spacing. The
    // entries follow, which is why vertAt_ starts at 4 and RingRow passes horz_.Begin() + 4.
    horzCount_ = horz_[0];
    vertCount_ = vert_[0];
    vertTaps_ = vert_[1];
    vertEntry_ = vert_[2];
    vertSpacing_ = vert_[3];
    ring_.Clear();
    ring_.Resize(vertTaps_ * horzCount_ * 4);
    // The ring and the cache are keyed by row number alone, so rows of an earlier source or map
    // must be forgotten here.
    for (int& r : ringRows_)
        r = -1;
    for (CachedRow& c : cache_) {
        c.y = -1;
        c.row = Raster::Row();
    }
    vertAt_ = 4;
    srcRow_ = 0;
}

const Pixel* Rescaler::FetchSourceRow(int y)
{
    for (CachedRow& c : cache_)
        if (c.y == y)
            return c.row.Pixels();
    // On a miss the four slots are replaced in turn, whichever was used last. The returned pixels
    // belong to the slot's row, so use them before later fetches can replace it.
    CachedRow& c = cache_[cacheNext_];
    cacheNext_ = (cacheNext_ + 1) & 3;
    c.y = y;
    c.row = src_->FetchRow(y);
    return c.row.Pixels();
}

// Gives source row y sampled horizontally, sampling it only if the slot holds another row. A row
// without pixels becomes zeros. The pointer stays good until the same slot is asked for a
// different row.
int* Rescaler::RingRow(int slot, int y)
{
    int* row = ring_.Begin() + slot * horzCount_ * 4;
    if (ringRows_[slot] != y) {
        const Pixel* pixels = FetchSourceRow(y);
        if (pixels)
            sampleKernels[horz_[1] - 1](row, pixels, horz_.Begin() + 4, horzCount_, horz_[3]);
        else
            memset(row, 0, sizeof(int) * 4 * horzCount_);
        ringRows_[slot] = y;
    }
    return row;
}

// Writes the next target row, clip width pixels, and moves on by one, so rows come strictly from
// clip.top downwards. Pixels outside the mapped area are zero.
void Rescaler::GetRow(Pixel* out)
{
    int y = y_++;
    int width = clip_.GetWidth();
    if (!vert_.IsEmpty() && y >= vertLo_ && y < vertLo_ + vertCount_ && y < clip_.bottom) {
        if (horzLo_ > 0)
            memset(out, 0, sizeof(Pixel) * horzLo_);
        // With a width of 10, horzLo_ 2 and horzCount_ 5, two pixels are cleared on the left and
        // three on the right.
        int rest = width - horzLo_ - horzCount_;
        if (rest > 0)
            memset(out + horzLo_ + horzCount_, 0, sizeof(Pixel) * rest);
        const int* entry = vert_.Begin() + vertAt_;
        vertAt_ += vertEntry_;
        // Entries hold steps, not positions, so srcRow_ is right only if every earlier entry has
        // been consumed. Steps of 3, 0 and 1 give first rows 3, 3 and 4.
        srcRow_ += entry[0];
        Pixel* o = out + horzLo_;
        int n = horzCount_;
        int r = srcRow_;
        switch (vertTaps_) {
        case 1:
            BlendRows1(o, RingRow(0, r), n);
            break;
        case 2:
            // The slot is the row number modulo the taps, so a row keeps its slot while the window
            // slides. After rows 4 and 5 in slots 0 and 1, rows 5 and 6 reuse slot 1 and replace
            // only slot 0. Three taps work alike.
            BlendRows2(o, RingRow(r % 2, r), RingRow((r + 1) % 2, r + 1), entry[1], entry[2], n);
            break;
        case 3:
            BlendRows3(o, RingRow(r % 3, r), RingRow((r + 1) % 3, r + 1), RingRow((r + 2) % 3, r + 2), entry[1],
                       entry[2], entry[3], n);
            break;
        default: {
            // With equal weights the order of the rows does not matter, so the slots are fixed;
            // they are refilled whenever r changes.
            int s = vertSpacing_;
            BlendRows4(o, RingRow(0, r), RingRow(1, r + s), RingRow(2, r + 2 * s), RingRow(3, r + 3 * s), n);
            break;
        }
        }
        return;
    }
    if (width > 0)
        memset(out, 0, sizeof(Pixel) * width);
}

}
