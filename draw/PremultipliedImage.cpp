// Whole images through the premultiplication kernels, and the working copy of the image operations.
#include "ImageOpsInternal.h"
#include "Premultiply.h"

#include <climits>
#include <cstring>

namespace Jov {

// Copies images into working buffers, checks pixel counts and runs whole images through the
// premultiplication kernels. Both conversions go through ThroughKernel, which returns empty and
// opaque images as they are.
void CopyImageToBuffer(PixelBuffer& b, const Image& img)
{
    Size sz = img.GetSize();
    b.CreateUnfilled(sz.cx, sz.cy);
    if (b.GetPixelCount() > 0)
        memcpy(b.Pixels(), img.Pixels(), size_t(b.GetPixelCount()) * sizeof(Pixel));
    b.CopySpots(img);
}

bool FitsImage(int64 cx, int64 cy)
{
    // The product is taken in 64 bits and the byte size must fit an int: at 4 bytes a pixel 23170
    // x 23170 passes and 23171 x 23171 does not.
    return cx >= 0 && cy >= 0 && cx * cy <= INT_MAX / int64(sizeof(Pixel));
}

namespace {

Image ThroughKernel(const Image& img, ImageKind (*kernel)(Pixel*, const Pixel*, int))
{
    int kind = img.GetAlphaKind();
    if (kind == IMAGE_EMPTY || kind == IMAGE_OPAQUE)
        return img;
    Size sz = img.GetSize();
    PixelBuffer b;
    b.CreateUnfilled(sz.cx, sz.cy);
    b.CopySpots(img);
    b.SetKind(kernel(b.Pixels(), img.Pixels(), b.GetPixelCount()));
    return Image(b);
}

}

Image Premultiplied(const Image& img)
{
    return ThroughKernel(img, PremultiplyPixels);
}

Image Unpremultiplied(const Image& img)
{
    return ThroughKernel(img, UnpremultiplyPixels);
}

}
