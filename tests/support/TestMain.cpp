// The main function of every test executable: runs a child routine when asked, else the tests.
#include "Child.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    int exitCode;
    if (JovTest::RunChildFromCommandLine(argc, argv, exitCode))
        return exitCode;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
