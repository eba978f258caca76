// The framework palette that screens and back buffers select on palette displays; colours map onto it
// by the indices SystemDraw::ToDeviceColor computes.
#include "ScreenDraw.h"

#include "foundation/Vector.h"

#include <algorithm>

namespace Jov {

void AddPaletteEntry(LOGPALETTE& palette, int r, int g, int b)
{
    PALETTEENTRY& e = palette.palPalEntry[palette.palNumEntries++];
    e.peRed = BYTE(std::min(r, 255));
    e.peGreen = BYTE(std::min(g, 255));
    e.peBlue = BYTE(std::min(b, 255));
    e.peFlags = PC_NOCOLLAPSE;
}

HPALETTE GetFrameworkPalette()
{
    static HPALETTE palette = [] {
        Vector<byte> room;
        room.Resize(sizeof(LOGPALETTE) + 256 * sizeof(PALETTEENTRY), 0);
        LOGPALETTE& p = *reinterpret_cast<LOGPALETTE*>(room.Begin());
        p.palVersion = 0x300;
        for (int r = 0; r < 6; r++)
            for (int g = 0; g < 6; g++)
                for (int b = 0; b < 6; b++)
                    AddPaletteEntry(p, 51 * r, 51 * g, 51 * b);
        for (int v = 0; v <= 256; v += 16)
            AddPaletteEntry(p, v, v, v);
        AddPaletteEntry(p, 0, 0, 0);
        return CreatePalette(&p);
    }();
    return palette;
}

}
