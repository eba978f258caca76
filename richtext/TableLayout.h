// The laid-out rows of a table on pages, as a table caches them for one page rectangle and start
// position: the columns' horizontal extents, and per row where it begins, where its content begins
// after a page break and where it ends, with the extent of every cell and where each span ends; and
// per page what the cells cover there, which the table's frame goes around.
#pragma once

#include "richtext/PlaceMove.h"

#include "foundation/Vector.h"

#include <climits>

namespace Jov {

struct RichTableCellLayout : Moveable<RichTableCellLayout> {
    int       x0, x1;   // the cell's horizontal extent before the grid lines are taken off
    Rect      rect;     // the cell's column rectangle after them
    RichPlace end;      // where the span ends; set in the layout of the span's last row
    byte      master;   // a cell begins here
    byte      last;     // a span ends in this row

    RichTableCellLayout() : x0(0), x1(0), master(0), last(0) {}
};

struct RichTableRowLayout : Moveable<RichTableRowLayout> {
    RichPlace                   py;      // where the row begins, before any grid line
    RichPlace                   pyy;     // where its content begins, after a page break
    RichPlace                   pye;     // where it ends
    byte                        first;   // the row begins a page, or is the first row
    Vector<RichTableCellLayout> cell;    // one per column
    int                         pos;       // text position of its first cell in the table
    int                         tables;    // tables in the cells before it
    PagePos                     furthest;  // the furthest end of a cell of this row or a row above

    RichTableRowLayout() : first(0), pos(0), tables(0) {}
};

// The least and the greatest of the values added; empty before the first.
struct RichTableRange {
    int lo = INT_MAX;
    int hi = INT_MIN;

    void Add(int v)
    {
        lo = v < lo ? v : lo;
        hi = v > hi ? v : hi;
    }
    bool IsEmpty() const   { return lo > hi; }
};

// What the pieces of the cells cover on one page, in document units, kept as ranges so that any zoom
// finds the zoomed union at their ends: the pieces' tops and bottoms, and the cells' left and right
// edges, those at the table's sides apart from the inner ones, which the grid lines move.
struct RichTablePageCover : Moveable<RichTablePageCover> {
    RichTableRange top, bottom;
    RichTableRange outer_left, inner_left;
    RichTableRange outer_right, inner_right;

    bool IsEmpty() const   { return top.IsEmpty(); }
};

struct RichTableLayout {
    Vector<Rect>               col;   // per column: left and right from the widths, the page's height
    Vector<RichTableRowLayout> row;
    RichPlace                  end;   // after the last row
    int                        cover_page = 0;       // the page of cover[0]
    Vector<RichTablePageCover> cover;                // per page from cover_page
};

}
