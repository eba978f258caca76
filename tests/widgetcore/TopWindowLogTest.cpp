// The user-log lines of a top-level window's life: opened, deactivated, activated and closed, each
// with the window's debug description (in a child process, which writes a log of its own).
#include "TopWindows.h"

#include "services/FileSystem.h"
#include "services/Log.h"
#include "support/Child.h"
#include "support/StdString.h"

#include <cstdio>

using namespace Jov;
using namespace JovTest;

// Runs as the child process. It prints its log's file name for the parent to find, then takes one
// window through the four changes whose lines the parent looks for.
TEST_CHILD(TopWindowLogLines)
{
    Ctrl::InitWin32(GetModuleHandleA(nullptr));
    Stream& userLog = EnablePersistentUserLog();
    // The brackets mark off the name, so the parent can cut it out of whatever else the child
    // prints.
    printf("[%s]", static_cast<LogStream&>(userLog).GetFileName());
    fflush(stdout);
    {
        TopWindow logged, other;
        logged.SetTitle("Logged");
        logged.SetRect(100, 100, 200, 100);
        other.SetRect(400, 100, 200, 100);
        logged.OpenMain();
        // Opening the second window takes the activation from the first, which gives the
        // DEACTIVATE line; ForceFocus then brings it back for ACTIVATE.
        other.OpenMain();
        logged.ForceFocus();
        logged.Close();
    }
    CloseUserLog();
    Ctrl::ExitWin32();
}

TEST(TopWindowLog, OpenActivationAndCloseWriteTheirLines)
{
    ChildResult r = RunChild("TopWindowLogLines", 30000);
    ASSERT_EQ(r.exitCode, 0u) << r.output;
    size_t open = r.output.find('[');
    size_t close = r.output.find(']');
    ASSERT_NE(close, std::string::npos) << r.output;
    std::string name = r.output.substr(open + 1, close - open - 1);
    std::string log = StdString(LoadFileText(name.c_str()));
    RemoveFile(name.c_str());
    // The type name comes from typeid because its spelling depends on the compiler.
    std::string logged = std::string(typeid(TopWindow).name()) + " \"Logged\"";
    const std::string lines[] = {
        "   OPEN " + logged + "\r\n", "   DEACTIVATE " + logged + "\r\n",
        "   ACTIVATE " + logged + "\r\n", "CLOSE " + logged + "\r\n",
    };
    size_t at = 0;
    for (const std::string& line : lines) {
        // Each search starts at the previous match, so the lines must come in this order, though
        // others may stand between them.
        at = log.find(line, at);
        EXPECT_NE(at, std::string::npos) << line << "in order in\n" << log;
        // Searching on from npos would make every later line fail as well.
        if (at == std::string::npos)
            break;
    }
}
