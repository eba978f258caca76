// Blocks of cells: common formats, formatting, selection, copying, pasting and splitting.
#include "RichTable.h"

#include "foundation/NumericHelpers.h"

#include <algorithm>
#include <climits>

namespace Jov {

namespace {

// One step of reducing many cells to what they share. Once a value has become none it stays so:
// 10, 10, 12, 10 gives none at the 12, and the last 10 does not bring it back.
template <class T>
void KeepCommon(T& value, const T& other, const T& none)
{
    if (value != other)
        value = none;
}

// Each side is compared by itself, so margins that differ only at the top keep their other three
// sides.
void KeepCommon(Rect& r, const Rect& other)
{
    KeepCommon<int>(r.left, other.left, Null);
    KeepCommon<int>(r.top, other.top, Null);
    KeepCommon<int>(r.right, other.right, Null);
    KeepCommon<int>(r.bottom, other.bottom, Null);
}

// Null stands for "leave as it is", the same mark KeepCommon sets where cells differ. A mixed
// value read from a block can thus be written back without levelling the cells.
void Change(int& value, int change)
{
    if (!IsNull(change))
        value = change;
}

void Change(Color& value, Color change)
{
    if (!change.IsNull())
        value = change;
}

void Change(Rect& r, const Rect& change)
{
    Change(r.left, change.left);
    Change(r.top, change.top);
    Change(r.right, change.right);
    Change(r.bottom, change.bottom);
}

}

// Right and bottom are the last cells included, not one past them. In a table of 3 rows and 4
// columns the block (-1, 1, 9, 9) becomes (0, 1, 3, 2). An empty table gives all zeros, which
// still names no existing cell.
Rect RichTable::ClampBlock(const Rect& block) const
{
    int lastRow = std::max(GetRows() - 1, 0);
    int lastCol = std::max(GetColumns() - 1, 0);
    return Rect(Clamp(block.left, 0, lastCol), Clamp(block.top, 0, lastRow), Clamp(block.right, 0, lastCol),
                Clamp(block.bottom, 0, lastRow));
}

// The first master cell in the block supplies the whole format, and later masters only blank the
// fields compared below. A block without a master returns the default format.
RichCellFormat RichTable::GetCellFormat(const Rect& block) const
{
    RichCellFormat f;
    Rect b = ClampBlock(block);
    bool first = true;
    for (int r = b.top; r <= b.bottom; r++)
        for (int c = b.left; c <= b.right; c++) {
            if (!IsMaster(r, c))
                continue;
            const RichCellFormat& x = cell[r][c].format;
            if (first) {
                f = x;
                first = false;
                continue;
            }
            KeepCommon(f.border, x.border);
            KeepCommon(f.margin, x.margin);
            KeepCommon<int>(f.align, x.align, Null);
            KeepCommon(f.color, x.color, Color());
            KeepCommon(f.border_color, x.border_color, Color());
        }
    return f;
}

// Writes to master cells only, whose format stands for the whole span. The grid is brought up to
// date first, since IsMaster is asked for each cell.
void RichTable::SetCellFormat(const Rect& block, const RichCellFormat& changes, bool set_keep)
{
    EnsureGrid();
    Rect b = ClampBlock(block);
    for (int r = b.top; r <= b.bottom; r++)
        for (int c = b.left; c <= b.right; c++) {
            if (!IsMaster(r, c))
                continue;
            RichCellFormat& x = cell[r][c].format;
            Change(x.border, changes.border);
            Change(x.margin, changes.margin);
            Change(x.align, changes.align);
            Change(x.min_height, changes.min_height);
            Change(x.color, changes.color);
            Change(x.border_color, changes.border_color);
            // Unlike the fields above, keep is not tested for a null that would mean no change, so
            // the caller says separately whether it applies.
            if (set_keep)
                x.keep = changes.keep;
        }
    Normalize();
}

// Grows the block until no span sticks out of it. With a master at column 0, row 0 that spans one
// more row and column, the block (1, 1, 1, 1) becomes (0, 0, 1, 1).
void RichTable::NormalizeSelection(Rect& block) const
{
    block = ClampBlock(block);
    for (;;) {
        bool grown = false;
        for (int r = block.top; r <= block.bottom && !grown; r++)
            for (int c = block.left; c <= block.right && !grown; c++) {
                Point m = GetMaster(r, c);
                Size span = GetSpan(m.y, m.x);
                Rect whole(m.x, m.y, m.x + span.cx, m.y + span.cy);
                if (whole.left < block.left || whole.top < block.top || whole.right > block.right ||
                    whole.bottom > block.bottom) {
                    block = Rect(std::min(block.left, whole.left), std::min(block.top, whole.top),
                                 std::max(block.right, whole.right), std::max(block.bottom, whole.bottom));
                    // Ends both loops and starts the scan again, because the wider block may now
                    // cut through spans it did not touch before. The block only ever grows, so the
                    // scan comes to an end.
                    grown = true;
                }
            }
        if (!grown)
            return;
    }
}

RichTable RichTable::CopyBlock(const Rect& block) const
{
    RichTable t;
    Rect b = ClampBlock(block);
    t.format = format;
    // Header rows above the block are not copied and no longer count: 2 header rows and a block
    // starting at row 1 leave 1.
    t.format.header = std::max(format.header - b.top, 0);
    t.format.column.Clear();
    // The second bound matters for an empty table, where the clamped block still names column 0.
    for (int c = b.left; c <= b.right && c < GetColumns(); c++)
        t.format.column.Add(format.column[c]);
    for (int r = b.top; r <= b.bottom && r < GetRows(); r++) {
        OwningVector<RichTableCell>& row = t.cell.AddNew();
        for (int c = b.left; c <= b.right && c < cell[r].GetCount(); c++)
            row.Add(cell[r][c]);
    }
    t.Normalize();
    return t;
}

// Rows are added as needed but columns are not; what reaches past the right edge is dropped.
// Pasting 2 by 2 cells at column 2, row 2 of a 3 by 3 table adds one row and uses only the left
// source column.
void RichTable::PasteCells(Point at, const RichTable& src)
{
    EnsureGrid();
    int cols = GetColumns();
    // Pasting below the table starts right after its last row.
    int top = Clamp(at.y, 0, GetRows());
    int left = std::max(at.x, 0);
    for (int r = 0; r < src.GetRows(); r++) {
        int tr = top + r;
        while (tr >= GetRows()) {
            // An added row starts as a copy of the last one, so the cells beside the pasted ones
            // have that row's formats and texts.
            if (GetRows() > 0)
                cell.Add(cell.Top());
            else
                cell.AddNew().Resize(cols);
        }
        for (int c = 0; c < src.cell[r].GetCount() && c < cols - left; c++)
            cell[tr][left + c] = src.cell[r][c];
    }
    Normalize();
}

// Divides a cell into parts.cy rows and parts.cx columns, using the rows and columns it already
// spans and inserting only those lacking. A cell of 2 rows split into 3 adds one. Asking for fewer
// parts than it spans still breaks it into single cells.
void RichTable::SplitCell(Point at, Size parts, const RichStyles& styles)
{
    EnsureGrid();
    if (GetRows() == 0 || GetColumns() == 0)
        return;
    Point m = GetMaster(at.y, at.x);
    int r0 = m.y;
    int c0 = m.x;
    int vspan = cell[r0][c0].vspan;
    int hspan = cell[r0][c0].hspan;
    int addRows = std::max(parts.cy - (vspan + 1), 0);
    int addCols = std::max(parts.cx - (hspan + 1), 0);
    if (addRows > 0) {
        int row = r0 + vspan + 1;
        // Spans are grown before the rows go in, while the grid still matches the row numbers. The
        // split cell ends just above row and is not lengthened; only spans reaching past it are.
        GrowSpansAcrossRow(row, addRows);
        InsertRowsLike(row, addRows, r0, styles);
        // The column step asks for masters again and must see the new rows.
        RebuildGrid();
    }
    if (addCols > 0) {
        int col = c0 + hspan + 1;
        GrowSpansAcrossColumn(col, addCols);
        InsertColumnsLike(col, addCols, col - 1, styles);
        // The cell's width is shared by all its columns, the remainder going to the first.
        int64 width = 0;
        for (int c = c0; c < col; c++)
            width += std::max(format.column[c], 0);
        // At least 2 here. A width of 100 split into 3 gives shares of 33 and 34 for the first
        // column, so the table keeps its total width.
        int n = hspan + 1 + addCols;
        int share = int(std::min(width / n, int64(INT_MAX)));
        for (int c = c0; c < col; c++)
            format.column[c] = share;
        format.column.InsertCopies(col, share, addCols);
        format.column[c0] = int(std::min(share + width % n, int64(INT_MAX)));
        RebuildGrid();
    }
    // Taken only now, after the insertions. The format and first paragraph format are copied out
    // because the loop below writes to this same cell.
    const RichTableCell& split = cell[r0][c0];
    RichCellFormat f = split.format;
    RichParaFormat first = split.text.GetFirstFormat(styles);
    int rows = std::max(vspan + 1, parts.cy);
    int cols = std::max(hspan + 1, parts.cx);
    for (int r = r0; r < r0 + rows; r++)
        for (int c = c0; c < c0 + cols; c++) {
            RichTableCell& x = cell[r][c];
            x.format = f;
            x.vspan = 0;
            x.hspan = 0;
            // The old text stays in the top left part; the others get one empty paragraph in its
            // first format.
            if (r != r0 || c != c0)
                SetEmptyText(x.text, first, styles);
        }
    Normalize();
}

}
