// What the files of the top-level window share about native frames: the thickness a frame of given
// styles adds around a client rectangle, the measure by which windows are kept inside a work area.
#pragma once

#include "foundation/Rect.h"

#include <windows.h>

namespace Jov {

// The frame's width on each side (left, top, right, bottom), as AdjustWindowRectEx gives it for a
// window without a menu.
Rect FrameThickness(DWORD style, DWORD exstyle);

// The work area less the frame of an overlapped window on each side: where a client rectangle may lie
// so that its window stays on the work area.
Rect ClientArea(const Rect& workArea);

}
