// The life of an image block: creation from a buffer, reference counting, destruction, the kind kept
// with the pixels, and the back end's hooks.
#include "ImageData.h"

#include "Image.h"

namespace Jov {

namespace {

ImageDataHooks& Hooks()
{
    static ImageDataHooks hooks = {};
    return hooks;
}

// Only grows; plain data, as images live on the GUI thread.
int64 serialCounter;

}

void InstallImageDataHooks(const ImageDataHooks& hooks)
{
    Hooks() = hooks;
}

const ImageDataHooks& GetImageDataHooks()
{
    return Hooks();
}

void ImageData::Create(Image& dst, PixelBuffer& b)
{
    dst.data_ = nullptr;
    if (!b.GetWidth() || !b.GetHeight())
        return;
    ImageData* data = new ImageData;
    data->buffer.MoveFrom(b);
    data->serial = ++serialCounter;
    // A throwing hook takes the block down with it: its destructor frees the pixels and unlinks it.
    try {
        if (Hooks().init)
            Hooks().init(*data);
    }
    catch (...) {
        delete data;
        throw;
    }
    dst.data_ = data;
}

void ImageData::Release()
{
    if (--refCount == 0) {
        Destroy();
        delete this;
    }
}

void ImageData::Destroy()
{
    if (Hooks().release)
        Hooks().release(*this);
    Unlink();
    buffer.Clear();
}

int ImageData::GetKind()
{
    if (buffer.GetKind() == IMAGE_UNKNOWN)
        buffer.SetKind(buffer.ScanKind());
    return buffer.GetKind();
}

ImageData* ImageData::Of(const Image& img)
{
    return img.data_;
}

int ImageData::GetPlatformObjectCount() const
{
    return Hooks().objectCount ? Hooks().objectCount(*this) : 0;
}

}
