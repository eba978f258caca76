// PixelLayout: how the raw bytes of one image row hold its pixels (palette indexes of 1 to 8 bits,
// 16-bit masked colours, 24- and 32-bit byte orders, straight or premultiplied alpha), with the
// conversions of whole rows to and from Pixel rows. Rasters describe the rows they hand out with it and
// encoders the rows they take; unlike a format enum it carries the channel positions and masks itself.
#pragma once

#include "draw/Pixel.h"

namespace Jov {

struct PaletteLookup;

// 0xFF000000 -> 3, 0x00FF0000 -> 2, 0x0000FF00 -> 1, any other mask 0.
int MaskBytePosition(dword mask);
// The left shift that brings the highest set bit of a 16-bit mask to bit 15; 0 for 0 and for masks
// above 0xFFFF.
int MaskShift(dword mask);

struct PixelLayout {
    // The low 4 bits choose the layout:
    //   0, 1, 2: 1-, 2- and 4-bit palette indexes, the first pixel in the lowest bits
    //   3: 8-bit palette index;  4: palette index byte, then an alpha byte (read only)
    //   5: red, green and blue under masks in a 16-bit little-endian word
    //   6: three bytes;  7: four bytes without alpha;  8: four bytes, straight alpha
    //   9: four bytes, premultiplied alpha
    // Types 6-9 place the channels at the byte positions below.
    enum {
        OTHER_ORDER = 0x80,   // types 0-2: the first pixel in the highest bits; type 5: big-endian words
    };

    int   type;
    dword redMask, greenMask, blueMask;     // type 5
    // Types 6-9: the byte index of each channel in the pixel; type 5: the shift of each mask.
    byte  red, green, blue, alpha;

    // Type 8 with positions (2, 1, 0, 3): straight-alpha b, g, r, a bytes.
    PixelLayout();

    // Type 9 at (2, 1, 0, 3): the Pixel layout itself.
    void SetPremultipliedRgba();
    void Set16(dword rmask, dword gmask, dword bmask);
    void Set16BigEndian(dword rmask, dword gmask, dword bmask);
    void Set24(dword rmask, dword gmask, dword bmask);
    void Set24BigEndian(dword rmask, dword gmask, dword bmask);
    // Type 9 with an alpha mask, 7 without (the alpha position then stays as it was).
    void Set32(dword rmask, dword gmask, dword bmask, dword amask);
    void Set32BigEndian(dword rmask, dword gmask, dword bmask, dword amask);
    // The same positions with type 8.
    void Set32Straight(dword rmask, dword gmask, dword bmask, dword amask);
    void Set32StraightBigEndian(dword rmask, dword gmask, dword bmask, dword amask);

    int  BitsPerPixel() const;
    int  ColorCount() const;
    // The palette entries the layout's indexes can reach: 2, 4, 16 or 256, 0 without a palette.
    int  PaletteCount() const;
    int  RowBytes(int width) const          { return int((int64(width) * BitsPerPixel() + 7) >> 3); }
    bool IsPixelIdentity() const            { return type == 9 && red == 2 && green == 1 && blue == 0 && alpha == 3; }
    bool HasStraightAlpha() const           { return (type & 15) == 8; }

    // count pixels from the raw row. Palette layouts read the palette (256 entries; null reads as all
    // zero entries); type 4 rows come out premultiplied.
    void ReadRow(Pixel* out, const byte* in, int count, const Pixel* palette) const;
    // count pixels into the raw row. Palette layouts take their indexes from the lookup, or without one
    // from the green byte (1 and 2 bits) or the grey level (4 and 8 bits). Type 4 writes nothing.
    void WriteRow(byte* out, const Pixel* in, int count, const PaletteLookup* lookup) const;
};

#if !defined(_WIN64)
static_assert(sizeof(PixelLayout) == 20, "a pixel layout is its type, three masks and four positions");
#endif

}
