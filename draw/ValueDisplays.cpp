// The colour, drawing, size-text, vertically centring and icon displays, and their shared instances.
#include "ValueDisplays.h"

#include "AttrText.h"
#include "Drawing.h"
#include "StdDisplay.h"

#include "foundation/Singleton.h"

#include <algorithm>

namespace Jov {

void ColorDisplayNull::PaintValue(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword style) const
{
    if (v.IsNull())
        DefaultDisplay().PaintValue(w, r, nulltext_, ink, paper, style);
    else
        w.FillRect(r, Color(v));
}

void DrawingDisplayCls::PaintValue(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword style) const
{
    w.PutDrawing(r, Drawing(v));
}

Size DrawingDisplayCls::PreferredSize(const Value& v) const
{
    return Drawing(v).size;
}

Size DrawingDisplayCls::ScaledSize(const Value& v, int cx, int cy) const
{
    return Drawing(v).RatioSize(cx, cy);
}

// The rectangle's width is not an angle: the text goes out horizontally.
void SizeTextDisplayCls::PaintValue(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword style) const
{
    // Negated, the number counts as character height rather than cell height: a rectangle 20
    // pixels high asks for -20.
    w.PutText(r.left, r.top, 0, v.ToString(), Font(2, 0, 0, 0)(-r.GetHeight()), ink);
}

void VCenterDisplay::PaintValue(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword style) const
{
    if (v.TypeNumber() == IMAGE_VALUE) {
        Image img = v;
        // The offset may go negative, so an image higher than the rectangle overhangs equally on
        // both sides: 30 pixels in a height of 20 start 5 above the top.
        w.PutImage(r.left, r.top + (r.GetHeight() - img.GetHeight()) / 2, img);
        return;
    }
    Font font = DefaultFont();
    w.PutText(r.left, r.top + (r.GetHeight() - font.CellHeight()) / 2, DisplayText(v), font, ink);
}

// The inner display is held by pointer and not owned. A display given to SetDisplay must outlive
// this object; the default is the shared one.
DisplayWithIcon::DisplayWithIcon() : display_(&DefaultDisplay()), spacing_(0) {}

void DisplayWithIcon::PaintPaper(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword style) const
{
    display_->PaintPaper(w, r, v, ink, paper, style);
}

void DisplayWithIcon::PaintValue(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword style) const
{
    Rect rest = r;
    Size is = icon_.GetSize();
    // Unlike VCenterDisplay, an icon higher than the rectangle is held at the top edge: 24 pixels
    // in a height of 16 would give -4, which becomes 0.
    if (!icon_.IsEmpty())
        w.PutImage(r.left, r.top + std::max(0, (r.GetHeight() - is.cy) / 2), icon_);
    // With left at 10, an icon 16 wide and a spacing of 4, the inner display starts at 30. The
    // spacing is added even when no icon is set.
    rest.left += is.cx + spacing_;
    display_->PaintValue(w, rest, v, ink, paper, style);
}

Size DisplayWithIcon::PreferredSize(const Value& v) const
{
    // This must add up the same widths that PaintValue uses. An inner size of 50 x 14 with a 16 x
    // 16 icon and a spacing of 4 gives 70 x 16.
    Size sz = display_->PreferredSize(v);
    Size is = icon_.GetSize();
    return Size(sz.cx + is.cx + spacing_, std::max(sz.cy, is.cy));
}

// The four getters hand out one shared object per class, reached through const references.
// DisplayWithIcon has none, since its icon, spacing and inner display are set per object.
const Display& GetColorDisplayNull()
{
    return StaticInstance<ColorDisplayNull>();
}

const Display& GetDrawingDisplay()
{
    return StaticInstance<DrawingDisplayCls>();
}

const Display& GetSizeTextDisplay()
{
    return StaticInstance<SizeTextDisplayCls>();
}

const Display& GetVCenterDisplay()
{
    return StaticInstance<VCenterDisplay>();
}

}
