// Applying the look again: at start-up, when Windows reports changed settings or theme, and when a
// program installs a skin. The two hooks are kept by the core (services/ProcessHooks.h); the widget
// library installs them.
#include "Ctrl.h"

#include "draw/LookVars.h"
#include "services/ProcessHooks.h"

namespace Jov {

// The layout zoom is cleared so that the next zoomed value measures the font again.
void Ctrl::ReapplyLook()
{
    if (void (*system)() = GetSystemLookRefreshHook())
        system();
    if (void (*skin)() = GetSkinLookRefreshHook())
        skin();
    SetLayoutZoom(Size(0, 0), Size(0, 0));
    ReinitLookVars();
}

void Ctrl::InstallLookSetup(void (*hook)())
{
    SetLookRefreshHooks(GetSystemLookRefreshHook(), hook);
    ReapplyLook();
    Vector<WeakPtr<Ctrl>> list;
    for (Ctrl* c : GetTopCtrls())
        list.Add(c);
    for (WeakPtr<Ctrl>& c : list)
        if (c) {
            c->SyncGeometryDeep();
            c->RefreshFrame();
        }
}

}
