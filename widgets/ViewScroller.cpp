/*
 * Scrolls a view by the difference between the last position and the new one, which it then
 * remembers.
 */
#include "widgets/ViewScroller.h"

namespace Jov {

void ViewScroller::Scroll(Ctrl& view, const Rect& area, Point new_position, Size unit)
{
    // A Null position repaints everything; otherwise moving from 10 to 13 with unit 16 scrolls by
    // (10 - 13) * 16 = -48.
    if (IsNull(position_))
        view.Refresh();
    else
        view.ScrollView(area, (position_.x - new_position.x) * unit.cx,
                        (position_.y - new_position.y) * unit.cy);
    position_ = new_position;
}

void ViewScroller::Scroll(Ctrl& view, Point new_position)
{
    Scroll(view, Rect(Point(0, 0), view.GetSize()), new_position, Size(1, 1));
}

void ViewScroller::Scroll(Ctrl& view, const Rect& area, int new_y, int unit_y)
{
    Scroll(view, area, Point(0, new_y), Size(0, unit_y));
}

void ViewScroller::Scroll(Ctrl& view, int new_y)
{
    Scroll(view, Rect(Point(0, 0), view.GetSize()), Point(0, new_y), Size(0, 1));
}

}
