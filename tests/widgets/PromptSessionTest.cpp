// A prompt whose loop ends with the Windows session answers the int Null, no button's value (in a
// child process, since the end-of-session flag never goes back).
#include "PromptSupport.h"

#include "services/Null.h"
#include "support/Child.h"

#include <cstdio>

using namespace Jov;
using namespace JovTest;

TEST_CHILD(PromptEndOfSession)
{
    Ctrl::InitWin32(GetModuleHandleA(nullptr));
    // Looks every 10 ms until the prompt runs, however long a busy machine takes to open it.
    static int owner;
    StartTimedCallback(-10, Fn([] {
        if (PromptDlgWnd__* p = RunningPrompt()) {
            StopTimedCallbacks(&owner);
            SendMessageW(p->GetHWND(), WM_ENDSESSION, FALSE, 0);
        }
    }), &owner);
    int result = MessageYesNoCancel("The session ends.");
    printf("result %s\n", IsNull(result) ? "null" : std::to_string(result).c_str());
    Ctrl::ExitWin32();
}

TEST(PromptSession, EndOfSessionAnswersTheIntNull)
{
    ChildResult r = RunChild("PromptEndOfSession", 30000);
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(ChildText(r), "result null\n");
}
