// The widget library's group of the hostile-input run in its short, fixed-seed form: each reader gets
// its seeds and 500 mutations of them, in a child process so that a crash or hang fails this test
// alone. Longer runs: HostileInput.exe --group widgets --seconds N.
#include "hostile/Hostile.h"
#include "hostile/widgets/ReadersWidgets.h"
#include "hostile/ShortRunCheck.h"
#include "support/Child.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST_CHILD(HostileWidgetsShortRun)
{
    if (!JovHostile::RunShortHostile("widgets", JovHostile::AddWidgetsReaders))
        exit(1);
}

TEST(HostileWidgets, EveryWidgetsReaderEndsMutatedInputsInItsErrorPathOrAValidResult)
{
    JovHostile::ExpectShortRunClean("HostileWidgetsShortRun");
}
