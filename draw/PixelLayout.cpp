// The layout descriptions: setters from channel masks and the per-type tables.
#include "PixelLayout.h"

namespace Jov {

namespace {

// By the low 4 bits of the type.
const int bitsTable[10]    = { 1, 2, 4, 8, 16, 16, 24, 32, 32, 32 };
// Alpha adds no colours: types 7 to 9 give 2^24 just as type 6 does, and type 4 gives 256 although
// its pixel takes 16 bits.
const int colorsTable[10]  = { 2, 4, 16, 256, 256, 65536, 16777216, 16777216, 16777216, 16777216 };
const int paletteTable[10] = { 2, 4, 16, 256, 0, 0, 0, 0, 0, 0 };

int TableAt(const int* table, int type)
{
    // The mask drops OTHER_ORDER, so 0x85 reads the same entry as 5. The types 10 to 15 lie beyond
    // the tables and give 0.
    int t = type & 15;
    return t < 10 ? table[t] : 0;
}

}

int MaskBytePosition(dword mask)
{
    switch (mask) {
    case 0xFF000000: return 3;
    case 0x00FF0000: return 2;
    case 0x0000FF00: return 1;
    // Only whole-byte masks are matched, so 0, 0x000000FF and a partial mask such as 0x00F00000
    // all end here.
    default:         return 0;
    }
}

int MaskShift(dword mask)
{
    // The loop below ends only when a set bit arrives at bit 15. Zero has no such bit and a mask
    // like 0x10000 has it already above, so either would loop forever.
    if (mask == 0 || mask > 0xFFFF)
        return 0;
    int shift = 0;
    // For 0x07E0 the highest set bit is 10, which takes 5 steps; 0x001F takes 11 and 0xF800 none.
    while (!(mask & 0x8000)) {
        mask <<= 1;
        shift++;
    }
    return shift;
}

PixelLayout::PixelLayout()
    : type(8), redMask(0), greenMask(0), blueMask(0), red(2), green(1), blue(0), alpha(3)
{
}

void PixelLayout::SetPremultipliedRgba()
{
    type = 9;
    red = 2;
    green = 1;
    blue = 0;
    alpha = 3;
}

void PixelLayout::Set16(dword rmask, dword gmask, dword bmask)
{
    type = 5;
    redMask = rmask;
    greenMask = gmask;
    blueMask = bmask;
    red = byte(MaskShift(rmask));
    green = byte(MaskShift(gmask));
    blue = byte(MaskShift(bmask));
}

void PixelLayout::Set16BigEndian(dword rmask, dword gmask, dword bmask)
{
    Set16(rmask, gmask, bmask);
    // Set16 stores a plain 5, so the order flag has to come after it. The masks apply to the
    // assembled word, so the shifts are the same for both byte orders.
    type = OTHER_ORDER | 5;
}

void PixelLayout::Set24(dword rmask, dword gmask, dword bmask)
{
    type = 6;
    red = byte(MaskBytePosition(rmask));
    green = byte(MaskBytePosition(gmask));
    blue = byte(MaskBytePosition(bmask));
}

void PixelLayout::Set24BigEndian(dword rmask, dword gmask, dword bmask)
{
    type = 6;
    // The position is mirrored within three bytes: mask 0x00FF0000 gives 2 - 2 = 0, the first
    // byte.
    red = byte(2 - MaskBytePosition(rmask));
    green = byte(2 - MaskBytePosition(gmask));
    blue = byte(2 - MaskBytePosition(bmask));
}

void PixelLayout::Set32(dword rmask, dword gmask, dword bmask, dword amask)
{
    type = amask ? 9 : 7;
    red = byte(MaskBytePosition(rmask));
    green = byte(MaskBytePosition(gmask));
    blue = byte(MaskBytePosition(bmask));
    if (amask)
        alpha = byte(MaskBytePosition(amask));
}

void PixelLayout::Set32BigEndian(dword rmask, dword gmask, dword bmask, dword amask)
{
    type = amask ? 9 : 7;
    red = byte(3 - MaskBytePosition(rmask));
    green = byte(3 - MaskBytePosition(gmask));
    blue = byte(3 - MaskBytePosition(bmask));
    if (amask)
        alpha = byte(3 - MaskBytePosition(amask));
}

void PixelLayout::Set32Straight(dword rmask, dword gmask, dword bmask, dword amask)
{
    Set32(rmask, gmask, bmask, amask);
    // Replaces the 7 or 9 that Set32 chose, so it must follow that call.
    type = 8;
}

void PixelLayout::Set32StraightBigEndian(dword rmask, dword gmask, dword bmask, dword amask)
{
    Set32BigEndian(rmask, gmask, bmask, amask);
    type = 8;
}

int PixelLayout::BitsPerPixel() const
{
    return TableAt(bitsTable, type);
}

int PixelLayout::ColorCount() const
{
    return TableAt(colorsTable, type);
}

int PixelLayout::PaletteCount() const
{
    return TableAt(paletteTable, type);
}

}
