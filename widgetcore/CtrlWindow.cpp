// The native window record of a top-level control and the thin native operations on it. Each
// operation is meant to pass through CallInGuiThread, which runs its callback at once on the calling
// thread; the bodies here are therefore called directly.
#include "CtrlGlobals.h"
#include "CtrlWindowData.h"
#include "DragDrop.h"
#include "InputState.h"

namespace Jov {

HWND Ctrl::GetHWND() const
{
    return parent_ || !top_ ? nullptr : top_->hwnd;
}

Ctrl* Ctrl::GetOwnerCtrl() const
{
    return parent_ || !top_ ? nullptr : top_->owner.Get();
}

void Ctrl::AttachWindow(HWND hwnd)
{
    if (!parent_ && top_)
        top_->hwnd = hwnd;
}

void Ctrl::DetachWindow()
{
    if (!parent_)
        ReleaseWindowData();
}

void Ctrl::ReleaseWindowData()
{
    if (!top_)
        return;
    HWND hwnd = top_->hwnd;
    if (hwnd)
        RevokeDragDrop(hwnd);
    if (top_->dropTarget)
        top_->dropTarget->Release();
    top_->dropTarget = nullptr;
    isopen_ = false;
    HWND owner = hwnd ? GetWindow(hwnd, GW_OWNER) : nullptr;
    if (owner && GetFocus() == hwnd)
        ::SetFocus(owner);
    delete top_;
    top_ = nullptr;
}

// A record left without a window by a failed creation is released too, so that closing or destroying
// the control never leaks it.
void Ctrl::DestroyNativeWindow()
{
    HWND hwnd = GetHWND();
    ReleaseWindowData();
    if (hwnd)
        DestroyWindow(hwnd);
}

// The rectangle is the client area; the window is moved with its frame around it.
void Ctrl::WndSetPos(const Rect& r)
{
    HWND hwnd = GetHWND();
    if (!hwnd)
        return;
    RECT rc = {r.left, r.top, r.right, r.bottom};
    AdjustWindowRectEx(&rc, GetWindowLongW(hwnd, GWL_STYLE), FALSE, GetWindowLongW(hwnd, GWL_EXSTYLE));
    SetWindowPos(hwnd, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    Ctrl* focus = FocusCtrl();
    if (focus && (focus == this || IsParentOf(focus))) {
        ForgetCaretCtrl();
        SyncCaret();
    }
    fullrefresh_ = false;
}

void Ctrl::WndShow(bool show)
{
    if (HWND hwnd = GetHWND())
        ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
}

// Native windows are never disabled: a disabled top-level control refuses activation and focus in
// its window procedure instead.
bool Ctrl::WndEnable(bool enable)
{
    if (enable && GetCtrlGlobals().captureCtrl == this)
        ReleaseCtrlCapture();
    return enable;
}

bool Ctrl::WndSetFocus()
{
    HWND hwnd = GetHWND();
    if (hwnd)
        ::SetFocus(hwnd);
    return hwnd != nullptr;
}

void Ctrl::SetForeground()
{
    if (HWND hwnd = GetHWND())
        SetForegroundWindow(hwnd);
}

void Ctrl::SetForegroundOfTop()
{
    GetTopCtrl()->SetForeground();
}

}
