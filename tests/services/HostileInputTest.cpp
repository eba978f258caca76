// The hostile-input run in its short, fixed-seed form: every reader of outside data gets its seeds and
// a few hundred mutations of them. Longer runs: HostileInput.exe --seconds N.
#include "hostile/Hostile.h"

#include <gtest/gtest.h>

TEST(HostileInput, EveryReaderEndsMutatedInputsInItsErrorPathOrAValidResult)
{
    JovHostile::Options options;
    options.seed = 20261212;
    options.inputsPerReader = 300;
    JovHostile::Result r = JovHostile::RunHostile(options);
    EXPECT_GT(r.inputs, 0);
    EXPECT_EQ(r.failures, 0) << "seed " << options.seed << "; the failing inputs are printed above";
}
