// The queries on a laid-out table: each finds the master cell concerned, from the point, the text
// position or the column, and lets the cell's body answer inside the cell; positions come back
// relative to the table's start. And the repaint question after the change of a single cell.
#include "RichTable.h"
#include "CaretRect.h"
#include "HotPos.h"
#include "TableWalk.h"

#include <algorithm>

namespace Jov {

namespace {

// The difference is taken in 64 bits because two far-apart ints can overflow it: -2000000000 and
// 2000000000 lie 4000000000 apart.
int64 Distance(int a, int b)
{
    int64 d = int64(a) - b;
    return d < 0 ? -d : d;
}

}

// Walks the master cells row by row while pos adds up the text before each one, its length plus
// one. The first cell that ends after p and takes x adds its own answer to pos.
int RichTable::GetPos(int x, PagePos p, const RichLayoutContext& rc) const
{
    const RichTableLayout& l = Realize(rc);
    // Counted only after Realize, so the table's own layout sees just the tables around it, while
    // layouts started inside its cells see this one too.
    TableWalkLevel walk;
    const int cols = GetColumns();
    int pos = 0;
    bool any = false;
    for (int r = 0; r < l.row.GetCount(); r++)
        for (int c = 0; c < std::min(cols, cell[r].GetCount()); c++) {
            if (!IsMaster(r, c))
                continue;
            const RichTableCell& x0 = cell[r][c];
            const Rect& rect = l.row[r].cell[c].rect;
            PagePos end;
            RichLayoutContext cc = CellContext(l, rc, r, c, end);
            // hspan counts the extra columns covered: in a table of 3 columns, a cell at column 1
            // with hspan 1 reaches column 2, the last. A negative span counts as none.
            bool lastCol = c + std::max(x0.hspan, 0) >= cols - 1;
            // The outer columns also take points beside the table; a cell further in starts one
            // grid width before its rect. Nothing tests the cell's top, so a point above the table
            // falls into the first row.
            if (PagePosLess(p, end) && (c == 0 || int64(x) >= int64(rect.left) - format.grid) &&
                (lastCol || x < rect.right))
                return pos + x0.GetPos(x, p, cc, end);
            pos += x0.text.GetLength() + 1;
            any = true;
        }
    // Below the last cell the answer is the end of its text: lengths 3 and 5 bring pos to 10, and
    // 9 is the end of the second cell.
    return any ? pos - 1 : 0;
}

RichCaretRect RichTable::GetCaret(int pos, const RichLayoutContext& rc) const
{
    if (pos < 0 || pos > GetLength() || GetRows() == 0 || GetColumns() == 0)
        return RichCaretRect();
    const RichTableLayout& l = Realize(rc);
    TableWalkLevel walk;
    // FindCell also reduces pos to a position inside the cell found, which is what the cell is
    // then asked with.
    Point at = FindCell(pos);
    PagePos end;
    RichLayoutContext cc = CellContext(l, rc, at.y, at.x, end);
    return GetCell(at).GetCaret(pos, cc, end);
}

// A negative pos enters the table from outside, at the top row for a positive dir and the bottom
// row otherwise. The result is -1 once the move runs out of rows.
int RichTable::GetVertMove(int pos, int gx, const RichLayoutContext& rc, int dir) const
{
    const int rows = GetRows();
    const int cols = GetColumns();
    if (rows == 0 || cols == 0)
        return -1;
    const RichTableLayout& l = Realize(rc);
    TableWalkLevel walk;
    int r, c;
    if (pos < 0) {
        r = dir > 0 ? 0 : rows - 1;
        c = 0;
        // With right edges at 100, 200 and 300, a gx of 100 or 150 gives column 1; anything
        // further right stays in the last column.
        while (c < cols - 1 && l.col[c].right <= gx)
            c++;
        pos = -1;
    }
    else {
        Point at = FindCell(pos);
        r = at.y;
        c = at.x;
    }
    while (r >= 0 && r < rows) {
        // The slot may be covered by a merged cell, so its master answers. c itself stays, and
        // past a wide cell the move goes on in the column it had.
        Point m = GetMaster(r, c);
        const RichTableCell& x = GetCell(m);
        PagePos end;
        RichLayoutContext cc = x.TextContext(CellContext(l, rc, m.y, m.x, end), end);
        int q = x.text.GetVertMove(pos, gx, cc, dir);
        if (q >= 0)
            return GetCellPos(m) + q;
        // Going down skips every row the cell spans: a master in row 2 with vspan 1 leads to row
        // 4. The next cell is then entered from its edge, since pos means nothing there.
        r = dir > 0 ? m.y + std::max(x.vspan, 0) + 1 : m.y - 1;
        pos = -1;
    }
    return -1;
}

RichHotPos RichTable::GetHotPos(int x, PagePos p, int tolerance, const RichLayoutContext& rc) const
{
    const int cols = GetColumns();
    if (cols == 0)
        return RichHotPos();
    const RichTableLayout& l = Realize(rc);
    TableWalkLevel walk;
    RichHotPos hot;
    // Tables are numbered from 1, starting with this one; the enclosing body adds those that come
    // before it.
    hot.table = 1;
    hot.page_left = rc.page.left;
    hot.page_width = rc.page.GetWidth();
    const int left = l.col[0].left;
    const int right = l.col.Top().right;
    // The outer edges are tested by x alone, before any cell. The left one wins when both are
    // within tolerance, and delta is signed: x 97 against an edge at 100 gives -3.
    if (Distance(x, left) <= tolerance || Distance(x, right) <= tolerance) {
        bool atLeft = Distance(x, left) <= tolerance;
        hot.column = atLeft ? RichHotPos::LEFT_EDGE : RichHotPos::RIGHT_EDGE;
        hot.delta = x - (atLeft ? left : right);
        return hot;
    }
    int tables = 0;
    for (int r = 0; r < l.row.GetCount(); r++)
        for (int c = 0; c < std::min(cols, cell[r].GetCount()); c++) {
            if (!IsMaster(r, c))
                continue;
            const RichTableCell& x0 = cell[r][c];
            const RichTableCellLayout& cl = l.row[r].cell[c];
            PagePos end;
            RichLayoutContext cc = CellContext(l, rc, r, c, end);
            if (PagePosLess(p, end)) {
                int lastCol = std::min(c + std::max(x0.hspan, 0), cols - 1);
                // A border belongs to the last column its cell spans: column 1 with hspan 1
                // reports column 2. The table's right edge was dealt with above.
                if (lastCol < cols - 1 && Distance(x, cl.x1) <= tolerance) {
                    hot.column = lastCol;
                    hot.delta = x - cl.x1;
                    hot.left = left;
                    hot.width = right - left;
                    return hot;
                }
                if (x >= cl.rect.left && x < cl.rect.right) {
                    RichHotPos inner = x0.GetHotPos(x, p, tolerance, cc, end);
                    if (IsNull(inner.column))
                        return RichHotPos();
                    // Counts this table and those nested in earlier cells: if these hold 2 tables,
                    // the first table in this cell becomes number 4.
                    inner.table += 1 + tables;
                    return inner;
                }
            }
            tables += x0.text.GetTableCount();
        }
    return RichHotPos();
}

// pos comes in as the table's own start and moves on past each master cell, so the positions
// gathered need no later shift.
void RichTable::GatherValuePositions(Vector<RichValPos>& out, const RichLayoutContext& rc, int pos, int kind) const
{
    const RichTableLayout& l = Realize(rc);
    TableWalkLevel walk;
    for (int r = 0; r < l.row.GetCount(); r++)
        for (int c = 0; c < std::min(GetColumns(), cell[r].GetCount()); c++) {
            if (!IsMaster(r, c))
                continue;
            PagePos end;
            RichLayoutContext cc = CellContext(l, rc, r, c, end);
            cell[r][c].GatherValuePositions(out, cc, end, pos, kind);
            pos += cell[r][c].text.GetLength() + 1;
        }
}

// Returns -1 when no change is recorded, 0 with top and bottom set, or 1 when the change cannot be
// confined to a band; top and bottom are then left untouched.
int RichTable::GetInvalid(PagePos& top, PagePos& bottom, const RichLayoutContext& rc) const
{
    if (changed_row == -2)
        return -1;
    const RichTableLayout& l = Realize(rc);
    if (changed_row < 0 || changed_row >= l.row.GetCount() || changed_col < 0 || changed_col >= GetColumns())
        return 1;
    int last = std::min(changed_row + std::max(cell[changed_row][changed_col].vspan, 0), l.row.GetCount() - 1);
    // The band holds only while the page, the table's start and the end of the last spanned row
    // are as saved. If that end moved, the rows below it moved too.
    if (rc.page != saved_page || !SamePlace(rc.py, saved_py) || !SamePlace(l.row[last].pye, saved_end))
        return 1;
    top = l.row[changed_row].pyy;
    bottom = saved_end;
    return 0;
}

}
