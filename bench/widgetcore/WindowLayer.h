// The window layer for the benchmarks of controls: brought up once, by the first benchmark that
// needs a window, and left up for the rest of the run.
#pragma once

#include "widgetcore/Ctrl.h"
#include "widgetcore/Win32Layer.h"

#include <windows.h>

namespace JovBench {

inline void EnsureWindowLayer()
{
    if (!Jov::UtilityWindow())
        Jov::Ctrl::InitWin32(GetModuleHandleA(nullptr));
}

}
