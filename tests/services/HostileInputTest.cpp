// The hostile-input run in its short, fixed-seed form: every reader of outside data gets its seeds and
// 500 mutations of them. It runs in a child process, so that a crash or hang fails this test alone and
// the translations it loads stay out of the other tests. Longer runs: HostileInput.exe --seconds N.
#include "hostile/Hostile.h"
#include "hostile/ShortRunCheck.h"
#include "support/Child.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <windows.h>

TEST_CHILD(HostileInputShortRun)
{
    if (!JovHostile::RunShortHostile(nullptr, nullptr))
        exit(1);
}

TEST(HostileInput, EveryReaderEndsMutatedInputsInItsErrorPathOrAValidResult)
{
    JovHostile::ExpectShortRunClean("HostileInputShortRun");
}

// The hang limit of one input is one of processor time: an input that waits past it on the clock,
// as any may on a busy machine, is no hang; one that works past it is.
namespace {

void OneSeed(Jov::Vector<Jov::String>& seeds)
{
    seeds.Add("x");
}

bool WaitTwoSeconds(const Jov::String&)
{
    Sleep(2000);
    return true;
}

bool WorkForEver(const Jov::String&)
{
    for (volatile unsigned n = 0;; n++) {
    }
}

void AddWaiter(Jov::Vector<JovHostile::Reader>& readers)
{
    readers.Add({"waiter", OneSeed, WaitTwoSeconds, nullptr, 1024});
}

void AddWorker(Jov::Vector<JovHostile::Reader>& readers)
{
    readers.Add({"worker", OneSeed, WorkForEver, nullptr, 1024});
}

void RunOneInputWithASecond(const char* group, JovHostile::ReaderGroup add)
{
    JovHostile::AddReaderGroup(group, add);
    JovHostile::InstallFatalReports();
    JovHostile::Options options;
    options.inputsPerReader = 1;
    options.inputSeconds = 1;
    options.onlyGroup = group;
    options.quiet = true;
    exit(JovHostile::RunHostile(options).failures);
}

}

TEST_CHILD(HostileInputThatWaits)
{
    RunOneInputWithASecond("waiting", AddWaiter);
}

TEST_CHILD(HostileInputThatWorks)
{
    RunOneInputWithASecond("working", AddWorker);
}

TEST(HostileInput, AnInputHangsWhenItWorksPastTheLimitNotWhenItWaits)
{
    JovTest::ChildResult waits = JovTest::RunChild("HostileInputThatWaits");
    EXPECT_EQ(waits.exitCode, 0u) << waits.output;
    JovTest::ChildResult works = JovTest::RunChild("HostileInputThatWorks");
    EXPECT_EQ(works.exitCode, 3u) << works.output;
    EXPECT_NE(works.output.find("HANG: "), std::string::npos) << works.output;
}
