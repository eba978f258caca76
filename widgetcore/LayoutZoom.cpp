// The layout zoom: four process-wide ints, a numerator and a denominator size, measured from the
// default font on first use. A horizontal layout value v becomes v * num.cx / den.cx (the product
// first, truncated toward zero), a vertical one likewise with cy.
#include "Ctrl.h"
#include "LayoutZoom.h"

#include "draw/TextMeasure.h"
#include "richtext/Zoom.h"

#include <algorithm>

namespace Jov {

static Size zoomNum;
static Size zoomDen;

const char* Ctrl::GetZoomText()
{
    return "OK Cancel Exit Retry";
}

// Dialogs are scaled up for larger fonts, never down.
void Ctrl::EnsureLayoutZoom()
{
    if (zoomNum.cx && zoomDen.cx)
        return;
    if (!zoomNum.cx)
        zoomNum = MeasureText(GetZoomText(), DefaultFont());
    if (!zoomDen.cx)
        zoomDen = Size(99, 13);
    zoomNum.cx = std::max(zoomNum.cx, zoomDen.cx);
    zoomNum.cy = std::max(zoomNum.cy, zoomDen.cy);
    InitRichTextScreenZoom();
}

void InitRichTextScreenZoom()
{
    SetRichTextScreenZoom(Ctrl::HorzLayoutZoom(96), 600);
}

int Ctrl::HorzLayoutZoom(int cx)
{
    EnsureLayoutZoom();
    return int(int64(cx) * zoomNum.cx / zoomDen.cx);
}

int Ctrl::VertLayoutZoom(int cy)
{
    EnsureLayoutZoom();
    return zoomDen.cy ? int(int64(cy) * zoomNum.cy / zoomDen.cy) : cy;
}

Size Ctrl::LayoutZoom(int cx, int cy)
{
    return Size(HorzLayoutZoom(cx), VertLayoutZoom(cy));
}

// Zero widths make the next zooming call measure again; a zero height of the denominator leaves
// vertical values unscaled instead of dividing by it.
void Ctrl::SetLayoutZoom(Size num, Size den)
{
    zoomNum = num;
    zoomDen = den;
}

void Ctrl::GetLayoutZoom(Size& num, Size& den)
{
    num = zoomNum;
    den = zoomDen;
}

void Ctrl::NoLayoutZoom()
{
    SetLayoutZoom(Size(1, 1), Size(1, 1));
}

Font MakeZoomedFont(int face, int height)
{
    return Font(face, 0, Ctrl::VertLayoutZoom(height), 0);
}

Font FontWithHeight(int height)
{
    return MakeZoomedFont(0, height);
}

Font ZoomedSerifFont(int height)
{
    return MakeZoomedFont(1, height);
}

Font ZoomedSansFont(int height)
{
    return MakeZoomedFont(2, height);
}

Font ZoomedMonoFont(int height)
{
    return MakeZoomedFont(3, height);
}

Font MakeFace2Font(int height)
{
    return MakeZoomedFont(2, height);
}

}
