// The standard text display and its shared instances.
#include "StdDisplay.h"

#include "AttrText.h"
#include "DrawImg.h"
#include "TextHelpers.h"
#include "TextMeasure.h"

#include <algorithm>

namespace Jov {

namespace {

// What PaintContent and PreferredSize take from a value: its text, and from an AttrText its
// attributes over the display's.
struct ContentOf {
    WString text;
    Font    font;
    int     align;
    Color   ink;
    Image   image;
    int     imageSpacing = 0;

    // Starts from the display's own settings, which stay in force for a plain value and for each
    // attribute an AttrText leaves Null.
    ContentOf(const Value& v, int displayAlign, Color painterInk, dword style)
        : font(DefaultFont()), align(displayAlign), ink(painterInk)
    {
        const AttrText* t = FindAttrText(v);
        if (!t) {
            text = DisplayText(v);
            return;
        }
        text = t->text;
        if (!IsNull(t->ink))
            ink = t->ink;
        // Comes after the general ink so that it wins over it, but only when the style has none of
        // the cursor, select and read-only bits.
        if (!IsNull(t->normalInk) && !(style & (Display::CURSOR | Display::SELECT | Display::READONLY)))
            ink = t->normalInk;
        if (!IsNull(t->font))
            font = t->font;
        if (!IsNull(t->align))
            align = t->align;
        image = t->image;
        imageSpacing = t->imageSpacing;
    }
};

}

void StdDisplayClass::PaintValue(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword style) const
{
    PaintPaper(w, r, v, ink, paper, style);
    PaintContent(w, r, v, ink, paper, style);
}

void StdDisplayClass::PaintContent(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword style) const
{
    ContentOf c(v, align_, ink, style);
    int x = r.left;
    if (!c.image.IsEmpty()) {
        w.PutImage(r.left, r.top + std::max(0, (r.GetHeight() - c.image.GetHeight()) / 2), c.image);
        x = r.left + c.image.GetWidth() + c.imageSpacing;
    }
    Size t = MeasureMultilineText(c.text, c.font);
    int width = r.GetWidth();
    if (c.align == 2)
        x = r.right - t.cx;
    else if (c.align == 3)
        x += (width - t.cx) / 2;
    // Text taller than the rectangle starts at its top instead of above it.
    int y = r.top + std::max(0, (r.GetHeight() - MultilineTextHeight(c.text, c.font)) / 2);
    if (width >= t.cx) {
        DrawMultiLineText(w, x, y, width, c.text, c.font, c.ink, 0);
        return;
    }
    // The text is cut short of the dots, which mark where it was cut.
    Image dots = DrawImg::threedots();
    Size ds = dots.GetSize();
    // The clip leaves the dots' width free on the right and must be undone before they are drawn,
    // or they would be clipped away. With a width of 100 and dots 8 wide, text shows in the first
    // 92 pixels. The dots' lower edge sits on the first line's baseline.
    w.ClipTo(r.left, r.top, width - ds.cx, r.GetHeight());
    DrawMultiLineText(w, x, y, width, c.text, c.font, c.ink, 0);
    w.Restore();
    w.PutImage(r.left + width - ds.cx, y + c.font.Ascent() - ds.cy, dots, c.ink);
}

Size StdDisplayClass::PreferredSize(const Value& v) const
{
    // Ink and style affect only colour, so Null and 0 do for measuring.
    ContentOf c(v, align_, Null, 0);
    Size t = MeasureMultilineText(c.text, c.font);
    if (c.image.IsEmpty())
        return t;
    Size is = c.image.GetSize();
    // An image of 16 x 16 with spacing 4 beside text of 50 x 13 gives 70 x 16. Without an image
    // the spacing is not counted.
    return Size(is.cx + c.imageSpacing + t.cx, std::max(t.cy, is.cy));
}

const StdDisplayClass& StandardTextDisplay()
{
    // Made on first use, so the reference may be kept for the life of the process; DefaultDisplay
    // hands out this same object.
    static StdDisplayClass display(1);
    return display;
}

const Display& DefaultDisplay()
{
    return StandardTextDisplay();
}

const Display& DefaultCenterDisplay()
{
    static StdDisplayClass display(3);
    return display;
}

const Display& DefaultRightDisplay()
{
    static StdDisplayClass display(2);
    return display;
}

}
