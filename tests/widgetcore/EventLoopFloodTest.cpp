// The event loop while messages wait that a look has already seen, and while another thread posts
// without pause and input comes meanwhile: a batch takes what waited when it began and a bound more,
// so the timed callbacks keep their turn and a loop asked to end ends; the posts and the input keep
// their order, and the keys their modifiers.
#include "ImportEntry.h"
#include "Input.h"
#include "TopWindows.h"

#include "widgetcore/EventBatch.h"
#include "widgetcore/Keys.h"
#include "widgetcore/Win32Layer.h"

#include "support/Child.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace Jov;
using namespace JovTest;

namespace {

// A message-only window of the test's thread; onMessage gets every message from WM_USER on.
class MessageOnlyWindow {
public:
    std::function<void(UINT, WPARAM)> onMessage;
    HWND                              hwnd;

    MessageOnlyWindow()
    {
        static ATOM registered = Register();
        hwnd = CreateWindowExW(0, reinterpret_cast<LPCWSTR>(uintptr_t(registered)), L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               GetModuleHandleW(nullptr), this);
    }
    ~MessageOnlyWindow() { DestroyWindow(hwnd); }
    MessageOnlyWindow(const MessageOnlyWindow&) = delete;
    MessageOnlyWindow& operator=(const MessageOnlyWindow&) = delete;

private:
    static ATOM Register()
    {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"JovTestMessageOnly";
        return RegisterClassW(&wc);
    }
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NCCREATE)
            SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                              LONG_PTR(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
        MessageOnlyWindow* self = reinterpret_cast<MessageOnlyWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (self && self->onMessage && message >= WM_USER) {
            self->onMessage(message, wParam);
            return 0;
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
};

// Runs the messages until every message posted to the thread before now has been taken (they come in
// the order they were posted, a marker last); false when that was not within WAIT_LIMIT_MS. The
// queue itself may never be seen empty: the utility window's ticks come due again while a busy
// machine runs the messages.
bool TakePostedMessages(MessageOnlyWindow& w)
{
    const UINT marker = WM_APP + 0x3FFF;
    bool arrived = false;
    std::function<void(UINT, WPARAM)> saved = w.onMessage;
    w.onMessage = [&arrived, marker](UINT message, WPARAM) { arrived = arrived || message == marker; };
    PostMessageW(w.hwnd, marker, 0, 0);
    bool taken = PumpUntil([&arrived] { return arrived; });
    w.onMessage = saved;
    return taken;
}

// A clock of the timed callbacks that moves on by one at every read, so that every pass runs what
// came due before it: the system's tick count may stand still over a short batch, and a pass with
// the tick of the pass before runs nothing.
class SteppingTimerClock {
public:
    SteppingTimerClock()
    {
        Now() = TimedCallbackClock();
        SetTimedCallbackClock(Read);
    }
    ~SteppingTimerClock() { SetTimedCallbackClock(nullptr); }
    SteppingTimerClock(const SteppingTimerClock&) = delete;
    SteppingTimerClock& operator=(const SteppingTimerClock&) = delete;

private:
    static dword& Now()
    {
        static dword now;
        return now;
    }
    static dword Read() { return ++Now(); }
};

const UINT FLOOD_MESSAGE = WM_USER + 7;

// Posts FLOOD_MESSAGE with the numbers 1, 2, ... to a window from a thread of its own, without
// pause, until Stop or until the wait limit has passed, so that a loop that never lets the test stop
// it still comes to an end. The count goes up before each post: it is never below the posts made.
class Flood {
public:
    explicit Flood(HWND to) : to_(to) { thread_ = CreateThread(nullptr, 0, Run, this, 0, nullptr); }
    ~Flood()
    {
        Stop();
        if (thread_) {
            AwaitThread(thread_, "the flooding thread");
            CloseHandle(thread_);
        }
    }
    Flood(const Flood&) = delete;
    Flood& operator=(const Flood&) = delete;

    bool Started() const { return thread_ != nullptr; }
    void Stop() { InterlockedExchange(&stop_, 1); }
    long Posted() { return InterlockedCompareExchange(&posted_, 0, 0); }

private:
    static DWORD WINAPI Run(void* p)
    {
        Flood* f = static_cast<Flood*>(p);
        DWORD end = GetTickCount() + WAIT_LIMIT_MS;
        while (!InterlockedCompareExchange(&f->stop_, 0, 0) && int(GetTickCount() - end) < 0)
            PostMessageW(f->to_, FLOOD_MESSAGE, WPARAM(InterlockedIncrement(&f->posted_)), 0);
        return 0;
    }

    HWND          to_;
    HANDLE        thread_ = nullptr;
    volatile LONG posted_ = 0;
    volatile LONG stop_ = 0;
};

// Counts the posts a window takes and whether they came in the order of their numbers.
struct PostsTaken {
    long count = 0;
    bool inOrder = true;

    void Take(WPARAM number)
    {
        inOrder = inOrder && long(number) == count + 1;
        count++;
    }
};

}

// Two timer messages and a message posted before the loop starts, the utility window's tick killed
// and running: all three waited when the loop's first batch began, so that batch takes them, and the
// message, which ends the loop, is not left for after an idle wait that has seen it.
TEST(EventLoopFlood, MessagesWaitingWhenTheLoopStartsAreTakenByItsFirstBatch)
{
    for (bool tick : {false, true}) {
        TopWindow c;
        c.SetRect(200, 200, 200, 100);
        c.Open(nullptr);
        MessageOnlyWindow probe;
        std::string seen;
        probe.onMessage = [&](UINT message, WPARAM) {
            if (message == WM_APP + 7) {
                seen += "end ";
                c.EndLoop();
            }
        };
        // WM_TIMER is below WM_USER: the probe's window procedure lets it through unseen.
        ASSERT_TRUE(TakePostedMessages(probe));
        if (!tick)
            KillTimer(UtilityWindow(), 1);
        {
            SteppingTimerClock clock;
            int owner;
            StartTimedCallback(0, Fn([&] { seen += "pass "; }), &owner);
            LoopGuard guard;
            PostMessageA(probe.hwnd, WM_TIMER, 11, 0);
            PostMessageA(probe.hwnd, WM_TIMER, 12, 0);
            PostMessageA(probe.hwnd, WM_APP + 7, 0, 0);
            Ctrl::EventLoop(&c);
            StopTimedCallbacks(&owner);
            EXPECT_FALSE(guard.fired) << "tick " << tick;
        }
        if (!tick)
            SetTimer(UtilityWindow(), 1, 10, nullptr);
        EXPECT_EQ(seen, "end pass ") << "tick " << tick;
    }
}

// Each handler posts the next message and makes a timed callback due: the message waits for the
// next batch, after the pass that runs the callback, rather than keeping this batch going.
TEST(EventLoopFlood, AMessagePostedDuringABatchWaitsForTheNext)
{
    MessageOnlyWindow probe;
    std::string trace;
    int owner;
    probe.onMessage = [&](UINT message, WPARAM n) {
        if (message != WM_USER + 1)
            return;
        trace += "m" + std::to_string(n) + " ";
        if (n == 3)
            return;
        PostMessageW(probe.hwnd, WM_USER + 1, n + 1, 0);
        StartTimedCallback(0, Fn([&trace, n] { trace += "pass" + std::to_string(n) + " "; }), &owner);
    };
    ASSERT_TRUE(TakePostedMessages(probe));
    SteppingTimerClock clock;
    PostMessageW(probe.hwnd, WM_USER + 1, 1, 0);
    EXPECT_TRUE(PumpUntil([&] { return trace.find("m3") != std::string::npos; })) << trace;
    StopTimedCallbacks(&owner);
    EXPECT_EQ(trace, "m1 pass1 m2 pass2 m3 ");
}

namespace {

BOOL (WINAPI* systemPostMessageA)(HWND, UINT, WPARAM, LPARAM);

// Refuses the batch's mark, as the system refuses any post to a queue that holds its quota of posted
// messages (10,000 on Windows), and passes every other post on.
BOOL WINAPI RefuseBatchMarks(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (hwnd == UtilityWindow() && message == BATCH_MARK_MESSAGE) {
        SetLastError(ERROR_NOT_ENOUGH_QUOTA);
        return FALSE;
    }
    return systemPostMessageA(hwnd, message, wParam, lParam);
}

}

// The import table's entry of the call the mark is posted with, filled by the loader.
extern "C" BOOL (WINAPI* __imp_PostMessageA)(HWND, UINT, WPARAM, LPARAM);

// A batch whose mark could not be posted does not know where what waited ends: it takes a bound of
// posted messages after its first, as many as it would take up to its mark.
TEST(EventLoopFlood, ABatchWhoseMarkCannotBePostedTakesItsBoundOfPostedMessages)
{
    MessageOnlyWindow probe;
    int taken = 0;
    probe.onMessage = [&](UINT message, WPARAM) { taken += message == WM_USER + 1; };
    ASSERT_TRUE(TakePostedMessages(probe));
    for (int i = 0; i < 2 * BATCH_BOUND; i++)
        PostMessageW(probe.hwnd, WM_USER + 1, 0, 0);
    systemPostMessageA = ReplaceImport(&__imp_PostMessageA, RefuseBatchMarks);
    Ctrl::ProcessEvents();
    ReplaceImport(&__imp_PostMessageA, systemPostMessageA);
    EXPECT_EQ(taken, 1 + BATCH_BOUND);
    EXPECT_TRUE(PumpUntil([&] { return taken == 2 * BATCH_BOUND; }));
}

namespace {

// One stroke of the input: a letter key with the modifier held around it (0: none), or a click
// (vk 0).
struct Stroke {
    WORD vk;
    WORD modifier;
};

// keys letter keys, one in five with Shift and one in five with Ctrl, and when asked a click after
// every tenth.
std::vector<Stroke> Strokes(int keys, bool clicks = true)
{
    std::vector<Stroke> strokes;
    for (int i = 0; i < keys; i++) {
        WORD modifier = i % 5 == 1 ? VK_SHIFT : i % 5 == 3 ? VK_CONTROL : 0;
        strokes.push_back({WORD('A' + i % 26), modifier});
        if (clicks && i % 10 == 9)
            strokes.push_back({0, 0});
    }
    return strokes;
}

// What the control under the pointer and with the focus gets for the strokes, in order: a key's
// press as its key code with its modifier's flag, then its character (those with Ctrl give none); a
// click's press as "click".
std::vector<std::string> InputOf(const std::vector<Stroke>& strokes)
{
    std::vector<std::string> input;
    for (const Stroke& s : strokes) {
        if (!s.vk) {
            input.push_back("click");
            continue;
        }
        dword flag = s.modifier == VK_SHIFT ? SHIFT_HELD : s.modifier == VK_CONTROL ? CTRL_HELD : 0;
        input.push_back(InputProbe::Hex(0x10000 | s.vk | flag));
        if (s.modifier != VK_CONTROL)
            input.push_back(std::string("char ") + char(s.modifier == VK_SHIFT ? s.vk : s.vk - 'A' + 'a'));
    }
    return input;
}

// Gives the strokes from a thread of its own, 0 to 3 ms apart as a fast typist does, the keys of
// `together` strokes in a row by one input call (so that the next key already waits when one is
// taken), the clicks by themselves at the pointer's place; done is set once all have been given.
struct Typist {
    const std::vector<Stroke>* strokes;
    int                        together = 1;
    volatile LONG              done = 0;

