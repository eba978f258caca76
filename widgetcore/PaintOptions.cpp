// The choices of how controls are painted: buffered painting on machines fast enough for it, and the
// clipping of native child windows, which no control of this framework has.
#include "Paint.h"
#include "Win32Layer.h"

#include <windows.h>

namespace Jov {

bool FastMachineTest()
{
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof(version);
    if (!GetVersionExA(&version) || version.dwMajorVersion <= 4)
        return false;
    MEMORYSTATUS memory = {};
    memory.dwLength = sizeof(memory);
    GlobalMemoryStatus(&memory);
    return memory.dwTotalPhys > 0x1F400000;
}

void Ctrl::PreferBufferedPaint()
{
    if (FastMachineTest())
        backpaint_ = 1;
}

bool Ctrl::BufferOnFastMachine()
{
    bool fast = FastMachineTest();
    if (fast)
        SetWholeWindowBuffering(true);
    return fast;
}

// Only a control hosting a native child window would answer true, and the framework has none.
bool Ctrl::HasNativeChild() const
{
    return false;
}

void Ctrl::SyncClipChildren()
{
    Ctrl* top = GetTopCtrl();
    top->clipchildren_ = top->HasNativeChild();
}

}
