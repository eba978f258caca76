// Sliding and fading pop-ups open.
#include "AnimateCtrl.h"

#include "Ctrl.h"
#include "Timer.h"

#include "draw/LookVars.h"

namespace Jov {

namespace {

const int DURATION = 150;

// The edges of s that lie inside the target move towards it in proportion to e; a target narrower
// (or lower) than the rectangle shrinks it from its left (top) edge.
Rect SlideStep(const Rect& s, const Rect& target, int e)
{
    Rect x = s;
    if (target.left < s.left)
        x.left = s.left + (target.left - s.left) * e / DURATION;
    if (target.top < s.top)
        x.top = s.top + (target.top - s.top) * e / DURATION;
    if (target.right > s.right)
        x.right = s.right + (target.right - s.right) * e / DURATION;
    if (target.bottom > s.bottom)
        x.bottom = s.bottom + (target.bottom - s.bottom) * e / DURATION;
    if (target.GetWidth() < x.GetWidth())
        x.right = x.left + (x.GetWidth() - target.GetWidth()) * e / DURATION;
    if (target.GetHeight() < x.GetHeight())
        x.bottom = x.top + (x.GetHeight() - target.GetHeight()) * e / DURATION;
    return x;
}

}

// Time is read from the timer list's clock, which tests can step. A program may replace that clock
// with one that stands still: the loop also ends once it has stood still for the animation's whole
// length by the system's tick count, which no program stops.
void AnimateCtrl(Ctrl& ctrl, const Rect& target, int effect)
{
    if (effect < 0)
        effect = LookPopUpEffect();
    Rect s = ctrl.GetRect();
    dword t0 = TimedCallbackClock();
    dword last = t0;
    DWORD lastMoved = GetTickCount();
    while (effect) {
        dword now = TimedCallbackClock();
        if (now != last) {
            last = now;
            lastMoved = GetTickCount();
        }
        else if (GetTickCount() - lastMoved > DWORD(DURATION))
            break;
        dword e = now - t0;
        if (e > dword(DURATION))
            break;
        if (effect == 1)
            ctrl.SetRect(SlideStep(s, target, int(e)));
        else if (effect == 2)
            ctrl.SetWindowAlpha(byte(e * 255 / DURATION));
        else
            break;
        // Each step shows before the next.
        ctrl.FlushPaint();
        Sleep(0);
    }
    ctrl.SetRect(target);
    ctrl.SetWindowAlpha(255);
}

void AnimateCtrl(Ctrl& ctrl, int x, int y, int cx, int cy, int effect)
{
    AnimateCtrl(ctrl, Rect(x, y, x + cx, y + cy), effect);
}

}
