// The filter loop: three row slots that shift down by one per output row, so each input row is
// fetched once; the filter is called with pointers into the rows, except at the two edge columns,
// whose repeated pixel needs a three-pixel copy.
#include "ImageFilter.h"
#include "PixelKernels.h"
#include "Premultiply.h"

#include <utility>

namespace Jov {

namespace {

inline bool IsDark(Pixel p)
{
    return p.b + p.g + p.r < 500;
}

inline bool IsOpaque(Pixel p)
{
    return p.a > 128;
}

// The eight neighbours of the centre weighted 7 (corners) and 9 (sides), for one byte of the pixel.
inline int AccumulateWeighted(const Pixel* const rows[3], int channel)
{
    auto at = [&](int r, int x) { return int(reinterpret_cast<const byte*>(rows[r] + x)[channel]); };
    return 7 * (at(0, 0) + at(0, 2) + at(2, 0) + at(2, 2)) + 9 * (at(0, 1) + at(1, 0) + at(1, 2) + at(2, 1));
}

}

Pixel sEtchFilter::operator()(const Pixel* rows[3])
{
    Pixel c = rows[1][1];
    if (IsOpaque(c) && IsDark(c))
        return Pixel{ 128, 128, 128, c.a };
    Pixel t = rows[0][0];
    if (IsOpaque(t) && IsDark(t))
        return Pixel{ 255, 255, 255, t.a };
    return ZeroPixel();
}

Pixel sSharpenFilter::operator()(const Pixel* rows[3])
{
    byte out[4];
    const byte* centre = reinterpret_cast<const byte*>(rows[1] + 1);
    for (int i = 0; i < 4; i++) {
        int64 v = 64 * (256 + int64(amount)) * centre[i] - int64(amount) * AccumulateWeighted(rows, i);
        out[i] = byte(v < 0 ? 0 : (v >> 14) > 255 ? 255 : v >> 14);
    }
    return Pixel{ out[0], out[1], out[2], out[3] };
}

void FilterRow(Pixel* out, int cx, const Pixel* const rows[3], ImageFilter9& filter)
{
    if (cx <= 0)
        return;
    Pixel edge[3][3];
    const Pixel* at[3];
    // Pixel x of the output from columns a, b and c of each row, copied.
    auto fromCopies = [&](int a, int b, int c) {
        for (int r = 0; r < 3; r++) {
            edge[r][0] = rows[r][a];
            edge[r][1] = rows[r][b];
            edge[r][2] = rows[r][c];
            at[r] = edge[r];
        }
        return filter(at);
    };
    if (cx == 1) {
        out[0] = fromCopies(0, 0, 0);
        return;
    }
    out[0] = fromCopies(0, 0, 1);
    for (int x = 1; x < cx - 1; x++) {
        for (int r = 0; r < 3; r++)
            at[r] = rows[r] + x - 1;
        out[x] = filter(at);
    }
    out[cx - 1] = fromCopies(cx - 2, cx - 1, cx - 1);
}

void Filter(RasterEncoder& target, Raster& src, ImageFilter9& filter)
{
    Size sz = src.GetSize();
    target.Start(sz, src);
    sz = target.GetSize();
    if (sz.cy <= 0)
        return;
    // slot[0..2] hold the rows above, at and below the output row.
    Raster::Row slot[3];
    slot[1] = src.FetchRow(0);
    if (sz.cy > 1)
        slot[2] = src.FetchRow(1);
    for (int y = 0; y < sz.cy; y++) {
        const Pixel* at = slot[1].Pixels();
        const Pixel* rows[3] = {
            y == 0 ? at : slot[0].Pixels(),
            at,
            y == sz.cy - 1 ? at : slot[2].Pixels(),
        };
        FilterRow(target.CurrentRow(), sz.cx, rows, filter);
        target.PutCurrentRow();
        if (y + 1 < sz.cy) {
            slot[0] = std::move(slot[1]);
            slot[1] = std::move(slot[2]);
            if (y + 2 < sz.cy)
                slot[2] = src.FetchRow(y + 2);
        }
    }
}

Image Filter(const Image& img, ImageFilter9& filter)
{
    ImageRaster raster(img);
    ImageEncoder encoder;
    Filter(encoder, raster, filter);
    return encoder;
}

Image EtchedImage(const Image& img)
{
    sEtchFilter etch;
    return Premultiplied(Filter(Unpremultiplied(img), etch));
}

Image Sharpen(const Image& img, int amount)
{
    sSharpenFilter sharpen(amount);
    return Filter(img, sharpen);
}

}
