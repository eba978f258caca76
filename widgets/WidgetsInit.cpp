// The widget library's start-up registrations. Nothing in a program refers to this object, so the
// library's link options ask for the symbol below by name, which keeps it in every program.
#include "widgets/Prompt.h"
#include "widgets/ToolTip.h"
#include "widgets/WidgetTranslations.h"

#include "draw/LookVars.h"
#include "services/ProcessHooks.h"

namespace Jov {

namespace {

bool RegisterWidgetLibrary()
{
    RegisterWidgetTextTranslations();
    InstallDisplayErrorHook();
    // FIXME: the hooks are the skins, ApplyStandardSkin (system look) and ApplyNativeSkin; until they
    // exist the look set-up only starts from reset look variables, which is also what registers the
    // drawing library's look function, without which no colour look paints.
    SetLookRefreshHooks(ResetLookVars, nullptr);
    // Tips show in every program, not only in those with a tool bar.
    InstallToolTipHooks();
    return true;
}

} // namespace

} // namespace Jov

extern "C" const bool JovWidgetsRegistered = Jov::RegisterWidgetLibrary();
