// The system look: the Windows colours, metrics and settings copied into the look variables, over
// reset image lists and reset look variables, so that nothing of an earlier run is left.
#include "widgets/Skins.h"

#include "draw/CtrlImg.h"
#include "draw/CtrlsImg.h"
#include "draw/LookVars.h"
#include "draw/ScreenDraw.h"
#include "draw/Theme.h"
#include "services/SystemInfo.h"
#include "widgetcore/PlatformHelpers.h"

#include <windows.h>

namespace Jov {

namespace {

// The prompt icons of CtrlImg and the system icons that replace them.
struct SystemIcon {
    int index;
    int id;
};

const SystemIcon systemIcons[] = {
    { 2, 32516 },   // information
    { 3, 32514 },   // question
    { 1, 32515 },   // exclamation
};

int PopUpEffect()
{
    if (!QuerySystemFlag(SPI_GETMENUANIMATION))
        return 0;
    return QuerySystemFlag(SPI_GETMENUFADE) ? 2 : 1;
}

} // namespace

void ApplySystemLook()
{
    CtrlImg::Reset();
    CtrlsImg::Reset();
    ResetLookVars();
    ResetThemeHandles();

    bool themed = IsWindowsXpOrLater() && !IsScreenPaletted() && QuerySystemFlag(SPI_GETFLATMENU);
    SetLookGuiStyle(themed ? 2 : 1);

    SetLookDragFullWindow(QuerySystemFlag(SPI_GETDRAGFULLWINDOWS));
    SetLookPopUpEffect(PopUpEffect());
    SetLookDropShadows(QuerySystemFlag(SPI_GETDROPSHADOW));
    SetLookAltRevealsAccessKeys(!QuerySystemFlag(SPI_GETKEYBOARDCUES));
    SetLookSparingAccessKeys(0);

    SetLookDragDistance(GetSystemMetrics(SM_CXDRAG));
    SetLookDoubleClickTime(int(GetDoubleClickTime()));

    for (const SystemIcon& icon : systemIcons)
        CtrlImg::Set(icon.index, IconImageFromResource(icon.id, 0));

    SetLookEdgeButtonWidth(GetSystemMetrics(SM_CYHSCROLL));
    SetLookScrollArrowLength(GetSystemMetrics(SM_CXHSCROLL));

    for (const SystemLookColor& c : SystemLookColorTable)
        c.set(Color::FromRaw(GetSysColor(c.index)));
    DWORD gray = GetSysColor(COLOR_GRAYTEXT);
    SetLookDisabledText(Color::FromRaw(gray ? gray : GetSysColor(COLOR_BTNSHADOW)));
}

}
