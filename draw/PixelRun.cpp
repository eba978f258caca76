// The run-length rows: decoding, coding, and images made from packed image-list entries.
#include "PixelRun.h"

#include "Image.h"
#include "ImageData.h"

#include "foundation/StringBuilder.h"

#include <algorithm>
#include <cstring>

namespace Jov {

// Turns run-length rows into pixels and back, and builds images from packed entries. The decoder
// takes one code at a time until cx pixels are filled or an end code clears the rest, and
// PackPixelRun produces the matching runs. The Image constructor decodes each stored row into a
// PixelBuffer through the entry's row pointers and then passes the buffer to ImageData::Create.
const byte* UnpackPixelRun(Pixel* dst, const byte* src, int cx)
{
    Pixel* end = dst + std::max(cx, 0);
    while (dst < end) {
        int code = *src++;
        int left = int(end - dst);
        // Catches 0x00 and 0x80 alike. It must come before the repeat test, which would take 0x80
        // as a repeat of no pixels and skip 3 bytes.
        if ((code & 0x7F) == PIXEL_RUN_END) {
            memset(dst, 0, size_t(left) * sizeof(Pixel));
            break;
        }
        if (code < PIXEL_RUN_REPEAT) {
            int n = std::min(code, left);
            for (int i = 0; i < n; i++, src += 3)
                dst[i] = Pixel{ src[0], src[1], src[2], 255 };
            // Skips the literals that were cut off: for code 5 with 3 pixels left the loop took 9
            // bytes and 6 remain.
            src += 3 * (code - n);
            dst += n;
            continue;
        }
        int n = std::min(code & PIXEL_RUN_MAX, left);
        if (code < PIXEL_RUN_TRANSPARENT) {
            Pixel p{ src[0], src[1], src[2], 255 };
            src += 3;
            std::fill(dst, dst + n, p);
        }
        else
            memset(dst, 0, size_t(n) * sizeof(Pixel));
        dst += n;
    }
    // Once cx pixels are filled the loop stops, so an end code behind them is not consumed.
    return src;
}

namespace {

void PutColor(StringBuilder& out, Pixel p)
{
    out.Append(p.b);
    out.Append(p.g);
    out.Append(p.r);
}

}

String PackPixelRun(const Pixel* src, int n)
{
    StringBuilder out;
    int i = 0;
    while (i < n) {
        Pixel p = src[i];
        int j = i + 1;
        // Tested before equality, so transparent pixels of different colours share one run.
        if (p.a == 0) {
            while (j < n && j - i < PIXEL_RUN_MAX && src[j].a == 0)
                j++;
            out.Append(PIXEL_RUN_TRANSPARENT + (j - i));
        }
        else if (j < n && src[j] == p) {
            while (j < n && j - i < PIXEL_RUN_MAX && src[j] == p)
                j++;
            // Here j - i is between 2 and 63, so the sum stays within 0x82 to 0xBF and cannot be
            // taken for an end or transparent code.
            out.Append(PIXEL_RUN_REPEAT + (j - i));
            PutColor(out, p);
        }
        else {
            // A pixel joins the literal run only when a different one follows it, so that equal
            // neighbours start a repeat run; the row's last pixel therefore always starts its own run.
            while (j + 1 < n && j - i < PIXEL_RUN_MAX && src[j].a != 0 && src[j] != src[j + 1])
                j++;
            out.Append(j - i);
            for (int k = i; k < j; k++)
                PutColor(out, src[k]);
        }
        i = j;
    }
    return String(out);
}

Image::Image(const ImageListEntry& entry)
{
    // Set first, so that the return on an empty size leaves a null pointer.
    data_ = nullptr;
    if (entry.cx <= 0 || entry.cy <= 0)
        return;
    PixelBuffer b(entry.cx, entry.cy);
    // Holds the row count to the image height, so b[y] stays inside the buffer.
    int stored = std::min(int(entry.storedRows), entry.cy);
    for (int y = 0; y < stored; y++)
        UnpackPixelRun(b[y], entry.rows[y], entry.cx);
    b.SetHotSpot(Point(entry.hotSpot[0], entry.hotSpot[1]));
    ImageData::Create(*this, b);
}

}
