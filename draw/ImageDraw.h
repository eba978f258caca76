// ImageDraw: drawing into 32-bit pixels in memory. Everything drawn lands on the colour surface; a
// second surface of the same size, reached through Alpha(), becomes the image's alpha channel once it
// is used (white opaque, black transparent, greys partial). Without it the image is opaque. The
// functions after the class are the GDI back end's start-up hooks: the image-draw factory behind
// ImageAnyDraw and the glyph renderer.
#pragma once

#include "draw/SystemDraw.h"

namespace Jov {

class ImageDraw : public SystemDraw {
public:
    struct Section {
        HDC     dc;
        HBITMAP bitmap;
        HGDIOBJ old_bitmap;
        Pixel*  pixels;        // the DIB section's memory; null when GDI refused it
    };

    ImageDraw(Size size);
    ImageDraw(int cx, int cy);
    ~ImageDraw() override;

    // The alpha surface; the first call makes it all transparent (black).
    Draw&  Alpha();

    // The pixels drawn so far. With the alpha surface used, each alpha is the red byte of its pixel
    // there, and the image is premultiplied when asked; the empty image when GDI refused a surface.
    Image  Extract(bool premultiply) const;
    Image  ExtractStraight() const          { return Extract(false); }
    operator Image() const                  { return Extract(true); }

private:
    Size       image_size_;
    Section    color_;
    Section    alpha_;
    SystemDraw alpha_draw_;
    bool       alpha_used_;

    void InitSurfaces();
    static void CreateSection(Section& s, int cx, int cy);
    static void DestroySection(Section& s);
};

// Installed at start-up: SetImageDrawFactory(CreateImageDrawForAny, ExtractImageFromDraw), then the
// image blocks' GDI hooks, then the glyph renderer.
void  InstallImageDrawHooks();
// new ImageDraw(size).
Draw* CreateImageDrawForAny(Size size);
// The image of an ImageDraw; the empty image for any other Draw and for null.
Image ExtractImageFromDraw(Draw* w);
// ch drawn black on white in the font at (x, -y) of a cx x cy image.
Image RenderGlyphWithImageDraw(int cx, int x, Font font, int ch, int y, int cy);

}
