// The back buffers of painting, the repaint flash and the test seams of the native painting calls.
#include "PaintInternal.h"

namespace Jov {

static WndInvalidateSpy invalidateSpy;
static WndScrollSpy     scrollSpy;
static int              paintBuffers;
static int              flashDelay;

void CreatePaintBuffer(BackDraw& buffer, SystemDraw& w, const Rect& r, Point origin)
{
    paintBuffers++;
    buffer.Create(w, r.GetSize());
    buffer.MoveOrigin(origin);
    buffer.SetPaintingCheck(&w, r.TopLeft());
}

SystemDraw* AsSystemDraw(Draw& w)
{
    return dynamic_cast<SystemDraw*>(&w);
}

// A negative delay would sleep for ever.
void Ctrl::ShowRepaint(int ms)
{
    flashDelay = ms > 0 ? ms : 0;
}

void FlashPaintArea(Draw& w, const Rect& r, Color c)
{
    if (!flashDelay)
        return;
    w.FillRect(r, c);
    GdiFlush();
    Sleep(DWORD(flashDelay));
}

void SetWndInvalidateSpy(WndInvalidateSpy spy)
{
    invalidateSpy = spy;
}

void SetWndScrollSpy(WndScrollSpy spy)
{
    scrollSpy = spy;
}

WndInvalidateSpy GetWndInvalidateSpy()
{
    return invalidateSpy;
}

WndScrollSpy GetWndScrollSpy()
{
    return scrollSpy;
}

int PaintBufferCount()
{
    return paintBuffers;
}

}
