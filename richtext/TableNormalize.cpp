// Normalising a table: the grid of cells and the cell-info grid rebuilt from the spans, rows and
// columns that hold no cell of their own merged away, and the relative widths brought to 10000.
#include "RichTable.h"

#include "foundation/NumericHelpers.h"

#include <algorithm>
#include <climits>

namespace Jov {

void RichTable::RebuildGrid()
{
    int rows = GetRows();
    int cols = GetColumns();
    for (int r = 0; r < rows; r++)
        cell[r].Resize(cols);
    InvalidateLayout();
    length = -1;
    table_count = -1;
    ci.Clear();
    for (int r = 0; r < rows; r++)
        ci.AddNew().Resize(cols);
    int lastHeaderRow = Clamp(format.header, 0, rows) - 1;
    for (int r = 0; r < rows; r++)
        for (int c = 0; c < cols; c++) {
            if (!ci[r][c].master)
                continue;
            // Spans are cut to the table, and a header span to the header; computed as room
            // left from the cell, so that no sum can overflow.
            RichTableCell& x = cell[r][c];
            int lastRow = r <= lastHeaderRow ? lastHeaderRow : rows - 1;
            x.vspan = Clamp(x.vspan, 0, lastRow - r);
            x.hspan = Clamp(x.hspan, 0, cols - 1 - c);
            for (int rr = r; rr <= r + x.vspan; rr++)
                for (int cc = c; cc <= c + x.hspan; cc++) {
                    if (rr == r && cc == c)
                        continue;
                    CellInfo& e = ci[rr][cc];
                    e.master = 0;
                    e.master_col = c;
                    e.master_row = r;
                    RichTableCell& covered = cell[rr][cc];
                    covered.Reset();
                    // Stepping by hspan + 1 from any covered entry lands after the span.
                    covered.hspan = c + x.hspan - cc;
                }
        }
}

// A row with no master cell of its own height is merged into the row below (its masters move
// down) and the spans from above lose it; true when merged.
bool RichTable::MergeRow(int row)
{
    int cols = GetColumns();
    for (int c = 0; c < cols; c++)
        if (ci[row][c].master && cell[row][c].vspan == 0)
            return false;
    // The spans from above lose this row too; without that they would reach one row further
    // down after the removal and swallow the cells there.
    for (int c = 0; c < cols; c++) {
        const CellInfo& e = ci[row][c];
        if (!e.master && e.master_col == c && e.master_row < row)
            cell[e.master_row][c].vspan--;
    }
    for (int c = 0; c < cols; c++)
        if (ci[row][c].master) {
            RichTableCell& from = cell[row][c];
            RichTableCell& to = cell[row + 1][c];
            to.format = from.format;
            to.vspan = from.vspan - 1;
            to.hspan = from.hspan;
            to.text = from.text;
        }
    if (row < format.header)
        format.header--;
    cell.Remove(row);
    RebuildGrid();
    return true;
}

// A column in which no cell begins is merged into its left neighbour, which takes its width;
// true when merged.
bool RichTable::MergeColumn(int col)
{
    int rows = GetRows();
    for (int r = 0; r < rows; r++)
        if (ci[r][col].master)
            return false;
    // The spans covering it shrink, as for rows.
    for (int r = 0; r < rows; r++) {
        const CellInfo& e = ci[r][col];
        if (e.master_row == r)
            cell[r][e.master_col].hspan--;
    }
    int64 width = int64(std::max(format.column[col - 1], 0)) + std::max(format.column[col], 0);
    format.column[col - 1] = int(std::min(width, int64(INT_MAX)));
    format.column.Remove(col);
    for (int r = 0; r < rows; r++)
        cell[r].Remove(col);
    RebuildGrid();
    return true;
}

void RichTable::NormalizeWidths()
{
    Vector<int>& w = format.column;
    int n = w.GetCount();
    if (n == 0)
        return;
    // A negative width counts as none; sums in 64 bits, as widths may be anything up to INT_MAX.
    int64 sum = 0;
    bool negative = false;
    for (int& x : w) {
        if (x < 0) {
            x = 0;
            negative = true;
        }
        sum += x;
    }
    if (sum == 10000 && !negative)
        return;
    changed_row = -1;
    if (n == 1) {
        w[0] = 10000;
        return;
    }
    int given = 0;
    for (int i = 0; i < n - 1; i++) {
        w[i] = int(sum > 0 ? w[i] * int64(10000) / sum : 10000 / n);
        given += w[i];
    }
    w[n - 1] = 10000 - given;
}

void RichTable::Normalize()
{
    RebuildGrid();
    for (int r = 1; r < GetRows();)
        if (!MergeRow(r))
            r++;
    for (int c = 1; c < GetColumns();)
        if (!MergeColumn(c))
            c++;
    NormalizeWidths();
}

}
