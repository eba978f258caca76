// A small GUI program on the framework's own WinMain, started by the widget core's tests as a child.
// The first argument picks what GuiAppMain does; everything it has to say goes to its persistent
// user log, which the tests read afterwards. At exit it also logs the windows of its own that are
// left and whether any of its posted messages is still queued.
#include "../OwnWindows.h"
#include "../../support/WaitLimit.h"

#include "widgetcore/Ctrl.h"
#include "widgetcore/GuiMain.h"
#include "widgetcore/Timer.h"

#include "foundation/String.h"
#include "services/CommandLine.h"
#include "services/Format.h"
#include "services/Log.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

using namespace Jov;

namespace {

const UINT PROBE_MESSAGE = WM_USER + 7;

void Say(const String& text)
{
    UserLog(text.Begin());
}

void AtExit()
{
    MSG msg;
    bool queued = PeekMessageW(&msg, nullptr, PROBE_MESSAGE, PROBE_MESSAGE, PM_NOREMOVE);
    Say(Format("exit: windows [%s], queued %d", JovTest::OwnWindowClasses().c_str(), int(queued)));
}

const bool logging = (EnablePersistentUserLog(), atexit(AtExit), true);

template <class F>
struct LambdaAction : CallbackAction {
    F fn;
    explicit LambdaAction(F f) : fn(f) {}
    void Invoke() override { fn(); }
};

template <class F>
Callback Fn(F f)
{
    return Callback(new LambdaAction<F>(f));
}

void Open(Ctrl& c, int x)
{
    c.SetRect(x, 100, 100, 80);
    c.Create(nullptr, WS_OVERLAPPEDWINDOW, 0, false, SW_SHOWNOACTIVATE, false);
}

// A control whose Close is refused and that logs whatever reaches it.
class Stubborn : public Ctrl {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        Say(Format("stubborn message 0x%x", int(message)));
        return Ctrl::WindowProc(message, wParam, lParam);
    }
    void StateChanged(int reason) override { Say(Format("stubborn state %d", reason)); }
    void Close() override                  { Say("stubborn refuses to close"); }
};

LRESULT CALLBACK RawProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == PROBE_MESSAGE)
        Say("raw window got the message");
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void CloseFromTimer()
{
    Ctrl c;
    Open(c, 100);
    StartTimedCallback(50, Fn([&] { c.Close(); }), &c);
    Ctrl::EventLoop(&c);
    Say(Format("loop ended, open %d", int(c.IsOpen())));
}

// The end of the session goes to the window of the overwatch thread, which the first idle wait
// starts; a slow machine runs the timed callbacks of both loops before any idle wait. So a check
// after every drain of the inner loop posts it once that window exists and the inner loop runs.
// Loops that still run long after are named in the log and ended, so that the test reads what
// happened instead of ending a program that has said nothing.
void EndSession(bool real)
{
    Ctrl outer, inner;
    Open(outer, 100);
    Open(inner, 250);
    static int guard;
    StartTimedCallback(JovTest::WAIT_LIMIT_MS, Fn([&] {
        HWND overwatch = JovTest::OwnWindowOfClass("JOV-OVERWATCH");
        Say(Format("the loops still ran after %d ms (overwatch window %s, inner loop %s): ending them",
                   JovTest::WAIT_LIMIT_MS, overwatch ? "made" : "missing",
                   inner.IsLoopCtrl() ? "running" : "not running"));
        inner.EndLoop();
        outer.EndLoop();
    }), &guard);
    StartTimedCallback(10, Fn([&] {
        StartTimedCallback(-10, Fn([&] {
            HWND overwatch = JovTest::OwnWindowOfClass("JOV-OVERWATCH");
            if (!overwatch || !inner.IsLoopCtrl())
                return;
            StopTimedCallbacks(&inner);
            Say("the end of the session posted to the overwatch window");
            PostMessageA(overwatch, WM_ENDSESSION, real, 0);
        }), &inner);
        Ctrl::EventLoop(&inner);
        Say("inner loop ended");
    }), &outer);
    Ctrl::EventLoop(&outer);
    StopTimedCallbacks(&guard);
    Say(Format("outer loop ended, end of session %d", int(*Ctrl::IsEndSession())));
}

void LeaveOpen()
{
    Stubborn* stubborn = new Stubborn;
    Open(*stubborn, 100);
    Ctrl::ProcessEvents();
    WNDCLASSW wc = {};
    wc.lpfnWndProc = RawProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"RawWindow";
    RegisterClassW(&wc);
    HWND raw = CreateWindowExW(0, L"RawWindow", L"", 0, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance,
                               nullptr);
    PostMessageW(raw, PROBE_MESSAGE, 0, 0);
    PostMessageW(stubborn->GetHWND(), PROBE_MESSAGE, 0, 0);
    PostThreadMessageW(GetCurrentThreadId(), PROBE_MESSAGE, 0, 0);
    Say("leaving");
}

// Twenty rounds of a worker building standard strings while the GUI thread builds the framework's,
// both through the one heap, as a program that grows a worker thread first does.
void WorkerStrings()
{
    const int rounds = 20, texts = 200000, kept = 1000;
    for (int round = 0; round < rounds; round++) {
        std::thread worker([round] {
            unsigned seed = 2 * round + 1;
            std::vector<std::string> made;
            for (int i = 0; i < texts; i++) {
                seed = seed * 1103515245 + 12345;
                made.push_back(std::string(40 + (seed >> 16) % 200, char('a' + i % 26)));
                if ((int)made.size() == kept)
                    made.clear();
            }
        });
        unsigned seed = 2 * round + 2;
        Vector<String> made;
        for (int i = 0; i < texts; i++) {
            seed = seed * 1103515245 + 12345;
            made.Add(String(char('a' + i % 26), 40 + (seed >> 16) % 200));
            if (made.GetCount() == kept)
                made.Clear();
        }
        worker.join();
    }
    Say(Format("worker strings: %d rounds", rounds));
}

}

void GuiAppMain()
{
    const Vector<WString>& args = CommandLineArgs();
    String scenario = args.IsEmpty() ? String() : args[0].ToNarrow();
    if (scenario == "close-from-timer")
        CloseFromTimer();
    else if (scenario == "end-session")
        EndSession(true);
    else if (scenario == "end-session-false")
        EndSession(false);
    else if (scenario == "leave-open")
        LeaveOpen();
    else if (scenario == "worker-strings")
        WorkerStrings();
    else {
        Say(Format("arguments %d", args.GetCount()));
        for (const WString& a : args)
            Say("argument [" + a.ToNarrow() + "]");
    }
}
