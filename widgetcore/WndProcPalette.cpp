// WM_QUERYNEWPALETTE and WM_PALETTECHANGED: on a 256-colour screen the window realises the
// framework palette whenever the system palette may have changed, and repaints when colours moved.
#include "WndProc.h"

namespace Jov {

// FIXME: the palette mode is SystemDraw::UsesPalette() and the palette GetFrameworkPalette(); both
// come with the drawing target ("Draw 5/8"). Until then no window realises a palette.
static bool InPaletteMode()
{
    return false;
}

static HPALETTE FrameworkPalette()
{
    return nullptr;
}

LRESULT WndProcRows::Palette(WndMsg& m)
{
    if (!m.hwnd || !InPaletteMode() ||
        (m.message == WM_PALETTECHANGED && HWND(m.wParam) == m.hwnd))
        return m.Default();
    HDC dc = GetDC(m.hwnd);
    HPALETTE old = SelectPalette(dc, FrameworkPalette(), TRUE);
    int n = RealizePalette(dc);
    SelectPalette(dc, old, TRUE);
    RealizePalette(dc);
    ReleaseDC(m.hwnd, dc);
    if (n)
        InvalidateRect(m.hwnd, nullptr, TRUE);
    return n;
}

}
