// ViewScroller: moves a view's pixels by the difference between the logical position it scrolled to
// last and the new one, times the unit, so only the exposed band needs painting; the first call
// (no position yet) repaints the whole view.
#pragma once

#include "widgetcore/Ctrl.h"

#include <climits>

namespace Jov {

class ViewScroller {
public:
    void  Scroll(Ctrl& view, const Rect& area, Point new_position, Size unit);
    void  Scroll(Ctrl& view, Point new_position);
    void  Scroll(Ctrl& view, const Rect& area, int new_y, int unit_y);
    void  Scroll(Ctrl& view, int new_y);

    // Null before the first Scroll: the next one repaints everything.
    Point GetPos() const                { return position_; }
    void  Clear()                       { position_ = Point(INT_MIN, INT_MIN); }

private:
    Point position_ = Point(INT_MIN, INT_MIN);
};

}
