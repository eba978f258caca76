// The tests' own waits: a wait ends when what it waits for has been seen, and answers what it saw.
#include "Input.h"

#include <gtest/gtest.h>

using namespace JovTest;

// A condition that held when the wait looked and no longer holds a moment later, as an empty queue
// that a message fills: the wait saw it, so it succeeded. One that never holds fails at the limit.
// A wait for a condition that comes has the whole limit, since a busy machine may take longer than
// a short one for a few passes; only the one that never comes has a short limit, to end soon.
TEST(PumpUntil, AnswersWhatItsLastLookSawNotALaterOne)
{
    struct WaitCase {
        int  holdsAtLook;   // the look at which the condition holds, once; 0: never
        int  limit;
        bool seen;
    };
    const WaitCase cases[] = {{1, WAIT_LIMIT_MS, true}, {3, WAIT_LIMIT_MS, true}, {0, 50, false}};
    for (const WaitCase& c : cases) {
        int looks = 0;
        bool seen = PumpUntil([&] { return ++looks == c.holdsAtLook; }, c.limit);
        EXPECT_EQ(seen, c.seen) << "holds at look " << c.holdsAtLook;
    }
}

// A move taken: a press and a release given before the pointer's move away have reached the window
// under the pointer by then, so that a test ending with it leaves no input of its own to the windows
// of the next one.
TEST(MouseToTaken, TheInputGivenBeforeTheMoveHasReachedItsWindow)
{
    Log log;
    WindowProbe w(log, "w");
    ASSERT_TRUE(OpenWindow(w, Jov::Rect(600, 100, 800, 200)));
    ASSERT_TRUE(MouseToTaken(700, 150));
    MouseButton(1, true);
    MouseButton(1, false);
    ASSERT_TRUE(MouseToTaken(550, 50));
    EXPECT_TRUE(w.Saw(WM_LBUTTONDOWN));
    EXPECT_TRUE(w.Saw(WM_LBUTTONUP));
}
