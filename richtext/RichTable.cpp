// Tables: construction and transfer, building, queries over master cells, and the change record.
#include "RichTable.h"

#include "richtext/Zoom.h"

#include "foundation/NumericHelpers.h"

#include <algorithm>

namespace Jov {

// changed_row starts at -1 rather than -2, so InvalidateCell cannot record a single-cell change
// until ResetUpdateState has been called.
RichTable::RichTable()
    : repeat_header(false), start_page(0), layout_columns(0), layout_rows(0), layout_py(-1, 0),
      changed_row(-1), changed_col(-1), length(-1), table_count(-1), reaching_first(-2), reaching_last(-2)
{
}

RichTable::RichTable(const RichTable& src, int)
    : RichTable()
{
    format = src.format;
    cell = OwningVector<OwningVector<RichTableCell>>(src.cell, 0);
    // The cell-info grid is not copied from src, so it has to be built here before IsMaster can
    // find any cell; the layout stays unknown.
    Normalize();
}

RichTable::RichTable(RichTable&& src)
    : RichTable()
{
    TakeFrom(src);
}

RichTable& RichTable::operator=(RichTable&& src)
{
    // Picking from itself would free the cells and then take them over.
    if (&src != this)
        TakeFrom(src);
    return *this;
}

RichTable& RichTable::operator=(const RichTable& src)
{
    // The const is cast away so that plain assignment transfers as well: the right-hand table
    // loses its cells.
    return *this = static_cast<RichTable&&>(const_cast<RichTable&>(src));
}

// The containers hand over their contents while plain values are copied. A new field must be added
// here too, or both the move constructor and assignment would miss it.
void RichTable::TakeFrom(RichTable& src)
{
    format = src.format;
    cell = src.cell;
    layout = src.layout;
    header_layout = src.header_layout;
    ci = src.ci;
    repeat_header = src.repeat_header;
    start_page = src.start_page;
    layout_columns = src.layout_columns;
    layout_rows = src.layout_rows;
    layout_page = src.layout_page;
    layout_py = src.layout_py;
    reduced_page = src.reduced_page;
    changed_row = src.changed_row;
    changed_col = src.changed_col;
    saved_page = src.saved_page;
    saved_py = src.saved_py;
    saved_end = src.saved_end;
    length = src.length;
    table_count = src.table_count;
    reaching_first = src.reaching_first;
    reaching_last = src.reaching_last;
}

void RichTable::AddColumn(int width)
{
    format.column.Add(width);
}

void RichTable::SetSpan(int row, int col, int vspan, int hspan)
{
    RichTableCell& c = cell.AtGrowing(row).AtGrowing(col);
    c.vspan = std::max(vspan, 0);
    c.hspan = std::max(hspan, 0);
}

void RichTable::SetCellFormat(int row, int col, const RichCellFormat& f)
{
    cell.AtGrowing(row).AtGrowing(col).format = f;
}

void RichTable::SetCellText(int row, int col, RichTxt& text)
{
    cell.AtGrowing(row).AtGrowing(col).text = text;
}

RichTxt RichTable::PickCellText(int row, int col)
{
    RichTxt& body = cell[row][col].text;
    RichTxt text(static_cast<RichTxt&&>(body));
    // Clearing turns the moved-from body into an ordinary empty one that can be used again.
    body.Clear();
    return text;
}

Size RichTable::GetSpan(int row, int col) const
{
    const RichTableCell& c = cell[row][col];
    return Size(c.hspan, c.vspan);
}

// The bounds come from ci, not from cell, so a table whose grid has not been built has no master
// cells and a length of 0.
bool RichTable::IsMaster(int row, int col) const
{
    return row >= 0 && row < ci.GetCount() && col >= 0 && col < ci[row].GetCount() && ci[row][col].master;
}

Point RichTable::GetMaster(int row, int col) const
{
    // The inner maximum keeps the upper bound at 0 for a table without rows or columns; the result
    // is then (0, 0), which is no existing cell.
    row = Clamp(row, 0, std::max(GetRows() - 1, 0));
    col = Clamp(col, 0, std::max(GetColumns() - 1, 0));
    if (row < ci.GetCount() && col < ci[row].GetCount() && !ci[row][col].master)
        return Point(ci[row][col].master_col, ci[row][col].master_row);
    return Point(col, row);
}

// Calls fn(row, col, cell) for every master cell in row-major order.
template <class F>
void RichTable::ForEachMaster(F fn) const
{
    // GetRows is 0 for a moved-from grid, so the loop never indexes one.
    for (int r = 0; r < GetRows(); r++)
        for (int c = 0; c < cell[r].GetCount(); c++)
            if (IsMaster(r, c))
                fn(r, c, cell[r][c]);
}

// Cached until a change sets length to -1. Master cells of lengths 3, 0 and 5 add 4 + 1 + 6 = 11,
// and dropping the one after the last cell gives 10.
int RichTable::GetLength() const
{
    if (length >= 0)
        return length;
    int sum = 0;
    bool any = false;
    ForEachMaster([&](int, int, const RichTableCell& c) {
        sum += c.text.GetLength() + 1;
        any = true;
    });
    // Without the flag a table with no master cells would store -1, the mark for an unknown
    // length.
    length = any ? sum - 1 : 0;
    return length;
}

int RichTable::GetTableCount() const
{
    if (table_count >= 0)
        return table_count;
    int n = 0;
    ForEachMaster([&](int, int, const RichTableCell& c) { n += c.text.GetTableCount(); });
    // Only tables inside the cells are counted, not this table itself.
    table_count = n;
    return n;
}

// Sums the master cells before the given one in row-major order, each with its separator. For
// lengths 3, 0 and 5 in one row the cells start at 0, 4 and 5. FindCell is the inverse and must
// count the same way.
int RichTable::GetCellPos(Point at) const
{
    int pos = 0;
    ForEachMaster([&](int r, int c, const RichTableCell& x) {
        if (r < at.y || (r == at.y && c < at.x))
            pos += x.text.GetLength() + 1;
    });
    return pos;
}

int RichTable::GetCellTableBase(Point at) const
{
    int n = 0;
    ForEachMaster([&](int r, int c, const RichTableCell& x) {
        if (r < at.y || (r == at.y && c < at.x))
            n += x.text.GetTableCount();
    });
    return n;
}

Point RichTable::FindCell(int& pos) const
{
    int p = pos;
    Point last(0, 0);
    int lastLength = 0;
    for (int r = 0; r < GetRows(); r++)
        for (int c = 0; c < cell[r].GetCount(); c++) {
            if (!IsMaster(r, c))
                continue;
            int l = cell[r][c].text.GetLength();
            // A position equal to the length is the end of this cell's text, so it still belongs
            // here. With lengths 3, 0 and 5, position 3 ends the first cell and position 4 is 0 in
            // the second.
            if (p <= l) {
                pos = p;
                return Point(c, r);
            }
            p -= l + 1;
            last = Point(c, r);
            lastLength = l;
        }
    // Past the end the position is cut to the last master cell's length; with no master cells this
    // gives (0, 0) and position 0.
    pos = lastLength;
    return last;
}

void RichTable::InvalidateLayout()
{
    // Only the marks are reset. The old rows remain in layout, and InvalidateCell ignores them
    // while the page is negative.
    layout_py = PagePos(-1, 0);
    reaching_first = reaching_last = -2;
}

// Changing cell (2, 0) twice after a repaint keeps one record; a change of (3, 1) then drops it to
// -1, where it stays until ResetUpdateState.
void RichTable::InvalidateCell(int row, int col)
{
    // Header rows are repeated on later pages, so one band could not cover the change.
    if (row < format.header)
        changed_row = -1;
    else if (changed_row != row || changed_col != col) {
        // Only the first change after a repaint is recorded, with where the table and the cell's
        // span ended then: GetInvalid repaints that band alone when a new layout still ends there.
        bool laidOut = layout_py.page >= 0 && layout_columns == GetColumns() && layout_rows == GetRows() &&
                       row >= 0 && row < layout.row.GetCount() && col >= 0 && col < GetColumns();
        if (changed_row == -2 && laidOut) {
            changed_row = row;
            changed_col = col;
            saved_page = layout_page;
            saved_py = layout_py;
            // A cell in row 1 with vspan 2 ends with row 3; the minimum keeps a span not yet cut
            // to the table inside the laid-out rows.
            saved_end = layout.row[std::min(row + std::max(cell[row][col].vspan, 0), layout.row.GetCount() - 1)].pye;
        }
        else
            changed_row = -1;
    }
    // This must follow the recording above, which still reads layout_py and the page it was laid
    // out for.
    InvalidateLayout();
    length = -1;
    table_count = -1;
}

void RichTable::InvalidateLayoutCaches()
{
    for (int r = 0; r < GetRows(); r++)
        for (int c = 0; c < cell[r].GetCount(); c++)
            if (IsMaster(r, c)) {
                cell[r][c].text.InvalidateLayoutCaches();
                // With two or more master cells the second call finds another cell recorded, so
                // the change record ends at -1.
                InvalidateCell(r, c);
            }
}

void RichTable::ScaleFormats(int m, int d, const RichStyles& old, const RichStyles& now)
{
    ZoomRatio z(m, d);
    // Frame and grid go through ZoomLineWidth, unlike the spacing below. The column widths are
    // relative and need no scaling.
    format.frame = ZoomLineWidth(z, format.frame);
    format.grid = ZoomLineWidth(z, format.grid);
    format.before = z.Apply(format.before);
    format.left_margin = z.Apply(format.left_margin);
    format.right_margin = z.Apply(format.right_margin);
    format.after = z.Apply(format.after);
    auto scale = [&](Rect& r) {
        r = Rect(z.Apply(r.left), z.Apply(r.top), z.Apply(r.right), z.Apply(r.bottom));
    };
    for (int r = 0; r < GetRows(); r++)
        for (int c = 0; c < cell[r].GetCount(); c++)
            if (IsMaster(r, c)) {
                RichTableCell& x = cell[r][c];
                scale(x.format.border);
                scale(x.format.margin);
                x.format.min_height = z.Apply(x.format.min_height);
                x.text.ScaleFormats(m, d, old, now);
            }
    length = -1;
    table_count = -1;
    // Every master cell may have changed, so a record of a single cell no longer holds.
    changed_row = -1;
    InvalidateLayout();
}

}
