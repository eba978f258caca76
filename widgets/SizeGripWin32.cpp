// The grip's press hands the sizing to Windows: SC_SIZE with the bottom-right corner code (8) runs
// the system sizing loop, which returns once the button is released; the release it swallowed is
// sent after it so the framework's own mouse state ends the press.
#include "widgets/SizeGrip.h"

#include "widgetcore/PlatformHelpers.h"
#include "widgetcore/TopWindow.h"

namespace Jov {

void SizeGrip::LeftDown(Point, dword)
{
    if (!IsActive())
        return;
    Ctrl* top = GetTopCtrl();
    HWND hwnd = top->GetHWND();
    if (!hwnd)
        return;
    Point p = MouseScreenPos() - top->GetRect().TopLeft();
    SendMessageW(hwnd, WM_SYSCOMMAND, 0xF008, MAKELPARAM(p.x, p.y));
    SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
}

}
