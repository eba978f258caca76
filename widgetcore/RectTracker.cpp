// Tracking: the rectangle follows the mouse's distance from where the track started, axis by axis,
// and each change redraws the XOR frame.
#include "RectTracker.h"

#include "DragFrame.h"
#include "PlatformHelpers.h"
#include "RectHelpers.h"
#include "Timer.h"

#include "draw/LookVars.h"

#include <algorithm>

namespace Jov {

namespace {

// Where the bounds cross, the upper one wins.
int Clamp(int v, int lo, int hi)
{
    return std::min(std::max(v, lo), hi);
}

// One axis of a moved rectangle: pushed back from the far limit first, then from the near one.
void MoveAxis(int& lo, int& hi, int orglo, int orghi, int d, int limitlo, int limithi)
{
    int length = orghi - orglo;
    lo = orglo + d;
    if (lo + length > limithi)
        lo = limithi - length;
    if (lo < limitlo)
        lo = limitlo;
    hi = lo + length;
}

// One axis in an edge mode. A free edge that passes the near one swaps with it, so the rectangle
// flips instead of turning negative.
void TrackAxis(int mode, int& lo, int& hi, int orglo, int orghi, int d, int limitlo, int limithi,
               int minlength, int maxlength)
{
    switch (mode) {
    case RectTracker::NEAR_EDGE:
        lo = Clamp(std::max(orglo + d, limitlo), hi - maxlength, hi - minlength);
        break;
    case RectTracker::FAR_EDGE:
        hi = Clamp(std::min(orghi + d, limithi), lo + minlength, lo + maxlength);
        break;
    case RectTracker::FREE:
        hi = std::min(orghi + d, limithi);
        if (hi < lo) {
            int oldlo = lo;
            lo = hi - 1;
            hi = oldlo + 1;
        }
        break;
    }
}

// a * b / c without overflow of the product; 0 for c 0.
int Scale(int a, int b, int c)
{
    return c ? int(int64(a) * b / c) : 0;
}

}

RectTracker::RectTracker(Ctrl& master)
    : tx(0), ty(0), maxrect(-100000, -100000, 100000, 100000), minsize(0, 0),
      maxsize(100000, 100000), keepratio(false), clip(0, 0, 100000, 100000), color(LookPaper()),
      cursorimage(Image::ArrowCursor()), width(1), pattern(0x55AA55AA55AA55AAull), animation(0),
      phase(0), rounder(nullptr)
{
    SetMaster(master);
}

RectTracker& RectTracker::SolidPattern()
{
    pattern = 0;
    return *this;
}

RectTracker& RectTracker::DottedPattern()
{
    pattern = 0xF0783C1E0F87C3E1ull;
    return *this;
}

// The erase after the loop needs a master whose window is still open: the master may have been
// destroyed or closed while the loop ran.
Rect RectTracker::Track(const Rect& r, int horz, int vert)
{
    rect = org = last = r;
    tx = horz;
    ty = vert;
    start = MouseScreenPos();
    // The frame lands on the finished image of the master.
    if (Ctrl* master = GetMaster())
        master->FlushPaint();
    DrawRect(Rect(), rect);
    Run();
    Ctrl* master = GetMaster();
    if (master && master->IsOpen())
        DrawRect(last, Rect());
    return rect;
}

int RectTracker::TrackHorzLine(int x0, int y0, int cx, int line)
{
    return Track(Rect(x0, y0, x0 + cx, y0 + line + 1), NONE, FAR_EDGE).bottom - 1;
}

int RectTracker::TrackVertLine(int x0, int y0, int cy, int line)
{
    return Track(Rect(x0, y0, x0 + line + 1, y0 + cy), FAR_EDGE, NONE).right - 1;
}

// The event's point is in this control's coordinates; it becomes a screen point through the view's
// place on the screen, which is the master's while the loop runs. A start the system could not
// tell is taken from the first move.
void RectTracker::MouseMove(Point p, dword)
{
    p += GetScreenView().TopLeft();
    if (IsNull(start))
        start = p;
    Point d = p - start;
    rect = org;
    if (tx == BOTH && ty == BOTH) {
        MoveAxis(rect.left, rect.right, org.left, org.right, d.x, maxrect.left, maxrect.right);
        MoveAxis(rect.top, rect.bottom, org.top, org.bottom, d.y, maxrect.top, maxrect.bottom);
    }
    else {
        TrackAxis(tx, rect.left, rect.right, org.left, org.right, d.x, maxrect.left, maxrect.right,
                  minsize.cx, maxsize.cx);
        TrackAxis(ty, rect.top, rect.bottom, org.top, org.bottom, d.y, maxrect.top, maxrect.bottom,
                  minsize.cy, maxsize.cy);
        if (keepratio) {
            int cy = Scale(org.GetHeight(), rect.GetWidth(), org.GetWidth());
            int cx = Scale(org.GetWidth(), rect.GetHeight(), org.GetHeight());
            if (tx == FAR_EDGE) {
                if (ty == FAR_EDGE && cx > rect.GetWidth())
                    rect.right = rect.left + cx;
                else
                    rect.bottom = rect.top + cy;
            }
            else if (ty == FAR_EDGE)
                rect.right = rect.left + cx;
        }
    }
    if (rect == last)
        return;
    if (rounder)
        rect = rounder->Round(rect);
    if (rect == last)
        return;
    DrawRect(last, rect);
    Callback1<Rect>(sync).Invoke(rect);
    last = rect;
}

void RectTracker::LeftUp(Point, dword)
{
    EndLoop();
}

void RectTracker::RightUp(Point, dword)
{
    EndLoop();
}

// A marching frame advances whenever the cursor is asked for, which every move and every timer
// pass do.
Image RectTracker::CursorImage(Point, dword)
{
    if (animation > 0)
        DrawRect(rect, rect);
    return cursorimage;
}

// The phase of a marching frame comes from the timer list's clock, which tests can step.
void RectTracker::DrawRect(Rect old, Rect now)
{
    Ctrl* master = GetMaster();
    if (!master || !master->IsOpen())
        return;
    if (ty < 0) {
        old.left = old.right - 1;
        now.left = now.right - 1;
    }
    if (tx < 0) {
        old.top = old.bottom - 1;
        now.top = now.bottom - 1;
    }
    Rect c = SizeRect(master->GetView().GetSize()) & clip;
    if (animation <= 0) {
        DrawDragFrame(*master, old, now, c, width, color, pattern);
        return;
    }
    int s = int((TimedCallbackClock() / dword(animation)) & 7);
    DrawDragFrame(*master, Rect(), now, c, width, color, RotateDragPattern(pattern, s));
    DrawDragFrame(*master, old, Rect(), c, width, color, RotateDragPattern(pattern, phase));
    phase = s;
}

}
