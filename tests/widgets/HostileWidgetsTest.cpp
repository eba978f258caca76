// The widget library's group of the hostile-input run in its short, fixed-seed form: each reader gets
// its seeds and 500 mutations of them, in a child process so that a crash or hang fails this test
// alone. Longer runs: HostileInput.exe --group widgets --seconds N.
#include "hostile/Hostile.h"
#include "hostile/widgets/ReadersWidgets.h"
#include "support/Child.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

TEST_CHILD(HostileWidgetsShortRun)
{
    JovHostile::AddReaderGroup("widgets", JovHostile::AddWidgetsReaders);
    JovHostile::InstallFatalReports();
    JovHostile::Options options;
    options.seed = 20261212;
    options.inputsPerReader = 500;
    options.onlyGroup = "widgets";
    if (JovHostile::RunHostile(options).failures)
        exit(1);
}

TEST(HostileWidgets, EveryWidgetsReaderEndsMutatedInputsInItsErrorPathOrAValidResult)
{
    JovTest::ChildResult r = JovTest::RunChild("HostileWidgetsShortRun");
    fputs(r.output.c_str(), stdout);
    // The closing line is written only when every input of every reader has run.
    EXPECT_NE(r.output.find(", 0 failures"), std::string::npos) << "a failing reader and input are named above";
    EXPECT_EQ(r.exitCode, 0u);
}
