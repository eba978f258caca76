// The widget-core group of the hostile-input run in its short, fixed-seed form: each reader of
// clipboard and drag data gets its seeds and 500 mutations of them, in a child process so that a
// crash or hang fails this test alone. Longer runs: HostileInput.exe --group widgetcore --seconds N.
#include "hostile/Hostile.h"
#include "hostile/widgetcore/ReadersWidgetCore.h"
#include "support/Child.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

TEST_CHILD(HostileWidgetCoreShortRun)
{
    JovHostile::AddReaderGroup("widgetcore", JovHostile::AddWidgetCoreReaders);
    JovHostile::InstallFatalReports();
    JovHostile::Options options;
    options.seed = 20261212;
    options.inputsPerReader = 500;
    options.onlyGroup = "widgetcore";
    if (JovHostile::RunHostile(options).failures)
        exit(1);
}

TEST(HostileWidgetCore, EveryClipboardAndDragReaderEndsMutatedInputsInItsErrorPathOrAValidResult)
{
    JovTest::ChildResult r = JovTest::RunChild("HostileWidgetCoreShortRun");
    fputs(r.output.c_str(), stdout);
    // The closing line is written only when every input of every reader has run.
    EXPECT_NE(r.output.find(", 0 failures"), std::string::npos) << "a failing reader and input are named above";
    EXPECT_EQ(r.exitCode, 0u);
}
