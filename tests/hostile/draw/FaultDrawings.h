// Stored drawings that once ended the process or stalled it when replayed into a GDI target. They
// seed the GDI target's hostile reader, and its tests replay them.
#pragma once

#include "foundation/String.h"

namespace JovHostile {

// 64 x 64: one text command in a font 13,427 dots wide whose first advance is 440,003,506 dots.
Jov::String FarAdvanceTextDrawing();
// 8 x 1: among seven commands a poly-polyline of 68 vertices in 7 pieces, pen 3, XOR, with vertices
// millions of dots away once scaled to 64 x 64.
Jov::String FarXorPolylineDrawing();
// 64 x 64: one polyline of 9 vertices, pen 4, from points in the target to points a million dots away
// and back.
Jov::String FarWidePolylineDrawing();
// 64 x 64: a polygon of 4 vertices, outline 42, two of them ten million dots away.
Jov::String FarOutlinePolygonDrawing();
// 64 x 64: a 2 x 3 image put into 107 x 2,147,483,647 dots from the source rectangle
// (43, INT_MIN, 22, 21), a thousand dots above the target's top.
Jov::String HugeImageDrawing();

}
