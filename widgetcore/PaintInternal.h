// What the painting files share: the back buffers that painting makes, the repaint flash, and the
// seams through which tests watch the native invalidations and scrolls and count the buffers. The
// seams only observe: the native call runs after them as it always does.
#pragma once

#include "Ctrl.h"

#include "draw/BackDraw.h"

namespace Jov {

// A back buffer for the area r of w (w's coordinates): its origin is moved by origin, and it asks w
// whether a rectangle is worth painting. Counted for the tests.
void CreatePaintBuffer(BackDraw& buffer, SystemDraw& w, const Rect& r, Point origin);

// The SystemDraw behind w, or null when w is another kind of target (which is painted directly).
SystemDraw* AsSystemDraw(Draw& w);

// With a flash delay set (Ctrl::ShowRepaint): fills r with c, flushes GDI and sleeps.
void FlashPaintArea(Draw& w, const Rect& r, Color c);

// The flash colours: red for buffers of a whole area or of one control, blue for the rectangles
// buffered one by one, green for opaque views painted directly.
inline Color BufferFlashColor()  { return Color(255, 0, 0); }
inline Color PieceFlashColor()   { return Color(0, 0, 255); }
inline Color DirectFlashColor()  { return Color(0, 128, 0); }

// Test seams. A spy set here is told of every native invalidation or scroll of a window, before it
// runs; null removes it.
typedef void (*WndInvalidateSpy)(Ctrl& top, const Rect& r);
typedef void (*WndScrollSpy)(Ctrl& top, const Rect& area, int dx, int dy);
void SetWndInvalidateSpy(WndInvalidateSpy spy);
void SetWndScrollSpy(WndScrollSpy spy);
WndInvalidateSpy GetWndInvalidateSpy();
WndScrollSpy     GetWndScrollSpy();
// The back buffers painting has made since the process began.
int PaintBufferCount();

}
