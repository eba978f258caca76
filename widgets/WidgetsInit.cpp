// The widget library's start-up registrations. Nothing in a program refers to this object, so the
// library's link options ask for the symbol below by name, which keeps it in every program.
#include "widgets/Prompt.h"
#include "widgets/Skins.h"
#include "widgets/ToolTip.h"
#include "widgets/WidgetTranslations.h"

#include "draw/ClassicCtrlsImg.h"
#include "draw/CtrlImg.h"
#include "draw/CtrlsImg.h"
#include "draw/ImageListRegistry.h"
#include "services/ProcessHooks.h"

namespace Jov {

namespace {

bool RegisterWidgetLibrary()
{
    RegisterWidgetTextTranslations();
    SetLookRefreshHooks(ApplyStandardSkin, ApplyNativeSkin);
    RegisterImageList("CtrlImg", CtrlImg::GetList());
    InstallDisplayErrorHook();
    RegisterImageList("CtrlsImg", CtrlsImg::GetList());
    RegisterImageList("ClassicCtrlsImg", ClassicCtrlsImg::GetList());
    // Tips show in every program, not only in those with a tool bar.
    InstallToolTipHooks();
    return true;
}

} // namespace

} // namespace Jov

extern "C" const bool JovWidgetsRegistered = Jov::RegisterWidgetLibrary();
