// Ticks of the utility window handled more slowly than their period, as on a machine too busy to keep
// up: the next tick is due as soon as one has been handled.
#pragma once

#include "support/WaitLimit.h"
#include "widgetcore/Win32Layer.h"

#include <windows.h>

namespace JovTest {

// While it lives, the utility window has no tick: a test can then see the queue empty however slowly
// a busy machine runs its loop, where a tick would come due again at every look.
class UtilityTickStopped {
public:
    UtilityTickStopped() { KillTimer(Jov::UtilityWindow(), 1); }
    ~UtilityTickStopped() { SetTimer(Jov::UtilityWindow(), 1, 10, nullptr); }
    UtilityTickStopped(const UtilityTickStopped&) = delete;
    UtilityTickStopped& operator=(const UtilityTickStopped&) = delete;
};

// While it lives, the utility window's first `count` ticks each take twice the tick's period, the
// ones after them none; Taken() counts every tick handled meanwhile.
class SlowUtilityTicks {
public:
    explicit SlowUtilityTicks(int count)
    {
        Left() = count;
        Taken() = 0;
        Original() = WNDPROC(SetWindowLongPtrA(Jov::UtilityWindow(), GWLP_WNDPROC, LONG_PTR(Proc)));
    }
    ~SlowUtilityTicks() { SetWindowLongPtrA(Jov::UtilityWindow(), GWLP_WNDPROC, LONG_PTR(Original())); }
    SlowUtilityTicks(const SlowUtilityTicks&) = delete;
    SlowUtilityTicks& operator=(const SlowUtilityTicks&) = delete;

    static int& Taken()
    {
        static int taken;
        return taken;
    }

    // Waits until a tick is there to be taken; false when none came within the wait limit.
    static bool AwaitTick()
    {
        return MsgWaitForMultipleObjectsEx(0, nullptr, WAIT_LIMIT_MS, QS_TIMER, MWMO_INPUTAVAILABLE) ==
               WAIT_OBJECT_0;
    }

private:
    static int& Left()
    {
        static int left;
        return left;
    }
    static WNDPROC& Original()
    {
        static WNDPROC original;
        return original;
    }
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_TIMER) {
            Taken()++;
            if (Left() > 0) {
                Left()--;
                Sleep(20);
            }
        }
        return CallWindowProcA(Original(), hwnd, message, wParam, lParam);
    }
};

}
