// Values built on several threads at once, each thread with values of its own. A default Value and the
// empty containers share one rep process-wide, whose plain count every thread changes: those races
// must never free that rep nor let a thread change it in place.
#include "services/Value.h"
#include "services/ValueArray.h"
#include "services/ValueMap.h"

#include "support/Child.h"
#include "support/WaitLimit.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>

using namespace Jov;

namespace {

const int Threads = 4;
const int Rounds = 300000;

DWORD WINAPI MakeEmptyValues(void*)
{
    for (int i = 0; i < Rounds; i++) {
        Value v;
        Value copy = v;
        ValueArray array;
        ValueArray arrayCopy = array;
        arrayCopy.Add(Value(i));
        ValueMap map;
        ValueMap mapCopy = map;
        mapCopy.Add(Value(i), copy);
    }
    return 0;
}

TEST_CHILD(ValueEmptyRepsOnThreads)
{
    HANDLE threads[Threads];
    for (HANDLE& t : threads)
        t = CreateThread(nullptr, 0, MakeEmptyValues, nullptr, 0, nullptr);
    MakeEmptyValues(nullptr);
    for (HANDLE t : threads) {
        JovTest::AwaitThread(t, "a thread making default values and empty containers");
        CloseHandle(t);
    }
    if (!IsVoidValue(Value()) || ValueArray().GetCount() != 0 || ValueMap().GetCount() != 0) {
        fprintf(stderr, "a shared empty rep was changed\n");
        exit(20);
    }
    if (Value().GetRep()->GetRefCount() < 2) {
        fprintf(stderr, "the void rep's count fell to %d\n", Value().GetRep()->GetRefCount());
        exit(21);
    }
}

TEST(ValueThreads, DefaultValuesAndEmptyContainersOnManyThreadsAtOnce)
{
    JovTest::ChildResult r = JovTest::RunChild("ValueEmptyRepsOnThreads");
    EXPECT_EQ(r.exitCode, 0u) << JovTest::ChildText(r);
}

}
