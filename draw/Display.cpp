// The base display's slots and PaintItem.
#include "Display.h"

#include "AttrText.h"
#include "StdDisplay.h"

namespace Jov {

void Display::PaintPaper(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword style) const
{
    const AttrText* t = FindAttrText(v);
    // The value's own paper beats the caller's, whatever the style says.
    if (t && !IsNull(t->paper))
        paper = t->paper;
    w.FillRect(r, paper);
}

void Display::PaintValue(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword style) const
{
    // Called through the virtual slot, so a display that overrides only PaintPaper changes the
    // background here too. It must precede the content, which it would otherwise cover.
    PaintPaper(w, r, v, ink, paper, style);
    StandardTextDisplay().PaintContent(w, r, v, ink, paper, style);
}

Size Display::PreferredSize(const Value& v) const
{
    // A token size, not a measurement; a display with a natural size has to override this.
    return Size(1, 1);
}

Size Display::ScaledSize(const Value& v, int cx, int cy) const
{
    return Size(cx, cy);
}

Display::~Display() {}

void PaintItem::Paint(Draw& w, const Rect& r, Color ink, Color paper, dword style) const
{
    // The display is borrowed, so it must outlive this item; the null test covers a
    // default-constructed one.
    if (display)
        display->PaintValue(w, r, value, ink, paper, style);
}

void PaintItem::Paint(Draw& w, int x, int y, int cx, int cy, Color ink, Color paper, dword style) const
{
    // Takes a size and passes on a rectangle whose right and bottom edges are exclusive.
    Paint(w, Rect(x, y, x + cx, y + cy), ink, paper, style);
}

Size PaintItem::PreferredSize() const
{
    return display ? display->PreferredSize(value) : Size(0, 0);
}

Size PaintItem::ScaledSize(int cx, int cy) const
{
    return display ? display->ScaledSize(value, cx, cy) : Size(0, 0);
}

}
