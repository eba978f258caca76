// The keys and buttons down as of the last message the thread retrieved, and the keyboard timing,
// read from the system.
#include "Mouse.h"
#include "Keys.h"
#include "Win32Layer.h"

#include <windows.h>

namespace Jov {

namespace {

struct KeyFlag {
    int   vk;
    dword flag;
};

const dword CTRL_HELD = 0x20000, SHIFT_HELD = 0x40000, ALT_HELD = 0x80000;
const dword LEFT_HELD = 0x800000, RIGHT_HELD = 0x400000, MIDDLE_HELD = 0x200000;

const KeyFlag mouseFlags[] = {
    {VK_CONTROL, CTRL_HELD}, {VK_SHIFT, SHIFT_HELD}, {VK_MENU, ALT_HELD},
    {VK_LBUTTON, LEFT_HELD}, {VK_RBUTTON, RIGHT_HELD}, {VK_MBUTTON, MIDDLE_HELD},
};

// Caps Lock's toggle, beside the bits of CurrentMouseFlags.
const dword CAPS_LOCK_ON = 0x1;

// What a read of the key state is valid for: the framework's own retrievals are counted, and a loop
// of the system (a message box, a window moved by its caption, a drag) that retrieves messages in
// between leaves the time or the place of the last message changed.
struct KeyStateStamp {
    unsigned retrieval;
    LONG     time;
    DWORD    pos;

    bool operator==(const KeyStateStamp& s) const
    {
        return retrieval == s.retrieval && time == s.time && pos == s.pos;
    }
};

unsigned      retrievals;
bool          keysKept;
KeyStateStamp keptStamp;
dword         keptKeys;

// One read of the thread's key state for every key the framework asks about.
dword ReadKeys()
{
    BYTE state[256];
    if (!GetKeyboardState(state))
        return 0;
    dword keys = state[VK_CAPITAL] & 1 ? CAPS_LOCK_ON : 0;
    for (const KeyFlag& f : mouseFlags)
        if (state[f.vk] & 0x80)
            keys |= f.flag;
    return keys;
}

// The key state changes only when the thread retrieves a message, and each read of it costs a round
// trip to the window server on some systems: the GUI thread reads it once per retrieved message and
// answers every question until the next one from that read, however many messages are sent to it in
// between. Other threads read it each time.
dword HeldKeys()
{
    if (GetCurrentThreadId() != GuiThreadId())
        return ReadKeys();
    KeyStateStamp stamp = {retrievals, GetMessageTime(), GetMessagePos()};
    if (!keysKept || !(stamp == keptStamp)) {
        keptKeys = ReadKeys();
        keptStamp = stamp;
        keysKept = true;
    }
    return keptKeys;
}

bool KeyDown(dword flag)
{
    return HeldKeys() & flag;
}

}

void NoteMessageRetrieved()
{
    retrievals++;
}

dword CurrentMouseFlags()
{
    return HeldKeys() & ~CAPS_LOCK_ON;
}

bool IsLeftMouseDown()   { return KeyDown(LEFT_HELD); }
bool IsRightMouseDown()  { return KeyDown(RIGHT_HELD); }
bool IsMiddleMouseDown() { return KeyDown(MIDDLE_HELD); }

bool IsCtrlDown()        { return KeyDown(CTRL_HELD); }
bool IsAltDown()         { return KeyDown(ALT_HELD); }
bool IsShiftDown()       { return KeyDown(SHIFT_HELD); }
bool IsCapsLockOn()      { return KeyDown(CAPS_LOCK_ON); }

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
