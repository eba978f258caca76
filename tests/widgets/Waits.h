// Test helpers that wait for what a step asked for instead of for a fixed time, so that a busy
// machine only makes a test slower: the messages of the thread handled, a timed callback past its
// due time, a condition come true. Each wait has a limit of seconds, so that a fault shows as a
// failure instead of a hang.
#pragma once

#include "widgetcore/Input.h"
#include "widgetcore/Timer.h"
#include "widgetcore/TopWindow.h"

#include <gtest/gtest.h>

namespace JovTest {

// Runs the thread's messages until none waits: the input a step gave (SendInput queues it before it
// returns), the paints it asked for, the messages posted and sent to the thread have all been
// handled. Timers are not waited for. False when the queue did not empty within ms milliseconds.
inline bool Drain(int ms = WAIT_LIMIT_MS)
{
    const UINT waiting = QS_INPUT | QS_POSTMESSAGE | QS_SENDMESSAGE | QS_PAINT;
    Jov::Ctrl::ProcessEvents();
    return PumpUntil([&] { return !HIWORD(GetQueueStatus(waiting)); }, ms);
}

// Runs the messages until the input, the paints and the messages a step gave have been handled,
// and the callbacks they left for later (a timed callback of no delay) have run.
inline void Settle()
{
    EXPECT_TRUE(Drain() && PumpPastTimedCallbacks(0) && Drain()) << "the thread's queue did not empty";
}

// Opens w as the active main window and waits until it has the keyboard focus and its first
// paints are done.
inline void OpenActive(Jov::TopWindow& w)
{
    w.OpenMain();
    EXPECT_TRUE(PumpUntil([&] { return w.HasFocusDeep(); })) << "the window took no focus";
    Settle();
}

}
