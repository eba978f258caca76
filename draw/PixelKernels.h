// The row kernels the image operations are built from: n pixels of a destination row worked from a
// source row, one pixel or a colour. "Over" puts the source on the destination by the source's alpha
// a, through m = a + (a >> 7), which maps 0..255 onto 0..256 so that alpha 255 needs no division.
// Kernels named Straight take colour channels that are not multiplied by alpha; the others take the
// premultiplied pixels of images. dst may equal src wherever both are rows.
#pragma once

#include "draw/Color.h"

namespace Jov {

void FillPixels(Pixel* dst, Pixel value, int n);
void CopyPixels(Pixel* dst, const Pixel* src, int n);
// Premultiplied over premultiplied: each byte becomes ((dst * (256 - m)) >> 8) + src.
void OverPixels(Pixel* dst, const Pixel* src, int n);
// The source's alpha as a stencil of the colour c over a destination with alpha.
void OverColorPixels(Pixel* dst, const Pixel* src, int n, Color c);
// Straight source over an opaque straight destination; the result is opaque.
void OverStraightPixels(Pixel* dst, const Pixel* src, int n);
// The same with the source's alpha scaled by k / 256 (k >= 256: unscaled).
void OverStraightPixelsAlpha(Pixel* dst, const Pixel* src, int n, int k);
// Straight source over a straight destination with alpha, through the over table.
void OverStraightAlphaPixels(Pixel* dst, const Pixel* src, int n);
// As OverStraightAlphaPixels with c's channels in place of the source's; the source gives the alpha.
void OverStraightAlphaColorPixels(Pixel* dst, const Pixel* src, int n, Color c);
// The straight colour (with its alpha byte) put under the straight pixels of dst.
void UnderColorPixels(Pixel* dst, Pixel colour, int n);
// b, g and r of every destination pixel become those of the one pixel src; alpha stays.
void FillColorKeepAlphaPixels(Pixel* dst, Pixel src, int n);
// Each channel through its own table of 256 entries.
void ApplyLevelTables(Pixel* dst, const Pixel* src, int n, const byte* tr, const byte* tg, const byte* tb,
                      const byte* ta);
// All four bytes scaled by num / den, rounded to the nearest and held to 0..255; den 0 copies.
void ScalePixelValues(Pixel* dst, const Pixel* src, int n, int num, int den);

// One entry of the over table for destination alpha j and source alpha i: alpha is the alpha of the
// source over the destination, factor (0..256) the share of the source colour in the result.
struct OverTableEntry {
    int16_t factor;
    byte  alpha;
    byte  unused;
};

static_assert(sizeof(OverTableEntry) == 4, "an over table entry is 4 bytes");

// 256 x 256 entries, row j (destination alpha) of 256 columns i (source alpha); built on first use.
const OverTableEntry* GetOverTable();

inline int Saturate255(int v)                 { return v < 0 ? 0 : v > 255 ? 255 : v; }
inline int Luma(int r, int g, int b)          { return (77 * r + 151 * g + 28 * b) >> 8; }
inline int ContrastChannel(int k, int c)      { return Saturate255(((k * (c - 128)) >> 8) + 128); }
// c stretched so that lo goes to lo and hi to 255 + lo; hi == lo leaves c as it is.
int LevelStretchChannel(int c, int lo, int hi);

}
