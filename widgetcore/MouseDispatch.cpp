// Raw mouse events of a window become the framework's events: triple clicks, one drag per press,
// and the repeat and hold events a held button produces, paced by the keyboard's delay and repeat
// period. Everything then goes on to RouteMouse.
#include "CtrlGlobals.h"
#include "InputState.h"
#include "Mouse.h"
#include "Timer.h"

#include "draw/LookVars.h"

#include <initializer_list>

namespace Jov {

// The button's bit of the key and button word.
static dword ButtonHeld(int button)
{
    static const dword held[3] = {MIDDLE_HELD, LEFT_HELD, RIGHT_HELD};
    return held[button];
}

static void* RepeatTimerId()
{
    return &GetMouseState().lastTargetPos;
}

Image Ctrl::DispatchWindowMouse(int event, Point p, int zdelta, dword keyflags)
{
    GetCtrlGlobals().eventCtrl = this;
    Image cursor = DispatchMouse(event, p, zdelta, keyflags);
    SyncCaret();
    return cursor;
}

static void RepeatTick(int button)
{
    MouseState& m = GetMouseState();
    Ctrl* press = m.pressCtrl;
    dword keyflags = press ? CurrentMouseFlags() : 0;
    bool active = (keyflags & ButtonHeld(button)) &&
                  (button == 1 ? press->HasFocusDeep() : press->IsForeground());
    if (!active) {
        Ctrl::ResetMouseRepeat();
        return;
    }
    press->RouteMouse(0xB0 | button, m.lastEventPoint, 0, keyflags);
}

static void RepeatStart(int button)
{
    StartTimedCallback(-GetKeyboardRepeatPeriod(), MakeCallback(RepeatTick, button), RepeatTimerId());
}

static void HoldCheck(int button)
{
    MouseState& m = GetMouseState();
    Ctrl* press = m.pressCtrl;
    if (ChebyshevDistance(m.lastEventPoint, m.pressPoint[button]) >= LookDragDistance() || !press)
        return;
    dword keyflags = CurrentMouseFlags();
    if (keyflags & ButtonHeld(button))
        press->RouteMouse(0xD0 | button, m.lastEventPoint, 0, keyflags);
}

// Only a press arms the timers and sets the press point; a system double click only records where
// and when it happened, which makes the next press near it a triple click.
Image Ctrl::DispatchMouse(int event, Point p, int zdelta, dword keyflags)
{
    MouseState& m = GetMouseState();
    WeakPtr<Ctrl> self = this;
    if (event == 0x20)
        for (int button : {1, 2, 0}) {
            Point press = m.pressPoint[button];
            // A press point already used by a drag is Null, which lies at no distance at all.
            if (!IsNull(press) && ChebyshevDistance(press, p) > LookDragDistance() &&
                m.pressCtrl == this && (keyflags & ButtonHeld(button))) {
                m.pressPoint[button] = Point(Null, Null);
                RouteMouse(0xC0 | button, press, 0, keyflags);
                if (!self)
                    return Image::ArrowCursor();
            }
        }
    m.lastEventPoint = p;
    int button = ButtonOf(event);
    int action = event & 0xF0;
    if (action == 0xA0) {
        m.doubleTick[button] = int(GetTickCount());
        m.doublePoint[button] = p;
    }
    if (action == 0x80) {
        int delay = GetKeyboardDelay();
        StartTimedCallback(delay, MakeCallback(RepeatStart, button), RepeatTimerId());
        StartTimedCallback(2 * delay, MakeCallback(HoldCheck, button), RepeatTimerId());
        m.pressPoint[button] = p;
        int tick = m.doubleTick[button];
        if (!IsNull(tick) && ChebyshevDistance(m.doublePoint[button], p) < LookDragDistance() &&
            int(GetTickCount() - dword(tick)) < LookDoubleClickTime())
            event = 0xE0 | button;
        m.pressCtrl = this;
    }
    if (m.pressCtrl != this)
        m.pressCtrl = nullptr;
    if (action == 0x90)
        ResetMouseRepeat();
    Image cursor = RouteMouse(event, p, zdelta, keyflags);
    if (GetCtrlGlobals().captureCtrl && !(keyflags & MOUSE_BUTTONS_HELD))
        ReleaseCtrlCapture();
    return cursor;
}

void Ctrl::ResetMouseRepeat()
{
    MouseState& m = GetMouseState();
    StopTimedCallbacks(RepeatTimerId());
    m.pressCtrl = nullptr;
    for (Point& p : m.pressPoint)
        p = Point(Null, Null);
}

}
