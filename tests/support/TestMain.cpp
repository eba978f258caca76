// The main function of every test executable: runs a child routine when asked, else the tests, within
// the limit the test run gives it. Whichever it runs, the processes it starts end with it.
#include "Child.h"
#include "RunLimit.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    JovTest::EndChildrenWithThisProcess();
    int exitCode;
    if (JovTest::RunChildFromCommandLine(argc, argv, exitCode))
        return exitCode;
    testing::InitGoogleTest(&argc, argv);
    JovTest::SetRunLimitFromEnvironment();
    return RUN_ALL_TESTS();
}
