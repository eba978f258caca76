// WM_QUERYNEWPALETTE and WM_PALETTECHANGED: on a 256-colour screen the window realises the
// framework palette whenever the system palette may have changed, and repaints when colours moved.
#include "WndProc.h"

#include "draw/ScreenDraw.h"

namespace Jov {

LRESULT WndProcRows::Palette(WndMsg& m)
{
    if (!m.hwnd || !SystemDraw::UsesPalette() ||
        (m.message == WM_PALETTECHANGED && HWND(m.wParam) == m.hwnd))
        return m.Default();
    HDC dc = GetDC(m.hwnd);
    HPALETTE old = SelectPalette(dc, GetFrameworkPalette(), TRUE);
    int n = RealizePalette(dc);
    SelectPalette(dc, old, TRUE);
    RealizePalette(dc);
    ReleaseDC(m.hwnd, dc);
    if (n)
        InvalidateRect(m.hwnd, nullptr, TRUE);
    return n;
}

}
