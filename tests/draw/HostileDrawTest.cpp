// The draw group of the hostile-input run in its short, fixed-seed form: each reader of the drawing
// library gets its seeds and 500 mutations of them, in a child process so that a crash or hang fails
// this test alone. Longer runs: HostileInput.exe --group draw --seconds N.
#include "hostile/Hostile.h"
#include "hostile/draw/ReadersDraw.h"
#include "hostile/ShortRunCheck.h"
#include "support/Child.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST_CHILD(HostileDrawShortRun)
{
    if (!JovHostile::RunShortHostile("draw", JovHostile::AddDrawReaders))
        exit(1);
}

TEST(HostileDraw, EveryDrawReaderEndsMutatedInputsInItsErrorPathOrAValidResult)
{
    JovHostile::ExpectShortRunClean("HostileDrawShortRun");
}
