// The base message table of every framework window: Ctrl::WindowProc finds the message's row and
// runs it; a message without a row gets the system's default handling.
#include "WndProc.h"

namespace Jov {

// Pairs a message number with the function that answers it. Each call of the window procedure
// packs its arguments into one WndMsg, and what the row returns goes back to Windows unchanged. A
// row that also wants the system's handling must therefore call Default itself, as Destroy and
// ShowWindow do.
struct WndProcRow {
    UINT      message;
    WndMsgRow row;
};

// Messages may share a row, which can tell them apart by m.message, as Palette does. A second
// entry for the same message would never run, since the search stops at the first match.
static const WndProcRow wndProcRows[] = {
    {WM_DESTROY,         WndProcRows::Destroy},
    {WM_NCDESTROY,       WndProcRows::NcDestroy},
    {WM_MOVE,            WndProcRows::MoveSize},
    {WM_SIZE,            WndProcRows::MoveSize},
    {WM_ENABLE,          WndProcRows::Enable},
    {WM_PAINT,           WndProcRows::Paint},
    {WM_ERASEBKGND,      WndProcRows::Answered},
    {WM_SHOWWINDOW,      WndProcRows::ShowWindow},
    {WM_DISPLAYCHANGE,   WndProcRows::DisplayChange},
    {WM_SETTINGCHANGE,   WndProcRows::SettingChange},
    {WM_THEMECHANGED,    WndProcRows::SettingChange},
    {WM_GETMINMAXINFO,   WndProcRows::GetMinMaxInfo},
    {WM_HELP,            WndProcRows::Answered},
    {WM_NCHITTEST,       WndProcRows::NcHitTest},
    {WM_QUERYNEWPALETTE, WndProcRows::Palette},
    {WM_PALETTECHANGED,  WndProcRows::Palette},
    {WM_ACTIVATE,        WndProcRows::Activate},
    {WM_SETFOCUS,        WndProcRows::SetFocus},
    {WM_KILLFOCUS,       WndProcRows::KillFocus},
    {WM_CANCELMODE,      WndProcRows::CancelMode},
    {WM_SETCURSOR,       WndProcRows::SetCursor},
    {WM_MOUSEACTIVATE,   WndProcRows::MouseActivate},
    {WM_NCLBUTTONDOWN,   WndProcRows::NcButtonDown},
    {WM_NCRBUTTONDOWN,   WndProcRows::NcButtonDown},
    {WM_NCMBUTTONDOWN,   WndProcRows::NcButtonDown},
    {WM_NCLBUTTONDBLCLK, WndProcRows::NcButtonDown},
    {WM_NCRBUTTONDBLCLK, WndProcRows::NcButtonDown},
    {WM_NCMBUTTONDBLCLK, WndProcRows::NcButtonDown},
    {WM_LBUTTONDOWN,     WndProcRows::ButtonDown},
    {WM_LBUTTONDBLCLK,   WndProcRows::ButtonDown},
    {WM_RBUTTONDOWN,     WndProcRows::ButtonDown},
    {WM_RBUTTONDBLCLK,   WndProcRows::ButtonDown},
    {WM_MBUTTONDOWN,     WndProcRows::ButtonDown},
    {WM_MBUTTONDBLCLK,   WndProcRows::ButtonDown},
    {WM_LBUTTONUP,       WndProcRows::ButtonUp},
    {WM_RBUTTONUP,       WndProcRows::ButtonUp},
    {WM_MBUTTONUP,       WndProcRows::ButtonUp},
    {WM_MOUSEMOVE,       WndProcRows::MouseMove},
    {WM_MOUSEWHEEL,      WndProcRows::MouseWheel},
    {WM_KEYDOWN,         WndProcRows::KeyMessage},
    {WM_SYSKEYDOWN,      WndProcRows::KeyMessage},
    {WM_CHAR,            WndProcRows::KeyMessage},
    {WM_KEYUP,           WndProcRows::KeyMessage},
    {WM_SYSKEYUP,        WndProcRows::KeyMessage},
};

LRESULT WndMsg::Default() const
{
    // Without a window there is no system procedure to call, so the answer is 0.
    if (!hwnd)
        return 0;
    // The variant must match the window's character set, or text passed through lParam, as with
    // WM_SETTEXT, would be misread.
    return IsWindowUnicode(hwnd) ? DefWindowProcW(hwnd, message, wParam, lParam)
                                 : DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT Ctrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The handle is read once, before the row runs; rows that need a window test m.hwnd for null.
    WndMsg m = {*this, this, GetHWND(), message, wParam, lParam};
    // WM_SIZE, for example, ends in MoveSize, while WM_TIMER matches no entry and falls through to
    // Default.
    for (const WndProcRow& r : wndProcRows)
        if (r.message == message)
            return r.row(m);
    return m.Default();
}

}
