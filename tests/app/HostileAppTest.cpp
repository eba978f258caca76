// The Velmor program's group of the hostile-input run in its short, fixed-seed form, in a child
// process so that a crash or hang fails this test alone. Longer runs: HostileInput.exe --group app
// --seconds N.
#include "hostile/Hostile.h"
#include "hostile/app/ReadersApp.h"
#include "support/Child.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

TEST_CHILD(HostileAppShortRun)
{
    JovHostile::AddReaderGroup("app", JovHostile::AddAppReaders);
    JovHostile::InstallFatalReports();
    JovHostile::Options options;
    options.seed = 20261212;
    options.inputsPerReader = 500;
    options.onlyGroup = "app";
    if (JovHostile::RunHostile(options).failures)
        exit(1);
}

TEST(HostileApp, NamesOfAnyTextGiveNothingOrFourBytes)
{
    JovTest::ChildResult r = JovTest::RunChild("HostileAppShortRun");
    fputs(r.output.c_str(), stdout);
    // The closing line is written only when every input of every reader has run.
    EXPECT_NE(r.output.find(", 0 failures"), std::string::npos) << "a failing reader and input are named above";
    EXPECT_EQ(r.exitCode, 0u);
}
