// The process-wide weak pointers of the widget core: the focus, the active windows, the caret, the
// capture, the control under the mouse, the control of the latest event and the control whose
// modal loop runs. Each reads null once its control is gone.
#pragma once

#include "Ctrl.h"

namespace Jov {

struct CtrlGlobals {
    WeakPtr<Ctrl> focusCtrl;
    WeakPtr<Ctrl> focusWindow;
    WeakPtr<Ctrl> lastFocusWindow;
    WeakPtr<Ctrl> caretCtrl;
    WeakPtr<Ctrl> captureCtrl;
    WeakPtr<Ctrl> mouseCtrl;
    WeakPtr<Ctrl> eventCtrl;
    WeakPtr<Ctrl> loopCtrl;
};

// Made on first use and never destroyed, so that controls destroyed by static destructors at exit
// still find it intact.
CtrlGlobals& GetCtrlGlobals();

}
