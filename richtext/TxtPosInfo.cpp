// What stands at a text position of a body, through nested tables, and where a cell of a numbered
// table begins.
#include "PosInfo.h"
#include "TableCellPos.h"

namespace Jov {

namespace {

// Tables in the parts before part i, nested ones included.
int TablesBefore(const RichTxt& body, int i)
{
    int n = 0;
    for (int k = 0; k < i; k++)
        if (body.IsTable(k))
            n += body.GetTable(k).GetTableCount() + 1;
    return n;
}

}

void RichTxt::GetPosInfo(int pos, RichPosInfo& out, int table_base, int max_level, const RichStyles& styles) const
{
    int i = FindPart(pos);
    int count = GetPartCount();
    if (i >= count) {
        out.para_part = out.para_parts = count;
        out.para_pos = out.para_length = 0;
        return;
    }
    if (IsPara(i)) {
        out.para_part = i;
        out.para_parts = count;
        out.para_pos = pos;
        out.para_length = GetPartLength(i);
        GetPara(i, styles).GetRichPos(out, pos);
        return;
    }
    const RichTable& t = GetTable(i);
    out.level++;
    out.table_part = i;
    out.table_parts = count;
    out.table_start = GetPartPos(i);
    out.body_length = GetLength();
    out.table_base = table_base;
    out.table_number = table_base + TablesBefore(*this, i) + 1;
    out.columns = t.GetColumns();
    out.rows = t.GetRows();
    out.table_length = t.GetLength();
    out.table_pos = pos;
    out.cell = t.FindCell(pos);
    const RichTxt& cell = t.GetCell(out.cell).text;
    out.cell_length = cell.GetLength();
    out.cell_pos = pos;
    if (out.level < max_level)
        cell.GetPosInfo(pos, out, out.table_number + t.GetCellTableBase(out.cell), max_level, styles);
}

namespace {

// Table n (1-based) counted from this body; offset is the body's own text position in the body
// first asked, level the tables around it + 1. out is left as it is when there is no such table.
void FindTablePos(const RichTxt& body, int n, Point cell, int offset, int level, RichTableCellPos& out)
{
    for (int i = 0; i < body.GetPartCount(); i++) {
        if (body.IsPara(i))
            continue;
        const RichTable& t = body.GetTable(i);
        if (n == 1) {
            out.table_start = body.GetPartPos(i);
            out.body_length = body.GetLength();
            out.columns = t.GetColumns();
            out.rows = t.GetRows();
            out.table_length = t.GetLength();
            out.cell_pos = out.rows > 0 && out.columns > 0 ? t.GetCellPos(t.GetMaster(cell.y, cell.x)) : 0;
            out.pos = offset + out.table_start + out.cell_pos;
            out.level = level;
            return;
        }
        n--;
        int nested = t.GetTableCount();
        if (n > nested) {
            n -= nested;
            continue;
        }
        for (int r = 0; r < t.GetRows(); r++)
            for (int c = 0; c < t.GetColumns(); c++) {
                if (!t.IsMaster(r, c))
                    continue;
                const RichTxt& text = t.GetCell(r, c).text;
                int inCell = text.GetTableCount();
                if (n <= inCell) {
                    FindTablePos(text, n, cell, offset + body.GetPartPos(i) + t.GetCellPos(Point(c, r)), level + 1,
                                 out);
                    return;
                }
                n -= inCell;
            }
    }
}

}

RichTableCellPos RichTxt::GetTablePos(int table_number, Point cell) const
{
    RichTableCellPos out;
    if (table_number >= 1)
        FindTablePos(*this, table_number, cell, 0, 1, out);
    return out;
}

}
