// Places in laid-out rich text. A PagePos is a page number and a y in document units, ordered page
// first; a PageRect is a rectangle on one page; a RichValPos is a labelled position (a paragraph
// label or an index entry) with the line where it stands.
#pragma once

#include "foundation/Rect.h"
#include "foundation/WString.h"

namespace Jov {

struct PagePos : Moveable<PagePos> {
    int page;
    int y;

    PagePos() : page(0), y(0) {}
    PagePos(int page, int y) : page(page), y(y) {}
};

// a before b: an earlier page, or the same page and a smaller y.
inline bool PagePosLess(const PagePos& a, const PagePos& b)
{
    return a.page < b.page || (a.page == b.page && a.y < b.y);
}

inline bool operator<(const PagePos& a, const PagePos& b)  { return PagePosLess(a, b); }
inline bool operator>(const PagePos& a, const PagePos& b)  { return PagePosLess(b, a); }
inline bool operator<=(const PagePos& a, const PagePos& b) { return !PagePosLess(b, a); }
inline bool operator>=(const PagePos& a, const PagePos& b) { return !PagePosLess(a, b); }
inline bool operator==(const PagePos& a, const PagePos& b) { return a.page == b.page && a.y == b.y; }
inline bool operator!=(const PagePos& a, const PagePos& b) { return !(a == b); }

struct PageRect : Rect {
    int page;

    PageRect() : page(0) {}
    PageRect(const Rect& r, int page) : Rect(r), page(page) {}
};

struct RichValPos : Moveable<RichValPos> {
    PagePos py;     // the line that holds the position
    int     pos;    // text position in the document
    WString text;   // the paragraph label or the index entry

    RichValPos() : pos(0) {}
};

}
