// The widget core's group of the hostile-input run in its short, fixed-seed form: each reader gets
// its seeds and 500 mutations of them, in a child process so that a crash or hang fails this test
// alone. Longer runs: HostileInput.exe --group widgetcore --seconds N.
#include "hostile/Hostile.h"
#include "hostile/widgetcore/ReadersWidgetCore.h"
#include "hostile/ShortRunCheck.h"
#include "support/Child.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST_CHILD(HostileWidgetCoreShortRun)
{
    if (!JovHostile::RunShortHostile("widgetcore", JovHostile::AddWidgetCoreReaders))
        exit(1);
}

TEST(HostileWidgetCore, EveryWidgetCoreReaderEndsMutatedInputsInItsErrorPathOrAValidResult)
{
    JovHostile::ExpectShortRunClean("HostileWidgetCoreShortRun");
}
