// The state of the keys and mouse buttons, as the key and button word of the mouse events carries
// it, and the system's keyboard timing that paces the repeat and hold events of a held mouse button.
#pragma once

#include "foundation/Types.h"

namespace Jov {

// The bits of the key and button word.
const dword CTRL_HELD = 0x20000, SHIFT_HELD = 0x40000, ALT_HELD = 0x80000;
const dword LEFT_HELD = 0x800000, RIGHT_HELD = 0x400000, MIDDLE_HELD = 0x200000;
const dword MOUSE_BUTTONS_HELD = LEFT_HELD | RIGHT_HELD | MIDDLE_HELD;

// The keys and buttons as GetKeyState answers them at each call: the thread's key state as of the
// input it has taken (or as SetKeyboardState set it); nothing is kept between calls.
dword CurrentMouseFlags();
bool  IsLeftMouseDown();
bool  IsRightMouseDown();
bool  IsMiddleMouseDown();

// The same word for the events of one mouse message, from the key and button flags it carries (MK_*:
// Ctrl, Shift and the three buttons as they were when the message was made, which is what the key
// state answers while it is handled); only Alt, which the message does not carry, is read from the
// key state.
dword MouseMessageFlags(dword mk);

// Milliseconds from the system's keyboard settings.
int GetKeyboardDelay();
int GetKeyboardRepeatPeriod();

// The formulas behind them: delay v * 750 / 4 + 250 for v in 0..3, period 1000 / (v + 2) for v in
// 0..31. A setting outside its range is taken as the nearest end of it, so that no value of the
// registry makes a negative delay or a division by zero.
int KeyboardDelayOf(int setting);
int KeyboardRepeatPeriodOf(int setting);

}
