// The image value: sharing, queries, comparison, its Value type and copies with new spots.
#include "Image.h"

#include "ImageData.h"

#include "foundation/Hash.h"
#include "foundation/Panic.h"

#include <cstring>

namespace Jov {

// The one instantiation that the extern template declaration in the header relies on.
template class RichValueRep<Image>;

// Each non-empty Image holds one reference on its block; a copy adds its own and leaves the pixels
// alone.
Image::Image(const Image& img) : data_(img.data_)
{
    if (data_)
        data_->AddRef();
}

// data_ has no value yet at this point, so Create has to set it, also when the result is the empty
// image.
Image::Image(PixelBuffer& b)
{
    ImageData::Create(*this, b);
}

Image::Image(const Value& v) : Image(RichValueGet<Image>(v)) {}

// Calls fn at once and shares the block of the image it returns; the function itself is not kept.
Image::Image(Image (*fn)()) : Image(fn()) {}

Image::~Image()
{
    if (data_)
        data_->Release();
}

Image& Image::operator=(const Image& img)
{
    // The new block is taken before the old one is dropped, so assigning an image to itself is safe.
    if (img.data_)
        img.data_->AddRef();
    if (data_)
        data_->Release();
    data_ = img.data_;
    return *this;
}

// The reference to the old block is given up first, since Create puts the new block in data_.
Image& Image::operator=(PixelBuffer& b)
{
    Clear();
    ImageData::Create(*this, b);
    return *this;
}

// data_ must become null after the release, or the destructor would release the same block again.
void Image::Clear()
{
    if (data_)
        data_->Release();
    data_ = nullptr;
}

Size Image::GetSize() const
{
    return data_ ? data_->buffer.GetSize() : Size(0, 0);
}

int Image::GetPixelCount() const
{
    return data_ ? data_->buffer.GetPixelCount() : 0;
}

Point Image::GetHotSpot() const
{
    return data_ ? data_->buffer.GetHotSpot() : Point(0, 0);
}

Point Image::GetSecondSpot() const
{
    return data_ ? data_->buffer.GetSecondSpot() : Point(0, 0);
}

Size Image::GetPhysicalSize() const
{
    return data_ ? data_->buffer.GetPhysicalSize() : Size(0, 0);
}

Size Image::GetResolution() const
{
    return data_ ? data_->buffer.GetResolution() : Size(0, 0);
}

const Pixel* Image::Pixels() const
{
    return data_ ? data_->buffer.Pixels() : nullptr;
}

const Pixel* Image::operator[](int row) const
{
    ASSERT(data_ && row >= 0 && row < data_->buffer.GetHeight());
    return data_->buffer[row];
}

int Image::GetAlphaKind() const
{
    return data_ ? data_->GetKind() : IMAGE_EMPTY;
}

int Image::GetKindNoScan() const
{
    return data_ ? data_->buffer.GetKind() : IMAGE_EMPTY;
}

int64 Image::GetSerialId() const
{
    return data_ ? data_->serial : 0;
}

// Copies of one block are equal without a look at the pixels. Otherwise only the count and the
// bytes decide, so a 2 by 3 and a 3 by 2 image with the same bytes are equal. A count of 0 skips
// memcmp, as Pixels() is null for the empty image.
bool Image::operator==(const Image& img) const
{
    if (data_ == img.data_)
        return true;
    int n = GetPixelCount();
    if (n != img.GetPixelCount())
        return false;
    return n == 0 || memcmp(Pixels(), img.Pixels(), size_t(n) * sizeof(Pixel)) == 0;
}

// Takes in the pixel bytes alone, as operator== does, so equal images hash alike; adding the size
// or the spots here would break that.
unsigned Image::GetHashValue() const
{
    return HashBytes(Pixels(), GetPixelCount() * int(sizeof(Pixel)));
}

Image::operator Value() const
{
    return MakeRichValueRep(*this);
}

int Image::GetCursorId() const
{
    return data_ ? data_->platform.cursorId : 0;
}

// The id is written into the shared block, so every Image that shares it reports the new id.
void Image::SetCursorId(int id)
{
    ASSERT(data_);
    data_->platform.cursorId = id;
}

// Draws nothing while no paint hook is installed.
void Image::Paint(SystemDraw& w, int x, int y, const Rect& src, Color c) const
{
    if (data_ && GetImageDataHooks().paint)
        GetImageDataHooks().paint(*data_, w, x, y, src, c);
}

String ToTextOf(const Image& img)
{
    return "Image " + img.GetSize().ToString();
}

String AsString(const Image& img)
{
    return ToTextOf(img);
}

// The buffer is made from a local copy, so the caller's image stays as it is. Both spots are
// overwritten, so a caller that changes one has to pass the other along, as CopyWithHotSpot does.
Image CopyWithHotSpots(const Image& img, Point hot, Point second)
{
    Image copy = img;
    PixelBuffer b(copy);
    b.SetHotSpot(hot);
    b.SetSecondSpot(second);
    return Image(b);
}

Image CopyWithHotSpot(const Image& img, int x, int y)
{
    return CopyWithHotSpots(img, Point(x, y), img.GetSecondSpot());
}

// In the file of Image itself: a static library links this object into every program that holds an
// Image, so a program that only loads stored images still finds the factory.
[[maybe_unused]] static const bool imageValueTypeRegistered = (RegisterValueFactory<Image>(), true);

}
