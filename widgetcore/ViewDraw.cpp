// A control without a window gets a memory context with nothing visible, so that drawing on it goes
// nowhere and every object it selects is still released.
#include "ViewDraw.h"

namespace Jov {

ViewDraw::ViewDraw(Ctrl* c)
    : hwnd_(nullptr)
{
    Ctrl* top = c ? c->GetTopCtrl() : nullptr;
    hwnd_ = top ? top->GetHWND() : nullptr;
    Attach(hwnd_ ? GetDC(hwnd_) : CreateCompatibleDC(nullptr));
    InitDevice();
    if (!hwnd_) {
        ClipTo(Rect());
        return;
    }
    Point window = top->GetScreenRect().TopLeft();
    ClipTo(c->GetVisibleView() + c->GetScreenRect().TopLeft() - window);
    MoveOrigin(c->GetScreenView().TopLeft() - window);
}

ViewDraw::~ViewDraw()
{
    HDC dc = GetHandle();
    ReleaseStates();
    Attach(nullptr);
    if (hwnd_)
        ReleaseDC(hwnd_, dc);
    else
        DeleteDC(dc);
}

}
