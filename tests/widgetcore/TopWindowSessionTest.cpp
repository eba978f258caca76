// The end of the Windows session as a top-level window meets it: the query answered by what the close
// request did, and the end itself, which sets the end-of-session flag and posts a quit (in a child
// process, since the flag never goes back).
#include "TopWindows.h"

#include "services/Null.h"
#include "support/Child.h"

#include <cstdio>

using namespace Jov;
using namespace JovTest;

TEST_F(TopWindowTest, QueryEndSessionAnswersWhatTheCloseRequestDid)
{
    struct {
        const char* what;
        bool        inLoop;
        bool        closeDoesNothing;
        LRESULT     answer;
    } cases[] = {
        {"in its loop, closing ends it", true, false, TRUE},
        {"in its loop, closing does nothing", true, true, FALSE},
        {"outside a loop, closing closes it", false, false, TRUE},
        {"outside a loop, closing does nothing", false, true, FALSE},
    };
    for (const auto& c : cases) {
        TopWindow w;
        w.SetRect(200, 200, 200, 100);
        if (c.closeDoesNothing)
            w.OnClose = Callback();
        LRESULT answer = -1;
        if (c.inLoop) {
            After(20, [&] {
                answer = SendMessageW(w.GetHWND(), WM_QUERYENDSESSION, 0, 0);
                if (w.InLoop())
                    w.Break(8);
            });
            LoopGuard guard;
            int code = w.Run();
            EXPECT_EQ(code, c.closeDoesNothing ? 8 : 1) << c.what;
        }
        else {
            w.OpenMain();
            answer = SendMessageW(w.GetHWND(), WM_QUERYENDSESSION, 0, 0);
            EXPECT_EQ(w.IsOpen(), bool(c.closeDoesNothing)) << c.what;
        }
        EXPECT_EQ(answer, c.answer) << c.what;
    }
}

TEST_CHILD(TopWindowEndOfSession)
{
    Ctrl::InitWin32(GetModuleHandleA(nullptr));
    {
        TopWindow w;
        w.SetRect(200, 200, 200, 100);
        StartTimedCallback(20, Fn([&] { SendMessageW(w.GetHWND(), WM_ENDSESSION, FALSE, 0); }), &w);
        int code = w.Run();
        MSG msg;
        bool quit = PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
        printf("flag %d, quit %d (code %d), run %s\n", *Ctrl::IsEndSession(), quit,
               quit ? int(msg.wParam) : -1, IsNull(code) ? "null" : "a code");
    }
    Ctrl::ExitWin32();
}

TEST(TopWindowSession, EndOfSessionSetsTheFlagPostsAQuitAndEndsTheLoop)
{
    ChildResult r = RunChild("TopWindowEndOfSession", 30000);
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(ChildText(r), "flag 1, quit 1 (code 0), run null\n");
}
