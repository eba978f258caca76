// Creating the native window of a top-level control: normal windows through Create, pop-ups through
// OpenPopup. The window is created at size 0 and moved into place afterwards, so that the frame the
// style adds lies around the control's rectangle and its messages already reach the control.
#include "CtrlGlobals.h"
#include "CtrlWindowData.h"
#include "DragDrop.h"
#include "Win32Layer.h"

#include "services/Startup.h"

namespace Jov {

void Ctrl::Create(HWND owner, DWORD style, DWORD exstyle, bool savebits, int show, bool dropshadow)
{
    CreateBox box = {owner, style, exstyle, savebits, show, dropshadow};
    CallInGuiThread(MakeCallback(this, &Ctrl::CreateWindowNow, &box));
}

// No step checks for a failed creation: the control then keeps a window record without a window,
// and every native operation on it does nothing.
void Ctrl::CreateWindowNow(CreateBox* box)
{
    Rect rect = GetRect();
    RECT r = {rect.left, rect.top, rect.right, rect.bottom};
    AdjustWindowRectEx(&r, box->style, FALSE, box->exstyle);

    isopen_ = true;
    top_ = new WindowData;

    DWORD style = box->style & ~WS_VISIBLE;
    bool dropshadow = box->dropshadow && IsWindowsXpOrLater();
    HINSTANCE instance = GetAppModuleHandle();
    HWND hwnd;
    if (IsWindowsNT() && (!box->owner || IsWindowUnicode(box->owner)))
        hwnd = CreateWindowExW(box->exstyle, FrameworkClassNameW(box->savebits, dropshadow), L"",
                               style, 0, 0, 0, 0, box->owner, nullptr, instance, this);
    else
        hwnd = CreateWindowExA(box->exstyle, FrameworkClassNameA(box->savebits, dropshadow), "",
                               style, 0, 0, 0, 0, box->owner, nullptr, instance, this);
    // A creation that failed after WM_NCCREATE has released the record again.
    if (top_)
        top_->hwnd = hwnd;

    inloop_ = false;
    MoveWindow(hwnd, r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
    ShowWindow(hwnd, visible_ ? box->show : SW_HIDE);
    NotifyState(OPEN);
    if (top_) {
        top_->dropTarget = NewDropTarget(this);
        RegisterDragDrop(hwnd, top_->dropTarget);
    }
    CancelInteraction();
    SyncGeometryDeep();
}

void Ctrl::OpenPopup(Ctrl* owner, bool savebits, bool activate, bool dropshadow, bool topmost)
{
    popup_ = false;
    Ctrl* top = owner ? owner->GetTopCtrl() : GetActiveCtrl();
    PopUpWindow(top ? top->GetHWND() : nullptr, savebits, activate, dropshadow, topmost);
    if (top_)
        top_->owner = owner;
}

// A pop-up with an owner window is never activated by its showing: the owner keeps the activation,
// and the focus moves by the framework's own focus change only.
void Ctrl::PopUpWindow(HWND owner, bool savebits, bool activate, bool dropshadow, bool topmost)
{
    popup_ = false;
    int show = !owner && activate ? SW_SHOW : SW_SHOWNOACTIVATE;
    Create(owner, WS_POPUP, topmost ? WS_EX_TOPMOST : 0, savebits, show, dropshadow);
    popup_ = GetHWND() != nullptr;
    if (activate)
        ForceFocus();
}

}
