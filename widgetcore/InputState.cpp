/*
 * Keeps the shared mouse and keyboard input state in function-local statics, each built on first
 * use, and measures distances so that the unset points of that state never count as near.
 */
#include "InputState.h"
#include "CtrlGlobals.h"

#include <climits>
#include <cstdlib>

namespace Jov {

MouseState::MouseState()
    : lastEventPoint(0, 0), lastTargetPos(0, 0), mouseInView(false), mouseInFrame(false),
      ignoreUntilUp(false), cursorHandle(nullptr)
{
    for (int i = 0; i < 3; i++) {
        pressPoint[i] = doublePoint[i] = Point(Null, Null);
        doubleTick[i] = Null;
    }
}

FocusState::FocusState()
    : swallowKeyUp(false), hotKeyLog(false), clickFocus(false)
{
}

MouseState& GetMouseState()
{
    static MouseState state;
    return state;
}

FocusState& GetFocusState()
{
    static FocusState state;
    return state;
}

int ChebyshevDistance(Point a, Point b)
{
    if (IsNull(a) || IsNull(b))
        return INT_MAX;
    // Widening first avoids int overflow: x values 2000000000 and -2000000000 differ by
    // 4000000000, which the return caps at INT_MAX.
    int64 dx = std::llabs(int64(a.x) - b.x);
    int64 dy = std::llabs(int64(a.y) - b.y);
    int64 d = dx > dy ? dx : dy;
    return d > INT_MAX ? INT_MAX : int(d);
}

void ForgetCaretCtrl()
{
    GetCtrlGlobals().caretCtrl = nullptr;
}

}
