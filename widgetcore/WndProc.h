// The message table of Ctrl::WindowProc: one row function per message (or group of messages that
// share a handling), grouped by concern in the WndProc*.cpp files and listed in WndProcTable.cpp.
// Messages without a row get the default handling.
#pragma once

#include "Ctrl.h"

namespace Jov {

// One message on its way through the table. alive holds the control for the whole call, so a row
// can tell whether the control survived what it called.
struct WndMsg {
    Ctrl&         ctrl;
    WeakPtr<Ctrl> alive;
    HWND          hwnd;      // the control's window; null for a control without one
    UINT          message;
    WPARAM        wParam;
    LPARAM        lParam;

    // The system's handling in the window's character width; 0 without a window.
    LRESULT Default() const;
};

typedef LRESULT (*WndMsgRow)(WndMsg& m);

struct WndProcRows {
    // Window life and geometry (WndProcWindow.cpp).
    static LRESULT Destroy(WndMsg& m);
    static LRESULT NcDestroy(WndMsg& m);
    static LRESULT MoveSize(WndMsg& m);
    static LRESULT Enable(WndMsg& m);
    static LRESULT ShowWindow(WndMsg& m);
    static LRESULT DisplayChange(WndMsg& m);
    static LRESULT SettingChange(WndMsg& m);
    static LRESULT Answered(WndMsg& m);
    static LRESULT NcHitTest(WndMsg& m);
    // WndProcMinMax.cpp.
    static LRESULT GetMinMaxInfo(WndMsg& m);
    // WndProcPalette.cpp.
    static LRESULT Palette(WndMsg& m);
    // WndProcPaint.cpp.
    static LRESULT Paint(WndMsg& m);
    // Activation, focus, capture and cursor (WndProcFocus.cpp).
    static LRESULT Activate(WndMsg& m);
    static LRESULT SetFocus(WndMsg& m);
    static LRESULT KillFocus(WndMsg& m);
    static LRESULT CancelMode(WndMsg& m);
    static LRESULT SetCursor(WndMsg& m);
    static LRESULT MouseActivate(WndMsg& m);
    // Mouse (WndProcMouse.cpp).
    static LRESULT NcButtonDown(WndMsg& m);
    static LRESULT ButtonDown(WndMsg& m);
    static LRESULT ButtonUp(WndMsg& m);
    static LRESULT MouseMove(WndMsg& m);
    static LRESULT MouseWheel(WndMsg& m);
    // Keys (WndProcKeys.cpp).
    static LRESULT KeyMessage(WndMsg& m);
};

// The key code a key message dispatches, 0 for none: a plain Space arrives as its character only,
// characters below Space (but a plain Space) and 0x7F are not dispatched, and a non-Unicode window's
// character byte is taken in charset (0: as it is).
dword KeyMessageCode(UINT message, WPARAM wParam, bool unicodeWindow, byte charset);

// The track sizes of WM_GETMINMAXINFO for a window on a work area: the control's minimum and maximum
// sizes, each no larger than the work area less an overlapped window's frame, grown by the window's
// own frame (frame: the window rectangle of a (0, 0, 0, 0) client area).
void ComputeTrackSizes(const Rect& workArea, const Rect& overlappedFrame, const Rect& frame,
                       Size minSize, Size maxSize, Size& minTrack, Size& maxTrack);

}
