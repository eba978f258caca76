// The hostile-input run in its short, fixed-seed form: every reader of outside data gets its seeds and
// 500 mutations of them. It runs in a child process, so that a crash or hang fails this test alone and
// the translations it loads stay out of the other tests. Longer runs: HostileInput.exe --seconds N.
#include "hostile/Hostile.h"
#include "support/Child.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

TEST_CHILD(HostileInputShortRun)
{
    JovHostile::InstallFatalReports();
    JovHostile::Options options;
    options.seed = 20261212;
    options.inputsPerReader = 500;
    if (JovHostile::RunHostile(options).failures)
        exit(1);
}

TEST(HostileInput, EveryReaderEndsMutatedInputsInItsErrorPathOrAValidResult)
{
    JovTest::ChildResult r = JovTest::RunChild("HostileInputShortRun");
    fputs(r.output.c_str(), stdout);
    // The closing line is written only when every input of every reader has run.
    EXPECT_NE(r.output.find(", 0 failures"), std::string::npos) << "a failing reader and input are named above";
    EXPECT_EQ(r.exitCode, 0u);
}
