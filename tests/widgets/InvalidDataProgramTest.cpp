// A program with only a dialog and a range-checked field shows invalid data in the framework's own
// prompt: linking the widget library installs the prompt as the display-error hook.
#include "services/FileSystem.h"
#include "services/Path.h"
#include "support/Child.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace JovTest;

TEST(InvalidDataProgram, AcceptShowsTheFrameworkPromptNotTheSystemBox)
{
    String exe = JoinPath(ParentFolder(ExecutablePath().Begin()), "WidgetsInvalidDataProgram.exe");
    String out = TempFileName("jovinvalid");
    std::string line = std::string("\"") + exe.Begin() + "\" \"" + out.Begin() + "\"";
    ChildResult r = RunProcess(line, nullptr, 60000);
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(std::string(LoadFileText(out.Begin()).Begin()), "framework prompt, refused");
    DeleteFileA(out.Begin());
}