    static DWORD WINAPI Run(void* p)
    {
        Typist* t = static_cast<Typist*>(p);
        const std::vector<Stroke>& strokes = *t->strokes;
        int pause = 0;
        for (size_t i = 0; i < strokes.size(); Sleep(DWORD(pause++ % 4))) {
            if (!strokes[i].vk) {
                MouseButton(1, true);
                MouseButton(1, false);
                i++;
                continue;
            }
            INPUT in[32] = {};
            int n = 0;
            auto add = [&](WORD key, bool down) {
                in[n].type = INPUT_KEYBOARD;
                in[n].ki.wVk = key;
                in[n].ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
                n++;
            };
            for (int k = 0; k < t->together && i < strokes.size() && strokes[i].vk; k++, i++) {
                if (strokes[i].modifier)
                    add(strokes[i].modifier, true);
                add(strokes[i].vk, true);
                add(strokes[i].vk, false);
                if (strokes[i].modifier)
                    add(strokes[i].modifier, false);
            }
            SendInput(UINT(n), in, sizeof(INPUT));
        }
        InterlockedExchange(&t->done, 1);
        return 0;
    }
};

const UINT SENT_MESSAGE = WM_USER + 8;

// Two threads that send a window of the GUI thread SENT_MESSAGE (with the sender's number) without
// pause, until stopped or until the wait limit has passed. A sender waits in each send until the
// GUI thread answers, which any look at its queue does, so the end answers them until both are gone.
class Senders {
public:
    explicit Senders(HWND to) : to_(to)
    {
        for (int i = 0; i < 2; i++) {
            self_[i] = {this, i};
            threads_[i] = CreateThread(nullptr, 0, Run, &self_[i], 0, nullptr);
        }
    }
    ~Senders()
    {
        InterlockedExchange(&stop_, 1);
        for (DWORD end = GetTickCount() + WAIT_LIMIT_MS; Running() && int(GetTickCount() - end) < 0;) {
            MsgWaitForMultipleObjectsEx(0, nullptr, 10, QS_SENDMESSAGE, MWMO_INPUTAVAILABLE);
            MSG msg;
            PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        }
        for (HANDLE t : threads_)
            if (t) {
                AwaitThread(t, "a sending thread");
                CloseHandle(t);
            }
    }
    Senders(const Senders&) = delete;
    Senders& operator=(const Senders&) = delete;

