// Painting benchmarks check that their paint reaches the pixels: the area is filled with a colour
// that none of them paints, one more pass of a side runs, and some pixel of the area must differ.
#pragma once

#include "Bench.h"

namespace JovBench {

const COLORREF UnpaintedColor = RGB(1, 2, 3);

template <class F>
void RequirePainted(HDC dc, const RECT& area, F pass, const char* what)
{
    HBRUSH brush = CreateSolidBrush(UnpaintedColor);
    FillRect(dc, &area, brush);
    DeleteObject(brush);
    pass();
    GdiFlush();
    bool changed = false;
    for (int y = area.top; y < area.bottom && !changed; y++)
        for (int x = area.left; x < area.right && !changed; x++)
            changed = GetPixel(dc, x, y) != UnpaintedColor;
    RequireWork(changed, what);
}

}
