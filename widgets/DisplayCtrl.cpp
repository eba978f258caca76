/*
 * Keeps the value and its display together in one paint item, which both paints them and answers
 * for the minimum size; a new value repaints at once.
 */
#include "widgets/DisplayCtrl.h"

#include "draw/LookVars.h"

namespace Jov {

DisplayCtrl& DisplayCtrl::SetDisplay(const Display& d)
{
    item_.display = &d;
    return *this;
}

void DisplayCtrl::SetData(const Value& v)
{
    item_.value = v;
    Refresh();
}

Value DisplayCtrl::GetData() const
{
    return item_.value;
}

void DisplayCtrl::Paint(Draw& w)
{
    item_.Paint(w, Rect(Point(0, 0), GetSize()), LookText(), LookPaper(), 0);
}

Size DisplayCtrl::GetMinSize() const
{
    return item_.PreferredSize();
}

}
