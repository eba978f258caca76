// The keys and buttons held, asked of the system at each question, the key and button word of a
// mouse message, and the keyboard timing, read from the system.
#include "Mouse.h"
#include "Keys.h"

#include <windows.h>

namespace Jov {

namespace {

struct KeyFlag {
    int   key;
    dword flag;
};

const KeyFlag heldKeys[] = {
    {VK_CONTROL, CTRL_HELD}, {VK_SHIFT, SHIFT_HELD}, {VK_MENU, ALT_HELD},
    {VK_LBUTTON, LEFT_HELD}, {VK_RBUTTON, RIGHT_HELD}, {VK_MBUTTON, MIDDLE_HELD},
};

// Everything of the key and button word but Alt.
const KeyFlag messageKeys[] = {
    {MK_CONTROL, CTRL_HELD}, {MK_SHIFT, SHIFT_HELD},
    {MK_LBUTTON, LEFT_HELD}, {MK_RBUTTON, RIGHT_HELD}, {MK_MBUTTON, MIDDLE_HELD},
};

bool Held(int vk)
{
    return GetKeyState(vk) < 0;
}

}

// Each read of the key state is a round trip to the window server on some systems, so the whole word
// comes from one read of the keyboard state rather than one per key.
dword CurrentMouseFlags()
{
    BYTE state[256];
    if (!GetKeyboardState(state))
        return 0;
    dword keys = 0;
    for (const KeyFlag& f : heldKeys)
        if (state[f.key] & 0x80)
            keys |= f.flag;
    return keys;
}

dword MouseMessageFlags(dword mk)
{
    dword keys = Held(VK_MENU) ? ALT_HELD : 0;
    for (const KeyFlag& f : messageKeys)
        if (mk & dword(f.key))
            keys |= f.flag;
    return keys;
}

bool IsLeftMouseDown()   { return Held(VK_LBUTTON); }
bool IsRightMouseDown()  { return Held(VK_RBUTTON); }
bool IsMiddleMouseDown() { return Held(VK_MBUTTON); }

bool IsCtrlDown()        { return Held(VK_CONTROL); }
bool IsAltDown()         { return Held(VK_MENU); }
bool IsShiftDown()       { return Held(VK_SHIFT); }
bool IsCapsLockOn()      { return GetKeyState(VK_CAPITAL) & 1; }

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
