// The pixel buffer: creation, hand-over between buffers and images, and the alpha scan.
#include "PixelBuffer.h"

#include "Image.h"
#include "ImageData.h"

#include "services/Panic.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace Jov {

// Blocks of pixels are scanned with two accumulators and one flag per block, so that the loop has
// no branch per pixel; the first partial alpha is still found within one block.
ImageKind ScanPixelKind(const Pixel* pixels, int n)
{
    const int Block = 256;
    int all = 255;
    int any = 0;
    for (int at = 0; at < n; at += Block) {
        int end = n - at < Block ? n : at + Block;
        int partial = 0;
        for (int i = at; i < end; i++) {
            int a = pixels[i].a;
            all &= a;
            any |= a;
            partial |= byte(a - 1) < 254;
        }
        if (partial)
            return IMAGE_ALPHA;
    }
    // Only 0 and 255 are left: any is 255 when some alpha was 255, all is 0 when some was 0.
    if (any == 0)
        return IMAGE_EMPTY;
    return all == 0 ? IMAGE_MASK : IMAGE_OPAQUE;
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
