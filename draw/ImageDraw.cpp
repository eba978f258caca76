// The image target: two 32-bit DIB sections, the colour one drawn on as the target's own context,
// the alpha one through a second SystemDraw; the result is read from their memory.
#include "ImageDraw.h"

#include "ColorMix.h"
#include "GdiInternal.h"
#include "Premultiply.h"
#include "ScreenContext.h"

#include <cstring>

namespace Jov {

ImageDraw::ImageDraw(Size size) : image_size_(size)
{
    InitSurfaces();
}

ImageDraw::ImageDraw(int cx, int cy) : image_size_(cx, cy)
{
    InitSurfaces();
}

ImageDraw::~ImageDraw()
{
    // Both draws are detached before their contexts are deleted: alpha_draw_ and the SystemDraw
    // base are destroyed after this body and would otherwise still be attached to dead contexts.
    ReleaseStates();
    alpha_draw_.ReleaseStates();
    Attach(nullptr);
    alpha_draw_.Attach(nullptr);
    DestroySection(color_);
    DestroySection(alpha_);
}

void ImageDraw::InitSurfaces()
{
    CreateSection(color_, image_size_.cx, image_size_.cy);
    CreateSection(alpha_, image_size_.cx, image_size_.cy);
    Rect whole(Point(0, 0), image_size_);
    Attach(color_.dc);
    InitDevice();
    SetVisibleRect(whole);
    alpha_draw_.Attach(alpha_.dc);
    alpha_draw_.InitDevice();
    alpha_draw_.SetVisibleRect(whole);
    alpha_used_ = false;
}

void ImageDraw::CreateSection(Section& s, int cx, int cy)
{
    s.dc = CreateCompatibleDC(ScreenDC());
    s.bitmap = CreateDib32(s.dc, cx, cy, s.pixels);
    // The context's initial bitmap is kept because GDI does not delete a bitmap that is still
    // selected; DestroySection puts it back first.
    s.old_bitmap = s.bitmap ? SelectObject(s.dc, s.bitmap) : nullptr;
}

void ImageDraw::DestroySection(Section& s)
{
    if (s.bitmap) {
        SelectObject(s.dc, s.old_bitmap);
        DeleteObject(s.bitmap);
    }
    DeleteDC(s.dc);
}

Draw& ImageDraw::Alpha()
{
    // Cleared on the first call alone, so later calls add to the mask. Calling this without
    // drawing anything already makes the whole image transparent.
    if (!alpha_used_) {
        alpha_draw_.FillRect(0, 0, image_size_.cx, image_size_.cy, GrayLevelColor(0));
        alpha_used_ = true;
    }
    return alpha_draw_;
}

Image ImageDraw::Extract(bool premultiply) const
{
    // A missing alpha surface matters only once Alpha() has been used.
    if (!color_.pixels || (alpha_used_ && !alpha_.pixels))
        return Image();
    // GDI may still be writing to the sections.
    GdiFlush();
    PixelBuffer b;
    b.CreateUnfilled(image_size_.cx, image_size_.cy);
    int n = b.GetPixelCount();
    memcpy(b.Pixels(), color_.pixels, size_t(n) * sizeof(Pixel));
    Pixel* p = b.Pixels();
    if (alpha_used_) {
        // Mask colours become alphas directly: a grey of 128 gives alpha 128, and premultiplying
        // then takes a colour byte of 200 to about 100.
        for (int i = 0; i < n; i++)
            p[i].a = alpha_.pixels[i].r;
        if (premultiply)
            PremultiplyInPlace(b);
        b.SetKind(IMAGE_ALPHA);
    }
    else {
        // GDI drawing does not maintain the fourth byte, so it is set here for every pixel.
        for (int i = 0; i < n; i++)
            p[i].a = 255;
        b.SetKind(IMAGE_OPAQUE);
    }
    return Image(b);
}

// Goes through the premultiplying conversion; the pixels are a copy, so w can be drawn on further.
PixelBuffer::PixelBuffer(ImageDraw& w)
{
    Reset();
    Image img = w;
    TakeOver(img);
}

}