    bool Started() const { return threads_[0] && threads_[1]; }

private:
    struct Self {
        Senders* senders;
        int      number;
    };

    static DWORD WINAPI Run(void* p)
    {
        Self* self = static_cast<Self*>(p);
        Senders* s = self->senders;
        for (DWORD end = GetTickCount() + WAIT_LIMIT_MS;
             !InterlockedCompareExchange(&s->stop_, 0, 0) && int(GetTickCount() - end) < 0;)
            SendMessageW(s->to_, SENT_MESSAGE, WPARAM(self->number), 0);
        return 0;
    }

    bool Running() const
    {
        for (HANDLE t : threads_)
            if (t && WaitForSingleObject(t, 0) == WAIT_TIMEOUT)
                return true;
        return false;
    }

    HWND          to_;
    Self          self_[2];
    HANDLE        threads_[2] = {};
    volatile LONG stop_ = 0;
};

// How a flooded loop is asked to end once every stroke has been taken: by a timed callback, by the
// handler of the last click, or by the end of the session that a timed callback brings.
enum class Ask { TimedCallback, LastClick, EndOfSession };

// What a flooded loop did.
struct FloodRun {
    bool                     late = false;     // a due callback waited for more than it should
    bool                     hung = false;     // the loop had not ended by the deadline
    bool                     inOrder = true;   // the posts came in the order of their numbers
    int                      checksRun = 0;
    long                     takenAfterAsk = -1;
    std::vector<std::string> input;
};

// A window whose child has the focus and the pointer, a thread posting to a message-only window
// without pause, ten repeating timed callbacks and a typist giving the strokes meanwhile. At every
// 100th post taken a timed callback is made due: it must run before the loop takes a post made
// after it came due, or more posts than a batch's bound. Once every stroke has been taken, and 5 of
// those callbacks have run, the loop is asked to end. The window's client area lies at (620, 520) -
// (920, 720) on the screen, where no other test clicks (the system makes a double click of two at one
// place close in time), the child at (20, 30) of size 100 x 60 in it, the pointer at its point
// (50, 30).
class FloodedWindow {
public:
    Log        log;
    InputProbe top{log, "top"};
    InputProbe child{log, "child"};
    HWND       hwnd = nullptr;

