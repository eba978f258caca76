// Opening a top-level window: access keys, the window styles, the place on the screen (the default
// place of the system, or centred on the owner or the work area), the native window itself, the first
// focus and the icons of the main window. Full screen re-creates the window as a popup over the whole
// screen.
#include "TopWindow.h"
#include "CtrlWindowData.h"
#include "TopWindowFrame.h"

#include "draw/LookVars.h"
#include "draw/ScreenContext.h"
#include "foundation/NumericHelpers.h"
#include "services/Log.h"

namespace Jov {

Rect FrameThickness(DWORD style, DWORD exstyle)
{
    RECT r = {0, 0, 200, 200};
    AdjustWindowRectEx(&r, style, FALSE, exstyle);
    return Rect(-r.left, -r.top, r.right - 200, r.bottom - 200);
}

Rect ClientArea(const Rect& workArea)
{
    Rect f = FrameThickness(WS_OVERLAPPEDWINDOW, 0);
    return Rect(workArea.left + f.left, workArea.top + f.top, workArea.right - f.right,
                workArea.bottom - f.bottom);
}

static int CountBits(dword mask)
{
    return __builtin_popcount(mask);
}

// An open window is left alone: a second native window would orphan the first one's record.
void TopWindow::Open(HWND owner)
{
    if (IsOpen())
        return;
    if (autoaccesskeys_ && (!LookSparingAccessKeys() || CountBits(GetAccessKeysDeep()) < 2))
        AssignAccessKeysTree();
    if (IsUserLogEnabled())
        UserLogLine(3, String("OPEN ") + DebugDescription(this));
    IgnoreMouseIfButtonDown();
    SyncStyle();
    if (fullscreen_) {
        // The page extent of the screen's information context.
        HDC ic = ScreenIC();
        SetRect(0, 0, GetDeviceCaps(ic, HORZRES), GetDeviceCaps(ic, VERTRES));
        Create(owner, WS_POPUP, 0, false, SW_SHOWMAXIMIZED, false);
    }
    else {
        CenterRect(owner, center_);
        static const int show[] = {SW_MINIMIZE, SW_SHOWMAXIMIZED, SW_SHOWNORMAL};
        Create(owner, style_, exstyle_, false, show[state_], false);
    }
    RestoreFocus();
    SyncStyle();
    InheritMainIcons();
}

void TopWindow::OpenOwned(Ctrl* owner)
{
    Open(owner ? owner->GetTopCtrl()->GetHWND() : nullptr);
    if (top_)
        top_->owner = owner;
}

void TopWindow::OpenWithActiveOwner()
{
    Open(GetActiveWindow());
}

void TopWindow::OpenMain()
{
    Open(nullptr);
}

// An empty rectangle takes the system's place for a new window; one left at (0, 0) with centring on
// the owner is centred on the work area, and shrunk to it.
void TopWindow::DefaultRect()
{
    Rect r = GetRect();
    if (r.IsEmpty()) {
        SetRect(GetDefaultWindowRect());
        return;
    }
    if (r.left != 0 || r.top != 0 || center_ != CENTER_OWNER)
        return;
    Rect area = GetWorkArea();
    SetRect(area.CenterRect(ComponentMin(r.GetSize(), area.GetSize())));
}

// The window is kept on the work area with room for an overlapped window's frame: it is shrunk to
// that area, centred, and then pushed back inside, the right and bottom edges first, so that the
// caption stays reachable when the window is larger than the area.
void TopWindow::CenterRect(HWND owner, int mode)
{
    DefaultRect();
    if (mode != CENTER_WORKAREA && !(mode == CENTER_OWNER && owner))
        return;
    Rect area = ClientArea(GetWorkArea());
    Size sz = ComponentMin(GetRect().GetSize(), area.GetSize());
    Rect centre = area;
    if (mode == CENTER_OWNER) {
        Rect client = ClientScreenRect(owner);
        if (!client.IsEmpty())
            centre = client;
    }
    Point p = centre.CenterPos(sz);
    if (p.x + sz.cx > area.right)
        p.x = area.right - sz.cx;
    if (p.y + sz.cy > area.bottom)
        p.y = area.bottom - sz.cy;
    if (p.x < area.left)
        p.x = area.left;
    if (p.y < area.top)
        p.y = area.top;
    SetRect(p.x, p.y, sz.cx, sz.cy);
}

// A window without icons of its own shows the small icon of its main window (the last of its owner
// chain, which may be the window itself), for both sizes. Taking an image it has already changes
// nothing, and the styles are not synchronised again for it.
void TopWindow::InheritMainIcons()
{
    TopWindow* main = GetMainWindow();
    if (!main)
        return;
    if (icon_.IsEmpty() && !main->icon_.SharesData(icon_)) {
        icon_ = main->icon_;
        SyncStyle();
    }
    if (largeicon_.IsEmpty() && !main->icon_.SharesData(largeicon_)) {
        largeicon_ = main->icon_;
        SyncStyle();
    }
}

// A loop running on the window goes on with the new one: creating a window clears the flag, which is
// set again.
TopWindow& TopWindow::SetFullScreen(bool b)
{
    fullscreen_ = b;
    HWND hwnd = GetHWND();
    HWND owner = hwnd ? GetWindow(hwnd, GW_OWNER) : nullptr;
    bool wasInLoop = inloop_;
    DestroyNativeWindow();
    Overlap(false);
    SetRect(GetDefaultWindowRect());
    Open(owner);
    inloop_ = wasInLoop;
    return *this;
}

}
