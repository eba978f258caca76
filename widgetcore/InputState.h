// The process-wide state of mouse and keyboard input that the files of the input layer share: the
// per-button press and double-click records, the enter and leave flags, the hooks, the cursors, the
// pending focus changes, the caret as last created and the flags of the key route. Plain statics of
// the GUI thread; the weak pointers among them read null once their control is gone.
#pragma once

#include "Ctrl.h"

namespace Jov {

struct MouseState {
    WeakPtr<Ctrl> pressCtrl;
    Point         lastEventPoint;
    // Its address is also the owner id of the repeat and hold timers.
    Point         lastTargetPos;
    // Indexed by the button number of the event code: middle 0, left 1, right 2. Points and ticks
    // are int Null when unset; a Null point is never near anything.
    Point         pressPoint[3];
    Point         doublePoint[3];
    int           doubleTick[3];
    bool          mouseInView;
    bool          mouseInFrame;
    bool          ignoreUntilUp;
    Vector<Ctrl::MouseHook> hooks;
    Image         overrideCursor;
    Image         cursor;
    HCURSOR       cursorHandle;

    MouseState();
};

struct FocusState {
    WeakPtr<Ctrl>          deferredFocus;
    Vector<WeakPtr<Ctrl>>  deferredChildLost;
    Rect                   caretRect;      // screen coordinates, as last created
    bool                   swallowKeyUp;
    bool                   hotKeyLog;
    bool                   clickFocus;
    Vector<Ctrl::KeyHook>  keyHooks;

    FocusState();
};

MouseState& GetMouseState();
FocusState& GetFocusState();

// The event code's button: middle 0, left 1, right 2.
inline int ButtonOf(int event)
{
    return event & 3;
}

// The larger of |dx| and |dy|; a Null point lies infinitely far from everything (INT_MAX).
int  ChebyshevDistance(Point a, Point b);

// Forgets the caret control, so that the next Ctrl::SyncCaret creates the caret again.
void ForgetCaretCtrl();

}
