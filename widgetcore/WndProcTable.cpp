// The base message table of every framework window: Ctrl::WindowProc finds the message's row and
// runs it; a message without a row gets the system's default handling.
#include "WndProc.h"

namespace Jov {

struct WndProcRow {
    UINT      message;
    WndMsgRow row;
};

// FIXME: rows still to come: WM_PAINT with the painting ("Window 3/7"); WM_ACTIVATE, WM_SETFOCUS,
// WM_KILLFOCUS, WM_CANCELMODE, WM_SETCURSOR, WM_MOUSEACTIVATE, the non-client and client mouse
// buttons, WM_MOUSEMOVE, WM_MOUSEWHEEL and the five key messages, with their helpers RefocusOnClick,
// IgnoreMouseIfButtonDown and EndMouseIgnoreIfUp, come with the mouse and keyboard ("Window 4/7").
// Until then these messages get the default handling.
static const WndProcRow wndProcRows[] = {
    {WM_DESTROY,         WndProcRows::Destroy},
    {WM_NCDESTROY,       WndProcRows::NcDestroy},
    {WM_MOVE,            WndProcRows::MoveSize},
    {WM_SIZE,            WndProcRows::MoveSize},
    {WM_ENABLE,          WndProcRows::Enable},
    {WM_ERASEBKGND,      WndProcRows::Answered},
    {WM_SHOWWINDOW,      WndProcRows::ShowWindow},
    {WM_SETTINGCHANGE,   WndProcRows::SettingChange},
    {WM_THEMECHANGED,    WndProcRows::SettingChange},
    {WM_GETMINMAXINFO,   WndProcRows::GetMinMaxInfo},
    {WM_HELP,            WndProcRows::Answered},
    {WM_NCHITTEST,       WndProcRows::NcHitTest},
    {WM_QUERYNEWPALETTE, WndProcRows::Palette},
    {WM_PALETTECHANGED,  WndProcRows::Palette},
};

LRESULT WndMsg::Default() const
{
    if (!hwnd)
        return 0;
    return IsWindowUnicode(hwnd) ? DefWindowProcW(hwnd, message, wParam, lParam)
                                 : DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT Ctrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    WndMsg m = {*this, this, GetHWND(), message, wParam, lParam};
    for (const WndProcRow& r : wndProcRows)
        if (r.message == message)
            return r.row(m);
    return m.Default();
}

}
