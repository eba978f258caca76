// The window layer runs for the whole test program, as it does for velmor.exe: brought up before the
// first test and taken down after the last. Child processes bring it up themselves.
#include "widgetcore/Ctrl.h"

#include <gtest/gtest.h>

namespace {

class Win32Environment : public testing::Environment {
public:
    void SetUp() override    { Jov::Ctrl::InitWin32(GetModuleHandleA(nullptr)); }
    void TearDown() override { Jov::Ctrl::ExitWin32(); }
};

testing::Environment* const win32Environment =
    testing::AddGlobalTestEnvironment(new Win32Environment);

}
