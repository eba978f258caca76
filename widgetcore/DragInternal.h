// The process-wide state of drag and drop, shared by the source side (Ctrl::DoDragAndDrop, the data
// object), the drop targets and the dispatch to controls. Plain data of the GUI thread; the weak
// pointers read null once their control is gone.
#pragma once

#include "Clip.h"
#include "Ctrl.h"

namespace Jov {

struct DragState {
    WeakPtr<Ctrl> source;     // the control running Ctrl::DoDragAndDrop
    WeakPtr<Ctrl> target;     // the control under the drag
    // The last point given to the target, in its view or (frame true) frame coordinates. Its address
    // is the owner id of the repeat timer.
    Point         point;
    bool          frame = false;
    // The last offer dispatched, for the repeat tick.
    ClipOffer     offer;
};

// Made by a static initialiser; never destroyed, so that controls destroyed at exit find it.
DragState& GetDragState();

// Every 40 ms while a drag hovers: the target's DragRepeat, then the drag event again.
void DragRepeatTick();

}
