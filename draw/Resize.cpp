// Rescaling whole rasters into encoders and images.
#include "Rescale.h"

namespace Jov {

bool ResizeRaster(RasterEncoder& target, Size size, Raster& src, const Rect& srcRect, Gate2<int, int> progress)
{
    target.Start(size, src);
    // The size is read back from the target after Start, so the rescaler and the loop follow the
    // size the encoder really has.
    size = target.GetSize();
    Rescaler rescaler;
    rescaler.Create(size, src, srcRect);
    for (int y = 0; y < size.cy; y++) {
        // Asked before each row; true stops the work, leaving the rows already put in the target.
        if (progress(y, size.cy))
            return false;
        rescaler.GetRow(target.CurrentRow());
        target.PutCurrentRow();
    }
    return true;
}

Image ResizeImage(const Image& img, Size size, const Rect& src, Gate2<int, int> progress)
{
    // Nothing to scale: the image itself is returned and progress is never called.
    if (size == img.GetSize() && src == Rect(Point(0, 0), img.GetSize()))
        return img;
    ImageRaster raster(img);
    ImageEncoder encoder;
    ResizeRaster(encoder, size, raster, src, progress);
    return encoder;
}

// part is in the coordinates of the resized image, not of img. Its pixels are placed as in the
// whole result, while only part's rows and columns are computed.
Image ResizeImagePart(const Image& img, Size size, const Rect& src, const Rect& part)
{
    ImageRaster raster(img);
    Rescaler rescaler;
    rescaler.Create(size, raster, src, part);
    ImageEncoder target;
    target.Start(part.GetSize());
    for (int y = 0; y < part.GetHeight(); y++) {
        rescaler.GetRow(target.CurrentRow());
        target.PutCurrentRow();
    }
    return target;
}

Image ResizeImage(const Image& img, Size size, Gate2<int, int> progress)
{
    return ResizeImage(img, size, Rect(Point(0, 0), img.GetSize()), progress);
}

Image ResizeImage(const Image& img, int cx, int cy, Gate2<int, int> progress)
{
    return ResizeImage(img, Size(cx, cy), progress);
}

}
