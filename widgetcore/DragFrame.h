// The XOR frame of trackers: the difference between an old and a new frame inverted in one pass, so
// that moving a frame touches only the pixels where the two differ and drawing the same frame again
// erases it. The 64-bit pattern is an 8 x 8 brush, row y in byte 7 - y with the most significant bit
// leftmost; its 0 bits invert against the given colour, its 1 bits against the text colour.
#pragma once

#include "draw/Color.h"
#include "foundation/Rect.h"

namespace Jov {

class Ctrl;
class Draw;

// Through a drawing of the master's view; r1, r2 and clip are in its view coordinates. Nothing is
// drawn when the master has no open window.
void   DrawDragFrame(Ctrl& master, const Rect& r1, const Rect& r2, const Rect& clip, int width,
                     Color color, uint64 pattern);
// On the drawing's own device context, in its logical coordinates; a drawing that has no device
// context (a recording, a drawing of no GDI target) receives nothing. Its clip is restored after.
void   DrawDragFrame(Draw& w, const Rect& r1, const Rect& r2, const Rect& clip, int width,
                     Color color, uint64 pattern);

// The pattern of phase s (0..7, taken modulo 8) of a marching frame: row y of the brush becomes
// byte (y - s) & 7 of the pattern rotated right by s bits, so each phase moves the pattern one pixel
// along the diagonal.
uint64 RotateDragPattern(uint64 pattern, int s);

}
