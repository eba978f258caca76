// Drag events inside one top-level control: the offer walks down the controls under the pointer, the
// outermost control that accepts it becomes the drag target (with enter and leave notifications), and
// while the drag hovers a repeat tick every 40 ms lets the target scroll.
#include "DragInternal.h"
#include "Timer.h"

#include "foundation/NumericHelpers.h"
#include "services/CallbackBind.h"

#include <algorithm>

namespace Jov {

DragState& GetDragState()
{
    static DragState* state = new DragState;
    return *state;
}

static const bool dragStateMade = (GetDragState(), true);

Ctrl* Ctrl::GetDragSource()
{
    return GetDragState().source;
}

Ctrl* Ctrl::GetDragTarget()
{
    return GetDragState().target;
}

// The deeper controls on the path are not asked once one accepts.
void Ctrl::DispatchDragAndDrop(Point screenPoint, ClipOffer& d)
{
    DragState& drag = GetDragState();
    StopTimedCallbacks(&drag.point);
    drag.offer = d;
    Ctrl* c = this;
    Point p = screenPoint - GetScreenRect().TopLeft();
    while (c && c->IsEnabled()) {
        if (c->IsMouseTarget()) {
            Rect view = c->GetView();
            drag.frame = !view.Contains(p);
            drag.point = drag.frame ? p : p - view.TopLeft();
            WeakPtr<Ctrl> alive = c;
            if (drag.frame)
                c->FrameDragAndDrop(drag.point, d);
            else
                c->DragAndDrop(drag.point, d);
            if (!alive) {
                c = nullptr;
                break;
            }
            if (d.IsAccepted())
                break;
        }
        c = c->ChildAtPoint(p);
    }
    Ctrl* previous = drag.target;
    if (c != previous) {
        if (previous)
            previous->DragLeave();
        drag.target = c;
        if (c)
            c->DragEnter();
    }
    if (drag.target)
        StartTimedCallback(-40, MakeCallback(DragRepeatTick), &drag.point);
}

void Ctrl::LeaveDragTarget()
{
    DragState& drag = GetDragState();
    if (!drag.target)
        return;
    drag.target->DragLeave();
    StopTimedCallbacks(&drag.point);
    drag.target = nullptr;
}

void DragRepeatTick()
{
    DragState& drag = GetDragState();
    if (!drag.target) {
        StopTimedCallbacks(&drag.point);
        return;
    }
    drag.target->DragRepeat(drag.point);
    Ctrl* target = drag.target;
    if (!target)
        return;
    ClipOffer d = drag.offer;
    if (drag.frame)
        target->FrameDragAndDrop(drag.point, d);
    else
        target->DragAndDrop(drag.point, d);
}

// A drag near an edge of the view scrolls by how far the point lies inside the edge zone.
Size Ctrl::GetDragScroll(Point p, int max) const
{
    if (!editable_)
        return Size(0, 0);
    Size size = GetSize();
    Size zone(std::min(size.cx / 6, 16), std::min(size.cy / 6, 16));
    auto step = [max](int x, int length, int zone) {
        int d = x > length - zone ? x - (length - zone) : x < zone ? x - zone : 0;
        return Clamp(d, -max, max);
    };
    return Size(step(p.x, size.cx, zone.cx), step(p.y, size.cy, zone.cy));
}

}
