// The laid-out rows of a table on pages, as a table caches them for one page rectangle and start
// position: the columns' horizontal extents, and per row where it begins, where its content begins
// after a page break and where it ends, with the extent of every cell and where each span ends.
#pragma once

#include "richtext/PagePos.h"

#include "foundation/Vector.h"

namespace Jov {

struct RichTableCellLayout : Moveable<RichTableCellLayout> {
    int     x0, x1;   // the cell's horizontal extent before the grid lines are taken off
    Rect    rect;     // the cell's column rectangle after them
    PagePos end;      // where the span ends; set in the layout of the span's last row
    byte    master;   // a cell begins here
    byte    last;     // a span ends in this row

    RichTableCellLayout() : x0(0), x1(0), master(0), last(0) {}
};

struct RichTableRowLayout : Moveable<RichTableRowLayout> {
    PagePos                     py;      // where the row begins, before any grid line
    PagePos                     pyy;     // where its content begins, after a page break
    PagePos                     pye;     // where it ends
    byte                        first;   // the row begins a page, or is the first row
    Vector<RichTableCellLayout> cell;    // one per column

    RichTableRowLayout() : first(0) {}
};

struct RichTableLayout {
    Vector<Rect>               col;   // per column: left and right from the widths, the page's height
    Vector<RichTableRowLayout> row;
    PagePos                    end;   // after the last row
};

}
