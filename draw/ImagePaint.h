// Painting images on device contexts: the GDI side of the image blocks and the pixel-row helpers it
// uses. An opaque image is painted from a cached device bitmap, a mask image from a mask and colour
// bitmap pair, an alpha image with msimg32's AlphaBlend from a cached DIB section, or blended in
// software into a DIB copy of the target when AlphaBlend is missing or a colour is given. The cached
// objects are bounded by a process-wide count: past it the least recently painted blocks lose theirs.
#pragma once

#include "draw/Color.h"
#include "foundation/Rect.h"

#include <windows.h>

namespace Jov {

class Draw;
class SystemDraw;

// A BITMAPINFO with room for 256 colour entries after its header, as GDI may write them.
struct BitmapInfo32 {
    BITMAPINFOHEADER header;
    RGBQUAD          colors[256];

    BITMAPINFO*       Get()              { return reinterpret_cast<BITMAPINFO*>(this); }
    const BITMAPINFO* Get() const        { return reinterpret_cast<const BITMAPINFO*>(this); }
};

static_assert(sizeof(BitmapInfo32) == 1064, "a 40-byte header and 256 colour entries");

// The header of a 32-bit top-down DIB of cx x cy; every other field 0.
BitmapInfo32 MakeBitmapInfo32(int cx, int cy);

// The number of GDI objects cached on image blocks that are not paint-only.
extern int GdiObjectCount;
// 250 on the Windows NT family, else 100.
int  GdiObjectLimit();
// Off by default; while on, alpha images are always blended in software.
void SetNoAlphaBlend(bool off);
bool IsNoAlphaBlend();

typedef BOOL (WINAPI* AlphaBlendFunction)(HDC, int, int, int, int, HDC, int, int, int, int, BLENDFUNCTION);
// msimg32.dll's AlphaBlend, looked up once; null when the DLL or the function is missing.
AlphaBlendFunction GetAlphaBlendFunction();

// Installs the image blocks' GDI hooks; the drawing library does it at start-up.
void RegisterGdiImageHooks();

// A monochrome bitmap of bitmap_size, 1 (transparent) except where a pixel of the copied area has
// alpha above 128. colour_out (bitmap_size pixels) gets those pixels, black elsewhere, alpha 0.
HBITMAP CreateMaskBitmap(const Pixel* src, Size src_size, Size bitmap_size, Size copy_size, Pixel* colour_out);

// Copies 32-bit rows to a device as they are (no blending): dest gets the rows of the src_size block
// that start at src_pos.
void SetSurface(HDC dc, const Rect& dest, const Pixel* pixels, Size src_size, Point src_pos);
void SetSurface(HDC dc, int x, int y, int cx, int cy, const Pixel* pixels);
void SetSurface(SystemDraw& w, const Rect& dest, const Pixel* pixels, Size src_size, Point src_pos);
void SetSurface(SystemDraw& w, int x, int y, int cx, int cy, const Pixel* pixels);
// On a screen target of the NT family the device form; on any other target the rows become an image
// (zero where the source has no pixel) drawn with PutImage.
void SetSurface(Draw& w, const Rect& dest, const Pixel* pixels, Size src_size, Point src_pos);
void SetSurface(Draw& w, int x, int y, int cx, int cy, const Pixel* pixels);

// A 32-bit copy of an area of the target, written back when the surface ends. When GDI refuses the
// copy, GetPixels is null and nothing is written back.
class DIBSurface : NoCopy {
public:
    DIBSurface(SystemDraw& w, int x, int y, int cx, int cy);
    DIBSurface(SystemDraw& w, const Rect& r);
    ~DIBSurface();

    // cx * cy pixels, top row first.
    Pixel* GetPixels() const             { return pixels_; }

private:
    int     x_, y_, cx_, cy_;
    Pixel*  pixels_;
    HDC     hdc_;
    HDC     mem_;
    HBITMAP dib_;
    HGDIOBJ old_bitmap_;

    void    Create(SystemDraw& w, int x, int y, int cx, int cy);
};

// dst = src over dst for n pixels, each channel dst * (256 - a - (a >> 7)) >> 8 plus src; alpha 255.
void AlphaBlendRow(Pixel* dst, const Pixel* src, int n);
// dst moves toward the colour by the source alpha (a + (a >> 7)) / 256; alpha 255.
void AlphaBlendColorRow(Pixel* dst, const Pixel* src, int n, Color c);

}
