// The pen, brush and colours of SystemDraw: one own pen and one own brush at a time, made only when
// the width or colour changes, and the mapping of colours onto a palette device.
#include "SystemDraw.h"

namespace Jov {

namespace {

bool usePalette = true;

// Never a caller's colour: after a reset the next pen and brush are always made.
const Color resetColor = Color::FromRaw(dword(-5));

const int penStyles[6] = { PS_NULL, PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT };

// The 20 colours a palette device keeps in its system palette; they need no mapping.
bool IsStaticSystemColor(COLORREF c)
{
    static const COLORREF statics[20] = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0, 0xC0DCC0, 0xF0CAA6,
        0xF0FBFF, 0xA4A0A0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    for (COLORREF s : statics)
        if (s == c)
            return true;
    return false;
}

}

bool SystemDraw::UsesPalette()
{
    return usePalette;
}

void SystemDraw::SetUsePalette(bool use)
{
    usePalette = use;
}

void SystemDraw::ResetObjectCaches()
{
    brush_color_ = resetColor;
    pen_color_ = resetColor;
    text_color_ = COLORREF(-1);
    pen_width_ = int(0x80000000);
    initial_brush_ = nullptr;
    brush_ = nullptr;
    initial_pen_ = nullptr;
    pen_ = nullptr;
}

void SystemDraw::ReleaseGdiObjects()
{
    if (initial_pen_)
        SelectObject(hdc_, initial_pen_);
    if (initial_brush_)
        SelectObject(hdc_, initial_brush_);
    if (pen_)
        DeleteObject(pen_);
    if (brush_)
        DeleteObject(brush_);
    ResetObjectCaches();
}

// The framework palette's indices: the 6 x 6 x 6 cube from 0, the 17 greys from 216.
COLORREF SystemDraw::ToDeviceColor(Color c) const
{
    COLORREF packed = c.Packed();
    if (!(device_flags_ & PALETTE_DEVICE))
        return packed;
    if ((device_flags_ & ODD_PALETTE_SIZE) || !usePalette)
        return GetNearestColor(hdc_, packed);
    if (IsStaticSystemColor(packed))
        return packed;
    int r = c.GetRed(), g = c.GetGreen(), b = c.GetBlue();
    if (r == g && g == b)
        return PALETTEINDEX(216 + ((r + 8) >> 4));
    return PALETTEINDEX(36 * ((r + 25) / 51) + 6 * ((g + 25) / 51) + (b + 25) / 51);
}

void SystemDraw::SelectPen(int width, Color c)
{
    // Widths below the style table (recorded drawings may hold any) draw no line, as the Null width.
    if (width < -6)
        width = -1;
    if (width == pen_width_ && c == pen_color_)
        return;
    int style = PS_SOLID;
    int w = width;
    if (width < 0) {
        style = penStyles[-width - 1];
        w = 0;
    }
    HPEN pen = CreatePen(style, w, ToDeviceColor(c));
    HGDIOBJ replaced = SelectObject(hdc_, pen);
    if (!initial_pen_)
        initial_pen_ = replaced;
    if (pen_)
        DeleteObject(pen_);
    pen_ = pen;
    pen_width_ = width;
    pen_color_ = c;
}

void SystemDraw::SelectBrushColor(Color c)
{
    if (c == brush_color_)
        return;
    HBRUSH brush = IsNull(c) ? nullptr : CreateSolidBrush(ToDeviceColor(c));
    HGDIOBJ replaced = SelectObject(hdc_, brush ? brush : GetStockObject(NULL_BRUSH));
    if (!initial_brush_)
        initial_brush_ = replaced;
    if (brush_)
        DeleteObject(brush_);
    brush_ = brush;
    brush_color_ = c;
}

}
