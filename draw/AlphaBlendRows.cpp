// The software blending kernels of image painting and the run-time lookup of msimg32's AlphaBlend.
// Alpha a weighs as a + (a >> 7), which maps 0..255 onto 0..256, so the kernels shift by 8 instead of
// dividing by 255.
#include "ImagePaint.h"

namespace Jov {

void AlphaBlendRow(Pixel* dst, const Pixel* src, int n)
{
    for (int i = 0; i < n; i++) {
        int a = src[i].a;
        int m = 256 - a - (a >> 7);
        dst[i].b = byte(((dst[i].b * m) >> 8) + src[i].b);
        dst[i].g = byte(((dst[i].g * m) >> 8) + src[i].g);
        dst[i].r = byte(((dst[i].r * m) >> 8) + src[i].r);
        dst[i].a = 255;
    }
}

// The difference to the colour may be negative: the shift rounds toward minus infinity.
void AlphaBlendColorRow(Pixel* dst, const Pixel* src, int n, Color c)
{
    int r = c.GetRed(), g = c.GetGreen(), b = c.GetBlue();
    for (int i = 0; i < n; i++) {
        int a = src[i].a;
        int m = a + (a >> 7);
        dst[i].b = byte(dst[i].b + (((b - dst[i].b) * m) >> 8));
        dst[i].g = byte(dst[i].g + (((g - dst[i].g) * m) >> 8));
        dst[i].r = byte(dst[i].r + (((r - dst[i].r) * m) >> 8));
        dst[i].a = 255;
    }
}

AlphaBlendFunction GetAlphaBlendFunction()
{
    static AlphaBlendFunction function = [] {
        HMODULE msimg32 = LoadLibraryA("msimg32.dll");
        return msimg32 ? reinterpret_cast<AlphaBlendFunction>(reinterpret_cast<void*>(GetProcAddress(msimg32, "AlphaBlend"))) : nullptr;
    }();
    return function;
}

}
