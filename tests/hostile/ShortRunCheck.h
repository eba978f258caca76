// The test side of a short hostile run: starts the child that runs it and expects every input of every
// reader to have ended in its error path or a valid result. For test programs (it uses GoogleTest).
#pragma once

#include "support/Child.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace JovHostile {

// The longest short run (the widget library's readers) works 75 s of processor time on a quiet
// machine and more than 120 s on one kept busy: the limit leaves room for several times that. On the
// clock the test run's own limit comes first (support/RunLimit.h): a run that hangs is ended before
// ctest would end the test program, and its test fails naming the child and the output it wrote. A
// hang within one input is caught earlier, by the run's own watchdog.
const unsigned SHORT_RUN_LIMIT_MS = 600000;

inline void ExpectShortRunClean(const char* child)
{
    JovTest::ChildResult r = JovTest::RunChild(child, SHORT_RUN_LIMIT_MS);
    fputs(r.output.c_str(), stdout);
    // The closing line is written only when every input of every reader has run.
    EXPECT_NE(r.output.find(", 0 failures"), std::string::npos) << "a failing reader and input are named above";
    EXPECT_EQ(r.exitCode, 0u);
}

}
