// Inserting and removing rows and columns. Spans that reach across the place keep covering the
// same cells; new cells take the format of their neighbour and one empty paragraph in its first
// format.
#include "RichTable.h"

#include "foundation/NumericHelpers.h"

#include <algorithm>

namespace Jov {

// Compares sizes only. A span changed in a grid of the same size goes unnoticed, so code that
// changes spans has to call RebuildGrid or Normalize itself. The loop stops at the first mismatch,
// which keeps ci[r] within its bounds.
void RichTable::EnsureGrid()
{
    bool fits = ci.GetCount() == GetRows();
    for (int r = 0; fits && r < GetRows(); r++)
        fits = ci[r].GetCount() == GetColumns() && cell[r].GetCount() == GetColumns();
    if (!fits)
        RebuildGrid();
}

void RichTable::SetEmptyText(RichTxt& text, const RichParaFormat& format, const RichStyles& styles)
{
    RichParagraph p;
    p.format = format;
    text.Clear();
    text.CatPara(p, styles);
}

// Spans are not taken over: the new cell has none, and the insert functions set the one they need.
// The caller must hand the cell to a vector that owns it. Without a model it keeps the defaults.
RichTableCell* RichTable::NewCellLike(const RichTableCell* like, const RichStyles& styles)
{
    RichTableCell* c = new RichTableCell;
    if (like) {
        c->format = like->format;
        SetEmptyText(c->text, like->text.GetFirstFormat(styles), styles);
    }
    return c;
}

// Lengthens the spans that start above row and reach it. A master in row 1 with vspan 2 covers
// rows 1 to 3: inserting at 3 makes vspan 3, inserting at 4 leaves it. Call it before the rows are
// inserted, as it relies on the old numbering.
void RichTable::GrowSpansAcrossRow(int row, int n)
{
    for (int r = 0; r < row && r < GetRows(); r++)
        for (int c = 0; c < GetColumns(); c++)
            if (IsMaster(r, c) && r + cell[r][c].vspan >= row)
                cell[r][c].vspan += n;
}

void RichTable::GrowSpansAcrossColumn(int col, int n)
{
    for (int r = 0; r < GetRows(); r++)
        for (int c = 0; c < col && c < GetColumns(); c++)
            if (IsMaster(r, c) && c + cell[r][c].hspan >= col)
                cell[r][c].hspan += n;
}

// The hspan is copied so that cells joined across columns are joined in the new rows as well. A
// negative like gives default cells.
void RichTable::InsertRowsLike(int row, int n, int like, const RichStyles& styles)
{
    for (int k = 0; k < n; k++) {
        OwningVector<RichTableCell>* cells = new OwningVector<RichTableCell>;
        for (int c = 0; c < GetColumns(); c++) {
            const RichTableCell* source = like >= 0 ? &cell[like][c] : nullptr;
            RichTableCell& x = cells->Add(NewCellLike(source, styles));
            if (source)
                x.hspan = source->hspan;
        }
        cell.Insert(row, cells);
        // The model row was pushed down by the insertion, so its index has to follow it.
        if (like >= row)
            like++;
    }
}

// The counterpart for columns, copying vspan. The model is held by pointer and not by index, so it
// need not be adjusted as cells are inserted before it.
void RichTable::InsertColumnsLike(int col, int n, int like, const RichStyles& styles)
{
    for (int r = 0; r < GetRows(); r++) {
        const RichTableCell* source = like >= 0 ? &cell[r][like] : nullptr;
        for (int k = 0; k < n; k++) {
            RichTableCell& x = cell[r].Insert(col, NewCellLike(source, styles));
            if (source)
                x.vspan = source->vspan;
        }
    }
}

void RichTable::InsertRow(int row, const RichStyles& styles)
{
    EnsureGrid();
    int rows = GetRows();
    row = Clamp(row, 0, rows);
    // A row put among the header rows joins them: with 2 of them, inserting at 1 makes 3, while
    // inserting at 2 leaves 2.
    if (row < format.header)
        format.header++;
    GrowSpansAcrossRow(row, 1);
    // The model is the row being pushed down, or the last one when appending; in an empty table it
    // is -1, meaning none.
    InsertRowsLike(row, 1, row < rows ? row : rows - 1, styles);
    Normalize();
}

void RichTable::RemoveRow(int row)
{
    EnsureGrid();
    if (row < 0 || row >= GetRows())
        return;
    if (row < format.header)
        format.header--;
    for (int c = 0; c < GetColumns(); c++) {
        const CellInfo& e = ci[row][c];
        // Shortens spans that come from above through this row. Testing for the master's own
        // column counts a span once even if it is several columns wide. This must precede the
        // removal, as ci describes the old rows.
        if (!e.master && e.master_col == c && e.master_row < row)
            cell[e.master_row][c].vspan--;
    }
    cell.Remove(row);
    Normalize();
}

void RichTable::InsertColumn(int col, const RichStyles& styles)
{
    EnsureGrid();
    int cols = GetColumns();
    col = Clamp(col, 0, cols);
    GrowSpansAcrossColumn(col, 1);
    int like = col < cols ? col : cols - 1;
    InsertColumnsLike(col, 1, like, styles);
    // Keeps one width per column: the new one repeats its model's width, or takes 10000 when there
    // was no column.
    format.column.Insert(col, like >= 0 ? format.column[like] : 10000);
    Normalize();
}

void RichTable::RemoveColumn(int col)
{
    EnsureGrid();
    if (col < 0 || col >= GetColumns())
        return;
    for (int r = 0; r < GetRows(); r++) {
        const CellInfo& e = ci[r][col];
        // Only the master's own row counts, so a span several rows high loses one column and not
        // one for each row.
        if (!e.master && e.master_row == r)
            cell[r][e.master_col].hspan--;
    }
    format.column.Remove(col);
    for (int r = 0; r < GetRows(); r++)
        cell[r].Remove(col);
    Normalize();
}

}