    // False when the window did not get the focus and the pointer within the wait limit.
    bool Open()
    {
        top.AddChild(&child);
        child.SetRect(20, 30, 100, 60);
        hwnd = OpenWindow(top, Rect(620, 520, 920, 720));
        if (!hwnd || !child.SetFocus())
            return false;
        SetForegroundWindow(hwnd);
        // The pointer comes from a point beside its place: a move to where it already is (an
        // earlier run left it there) makes no event. That first move is taken by itself, so that the
        // system does not merge the two, and may be spent: the move that finds the window layer
        // ignoring the mouse after an earlier press ends the ignoring and goes nowhere.
        bool moved = MouseToTaken(689, 580);
        MouseTo(690, 580);
        bool ready = moved && PumpUntil([&] {
            return GetForegroundWindow() == hwnd && GetFocus() == hwnd && Ctrl::GetMouseCtrl() == &child;
        });
        TakeInDisplayAnswers();
        log.clear();
        if (!ready) {
            POINT p;
            GetCursorPos(&p);
            log.push_back(std::string("foreground ") + (GetForegroundWindow() == hwnd ? "yes" : "no") +
                          ", focus " + (GetFocus() == hwnd ? "yes" : "no") + ", pointer in the child " +
                          (Ctrl::GetMouseCtrl() == &child ? "yes" : "no") + ", pointer at " +
                          std::to_string(p.x) + "," + std::to_string(p.y) + ", left button " +
                          (GetKeyState(VK_LBUTTON) < 0 ? "down" : "up"));
        }
        return ready;
    }

