// Whole GUI programs on the framework's WinMain (programs/GuiProgram.cpp), each run as a child in a
// folder of its own: the exit code and the user log it leaves tell how start-up and shutdown went.
#include "support/Child.h"

#include "services/FileFinder.h"
#include "services/FileSystem.h"
#include "services/Path.h"

#include <gtest/gtest.h>

#include <string>

using namespace Jov;
using namespace JovTest;

namespace {

// Runs a copy of WidgetCoreProgram.exe as a child process and judges it by its exit code and by
// phrases in the log it wrote. The constructor makes a temporary folder and copies the program
// there, so a test has to check IsReady() before calling Run(). Run() waits for the exit code and
// then loads the log from that folder. The destructor deletes the folder with everything in it, so
// results must be read while the object lives.
class GuiProgram {
public:
    GuiProgram()
    {
        folder_ = TempFileName("jovgui");
        exe_ = JoinPath(folder_, "WidgetCoreProgram.exe");
        // The program is expected beside the running test executable.
        String built = JoinPath(ParentFolder(ExecutablePath().Begin()), "WidgetCoreProgram.exe");
        ready_ = MakeFolder(folder_.Begin()) && CopyFileTo(built.Begin(), exe_.Begin());
    }
    ~GuiProgram() { RemoveFolderTree(folder_.Begin()); }

    bool IsReady() const { return ready_; }
    bool Has(const char* name) const { return FileFinder(JoinPath(folder_, name).Begin()).IsOpen(); }

    // Runs the program with the arguments; the user log it wrote, with "\r\n" made "\n".
    unsigned Run(const char* args, std::string& log)
    {
        // The path is quoted because a temporary folder may contain blanks. The arguments are
        // appended as they are, so a caller has to quote its own; empty arguments add no trailing
        // blank.
        std::string line = std::string("\"") + exe_.Begin() + "\"" + (*args ? " " : "") + args;
        unsigned code = RunProcess(line, nullptr, 60000).exitCode;
        // Emptied first, so a run that leaves no log file gives an empty string instead of the
        // caller's old text.
        log.clear();
        FileFinder ff(JoinPath(folder_, "*.usrlog").Begin());
        if (ff.IsOpen()) {
            String text = LoadFileText(JoinPath(folder_, ff.GetName().Begin()).Begin());
            // Copying stops at the terminating zero and drops every '\r', so the tests can match
            // line ends with "\n" alone.
            for (const char* s = text.Begin(); *s; s++)
                if (*s != '\r')
                    log += *s;
        }
        return code;
    }

private:
    String folder_;
    String exe_;
    bool   ready_ = false;
};

bool Contains(const std::string& log, const char* text)
{
    return log.find(text) != std::string::npos;
}

// Marks the point in the log where the late part of shutdown begins; the last test cuts the log
// here.
const char* const farewell = "---------- About to delete this log...";

}

TEST(GuiProgram, WindowClosedFromATimerEndsTheProgramWithZero)
{
    GuiProgram program;
    ASSERT_TRUE(program.IsReady());
    std::string log;
    EXPECT_EQ(program.Run("close-from-timer", log), 0u);
    EXPECT_TRUE(Contains(log, "loop ended, open 0\n")) << log;
    EXPECT_TRUE(Contains(log, farewell)) << log;
    // At exit only the timer's window may remain, with no message left in the queue.
    EXPECT_TRUE(Contains(log, "exit: windows [JOV-TIMER], queued 0")) << log;
}

TEST(GuiProgram, AWorkerBuildsStandardStringsBesideTheGuiThreadsStrings)
{
    GuiProgram program;
    ASSERT_TRUE(program.IsReady());
    std::string log;
    EXPECT_EQ(program.Run("worker-strings", log), 0u) << log;
    EXPECT_TRUE(Contains(log, "worker strings: 20 rounds\n")) << log;
    EXPECT_TRUE(Contains(log, farewell)) << log;
}

TEST(GuiProgram, CommandLineBecomesTheArguments)
{
    struct ArgsCase { const char* line; const char* expected; };
    // The expected texts begin at a line start and end with the dashes of the following line, so
    // an extra argument would break the match. Inside quotes a doubled quote stands for one, so
    // "say ""hi""" arrives as say "hi".
    const ArgsCase cases[] = {
        {"", "\narguments 0\n---"},
        {"one \"two words\" \"say \"\"hi\"\"\"", "\narguments 3\nargument [one]\nargument [two words]\n"
                                                 "argument [say \"hi\"]\n---"},
    };
    for (const ArgsCase& k : cases) {
        // A new folder for each case keeps the earlier case's log out of the search.
        GuiProgram program;
        ASSERT_TRUE(program.IsReady());
        std::string log;
        EXPECT_EQ(program.Run(k.line, log), 0u) << k.line;
        EXPECT_TRUE(Contains(log, k.expected)) << log;
    }
}

TEST(GuiProgram, ExportingTranslationsEndsBeforeAnyWindowOrThread)
{
    GuiProgram program;
    ASSERT_TRUE(program.IsReady());
    std::string log;
    EXPECT_EQ(program.Run("--export-tr", log), 0u);
    EXPECT_TRUE(program.Has("all.tr"));
    EXPECT_FALSE(Contains(log, "arguments")) << "the main function never ran";
    EXPECT_TRUE(Contains(log, "exit: windows [JOV-TIMER], queued 0")) << log;
}

TEST(GuiProgram, EndOfSessionEndsEveryLoopAndTheProgramWithZero)
{
    for (const char* scenario : {"end-session", "end-session-false"}) {
        GuiProgram program;
        ASSERT_TRUE(program.IsReady());
        std::string log;
        EXPECT_EQ(program.Run(scenario, log), 0u) << scenario;
        // One text across both lines also checks the order: the inner loop ends first, with
        // nothing logged in between.
        EXPECT_TRUE(Contains(log, "inner loop ended\nouter loop ended, end of session 1\n")) << log;
        EXPECT_TRUE(Contains(log, "exit: windows [JOV-TIMER], queued 0")) << log;
    }
}

TEST(GuiProgram, ShutdownDropsQueuedMessagesAndNotifiesNoControl)
{
    GuiProgram program;
    ASSERT_TRUE(program.IsReady());
    std::string log;
    EXPECT_EQ(program.Run("leave-open", log), 0u);
    size_t farewellAt = log.find(farewell);
    // Must stop the test here, since substr below throws when given npos.
    ASSERT_NE(farewellAt, std::string::npos) << log;
    EXPECT_TRUE(Contains(log, "leaving\nstubborn refuses to close\n")) << log;
    EXPECT_FALSE(Contains(log, "raw window got the message")) << log;
    // The control may log its refusal before the farewell, but nothing after it: by then controls
    // are no longer notified.
    EXPECT_FALSE(Contains(log.substr(farewellAt), "stubborn")) << log;
    // The raw window is still there at exit, and the order in which the two windows are listed is
    // not fixed, so both orders are accepted.
    EXPECT_TRUE(Contains(log, "exit: windows [RawWindow JOV-TIMER], queued 0") ||
                Contains(log, "exit: windows [JOV-TIMER RawWindow], queued 0")) << log;
}
