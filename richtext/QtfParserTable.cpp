// The QTF reader's tables: fixed-column tables ("{{" ... "}}"), variable tables ("++" ... "++")
// turned into one grid of columns, and the cell-format codes.
#include "QtfParser.h"

#include <algorithm>

namespace Jov {

namespace {

enum { SIDE_LEFT = 1, SIDE_TOP = 2, SIDE_RIGHT = 4, SIDE_BOTTOM = 8, SIDE_ALL = 15 };

bool IsDigitChar(int c)
{
    return c >= '0' && c <= '9';
}

// The variable table's grid runs in ten-thousandths of the width.
const int GRID = 10000;

// at * GRID / sum, truncated, for 0 <= at <= sum: the same position for a cell's end and the next
// cell's start. The 64-bit mantissa of long double keeps the product exact where int64 overflows.
int GridPos(int64 at, int64 sum)
{
    return int(std::min<long double>((long double)at * GRID / sum, GRID));
}

}

RichQtfParser::OpenTable& RichQtfParser::Innermost()
{
    if (tables_.IsEmpty())
        Error("Not in table");
    return tables_.Top();
}

void RichQtfParser::CheckNesting()
{
    if (tables_.GetCount() >= MAX_TABLE_DEPTH)
        Error("Nesting too deep");
}

void RichQtfParser::OpenFixedTable()
{
    term_ += 2;
    if (variableTable_)
        Error("{{ in ++ table");
    CheckNesting();
    if (!text_.IsEmpty() || !paragraph_.runs.IsEmpty() || tablePending_)
        EndPart();
    OpenTable& t = tables_.AddNew();
    int width = 1;
    if (IsDigitChar(byte(*term_)) || *term_ == '-')
        width = ReadSignedNumber();
    t.table.AddColumn(width);
    while (*term_ == ':') {
        term_++;
        t.table.AddColumn(ReadNumber());
    }
    ReadCellFormat(false);
}

void RichQtfParser::OpenVariableTable()
{
    CheckNesting();
    if (!text_.IsEmpty() || !paragraph_.runs.IsEmpty() || tablePending_)
        EndPart();
    OpenTable& t = tables_.AddNew();
    t.rowCells.Add(0);
    t.hspan = 1;
    t.table.format.grid = 10;
    variableTable_ = true;
}

void RichQtfParser::NextCell()
{
    EndPart();
    OpenTable& t = Innermost();
    int row, col;
    if (variableTable_) {
        row = t.rowCells.GetCount() - 1;
        col = t.rowCells.Top()++;
    }
    else {
        int columns = t.table.GetColumns();
        row = t.cellIndex / columns;
        col = t.cellIndex % columns;
    }
    t.table.SetCellText(row, col, t.cellText);
    t.cellText.Clear();
    t.table.SetCellFormat(row, col, t.cellFormat);
    t.table.SetSpan(row, col, t.vspan, t.hspan);
    if (variableTable_ && t.rowCells.GetCount() > 1 && t.rowCells[0] > col + 1) {
        // Later rows take the look of the first row's cell in the same column.
        t.cellFormat = t.table.GetCell(0, col + 1).format;
        t.cellFormat.keep = 0;
        return;
    }
    t.cellIndex++;
    t.vspan = 0;
    t.hspan = variableTable_ ? 1 : 0;
    t.cellFormat.keep = 0;
}

void RichQtfParser::EndTable()
{
    table_ = static_cast<RichTable&&>(tables_.Top().table);
    tablePending_ = true;
    tables_.DropLast();
}

void RichQtfParser::EndVariableTable()
{
    NextCell();
    OpenTable& t = tables_.Top();
    RichTable& rows = t.table;
    int rowCount = t.rowCells.GetCount();
    // Each row's cells start where their widths so far put them on the grid; the distinct starts
    // of all rows are the column boundaries. A row whose widths sum to 0 takes every cell as width 1.
    Vector<int64> totals;
    auto width = [&](int r, int c) { return totals[r] ? int64(rows.GetCell(r, c).hspan) : 1; };
    Vector<byte> isStart;
    isStart.InsertCopies(0, 0, GRID + 1);
    for (int r = 0; r < rowCount; r++) {
        int64 total = 0;
        for (int c = 0; c < t.rowCells[r]; c++)
            total += rows.GetCell(r, c).hspan;
        totals.Add(total);
        int64 sum = total ? total : t.rowCells[r];
        int64 at = 0;
        for (int c = 0; c < t.rowCells[r]; c++) {
            isStart[GridPos(at, sum)] = 1;
            at += width(r, c);
        }
    }
    Vector<int> column;   // grid position -> index of the boundary there
    column.InsertCopies(0, -1, GRID + 1);
    Vector<int> bounds;
    for (int x = 0; x < GRID; x++)
        if (isStart[x]) {
            column[x] = bounds.GetCount();
            bounds.Add(x);
        }
    if (bounds.IsEmpty())
        Error("table");
    // Rows times distinct starts can grow with the square of the text: a grid beyond 1024 cells and
    // beyond one cell per byte of the text is refused.
    int64 grid = int64(rowCount) * bounds.GetCount();
    if (grid > 1024 && grid > textLength_)
        Error("Table too large");
    column[GRID] = bounds.GetCount();
    bounds.Add(GRID);
    RichTable table;
    table.format = rows.format;
    for (int i = 1; i < bounds.GetCount(); i++)
        table.AddColumn(bounds[i] - bounds[i - 1]);
    for (int r = 0; r < rowCount; r++) {
        int64 sum = totals[r] ? totals[r] : t.rowCells[r];
        int64 at = 0;
        int u = 0;
        for (int c = 0; c < t.rowCells[r]; c++) {
            at += width(r, c);
            int e = column[GridPos(at, sum)];
            RichTableCell& cell = rows.GetCell(r, c);
            RichTxt text = rows.PickCellText(r, c);
            table.SetCellText(r, u, text);
            table.SetCellFormat(r, u, cell.format);
            table.SetSpan(r, u, std::max(cell.vspan - 1, 0), e - u - 1);
            u = e;
        }
    }
    tables_.DropLast();
    variableTable_ = false;
    Body().CatTable(table);
}

void RichQtfParser::ReadSides(RichCellFormat& f, int sides)
{
    int a, b;
    bool hasA, hasB;
    ReadPair(a, hasA, b, hasB);
    struct Side {
        int  bit;
        int Rect::* field;
    };
    static const Side fields[] = {
        { SIDE_LEFT, &Rect::left }, { SIDE_TOP, &Rect::top }, { SIDE_RIGHT, &Rect::right }, { SIDE_BOTTOM, &Rect::bottom },
    };
    for (const Side& s : fields)
        if (sides & s.bit) {
            if (hasA)
                f.border.*s.field = a;
            if (hasB)
                f.margin.*s.field = b;
        }
}

void RichQtfParser::ReadCellFormat(bool variable)
{
    OpenTable& t = tables_.Top();
    RichCellFormat& f = t.cellFormat;
    RichTableFormat& tf = t.table.format;
    for (;;) {
        int c = byte(*term_);
        if (c == 0)
            Error("Unexpected end of text in cell format");
        term_++;
        switch (c) {
        case ' ':  return;
        case ';':  break;
        case 'l':  ReadSides(f, SIDE_LEFT); break;
        case 'r':  ReadSides(f, SIDE_RIGHT); break;
        case 't':  ReadSides(f, SIDE_TOP); break;
        case 'b':  ReadSides(f, SIDE_BOTTOM); break;
        case 'a':  ReadSides(f, SIDE_ALL); break;
        case 'k':
            f.keep = 1;
            tf.keep = 1;
            ReadSides(f, SIDE_ALL);
            break;
        case 'K':
            tf.keep = 1;
            ReadSides(f, SIDE_ALL);
            break;
        case '^':  f.align = RichCellFormat::ALIGN_TOP; break;
        case '=':  f.align = RichCellFormat::ALIGN_CENTER; break;
        case 'v':  f.align = RichCellFormat::ALIGN_BOTTOM; break;
        case 'H':  f.min_height = ReadNumber(); break;
        case '@':  f.color = ReadColor(); break;
        case 'R':  f.border_color = ReadColor(); break;
        case '+':
        case '|':  t.vspan = ReadSignedNumber(); break;
        case '-':  t.hspan = ReadSignedNumber(); break;
        case '!':  f = RichCellFormat(); break;
        case 'B':  tf.before = ReadNumber(); break;
        case 'A':  tf.after = ReadNumber(); break;
        case '<':  tf.left_margin = ReadNumber(); break;
        case '>':  tf.right_margin = ReadNumber(); break;
        case 'f':  tf.frame = ReadNumber(); break;
        case 'g':  tf.grid = ReadNumber(); break;
        case 'F':
        case '_':  tf.frame_color = ReadColor(); break;
        case 'G':  tf.grid_color = ReadColor(); break;
        case 'h':  tf.header = ReadSignedNumber(); break;
        case '~':  tf.frame = tf.grid = 0; break;
        default:
            if (!variable || !IsDigitChar(c))
                Error("Invalid cell format");
            term_--;
            t.hspan = ReadNumber();
            break;
        }
    }
}

}
