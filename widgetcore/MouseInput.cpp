// The keys and buttons down now and the keyboard timing, read from the system.
#include "Mouse.h"
#include "Keys.h"

#include <windows.h>

namespace Jov {

static bool KeyDown(int vk)
{
    return GetKeyState(vk) < 0;
}

bool IsLeftMouseDown()   { return KeyDown(VK_LBUTTON); }
bool IsRightMouseDown()  { return KeyDown(VK_RBUTTON); }
bool IsMiddleMouseDown() { return KeyDown(VK_MBUTTON); }

bool IsCtrlDown()        { return KeyDown(VK_CONTROL); }
bool IsAltDown()         { return KeyDown(VK_MENU); }
bool IsShiftDown()       { return KeyDown(VK_SHIFT); }
bool IsCapsLockOn()      { return GetKeyState(VK_CAPITAL) & 1; }

struct KeyFlag {
    int   vk;
    dword flag;
};

static const KeyFlag mouseFlags[] = {
    {VK_CONTROL, 0x20000}, {VK_SHIFT, 0x40000}, {VK_MENU, 0x80000},
    {VK_LBUTTON, 0x800000}, {VK_RBUTTON, 0x400000}, {VK_MBUTTON, 0x200000},
};

// One read of the thread's key state instead of one per key: each read is a round trip to the
// window server under some systems.
dword CurrentMouseFlags()
{
    BYTE state[256];
    if (!GetKeyboardState(state))
        return 0;
    dword flags = 0;
    for (const KeyFlag& f : mouseFlags)
        if (state[f.vk] & 0x80)
            flags |= f.flag;
    return flags;
}

// A setting the system cannot read counts as 0.
static int SystemSetting(UINT action)
{
    int v = 0;
    if (!SystemParametersInfoA(action, 0, &v, 0))
        return 0;
    return v;
}

int GetKeyboardDelay()
{
    return KeyboardDelayOf(SystemSetting(SPI_GETKEYBOARDDELAY));
}

int GetKeyboardRepeatPeriod()
{
    return KeyboardRepeatPeriodOf(SystemSetting(SPI_GETKEYBOARDSPEED));
}

}
