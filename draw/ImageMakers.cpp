// The makers' keys and products, and the cached forms that use them.
#include "ImageColorOps.h"
#include "ImageFilter.h"
#include "ImageMakers.h"
#include "ImageOpsInternal.h"
#include "LookVars.h"
#include "PixelKernels.h"
#include "Premultiply.h"
#include "Rescale.h"


namespace Jov {

// Each maker pairs a byte key with the function that computes its image. The cached functions wrap
// their arguments in a maker and pass it to the made-image cache, which looks products up by key.
// A key must therefore cover every input that Produce reads, or different requests would share one
// image.
String SimpleImageMaker::CacheKey() const
{
    return KeyBytes() << image.GetSerialId() << fn;
}

Image SimpleImageMaker::Produce() const
{
    return fn(image);
}

String FadeOutMaker::CacheKey() const
{
    return KeyBytes() << size.cx << size.cy << colour.GetRaw();
}

Image FadeOutMaker::Produce() const
{
    return MakeFadeImage(size, colour);
}

String sCachedRescale::CacheKey() const
{
    // Six 4-byte ints and the 8-byte serial fill the 32 bytes of KeyBytes exactly. Its operator<<
    // silently skips a value that does not fit, so a further field would not tell keys apart.
    return KeyBytes() << src.left << src.top << src.right << src.bottom << size.cx << size.cy << image.GetSerialId();
}

Image sCachedRescale::Produce() const
{
    return ResizeImage(image, size, src);
}

String sCachedContrast::CacheKey() const
{
    return KeyBytes() << amount << image.GetSerialId();
}

Image sCachedContrast::Produce() const
{
    return Contrast(image, amount + 256);
}

Image MakeCachedImage(const Image& image, Image (*fn)(const Image&))
{
    return MakeCachedImage(SimpleImageMaker(fn, image));
}

Image CachedResize(const Image& img, Size size)
{
    return CachedResize(img, size, Rect(Point(0, 0), img.GetSize()));
}

Image CachedResize(const Image& img, Size size, const Rect& src)
{
    if (size == img.GetSize() && src == Rect(Point(0, 0), size))
        return img;
    return MakeCachedImage(sCachedRescale(src, size, img));
}

Image CachedResizePaintOnly(const Image& img, Size size)
{
    return CachedResizePaintOnly(img, size, Rect(Point(0, 0), img.GetSize()));
}

Image CachedResizePaintOnly(const Image& img, Size size, const Rect& src)
{
    if (size == img.GetSize() && src == Rect(Point(0, 0), size))
        return img;
    return MakeCachedImagePaintOnly(sCachedRescale(src, size, img));
}

Image CachedContrast(const Image& img, int amount)
{
    if (amount == 0)
        return img;
    return MakeCachedImage(sCachedContrast(amount, img));
}

Image FadeImage(Size size, Color c)
{
    return MakeCachedImage(FadeOutMaker(size, c));
}

Image FadeImage(int cx, int cy, Color c)
{
    return FadeImage(Size(cx, cy), c);
}

Image MakeFadeImage(Size size, Color c)
{
    if (size.cx <= 0 || size.cy <= 0 || !FitsImage(size.cx, size.cy))
        return Image();
    PixelBuffer b;
    b.CreateUnfilled(size.cx, size.cy);
    Pixel p = c.ToPixel();
    for (int x = 0; x < size.cx; x++) {
        // The product is taken in 64 bits so that a wide image cannot overflow it. For cx = 4 the
        // alphas are 0, 63, 127 and 191: the last column stays below 255.
        p.a = byte(int64(x) * 255 / size.cx);
        b[0][x] = p;
    }
    for (int y = 1; y < size.cy; y++)
        CopyPixels(b[y], b[0], size.cx);
    // The rows hold the plain colour beside its alpha until here, so premultiplying must follow
    // the alpha loop.
    PremultiplyInPlace(b);
    return Image(b);
}

Image ImageForState(const Image& image, bool disabled)
{
    if (!disabled)
        return image;
    // The function's address is part of the key, so etched and faded forms of one image are
    // separate entries and a style change cannot return the other form.
    return MakeCachedImage(image, LookGuiStyle() == 1 ? EtchedImage : FadedImage);
}

Image FadedImage(const Image& img)
{
    Image grey = GrayscaleAmount(img, 200);
    PixelBuffer b(grey);
    for (Pixel* p = b.Begin(); p != b.End(); p++)
        p->a /= 3;
    PremultiplyInPlace(b);
    return Image(b);
}

}
