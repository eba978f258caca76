/*
 * Builds bitmap blocks in memory from a table of specs. MakeDib appends the header, any separate
 * masks, the colour table and the pixel rows in that order, noting where the rows begin. Its pixel
 * generator is seeded from the spec alone, so a spec gives the same bytes on every call.
 */
#include "DibSamples.h"

#include "foundation/StringBuilder.h"

#include <algorithm>
#include <cstring>

namespace JovHostile {

using namespace Jov;

const DibSpec dibSpecs[] = {
    {1, 13, 5, 40, BI_RGB, 0},
    {1, 9, -4, 40, BI_RGB, 2},
    {4, 7, 6, 40, BI_RGB, 0},
    {4, 5, -3, 40, BI_RGB, 5},
    {8, 6, 4, 40, BI_RGB, 0},
    {8, 11, -7, 40, BI_RGB, 20},
    {8, 3, 3, sizeof(BITMAPV5HEADER), BI_RGB, 9},
    {16, 5, 4, 40, BI_RGB, 0},
    {16, 6, -3, 40, BI_BITFIELDS, 0},
    {16, 3, 5, sizeof(BITMAPV5HEADER), BI_BITFIELDS, 0},
    {24, 7, 3, 40, BI_RGB, 0},
    {24, 4, -5, 40, BI_RGB, 3},
    {32, 5, 5, 40, BI_RGB, 0},
    {32, 4, -6, 40, BI_BITFIELDS, 0},
    {32, 6, 4, sizeof(BITMAPV4HEADER), BI_BITFIELDS, 0},
    {32, 3, -2, sizeof(BITMAPV5HEADER), BI_BITFIELDS, 4},
};
const int dibSpecCount = int(sizeof(dibSpecs) / sizeof(dibSpecs[0]));

DibBlock MakeDib(const DibSpec& spec)
{
    BITMAPV5HEADER h = {};
    h.bV5Size = DWORD(spec.headerSize);
    h.bV5Width = spec.width;
    h.bV5Height = spec.height;
    h.bV5Planes = 1;
    h.bV5BitCount = WORD(spec.bits);
    h.bV5Compression = spec.compression;
    h.bV5ClrUsed = DWORD(spec.colorsUsed);
    DWORD masks[3] = {0x00FF, 0xFF00, 0xFF0000};
    if (spec.bits == 16) {
        masks[0] = 0xF800;
        masks[1] = 0x07E0;
        masks[2] = 0x001F;
    }
    bool bitfields = spec.compression == BI_BITFIELDS;
    bool masksInHeader = bitfields && spec.headerSize >= int(sizeof(BITMAPV4HEADER));
    if (masksInHeader) {
        h.bV5RedMask = masks[0];
        h.bV5GreenMask = masks[1];
        h.bV5BlueMask = masks[2];
    }
    // Up to 8 bits a count of 0 means a full table, 16 entries at 4 bits. Above 8 bits the table
    // is optional and only moves the rows: 24 bits with 3 colours start at 40 + 12 = 52.
    int colors = spec.bits <= 8 ? (spec.colorsUsed ? spec.colorsUsed : 1 << spec.bits) : spec.colorsUsed;
    // Rows are padded to 4 bytes: 7 pixels of 24 bits take 21 bytes, stored as 24.
    int stride = (spec.width * spec.bits + 31) / 32 * 4;
    int rows = spec.height < 0 ? -spec.height : spec.height;
    StringBuilder b;
    // The shorter headers are prefixes of the V5 one, so cutting it at headerSize gives each form.
    b.Append(reinterpret_cast<const char*>(&h), spec.headerSize);
    if (bitfields && !masksInHeader)
        b.Append(reinterpret_cast<const char*>(masks), 12);
    for (int i = 0; i < colors; i++) {
        RGBQUAD q = {byte(i * 37), byte(255 - i * 11), byte(i * 91 + 7), 0};
        b.Append(reinterpret_cast<const char*>(&q), 4);
    }
    DibBlock dib;
    dib.bitsOffset = b.GetLength();
    // Palette indices stay inside the table, so that every pixel has a colour of its own.
    unsigned x = 0x2545F491u + unsigned(spec.bits * 977 + spec.width);
    for (int i = 0; i < stride * rows; i++) {
        int v = 0;
        // Pixels fill a byte from its high bits down, at 4 bits with shifts 4 and 0.
        for (int shift = 8 - std::min(spec.bits, 8); shift >= 0; shift -= spec.bits) {
            x = x * 1103515245u + 12345u;
            // The low bits of such a generator repeat after short periods, so the upper 16 are
            // used.
            int index = int(x >> 16);
            v |= (spec.bits <= 8 ? index % colors : index & 0xFF) << shift;
            if (spec.bits > 8)
                break;
        }
        b.Append(char(v));
    }
    dib.block = String(b);
    return dib;
}

}
