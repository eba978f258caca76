// The skin image helpers. RecolorToLook maps each channel value once per call through four ramps of
// look colours, so the per-pixel work is a classification and a table read.
#include "SkinImages.h"
#include "ColorMix.h"
#include "LookVars.h"

#include <algorithm>

namespace Jov {

namespace {

enum { TEXT, SHADOW, FACE, LIGHT, HIGHLIGHT, PAPER, LOOK_COLOR_COUNT };
enum { GREY, BLUE_ONLY, RED_ONLY, YELLOW, RAMP_COUNT };

// A run of channel values of one ramp, from first up to the next piece of the same ramp: the colour is
// BlendColors(from, to, scale * v + offset). A negative weight counts as 0: a dark blue-only or
// red-only pixel stays the text colour.
struct RampPiece {
    int ramp;
    int first;
    int from, to;
    int scale, offset;
};

const RampPiece rampPieces[] = {
    { GREY,      0,   TEXT,   SHADOW,    2, 0    },
    { GREY,      128, SHADOW, FACE,      4, -512 },
    { GREY,      192, FACE,   LIGHT,     4, -768 },
    { BLUE_ONLY, 0,   TEXT,   HIGHLIGHT, 2, -256 },
    { RED_ONLY,  0,   TEXT,   HIGHLIGHT, 2, -256 },
    { YELLOW,    0,   TEXT,   PAPER,     1, 0    },
};

// The opaque pixels of the ramps' colours.
struct Ramps {
    Pixel pixels[RAMP_COUNT][256];
};

void BuildRamps(Ramps& ramps)
{
    const Color look[LOOK_COLOR_COUNT] = {
        LookText(), LookShadow(), LookFace(), LookLight(), LookHighlight(), LookPaper(),
    };
    // Later pieces of a ramp overwrite the values from their first on.
    for (const RampPiece& piece : rampPieces)
        for (int v = piece.first; v < 256; v++) {
            int weight = std::max(0, piece.scale * v + piece.offset);
            ramps.pixels[piece.ramp][v] = BlendColors(look[piece.from], look[piece.to], weight).ToPixel();
        }
}

// An opaque pixel premultiplied by alpha, as alpha * Color does it.
Pixel WithAlpha(Pixel p, int alpha)
{
    if (alpha == 255)
        return p;
    int m = alpha + (alpha >> 7);
    return Pixel{ byte((p.b * m) >> 8), byte((p.g * m) >> 8), byte((p.r * m) >> 8), byte(alpha) };
}

// The ramp a pixel's stored bytes fall into, and the channel value that indexes it; -1 for a pixel
// that stays as it is. The order is the order of precedence: a grey is never read as blue-only.
int RampOf(Pixel p, int& v)
{
    if (p.r == p.g && p.g == p.b) {
        v = p.r;
        return GREY;
    }
    if (p.r == 0 && p.g == 0) {
        v = p.b;
        return BLUE_ONLY;
    }
    if (p.g == 0 && p.b == 0) {
        v = p.r;
        return RED_ONLY;
    }
    if (p.r == p.g && p.b == 0) {
        v = p.r;
        return YELLOW;
    }
    return -1;
}

}

Image RecolorToLook(const Image& img)
{
    if (img.IsEmpty())
        return Image();
    Ramps ramps;
    BuildRamps(ramps);
    PixelBuffer b;
    b.CreateUnfilled(img.GetWidth(), img.GetHeight());
    b.CopySpots(img);
    const Pixel* s = img.Pixels();
    for (Pixel* d = b.Begin(); d != b.End(); d++, s++) {
        int v;
        int ramp = RampOf(*s, v);
        *d = ramp < 0 ? *s : WithAlpha(ramps.pixels[ramp][v], s->a);
    }
    return Image(b);
}

void OverrideImages(ImageList& target, ImageList& source, bool recolor)
{
    for (int i = 0; i < target.GetCount(); i++) {
        int j = source.Find(target.GetName(i));
        if (j < 0)
            continue;
        Image img = source.Get(j);
        target.Set(i, recolor ? RecolorToLook(img) : img);
    }
}

void OverrideImagesRecolored(ImageList& target, ImageList& source)
{
    OverrideImages(target, source, true);
}

Image MirrorLeftHalf(const Image& img)
{
    if (img.IsEmpty())
        return Image();
    Image copy = img;
    PixelBuffer b(copy);
    b.CopySpots(img);
    int cx = b.GetWidth();
    for (int y = 0; y < b.GetHeight(); y++) {
        Pixel* row = b[y];
        for (int i = 0; i < cx / 2; i++)
            row[cx - 1 - i] = row[i];
    }
    return Image(b);
}

void FillStateLooks(Value* looks)
{
    Color face = BlendColors(LookFace(), LookPaper(), 170);
    looks[0] = face;
    looks[1] = face;
    looks[2] = LookText();
    looks[3] = face;
}

Image MakeFilledImage(Size sz, Color c)
{
    if (sz.cx <= 0 || sz.cy <= 0)
        return Image();
    PixelBuffer b;
    b.CreateUnfilled(sz.cx, sz.cy);
    Pixel p = c.ToPixel();
    for (Pixel* q = b.Begin(); q != b.End(); q++)
        *q = p;
    return Image(b);
}

}
