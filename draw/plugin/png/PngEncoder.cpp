// The PNG writer. A mask image written with a palette keeps its last index for the transparent pixels:
// that entry is black, the only one the transparency table marks, and the encoder base writes every
// pixel with alpha below 128 as it (and no other pixel).
#include "PngInternal.h"

#include "services/Stream.h"

#include <climits>
#include <cstring>

namespace Jov {

PNGEncoder::PNGEncoder(int bitsPerPixel, int kind, bool interlace)
    : bitsPerPixel_(bitsPerPixel), kind_(kind), interlace_(interlace), writer_(nullptr)
{
}

PNGEncoder::~PNGEncoder()
{
    delete writer_;
}

int PNGEncoder::PaletteSize()
{
    if (bitsPerPixel_ < 1 || bitsPerPixel_ > 8)
        return 0;
    int n = 1 << bitsPerPixel_;
    // At 4 bits an opaque image may use all 16 entries and a mask 15, which leaves index 15 free
    // for Begin to reserve.
    return kind_ == IMAGE_OPAQUE || bitsPerPixel_ == 1 ? n : n - 1;
}

void PNGEncoder::Fail()
{
    // The flag makes PutRawRow drop the rows that follow. It is set before the stream is touched,
    // so it holds even if SetError throws.
    writer_->failed = true;
    GetStream().SetError(Stream::ERR_WRITE);
}

void PNGEncoder::Begin(Size size)
{
    // A new writer replaces the old one, whose destructor frees its libpng structs, so one encoder
    // can write several images in turn.
    delete writer_;
    writer_ = new PngWriter;
    int bits = bitsPerPixel_;
    if (!HasStream() || bits < 1) {
        // Fail needs a stream to report to; without one the flag alone stops the rows.
        writer_->failed = true;
        if (HasStream())
            Fail();
        return;
    }
    bool paletted = bits <= 8;
    bool alpha = bits != 1 && kind_ != IMAGE_OPAQUE;
    bool transparency = bits != 1 && kind_ == IMAGE_MASK;
    const Pixel* palette = paletted ? GreyPalette() : nullptr;

    PngHeader h;
    memset(&h, 0, sizeof(h));
    h.width = size.cx;
    h.height = size.cy;
    h.interlace = interlace_;
    PixelLayout layout;
    // Red in the mask 0xFF0000 means blue comes first in memory; PngWriteHeader asks libpng to
    // swap the channels back to the file's order.
    if (!paletted) {
        h.depth = 8;
        if (alpha) {
            layout.Set32Straight(0xFF0000, 0xFF00, 0xFF, 0xFF000000);
            h.colorType = PNG_COLOR_TYPE_RGB_ALPHA;
        }
        else {
            layout.Set24(0xFF0000, 0xFF00, 0xFF);
            h.colorType = PNG_COLOR_TYPE_RGB;
        }
    }
    else {
        // Depths PNG does not have, such as 3, also end up here as type 3; libpng then refuses the
        // header and Begin fails.
        layout.type = bits == 1 ? PixelLayout::OTHER_ORDER | 0 : bits == 2 ? PixelLayout::OTHER_ORDER | 1
                    : bits == 4 ? PixelLayout::OTHER_ORDER | 2 : 3;
        h.depth = bits;
        h.colorType = PNG_COLOR_TYPE_PALETTE;
        h.paletteCount = 1 << bits;
        for (int i = 0; i < h.paletteCount; i++)
            h.palette[i] = png_color{ palette[i].r, palette[i].g, palette[i].b };
        if (transparency) {
            int reserved = h.paletteCount - 1;
            h.palette[reserved] = png_color{ 0, 0, 0 };
            memset(h.transparency, 255, sizeof(h.transparency));
            h.transparency[reserved] = 0;
            h.transparencyCount = h.paletteCount;
            SetTransparentIndex(reserved);
        }
    }
    Size dots = GetDots();
    // The sizes are divisors below. With none known both resolutions stay 0 from the memset. 300
    // pixels over 600 dots (one inch) give 11811 pixels per metre.
    if (size.cx && size.cy && dots.cx && dots.cy) {
        h.xres = PngPhysicalProduct(dots.cx, size.cx);
        h.yres = PngPhysicalProduct(dots.cy, size.cy);
    }
    SetLayout(layout);

    PngWriter& w = *writer_;
    w.height = size.cy;
    w.rawRowBytes = layout.RowBytes(size.cx);
    // Rows are padded to 4 bytes: 5 pixels take 4 bytes at 4 bits and 16 at 24 bits. The sums are
    // 64-bit so that the limit below is tested on the true size, and the header is written before
    // that test because it sets the passes.
    int64 rowBytes = paletted ? ((int64(bits) * size.cx + 31) >> 5) * 4 : alpha ? 4 * int64(size.cx)
                   : (3 * int64(size.cx) + 3) & ~3;
    // libpng limits the sides to 1,000,000; the image buffer of an interlaced file must still fit.
    if (!PngWriteHeader(w, GetStream(), h) ||
        (w.passes > 1 ? rowBytes * w.height : rowBytes) > INT_MAX) {
        Fail();
        return;
    }
    w.rowBytes = int(rowBytes);
    w.row.Alloc(w.rowBytes, 0);
    if (w.passes > 1)
        w.image.Alloc(w.rowBytes * w.height, 0);
}

void PNGEncoder::PutRawRow(const byte* row)
{
    // Rows before Begin, after a failure or beyond the height are ignored. By the last row
    // PngWriteRow has already ended the file.
    if (!writer_ || writer_->failed || writer_->rowsWritten >= writer_->height)
        return;
    PngWriter& w = *writer_;
    // An interlaced image keeps each row at its own place, because the later passes read them all
    // again; otherwise one buffer is reused. PngWriteRow advances rowsWritten and with it the next
    // target.
    byte* target = w.passes > 1 ? w.image.Get() + int64(w.rowsWritten) * w.rowBytes : w.row.Get();
    memcpy(target, row, w.rawRowBytes);
    if (!PngWriteRow(w, target))
        Fail();
}

}
