// Tables on pages: column rectangles from the relative widths, rows laid out one after another with
// the grid between them, a row moved whole to the next page when a cell's text would not begin (or,
// for a kept row, not end) on the page the row begins on, a header repeated below the top of every
// later page, and a kept table moved once to the next page when it does not fit on one. The layout
// is cached per page rectangle and start, so every paint pass and query reuses it. On a page without
// page control (one endless page: viewers, measuring) a table never moves to a next page, as no
// paragraph does: it goes on down, its places saturating at the end of the int range.
#include "RichTable.h"
#include "PageRule.h"
#include "PlaceMove.h"
#include "TableWalk.h"

#include "foundation/NumericHelpers.h"

#include <algorithm>

namespace Jov {

namespace {

int ClampY(int64 y)
{
    return ClampToInt(double(y));
}

}

Rect RichTable::ReducePage(const Rect& page) const
{
    Rect r(ClampY(int64(page.left) + format.left_margin), page.top,
           ClampY(int64(page.right) - format.right_margin), page.bottom);
    r = Rect(ClampY(int64(r.left) + format.frame), ClampY(int64(r.top) + format.frame),
             ClampY(int64(r.right) - format.frame), ClampY(int64(r.bottom) - format.frame));
    return r.IsEmpty() ? page : r;
}

RichLayoutContext RichTable::CellContext(const RichTableLayout& l, const RichLayoutContext& rc, int row, int col,
                                         PagePos& end, int o) const
{
    int last = std::min(row + std::max(cell[row][col].vspan, 0), l.row.GetCount() - 1);
    end = l.row[last].pye;
    end.page += o;
    RichLayoutContext cc = rc;
    cc.page = l.row[row].cell[col].rect;
    cc.py = l.row[row].pyy;
    cc.py.page += o;
    return cc;
}

void RichTable::LayoutRows(RichTableLayout& l, RichLayoutContext rc, int n, bool moveRows) const
{
    const int cols = GetColumns();
    l.col.Clear();
    l.row.Clear();

    // In 64 bits: a wide page times a width sum of 10000 leaves the int range.
    int64 total = 0;
    for (int w : format.column)
        total += w;
    int64 width = int64(rc.page.right) - rc.page.left;
    int64 sum = 0;
    int left = rc.page.left;
    for (int i = 0; i < cols; i++) {
        sum += format.column[i];
        int right = total > 0 ? ClampY(rc.page.left + sum * width / total) : rc.page.right;
        l.col.Add(Rect(left, rc.page.top, right, rc.page.bottom));
        left = right;
    }

    const int grid = format.grid;
    const int half = grid / 2;
    rc.py = MovePlace(rc.py, format.frame, rc.page);
    l.end = rc.py;
    l.row.Resize(n);
    for (RichTableRowLayout& row : l.row)
        row.cell.Resize(cols);
    for (int r = 0; r < n; r++) {
        RichTableRowLayout& row = l.row[r];
        const int entries = std::min(cols, cell[r].GetCount());
        row.first = r == 0;
        row.py = rc.py;
        if (r > 0)
            rc.py = MovePlace(rc.py, grid, rc.page);

        // Stepping by hspan + 1 passes over the entries a span covers from the left; an entry met
        // that is not a master is covered from a row above.
        bool fromAbove = false;
        bool kept = r < format.header || format.keep;
        for (int c = 0; c < entries; c += std::max(cell[r][c].hspan, 0) + 1) {
            if (!IsMaster(r, c)) {
                fromAbove = true;
                continue;
            }
            const RichTableCell& x = cell[r][c];
            RichTableCellLayout& cl = row.cell[c];
            int lastCol = std::min(c + std::max(x.hspan, 0), cols - 1);
            int lastRow = std::min(r + std::max(x.vspan, 0), n - 1);
            cl.x0 = l.col[c].left;
            cl.x1 = l.col[lastCol].right;
            cl.rect = Rect(cl.x0, rc.page.top, cl.x1, rc.page.bottom);
            cl.master = 1;
            for (int rr = r + 1; rr <= lastRow; rr++)
                l.row[rr].cell[c].master = l.row[rr].cell[c].last = 0;
            l.row[lastRow].cell[c].last = 1;
            if (c > 0)
                cl.rect.left = ClampY(int64(cl.rect.left) + half);
            if (lastCol < cols - 1)
                cl.rect.right = ClampY(int64(cl.rect.right) - (grid - half));
            kept = kept || x.format.keep;
        }

        // A row below a span from above never moves alone: the span would be torn.
        if (moveRows && !fromAbove)
            for (int c = 0; c < entries; c += std::max(cell[r][c].hspan, 0) + 1) {
                RichLayoutContext cc = rc;
                cc.page = row.cell[c].rect;
                PagePos top = cell[r][c].GetTop(cc);
                if (top.page != rc.py.page || (kept && cell[r][c].GetHeight(cc).page != top.page)) {
                    rc.py = PagePos(rc.py.page + 1, rc.page.top);
                    row.py = rc.py;
                    row.first = 1;
                    break;
                }
            }

        row.pyy = rc.py;
        for (int c = 0; c < entries; c += std::max(cell[r][c].hspan, 0) + 1) {
            if (!IsMaster(r, c))
                continue;
            RichLayoutContext cc = rc;
            cc.page = row.cell[c].rect;
            l.row[std::min(r + std::max(cell[r][c].vspan, 0), n - 1)].cell[c].end = cell[r][c].GetHeight(cc);
        }
        for (int c = 0; c < cols; c++)
            if (row.cell[c].last && PlaceBefore(rc.py, row.cell[c].end))
                rc.py = row.cell[c].end;
        row.pye = rc.py;
        l.end = rc.py;
    }
}

const RichTableLayout& RichTable::Realize(const RichLayoutContext& rc0) const
{
    if (layout_py.page >= 0 && SamePlace(layout_py, rc0.py) && layout_page == rc0.page && layout_rows == GetRows() &&
        layout_columns == GetColumns())
        return layout;
    layout_page = rc0.page;
    layout_py = rc0.py;
    const int rows = GetRows();
    const bool control = TableWalkLevel::Current() < TABLE_PAGE_CONTROL_DEPTH;
    TableWalkLevel walk;
    RichLayoutContext rc = rc0;
    // A table moved to the next page starts where any part would: at the top of the body's page.
    auto nextPage = [&] { rc.py = PagePos(rc.py.page + 1, rc0.page.top); };
    rc.py = MovePlace(rc.py, format.before, rc0.page);
    if (rc.py.y > rc0.page.bottom && HasPageControl(rc0.page))
        nextPage();
    rc.page = ReducePage(rc0.page);
    reduced_page = rc.page;
    repeat_header = false;
    layout_columns = GetColumns();
    layout_rows = rows;

    header_layout = RichTableLayout();
    int h = control ? std::min(format.header, rows) : 0;
    if (h > 0) {
        RichLayoutContext hc = rc;
        hc.py = PagePos(0, rc.page.top);
        LayoutRows(header_layout, hc, h, control);
        // Rows below a repeated header run in the page less the header, and a cell whose margins do
        // not fit in what is left lays no text out: a header taking more than half of the page is
        // not repeated, so that the rows keep room for their text.
        int64 rowsTop = int64(header_layout.end.y) + format.grid;
        bool room = rowsTop - rc.page.top <= (int64(rc.page.bottom) - rc.page.top) / 2;
        if (header_layout.row[h - 1].pye.page == header_layout.row[0].pyy.page && room) {
            if (h < rows) {
                RichTableLayout trial;
                LayoutRows(trial, rc, rows, control);
                if (trial.row[h].pyy.page != rc.py.page)
                    nextPage();
            }
            repeat_header = true;
            rc.page.top = ClampY(rowsTop);
            reduced_page = rc.page;
        }
    }

    LayoutRows(layout, rc, rows, control);
    if (control && format.keep && rows > 0 && layout.row[rows - 1].pye.page != layout.row[0].pyy.page) {
        nextPage();
        LayoutRows(layout, rc, rows, control);
    }
    // The header repeats on the pages after the one its own rows end on. That is the page the table
    // starts on, unless its rows moved on from there: a frame higher than the page pushes the first
    // row over, in the header's layout as well as here.
    start_page = repeat_header ? layout.row[h - 1].pye.page : rc.py.page;
    IndexRows(layout);
    IndexRows(header_layout);
    return layout;
}

void RichTable::IndexRows(RichTableLayout& l) const
{
    const int cols = GetColumns();
    const int rows = l.row.GetCount();
    l.cover.Clear();
    l.cover_page = rows ? l.row[0].pyy.page : 0;
    int pos = 0;
    int tables = 0;
    PagePos furthest(INT_MIN, INT_MIN);
    for (int r = 0; r < rows; r++) {
        RichTableRowLayout& row = l.row[r];
        row.pos = pos;
        row.tables = tables;
        const int entries = std::min(cols, cell[r].GetCount());
        for (int c = 0; c < entries; c += std::max(cell[r][c].hspan, 0) + 1) {
            if (!IsMaster(r, c))
                continue;
            const RichTableCell& x = cell[r][c];
            pos += x.text.GetLength() + 1;
            tables += x.text.GetTableCount();
            // The pieces the paint lays out for the cell (CellContext): from the row's content top to
            // where its span ends, on the cell's column rectangle.
            const RichTableCellLayout& cl = row.cell[c];
            const PagePos from = row.pyy;
            const PagePos to = l.row[std::min(r + std::max(x.vspan, 0), rows - 1)].pye;
            const bool lastCol = std::min(c + std::max(x.hspan, 0), cols - 1) == cols - 1;
            if (to > furthest)
                furthest = to;
            for (int p = from.page; p <= to.page; p++) {
                const int i = p - l.cover_page;
                if (i >= l.cover.GetCount())
                    l.cover.ResizeGrowing(i + 1);
                RichTablePageCover& k = l.cover[i];
                k.top.Add(p == from.page ? from.y : cl.rect.top);
                k.bottom.Add(p == to.page ? to.y : cl.rect.bottom);
                (c == 0 ? k.outer_left : k.inner_left).Add(cl.x0);
                (lastCol ? k.outer_right : k.inner_right).Add(cl.x1);
            }
        }
        row.furthest = furthest;
    }
}

RichPlace RichTable::GetHeight(const RichLayoutContext& rc) const
{
    const RichTableLayout& l = Realize(rc);
    int64 y = PlaceFrom(l.end, rc.page) + format.frame + format.after;
    if (y > rc.page.bottom && HasPageControl(rc.page))
        return PagePos(l.end.page + 1, rc.page.top);
    return PlaceAt(l.end.page, y);
}

PagePos RichTable::GetTop(const RichLayoutContext& rc) const
{
    const RichTableLayout& l = Realize(rc);
    if (l.row.IsEmpty())
        return rc.py;
    return MovePlace(l.row[0].pyy, -int64(format.frame), rc.page);
}

}
