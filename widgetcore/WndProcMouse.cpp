// Rows of the message table for the mouse: client-area messages become event codes for
// Ctrl::DispatchWindowMouse; a press on the frame or caption makes the client area ignore the mouse
// until every button is up.
#include "WndProc.h"
#include "InputState.h"
#include "Mouse.h"

#include <windowsx.h>

namespace Jov {

static Point MessagePoint(LPARAM lParam)
{
    return Point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
}

// Every mouse message carries its key and button flags in the low word of wParam.
static dword MessageKeys(WPARAM wParam)
{
    return MouseMessageFlags(LOWORD(wParam));
}

struct MouseMessageCode {
    UINT message;
    int  event;
};

static const MouseMessageCode mouseMessageCodes[] = {
    {WM_LBUTTONDOWN, 0x81}, {WM_LBUTTONDBLCLK, 0xA1}, {WM_RBUTTONDOWN, 0x82},
    {WM_RBUTTONDBLCLK, 0xA2}, {WM_MBUTTONDOWN, 0x80}, {WM_MBUTTONDBLCLK, 0xA0},
    {WM_LBUTTONUP, 0x91}, {WM_RBUTTONUP, 0x92}, {WM_MBUTTONUP, 0x90},
};

static int MouseEventOf(UINT message)
{
    for (const MouseMessageCode& c : mouseMessageCodes)
        if (c.message == message)
            return c.event;
    return 0;
}

// A press or double click on the frame or caption. The system's own handling of it may take the
// release: the tracking of a close box (whose window may be gone when it returns), a move or size
// loop. The ignoring then ends there, so that no later move or click of a client area is taken for
// that release. A double click on the caption maximizes the window while the button is still down:
// the release that then comes to the client area is still ignored.
LRESULT WndProcRows::NcButtonDown(WndMsg& m)
{
    m.ctrl.RefocusOnClick();
    Ctrl::IgnoreMouseIfButtonDown();
    LRESULT result = m.alive ? m.Default() : 0;
    if (GetMouseState().ignoreUntilUp)
        Ctrl::EndMouseIgnoreIfUp();
    return result;
}

LRESULT WndProcRows::ButtonDown(WndMsg& m)
{
    m.ctrl.RefocusOnClick();
    if (GetMouseState().ignoreUntilUp || !m.alive)
        return 0;
    m.ctrl.DispatchWindowMouse(MouseEventOf(m.message), MessagePoint(m.lParam), 0,
                               MessageKeys(m.wParam));
    if (m.alive)
        m.ctrl.AfterInput();
    return 0;
}

LRESULT WndProcRows::ButtonUp(WndMsg& m)
{
    if (GetMouseState().ignoreUntilUp)
        Ctrl::EndMouseIgnoreIfUp();
    else
        m.ctrl.DispatchWindowMouse(MouseEventOf(m.message), MessagePoint(m.lParam), 0,
                                   MessageKeys(m.wParam));
    if (m.alive)
        m.ctrl.AfterInput();
    return 0;
}

LRESULT WndProcRows::MouseMove(WndMsg& m)
{
    if (GetMouseState().ignoreUntilUp) {
        Ctrl::EndMouseIgnoreIfUp();
        return 0;
    }
    // The move and the cursor query that follows it are events of one message: one word serves both.
    dword keys = MessageKeys(m.wParam);
    m.ctrl.DispatchWindowMouse(0x20, MessagePoint(m.lParam), 0, keys);
    Ctrl::SyncCursor(keys);
    return 0;
}

// The message carries the pointer in screen coordinates; the control routes it in window
// coordinates, so a window without a focus control still finds the control under the pointer.
LRESULT WndProcRows::MouseWheel(WndMsg& m)
{
    if (GetMouseState().ignoreUntilUp) {
        Ctrl::EndMouseIgnoreIfUp();
        return 0;
    }
    POINT p = {GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)};
    if (m.hwnd)
        ScreenToClient(m.hwnd, &p);
    m.ctrl.DispatchWindowMouse(0x50, Point(p.x, p.y), short(HIWORD(m.wParam)),
                               MessageKeys(m.wParam));
    if (m.alive)
        m.ctrl.AfterInput();
    return 0;
}

}
