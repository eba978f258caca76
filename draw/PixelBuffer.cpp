// The pixel buffer: creation, hand-over between buffers and images, and the alpha scan.
#include "PixelBuffer.h"

#include "Image.h"
#include "ImageData.h"

#include "foundation/Panic.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace Jov {

namespace {

// Two pixels at a time as one 64-bit word, without a branch per pixel: the alpha bytes are and-ed and
// or-ed in place, and (a + 1) & 0xFE, which is 0 exactly for alphas 0 and 255, is or-ed into a flag
// tested once per block, so the first partial alpha is still found within a block.
ImageKind ScanPixelKind(const Pixel* pixels, int n)
{
    const uint64 AlphaBytes = 0xFF000000FF000000ull;
    const uint64 AlphaLows = 0x000000FF000000FFull;
    const int Block = 512;
    uint64 all = AlphaBytes;
    uint64 any = 0;
    int pairs = n / 2;
    for (int at = 0; at < pairs; at += Block) {
        int end = pairs - at < Block ? pairs : at + Block;
        uint64 partial = 0;
        for (int i = at; i < end; i++) {
            uint64 q;
            memcpy(&q, pixels + 2 * i, 8);
            all &= q;
            any |= q;
            partial |= ((q >> 24 & AlphaLows) + 0x0000000100000001ull) & 0x000000FE000000FEull;
        }
        if (partial)
            return IMAGE_ALPHA;
    }
    dword allAlpha = dword(all >> 24 & all >> 56 & 0xFF);
    dword anyAlpha = dword((any >> 24 | any >> 56) & 0xFF);
    if (n & 1) {
        dword a = pixels[n - 1].a;
        if ((a + 1) & 0xFE)
            return IMAGE_ALPHA;
        allAlpha &= a;
        anyAlpha |= a;
    }
    // Only 0 and 255 are left: any is 255 when some alpha was 255, all is 0 when some was 0.
    if (anyAlpha == 0)
        return IMAGE_EMPTY;
    return allAlpha == 0 ? IMAGE_MASK : IMAGE_OPAQUE;
}

}

ImageKind PixelBuffer::ScanKind() const
{
    return ScanPixelKind(pixels_, GetPixelCount());
}

PixelBuffer::PixelBuffer()
{
    Reset();
}

PixelBuffer::PixelBuffer(int cx, int cy)
{
    Reset();
    Create(cx, cy);
}

PixelBuffer::PixelBuffer(Size size)
{
    Reset();
    Create(size.cx, size.cy);
}

PixelBuffer::PixelBuffer(Image& img)
{
    Reset();
    TakeOver(img);
}

PixelBuffer::~PixelBuffer()
{
    delete[] pixels_;
}

void PixelBuffer::Reset()
{
    kind_ = IMAGE_UNKNOWN;
    cx_ = cy_ = 0;
    pixels_ = nullptr;
    hotSpot_ = secondSpot_ = Point(0, 0);
    dots_ = Size(0, 0);
}

void PixelBuffer::Clear()
{
    delete[] pixels_;
    Reset();
}

void PixelBuffer::DropPixels()
{
    delete[] pixels_;
    pixels_ = nullptr;
}

void PixelBuffer::CreateUnfilled(int cx, int cy)
{
    ASSERT(cx >= 0 && cy >= 0);
    // Every pixel byte must be reachable with an int: hashing, streams and the packed form count
    // bytes so.
    if (int64(cx) * cy > INT_MAX / int(sizeof(Pixel))) {
        Panic("Out of memory!");
        abort();
    }
    Clear();
    cx_ = cx;
    cy_ = cy;
    int n = cx * cy;
    pixels_ = n ? new Pixel[n] : nullptr;
}

void PixelBuffer::Create(int cx, int cy)
{
    CreateUnfilled(cx, cy);
    if (pixels_)
        memset(pixels_, 0, size_t(GetPixelCount()) * sizeof(Pixel));
}

void PixelBuffer::MoveFrom(PixelBuffer& b)
{
    if (&b == this)
        return;
    delete[] pixels_;
    kind_ = b.kind_;
    cx_ = b.cx_;
    cy_ = b.cy_;
    pixels_ = b.pixels_;
    hotSpot_ = b.hotSpot_;
    secondSpot_ = b.secondSpot_;
    dots_ = b.dots_;
    b.Reset();
}

void PixelBuffer::CopyFrom(const PixelBuffer& b)
{
    if (&b == this)
        return;
    CreateUnfilled(b.cx_, b.cy_);
    if (pixels_)
        memcpy(pixels_, b.pixels_, size_t(GetPixelCount()) * sizeof(Pixel));
    kind_ = b.kind_;
    hotSpot_ = b.hotSpot_;
    secondSpot_ = b.secondSpot_;
    dots_ = b.dots_;
}

PixelBuffer& PixelBuffer::operator=(PixelBuffer& b)
{
    MoveFrom(b);
    kind_ = IMAGE_UNKNOWN;
    return *this;
}

PixelBuffer& PixelBuffer::operator=(Image& img)
{
    TakeOver(img);
    return *this;
}

void PixelBuffer::TakeOver(Image& img)
{
    Clear();
    ImageData* data = img.data_;
    if (!data)
        return;
    // The sole holder gives its pixels away; the block then dies with the image's Clear below.
    if (data->refCount == 1)
        MoveFrom(data->buffer);
    else
        CopyFrom(data->buffer);
    kind_ = IMAGE_UNKNOWN;
    img.Clear();
}

void PixelBuffer::CopySpots(const Image& img)
{
    hotSpot_ = img.GetHotSpot();
    secondSpot_ = img.GetSecondSpot();
}

namespace {

// pixels * 600 / divisor truncated toward zero; dots come from stored images, so an absurd quotient is
// held to the int range.
int PerInch(int pixels, int divisor)
{
    double x = pixels * 600.0 / divisor;
    return x >= INT_MAX ? INT_MAX : x <= INT_MIN ? INT_MIN : int(x);
}

}

Size PixelBuffer::GetResolution() const
{
    return Size(dots_.cx ? PerInch(cx_, dots_.cx) : 0, dots_.cy ? PerInch(cy_, dots_.cy) : 0);
}

void PixelBuffer::SetResolution(Size dpi)
{
    dots_ = Size(dpi.cx > 0 ? PerInch(cx_, dpi.cx) : 0, dpi.cy > 0 ? PerInch(cy_, dpi.cy) : 0);
}

}