    FloodRun Run(const std::vector<Stroke>& strokes, Ask ask)
    {
        FloodRun run;
        MessageOnlyWindow probe;
        PostsTaken posts;
        struct DueCheck {
            long postedWhenDue;
            long takenWhenDue;
            bool ran;
        };
        std::vector<DueCheck> checks;
        int owner;
        Typist typist{&strokes};
        SteppingTimerClock clock;
        Flood flood(probe.hwnd);
        const std::vector<std::string> allInput = InputOf(strokes);
        DWORD deadline = GetTickCount() + 3 * WAIT_LIMIT_MS;
        long takenWhenAsked = -1;
        auto endWith = [&](bool& why) {
            why = true;
            flood.Stop();
            top.EndLoop();
        };
        auto askToEnd = [&] {
            takenWhenAsked = posts.count;
            if (ask == Ask::EndOfSession)
                *Ctrl::IsEndSession() = true;
            else
                top.EndLoop();
        };
        auto allTaken = [&] {
            run.input = Taken();
            return typist.done && run.input.size() >= allInput.size() && run.checksRun >= 5;
        };
        // A callback still pending after the loop took more posts than it may ends the run, and so
        // does the deadline, for a loop that never runs its callbacks.
        probe.onMessage = [&](UINT message, WPARAM number) {
            if (message != FLOOD_MESSAGE)
                return;
            posts.Take(number);
            for (const DueCheck& c : checks)
                if (!c.ran && !run.late && (posts.count > c.postedWhenDue || posts.count - c.takenWhenDue > BATCH_BOUND))
                    endWith(run.late);
            if (!run.late && !run.hung && int(GetTickCount() - deadline) >= 0)
                endWith(run.hung);
            if (posts.count % 100 == 0) {
                size_t i = checks.size();
                StartTimedCallback(0, Fn([&, i] {
                    checks[i].ran = true;
                    run.checksRun++;
                }), &owner);
                checks.push_back({flood.Posted(), posts.count, false});
            }
        };
        for (int delay = 1; delay <= 10; delay++)
            StartTimedCallback(-delay, Fn([] {}), &owner);
        StartTimedCallback(-1, Fn([&] {
            if (takenWhenAsked >= 0 || run.hung)
                return;
            if (ask != Ask::LastClick && allTaken())
                askToEnd();
            else if (int(GetTickCount() - deadline) >= 0)
                endWith(run.hung);
        }), &owner);
        child.onEvent = [&](int event, dword) {
            bool press = event == 0x81 || event == 0xA1 || event == 0xE1;
            if (!press || ask != Ask::LastClick || takenWhenAsked >= 0)
                return;
            run.input = Taken();
            if (run.input.size() + 1 == allInput.size())
                askToEnd();
        };
        HANDLE typing = CreateThread(nullptr, 0, Typist::Run, &typist, 0, nullptr);
        if (typing) {
            Ctrl::EventLoop(&top);
            flood.Stop();
            AwaitThread(typing, "the typing thread");
            CloseHandle(typing);
        }
        child.onEvent = nullptr;
        StopTimedCallbacks(&owner);
        run.inOrder = posts.inOrder;
        if (takenWhenAsked >= 0)
            run.takenAfterAsk = posts.count - takenWhenAsked;
        // A loop that ended at a press leaves its release: it is taken here, or the thread would hold
        // the button down for the windows of the next test (a window that opens while one is down
        // ignores the mouse until it is up).
        if (!PumpUntil([] { return GetKeyState(VK_LBUTTON) >= 0; }))
            run.hung = true;
        run.input = Taken();
        return run;
    }

