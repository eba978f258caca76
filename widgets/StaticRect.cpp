/*
 * Fills its whole area with one stored look; the face colour is read once, in the constructor, and
 * not again when painting.
 */
#include "widgets/StaticRect.h"

#include "draw/Look.h"
#include "draw/LookVars.h"

namespace Jov {

StaticRect::StaticRect()
    : background_(LookFace())
{
    WantFocus(false);
}

StaticRect& StaticRect::SetBackground(const Value& look)
{
    if (look != background_) {
        background_ = look;
        Refresh();
    }
    return *this;
}

void StaticRect::Paint(Draw& w)
{
    PaintLook(w, Rect(Point(0, 0), GetSize()), background_);
}

}
