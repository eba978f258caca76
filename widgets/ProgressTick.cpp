// The tick the progress widgets pace themselves by: the system's millisecond count, or a test's clock.
#include "widgets/ProgressIndicator.h"

#include <windows.h>

namespace Jov {

static dword SystemTick()
{
    return GetTickCount();
}

static dword (*tickSource)() = SystemTick;

dword ProgressTick()
{
    return tickSource();
}

void SetProgressTickSource(dword (*tick)())
{
    tickSource = tick ? tick : SystemTick;
}

}