    // The input the child takes of the strokes, given two by two while two other threads send a
    // window of this thread messages without pause, once both have been answered; the loop ends once
    // every stroke has been taken. Empty, with what it lacked in the log, when the senders were not
    // answered or the loop did not take every stroke within its limit.
    std::vector<std::string> RunWhileOthersSend(const std::vector<Stroke>& strokes)
    {
        MessageOnlyWindow target;
        bool answered[2] = {false, false};
        target.onMessage = [&](UINT message, WPARAM sender) {
            if (message == SENT_MESSAGE && sender < 2)
                answered[sender] = true;
        };
        Senders senders(target.hwnd);
        if (!senders.Started() || !PumpUntil([&] { return answered[0] && answered[1]; })) {
            log.push_back("the sending threads were not answered");
            return {};
        }
        Typist typist{&strokes, 2};
        const size_t all = InputOf(strokes).size();
        DWORD deadline = GetTickCount() + 3 * WAIT_LIMIT_MS;
        bool hung = false;
        int owner;
        StartTimedCallback(-1, Fn([&] {
            hung = int(GetTickCount() - deadline) >= 0;
            if (hung || (typist.done && Taken().size() >= all))
                top.EndLoop();
        }), &owner);
        HANDLE typing = CreateThread(nullptr, 0, Typist::Run, &typist, 0, nullptr);
        if (typing) {
            Ctrl::EventLoop(&top);
            AwaitThread(typing, "the typing thread");
            CloseHandle(typing);
        }
        StopTimedCallbacks(&owner);
        std::vector<std::string> input = Taken();
        log.clear();
        if (hung)
            log.push_back("the loop had not taken every stroke after " + std::to_string(3 * WAIT_LIMIT_MS) + " ms");
        return input;
    }

private:
    // The child's input so far, as InputOf gives it.
    std::vector<std::string> Taken() const
    {
        std::vector<std::string> input;
        const std::string keyEntry = "child K ";
        for (const std::string& e : log) {
            if (e == "child M81 50,30" || e == "child MA1 50,30" || e == "child ME1 50,30")
                input.push_back("click");
            if (e.compare(0, keyEntry.size(), keyEntry) != 0)
                continue;
            dword code = dword(std::stoul(e.substr(keyEntry.size()), nullptr, 16));
            dword key = code & 0xFFFF;
            if (code < 0x10000 && ((key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z')))
                input.push_back(std::string("char ") + char(key));
            else if (!(code & 0x100000) && (code & 0x10000) && key >= 'A' && key <= 'Z')
                input.push_back(e.substr(keyEntry.size()));
        }
        return input;
    }
};

// Where the input taken first differs from what the strokes give, and whether it lacks any; empty
// when it is all there in order.
std::string InputFaults(const std::vector<std::string>& taken, const std::vector<Stroke>& strokes)
{
    std::string faults;
    std::vector<std::string> input = InputOf(strokes);
    for (size_t i = 0; i < input.size() && i < taken.size(); i++)
        if (taken[i] != input[i]) {
            faults += "input " + std::to_string(i) + " came as " + taken[i] + ", not " + input[i] + "\n";
            break;
        }
    if (taken.size() != input.size())
        faults += std::to_string(taken.size()) + " inputs came, not " + std::to_string(input.size()) + "\n";
    return faults;
}

// What went wrong in a run, one fault a line; empty when nothing did.
std::string FloodFaults(const FloodRun& run, const std::vector<Stroke>& strokes)
{
    std::string faults;
    if (run.late)
        faults += "a timed callback waited while the loop took more posts than it may\n";
    if (run.hung)
        faults += "the loop did not end within " + std::to_string(3 * WAIT_LIMIT_MS) + " ms\n";
    if (!run.inOrder)
        faults += "the posts came out of order\n";
    if (run.takenAfterAsk != 0)
        faults += run.takenAfterAsk < 0 ? "the loop was never asked to end\n"
                                        : "the loop took " + std::to_string(run.takenAfterAsk) +
                                              " posts after it was asked to end\n";
    return faults + InputFaults(run.input, strokes);
}

}

// 300 keys and 30 clicks given while another thread posts without pause: the timed callbacks keep
// their turn, every post is taken in order, every key in order with its modifier and with its
// character right after it, every click in its place; the loop asked to end by a timed callback or
// by the handler of a click takes nothing more.
TEST(EventLoopFlood, TimedCallbacksKeepTheirTurnAndInputItsOrderUnderAFloodOfPosts)
{
    std::vector<Stroke> strokes = Strokes(300);
    for (Ask ask : {Ask::TimedCallback, Ask::LastClick}) {
        const char* what = ask == Ask::TimedCallback ? "ended by a timed callback" : "ended by a click";
        FloodedWindow w;
        ASSERT_TRUE(w.Open()) << what << "\n" << Join(w.log);
        EXPECT_EQ(FloodFaults(w.Run(strokes, ask), strokes), "") << what;
    }
}

// 100 keys given while two other threads send a window of the GUI thread messages without pause,
// which every look at the queue answers first: each key comes in order with its modifier and its
// character right after it, though the keys come two by two, so that the next one already waits
// when a key's characters are looked for.
TEST(EventLoopFlood, AKeysCharacterComesRightAfterItWhileOtherThreadsSendMessages)
{
    std::vector<Stroke> strokes = Strokes(100, false);
    FloodedWindow w;
    ASSERT_TRUE(w.Open()) << Join(w.log);
    std::vector<std::string> input = w.RunWhileOthersSend(strokes);
    EXPECT_EQ(InputFaults(input, strokes), "") << Join(w.log);
}

// The end of the session stays for the rest of the process, so it comes in a process of its own.
TEST_CHILD(FloodedLoopEndedByTheEndOfTheSession)
{
    Ctrl::InitWin32(GetModuleHandleA(nullptr));
    {
        std::vector<Stroke> strokes = Strokes(100);
        FloodedWindow w;
        if (!w.Open()) {
            printf("the window did not get the focus and the pointer: %s\n", Join(w.log).c_str());
            return;
        }
        std::string faults = FloodFaults(w.Run(strokes, Ask::EndOfSession), strokes);
        printf("%s", faults.empty() ? "ended\n" : faults.c_str());
    }
    Ctrl::ExitWin32();
}

TEST(EventLoopFlood, TheEndOfTheSessionEndsAFloodedLoop)
{
    ChildResult r = RunChild("FloodedLoopEndedByTheEndOfTheSession", 4 * WAIT_LIMIT_MS);
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(ChildText(r), "ended\n");
}
