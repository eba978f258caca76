// Queries over native windows: owners, focus and foreground, window and client rectangles, and the
// place the system gives a new window.
#include "Win32Window.h"
#include "CtrlGlobals.h"
#include "TopWindow.h"

#include "services/Null.h"

namespace Jov {

Ctrl* Ctrl::GetOwner() const
{
    HWND hwnd = GetHWND();
    return hwnd ? CtrlFromHWND(GetWindow(hwnd, GW_OWNER)) : nullptr;
}

Ctrl* Ctrl::GetOwnerOfTop() const
{
    return GetTopCtrl()->GetOwner();
}

bool IsInOwnerChain(Ctrl* c, Ctrl* owner)
{
    for (; c; c = c->GetOwner())
        if (c == owner)
            return true;
    return false;
}

// A pop-up or a plain top-level control belongs to the first TopWindow of its owner chain.
TopWindow* Ctrl::GetTopWindow() const
{
    for (Ctrl* q = const_cast<Ctrl*>(GetTopCtrl()); q; q = q->GetOwner())
        if (TopWindow* w = dynamic_cast<TopWindow*>(q))
            return w;
    return nullptr;
}

TopWindow* Ctrl::GetMainWindow() const
{
    Ctrl* q = const_cast<Ctrl*>(GetTopCtrl());
    while (Ctrl* owner = q->GetOwner())
        q = owner;
    return dynamic_cast<TopWindow*>(q);
}

TopWindow* Ctrl::GetActiveTopWindow()
{
    Ctrl* active = GetActiveCtrl();
    return active ? active->GetTopWindow() : nullptr;
}

Ctrl* Ctrl::GetActiveCtrl()
{
    Ctrl* focus = GetCtrlGlobals().focusCtrl;
    return focus ? focus->GetTopCtrl() : nullptr;
}

bool Ctrl::IsWindowFocused() const
{
    HWND hwnd = GetHWND();
    return hwnd && hwnd == GetFocus();
}

bool Ctrl::IsForeground() const
{
    HWND hwnd = GetTopCtrl()->GetHWND();
    return hwnd && hwnd == GetForegroundWindow();
}

static Rect ToRect(const RECT& r)
{
    return Rect(r.left, r.top, r.right, r.bottom);
}

Rect Ctrl::GetWindowRect() const
{
    RECT r;
    HWND hwnd = GetHWND();
    if (!hwnd || !::GetWindowRect(hwnd, &r))
        return Rect(Null, Null, Null, Null);
    return ToRect(r);
}

Rect Ctrl::GetUpdateRect() const
{
    RECT r;
    HWND hwnd = GetHWND();
    if (!hwnd)
        return Rect(Null, Null, Null, Null);
    ::GetUpdateRect(hwnd, &r, FALSE);
    return ToRect(r);
}

Rect Ctrl::ClientScreenRect(HWND hwnd)
{
    RECT r = {};
    GetClientRect(hwnd, &r);
    POINT tl = {r.left, r.top};
    POINT br = {r.right, r.bottom};
    ClientToScreen(hwnd, &tl);
    ClientToScreen(hwnd, &br);
    return Rect(tl.x, tl.y, br.x, br.y);
}

// Windows places a window given CW_USEDEFAULT; a hidden probe window of the framework's class asks.
Rect Ctrl::GetDefaultWindowRect()
{
    HWND hwnd = CreateWindowExA(0, "JOV-CLASS-A", "", 0, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
    if (!hwnd)
        return Rect(20, 20, 520, 370);
    ShowWindow(hwnd, SW_HIDE);
    Rect r = ClientScreenRect(hwnd);
    DestroyWindow(hwnd);
    return r;
}

}
