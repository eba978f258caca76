// RichTableCellPos: where a cell of a numbered table begins and how large the table and the body
// holding it are; what an editor needs to put the caret into a cell it addresses by table number and
// (column, row) rather than by text position (RichTxt::GetTablePos).
#pragma once

#include "richtext/RichTable.h"

namespace Jov {

struct RichTableCellPos {
    int             pos;            // the cell's start, in the body that was asked
    int             body_length;    // of the body holding the table
    int             columns;
    int             rows;
    int             table_start;    // the table's position in the body holding it
    int             table_length;
    int             cell_pos;       // the cell's start within the table
    int             level;          // 1 for a table of the body asked, 2 for one nested in it, ...
    RichCellFormat  cell_format;    // left at the defaults
    RichTableFormat table_format;

    RichTableCellPos()
        : pos(0), body_length(0), columns(0), rows(0), table_start(0), table_length(0), cell_pos(0), level(0) {}
};

}
