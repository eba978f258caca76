// The screen target and its facts, the framework palette, and colours on palette devices through the
// test seam (the 24-bit display of the tests is never a palette device).
#include "GdiTestSupport.h"

#include "draw/ScreenContext.h"
#include "draw/ScreenDraw.h"

using namespace Jov;
using namespace JovTest;

TEST(ScreenDraw, TheScreenIsAnUnpalettedScreenTargetOverTheVirtualScreen)
{
    // The virtual screen starts at negative coordinates when a monitor stands left of or above the
    // primary one, so the rectangle built from the size has to be moved to the system's origin
    // before comparing.
    Rect virtualScreen(0, 0, GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
    EXPECT_EQ(GetVirtualScreenRect(), virtualScreen.Offseted(GetSystemMetrics(SM_XVIRTUALSCREEN),
                                                             GetSystemMetrics(SM_YVIRTUALSCREEN)));
    ScreenDraw screen(false);
    EXPECT_EQ(screen.GetTargetFlags(), TargetScreen | TargetNativeUnits | TargetBandedData);
    EXPECT_EQ(screen.GetVisibleRect(), GetVirtualScreenRect());
    // The page is the primary monitor alone, which can be smaller than the visible rectangle when
    // there are several.
    EXPECT_EQ(screen.GetPageExtent(), Size(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
    EXPECT_EQ(ScreenPageExtent(), screen.GetPageExtent());
    EXPECT_FALSE(IsScreenPaletted());
    // Compared by address: both calls must give the same object. The handle of ScreenDC is
    // likewise kept from call to call, so a caller must not release it.
    EXPECT_EQ(&ScreenInfoDraw(), &ScreenInfoDraw());
    EXPECT_EQ(ScreenDC(), ScreenDC());
    EXPECT_NE(ScreenDC(), ScreenIC());
}

namespace {

struct PaletteEntryCase {
    int  index;
    BYTE r, g, b;
};

// Cube entries are 36 * r + 6 * g + b with steps 0 to 5 of 51 each: 181 = 36 * 5 + 1 is 255, 0,
// 51. From 216 on the greys rise by 16, and the last, 232, would reach 256 and is capped.
const PaletteEntryCase paletteCases[] = {
    { 0, 0, 0, 0 }, { 1, 0, 0, 51 }, { 6, 0, 51, 0 }, { 36, 51, 0, 0 }, { 181, 255, 0, 51 },
    { 215, 255, 255, 255 }, { 216, 0, 0, 0 }, { 217, 16, 16, 16 }, { 231, 240, 240, 240 },
    { 232, 255, 255, 255 }, { 233, 0, 0, 0 },
};

}

TEST(ScreenDraw, TheFrameworkPaletteIsTheCubeTheGreysAndBlack)
{
    HPALETTE palette = GetFrameworkPalette();
    ASSERT_TRUE(palette);
    EXPECT_EQ(GetFrameworkPalette(), palette);
    PALETTEENTRY entries[256];
    // There is room for 256, but only 216 + 17 + 1 = 234 entries exist.
    ASSERT_EQ(GetPaletteEntries(palette, 0, 256, entries), 234u);
    for (const PaletteEntryCase& c : paletteCases) {
        const PALETTEENTRY& e = entries[c.index];
        EXPECT_EQ(e.peRed, c.r) << c.index;
        EXPECT_EQ(e.peGreen, c.g) << c.index;
        EXPECT_EQ(e.peBlue, c.b) << c.index;
        EXPECT_EQ(e.peFlags, PC_NOCOLLAPSE) << c.index;
    }
}

TEST(ScreenDraw, APaletteEntryIsCappedAt255AndCounted)
{
    // LOGPALETTE itself holds one entry, and the bytes after it take the others. They must start
    // as zero because palNumEntries is the count that AddPaletteEntry raises.
    alignas(LOGPALETTE) BYTE room[sizeof(LOGPALETTE) + 2 * sizeof(PALETTEENTRY)] = {};
    LOGPALETTE& p = *reinterpret_cast<LOGPALETTE*>(room);
    // Without the cap a BYTE would turn 256 into 0 and 300 into 44.
    AddPaletteEntry(p, 256, 10, 300);
    AddPaletteEntry(p, 1, 2, 3);
    EXPECT_EQ(p.palNumEntries, 2);
    const PALETTEENTRY* e = p.palPalEntry;
    EXPECT_EQ(e[0].peRed, 255);
    EXPECT_EQ(e[0].peGreen, 10);
    EXPECT_EQ(e[0].peBlue, 255);
    EXPECT_EQ(e[0].peFlags, PC_NOCOLLAPSE);
    EXPECT_EQ(e[1].peBlue, 3);
}

namespace {

const Size page(800, 600);
const Size dpi(96, 96);

struct DeviceColorCase {
    Color    color;
    COLORREF mapped;   // on a 256-colour palette device
};

// Greys take the nearest grey entry, here 216 + (100 + 8) / 16 = 222. Other colours round each
// channel to a cube step: 30, 180, 90 give 1, 4, 2.
const DeviceColorCase deviceColorCases[] = {
    { Color(100, 100, 100), PALETTEINDEX(222) },
    { Color(255, 0, 51), PALETTEINDEX(181) },
    { Color(30, 180, 90), PALETTEINDEX(36 * 1 + 6 * 4 + 2) },
    { Color(8, 8, 8), PALETTEINDEX(217) },
    // The 20 static colours of the system palette stay as they are.
    { White(), 0xFFFFFF },
    { Black(), 0x000000 },
    { Color(0xC0, 0xDC, 0xC0), 0xC0DCC0 },
    { Color(0x80, 0x80, 0x80), 0x808080 },
    { Null, 0x000000 },
};

}

TEST(ScreenDraw, ColoursOnA256ColourPaletteDeviceMapOntoTheFrameworkPalette)
{
    ScopedDeviceCaps caps(page, dpi, 1);
    DibContext dib(4, 4);
    SystemDraw w(dib.dc);
    HPALETTE palette = GetFrameworkPalette();
    for (const DeviceColorCase& c : deviceColorCases) {
        COLORREF mapped = w.ToDeviceColor(c.color);
        EXPECT_EQ(mapped, c.mapped) << ToTextOf(c.color).Begin();
        // A cube colour is its own entry.
        if (mapped >> 24 == 1 && (mapped & 0xFFFF) < 216) {
            // PALETTEINDEX puts 1 in the high byte and the index in the low word, and indexes
            // below 216 are the cube. The expected colour is each channel rounded to a multiple of
            // 51: 30 to 51, 180 to 204, 90 to 102.
            PALETTEENTRY e;
            GetPaletteEntries(palette, mapped & 0xFFFF, 1, &e);
            EXPECT_EQ(RGB(e.peRed, e.peGreen, e.peBlue),
                      RGB((c.color.GetRed() + 25) / 51 * 51, (c.color.GetGreen() + 25) / 51 * 51,
                          (c.color.GetBlue() + 25) / 51 * 51));
        }
    }
}

// On a palette device of another size, or with the palette switched off, the device's nearest colour:
// a memory context without a bitmap of its own is monochrome, and its nearest colour is black or white.
TEST(ScreenDraw, OtherPaletteDevicesTakeTheNearestColour)
{
    HDC mono = CreateCompatibleDC(nullptr);
    Color c(30, 180, 90);
    COLORREF nearest = GetNearestColor(mono, c.Packed());
    // If the device could show this colour as it is, the nearest colour and an unmapped one would
    // look alike and the checks below would prove nothing.
    ASSERT_NE(nearest, c.Packed());
    {
        ScopedDeviceCaps caps(page, dpi, 3);
        SystemDraw w(mono);
        EXPECT_EQ(w.ToDeviceColor(c), nearest);
    }
    {
        ScopedDeviceCaps caps(page, dpi, 1);
        SystemDraw w(mono);
        // The switch is static and outlasts w, so it has to be turned on again for the check below
        // and for later tests.
        SystemDraw::SetUsePalette(false);
        EXPECT_EQ(w.ToDeviceColor(c), nearest);
        SystemDraw::SetUsePalette(true);
        EXPECT_EQ(w.ToDeviceColor(c), COLORREF(PALETTEINDEX(62)));
    }
    {
        ScopedDeviceCaps caps(page, dpi, 0);
        SystemDraw w(mono);
        // Without a palette the colour passes unchanged, even though this context cannot show it.
        EXPECT_EQ(w.ToDeviceColor(c), c.Packed());
    }
    // Deleted only here, after the SystemDraw objects over it have ended with their blocks.
    DeleteDC(mono);
}
