// SystemDraw's text output: one ExtTextOutW per run, in the font handle of the realized font at the
// angle, with the baseline one ascent below the run's top-left corner in the rotated frame.
#include "SystemDraw.h"

#include "FontHandle.h"
#include "GdiInternal.h"
#include "FontMetrics.h"
#include "TextMeasure.h"

#include "foundation/NumericHelpers.h"

#include <algorithm>
#include <cstdlib>

namespace Jov {

namespace {

// Longer runs go out in pieces of this length: GDI's text calls have limited the count they take.
const int MAX_RUN = 30000;
// Wine renders a glyph as a bitmap of its whole size before clipping it, in time growing with the
// square of the size (4 ms at 2048 pixels, a second or more at 32767): larger glyphs go out as their
// outlines, filled.
const int LARGE_GLYPH = 2048;

}

void SystemDraw::EmitText(int x, int y, int angle, const wchar* text, Font font, Color ink, int n,
                          const int* dx)
{
    if (n <= 0 || IsNull(ink))
        return;
    RealizeFont(font);
    while (n > MAX_RUN) {
        EmitText(x, y, angle, text, font, ink, MAX_RUN, dx);
        if (dx) {
            int64 sum = 0;
            for (int i = 0; i < MAX_RUN; i++)
                sum += dx[i];
            x += int(sum);
            dx += MAX_RUN;
        }
        else
            x += MeasureText(text, font, MAX_RUN).cx;
        text += MAX_RUN;
        n -= MAX_RUN;
    }
    // Wine renders a glyph whole before clipping it, and a font thousands of pixels high takes a
    // large part of a second: a run that cannot reach the clip box (n glyphs of the widest advance
    // and a cell's overhang from its corner, in any direction) is not drawn.
    Rect box;
    const FontMetrics& m = font.Metrics();
    if (!GetPaintableBox(hdc_, box) ||
        !TextCanReach(box, x, y, int64(n) * std::abs(m.maxWidth) + 2 * int64(std::abs(m.cellHeight)) + 2))
        return;
    COLORREF color = ToDeviceColor(ink);
    if (color != text_color_) {
        SetTextColor(hdc_, color);
        text_color_ = color;
    }
    HGDIOBJ old = SelectObject(hdc_, GetFontHandle(font, angle));
    int ascent = font.Ascent();
    if (angle == 0)
        y += ascent;
    else {
        double sin, cos;
        TenthDegreeSinCos(angle, sin, cos);
        x += RoundToInt(ascent * sin);
        y += RoundToInt(ascent * cos);
    }
    if (std::max(std::abs(m.cellHeight), std::abs(int(font.width))) <= LARGE_GLYPH)
        GetGdiCalls().extTextOut(hdc_, x, y, 0, nullptr, text, UINT(n), dx);
    else {
        SelectBrushColor(ink);
        int fillMode = SetPolyFillMode(hdc_, WINDING);
        BeginPath(hdc_);
        GetGdiCalls().extTextOut(hdc_, x, y, 0, nullptr, text, UINT(n), dx);
        EndPath(hdc_);
        FillPath(hdc_);
        SetPolyFillMode(hdc_, fillMode);
    }
    SelectObject(hdc_, old);
}

}
