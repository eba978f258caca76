// The moves of children recorded in their window's record while a message is handled, repainted by
// Ctrl::FlushChildMoves after it. Each child has at most one record per map; a record whose weak
// pointer is null is cancelled.
#pragma once

#include "CtrlWindowData.h"

namespace Jov {

// Records that child moved from one area of the window to another (window coordinates). A move that
// carries the child exactly as far as a queued window scroll carries its pixels cancels that scroll's
// record instead; a move back to where the child was before the message cancels its own record.
void RecordChildMove(Ctrl::WindowData& window, Ctrl* child, const Rect& from, const Rect& to);

}
