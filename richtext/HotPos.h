// RichHotPos: which table border lies under a point, for a viewer that lets the mouse drag column
// borders: the table's number, the column whose right border is hit (or the table's left or right
// edge), how far the point lies from it, and the extents of the table and of its page rectangle
// that a drag needs to turn a distance into a column width.
#pragma once

#include "services/Null.h"

namespace Jov {

struct RichHotPos {
    enum { LEFT_EDGE = -1, RIGHT_EDGE = -2 };   // column values of the table's edges

    int table = 0;         // 1-based number in document order; 0 none
    int column = Null;     // >= 0: the last column of the cell whose right border is hit; Null none
    int delta = 0;         // x minus the border's position
    int left = 0;          // the table's laid-out extent; 0 for the edges
    int width = 0;
    int page_left = 0;     // the page rectangle given to the table
    int page_width = 0;
};

}
