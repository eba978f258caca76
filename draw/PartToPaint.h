// What of a rectangle a target shows: painters that lay many pieces over a caller's rectangle (tiles,
// dots, stretched parts) lay only those that can show, so that their cost is bounded by the target and
// not by how far the rectangle reaches.
#pragma once

#include "draw/DrawInterface.h"

namespace Jov {

// The GDI targets place every primitive exactly, but code that draws with the platform directly
// (BeginGdiAccess) and targets of other kinds may keep a far origin in single precision, 24 bits, so
// below 2^31 dots a place may move by up to 64. What lies this close around the visible rectangle is
// painted too, and only what lies beyond must be confirmed unseen.
const int PAINT_SLACK = 64;

// The part of r worth painting on w: the part inside the target's visible rectangle and a margin around
// it (a platform may place far coordinates a few dots off), once the target confirms that nothing else
// of r shows; r whole otherwise; nothing when the visible rectangle is empty. A recording reports its
// whole size visible whatever the origin, and every rectangle visible, so it gets r whole.
Rect PartToPaint(const Draw& w, const Rect& r);

// Whether anything of r can show on w: what PartToPaint(w, r) leaves is not empty, or, where the
// target places every point exactly (near its origin), the target shows some of r.
bool AnyPartToPaint(const Draw& w, const Rect& r);

// The place of the first piece, of those laid from start in steps of step, that reaches past lo.
inline int64 FirstPieceReaching(int64 start, int step, int64 lo)
{
    return lo <= start ? start : start + (lo - start) / step * step;
}

}
