// The framework capture: one control receives every mouse event, wherever the pointer is, while
// its window holds the Win32 capture.
#include "CtrlGlobals.h"

namespace Jov {

bool Ctrl::SetCapture()
{
    ReleaseCtrlCapture();
    if (!GetTopCtrl()->SetWndCapture())
        return false;
    CtrlGlobals& g = GetCtrlGlobals();
    g.mouseCtrl = this;
    g.captureCtrl = this;
    return true;
}

// The window is taken before CancelInteraction, which may destroy the capturing control.
bool Ctrl::ReleaseCtrlCapture()
{
    CtrlGlobals& g = GetCtrlGlobals();
    Ctrl* capture = g.captureCtrl;
    if (!capture)
        return false;
    HWND hwnd = capture->GetTopCtrl()->GetHWND();
    capture->CancelInteraction();
    g.captureCtrl = nullptr;
    return hwnd && GetCapture() == hwnd && ReleaseCapture();
}

void Ctrl::ReleaseCaptureIfHolder()
{
    if (GetCtrlGlobals().captureCtrl == this)
        ReleaseCtrlCapture();
}

bool Ctrl::HasCapture() const
{
    return GetCtrlGlobals().captureCtrl == this && GetTopCtrl()->HasWndCapture();
}

bool Ctrl::HasWndCapture() const
{
    HWND hwnd = GetHWND();
    return hwnd && GetCapture() == hwnd;
}

bool Ctrl::SetWndCapture()
{
    HWND hwnd = GetHWND();
    if (!hwnd)
        return false;
    ::SetCapture(hwnd);
    return true;
}

bool Ctrl::ReleaseWndCapture()
{
    return HasWndCapture() && ReleaseCapture();
}

Ctrl* Ctrl::GetMouseCtrl()
{
    return GetCtrlGlobals().mouseCtrl;
}

bool Ctrl::HasMouseDeep() const
{
    Ctrl* mouse = GetCtrlGlobals().mouseCtrl;
    return mouse == this || IsParentOf(mouse);
}

}
