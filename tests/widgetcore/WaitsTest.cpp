// The tests' own waits: a wait ends when what it waits for has been seen, and answers what it saw.
#include "Windows.h"

#include <gtest/gtest.h>

using namespace JovTest;

// A condition that held when the wait looked and no longer holds a moment later, as an empty queue
// that a message fills: the wait saw it, so it succeeded. One that never holds fails at the limit.
TEST(PumpUntil, AnswersWhatItsLastLookSawNotALaterOne)
{
    struct WaitCase {
        int  holdsAtLook;   // the look at which the condition holds, once; 0: never
        bool seen;
    };
    for (const WaitCase& c : {WaitCase{1, true}, WaitCase{3, true}, WaitCase{0, false}}) {
        int looks = 0;
        bool seen = PumpUntil([&] { return ++looks == c.holdsAtLook; }, 50);
        EXPECT_EQ(seen, c.seen) << "holds at look " << c.holdsAtLook;
    }
}
