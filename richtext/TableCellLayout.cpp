// A cell's text on pages: it runs in the cell's column rectangle less borders and margins, starts
// below the top ones (lower still when it is aligned to the centre or the bottom of a span that
// ends on the page it starts on) and ends above the bottom ones, at least its minimum height down.
// A cell whose borders and margins leave no room between its sides keeps its column rectangle and
// lays no text out.
#include "RichTable.h"
#include "CaretRect.h"
#include "PageRule.h"
#include "PlaceMove.h"
#include "HotPos.h"

#include "foundation/NumericHelpers.h"

namespace Jov {

namespace {

int ClampY(int64 y)
{
    return ClampToInt(double(y));
}

// Where the text of a cell that begins at rc.py starts: below its top border and margin. One place
// for the layout, the paint and the queries, so that they share one layout of any table in it.
RichPlace TextTop(const RichCellFormat& f, const RichLayoutContext& rc)
{
    return MovePlace(rc.py, int64(f.border.top) + f.margin.top, rc.page);
}

}

bool RichTableCell::ReduceRect(RichLayoutContext& rc) const
{
    const Rect& b = format.border;
    const Rect& m = format.margin;
    const Rect& p = rc.page;
    Rect r(ClampY(int64(p.left) + b.left + m.left), ClampY(int64(p.top) + b.top + m.top),
           ClampY(int64(p.right) - b.right - m.right), ClampY(int64(p.bottom) - b.bottom - m.bottom));
    if (r.left >= r.right)
        return false;
    // Vertically the text keeps the page as it was when borders and margins leave no room: tables
    // nested deep, or rows below a large repeated header, would otherwise lose their texts.
    if (r.top >= r.bottom) {
        r.top = p.top;
        r.bottom = p.bottom;
    }
    rc.page = r;
    return true;
}

RichPlace RichTableCell::AlignTop(const RichLayoutContext& rc, PagePos end) const
{
    const Rect& b = format.border;
    const Rect& m = format.margin;
    RichPlace start = TextTop(format, rc);
    int align = format.align;
    if (end.page != rc.py.page || (align != RichCellFormat::ALIGN_BOTTOM && align != RichCellFormat::ALIGN_CENTER))
        return start;
    // The text is measured from where GetHeight lays it out, so both share one layout of any table
    // in it. On the one page the span stays on, that is the height measured from rc.py.
    RichLayoutContext t = rc;
    t.py = start;
    PagePos e = text.GetHeight(t);
    if (e.page != start.page)
        return start;
    int64 free = int64(end.y) - e.y - b.bottom - m.bottom;
    if (free > 0)
        start = MovePlace(start, align == RichCellFormat::ALIGN_CENTER ? free / 2 : free, rc.page);
    return start;
}

RichLayoutContext RichTableCell::TextContext(RichLayoutContext rc, PagePos end) const
{
    if (ReduceRect(rc))
        rc.py = AlignTop(rc, end);
    return rc;
}

PagePos RichTableCell::GetTop(RichLayoutContext rc) const
{
    if (!ReduceRect(rc))
        return rc.py;
    rc.py = TextTop(format, rc);
    return text.GetTop(rc);
}

RichPlace RichTableCell::GetHeight(RichLayoutContext rc) const
{
    const Rect& b = format.border;
    const Rect& m = format.margin;
    const Rect page = rc.page;
    const int64 start = PlaceFrom(rc.py, page);
    const int pg = rc.py.page;
    int64 frame = int64(b.top) + m.top + b.bottom + m.bottom;
    if (!ReduceRect(rc)) {
        int64 y = start + frame + 80;
        if (y >= page.bottom && HasPageControl(page))
            return PagePos(pg + 1, ClampY(int64(page.top) + 80));
        return PlaceAt(pg, y);
    }
    rc.py = TextTop(format, rc);
    const RichPlace end = MovePlace(text.GetHeight(rc), int64(b.bottom) + m.bottom, rc.page);
    // A minimum height that would pass the foot of a page with page control is dropped; an endless
    // page has room for any, past the int range's end too.
    const int64 least = start + frame + format.min_height;
    const RichPlace atLeast = PlaceAt(pg, least);
    if ((least <= page.bottom || !HasPageControl(page)) && PlaceBefore(end, atLeast))
        return atLeast;
    return end;
}

int RichTableCell::GetPos(int x, PagePos p, RichLayoutContext rc, PagePos end) const
{
    return text.GetPos(x, p, TextContext(rc, end));
}

RichCaretRect RichTableCell::GetCaret(int pos, RichLayoutContext rc, PagePos end) const
{
    return text.GetCaret(pos, TextContext(rc, end));
}

RichHotPos RichTableCell::GetHotPos(int x, PagePos p, int tolerance, RichLayoutContext rc, PagePos end) const
{
    return text.GetHotPos(x, p, tolerance, TextContext(rc, end));
}

void RichTableCell::GatherValuePositions(Vector<RichValPos>& out, RichLayoutContext rc, PagePos end, int pos,
                                         int kind) const
{
    text.GatherValuePositions(out, TextContext(rc, end), pos, kind);
}

}
