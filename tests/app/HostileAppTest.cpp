// The Velmor program's group of the hostile-input run in its short, fixed-seed form, in a child
// process so that a crash or hang fails this test alone. Longer runs: HostileInput.exe --group app
// --seconds N.
#include "hostile/Hostile.h"
#include "hostile/app/ReadersApp.h"
#include "hostile/ShortRunCheck.h"
#include "support/Child.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST_CHILD(HostileAppShortRun)
{
    if (!JovHostile::RunShortHostile("app", JovHostile::AddAppReaders))
        exit(1);
}

TEST(HostileApp, NamesOfAnyTextGiveNothingOrFourBytes)
{
    JovHostile::ExpectShortRunClean("HostileAppShortRun");
}
