// The hostile-input run in its short, fixed-seed form: every reader of outside data gets its seeds and
// 500 mutations of them. It runs in a child process, so that a crash or hang fails this test alone and
// the translations it loads stay out of the other tests. Longer runs: HostileInput.exe --seconds N.
#include "hostile/Hostile.h"
#include "hostile/ShortRunCheck.h"
#include "support/Child.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST_CHILD(HostileInputShortRun)
{
    if (!JovHostile::RunShortHostile(nullptr, nullptr))
        exit(1);
}

TEST(HostileInput, EveryReaderEndsMutatedInputsInItsErrorPathOrAValidResult)
{
    JovHostile::ExpectShortRunClean("HostileInputShortRun");
}
