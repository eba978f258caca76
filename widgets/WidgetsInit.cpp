// The widget library's start-up registrations. No call reaches this object: Widgets.h refers to the
// symbol below, which keeps it in every program that includes that header, and the library's link
// options name the symbol for the framework's own programs, which include single headers.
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
