// Timed callbacks run through a clock the tests set: selection order, repetition, stopping, the
// wrap-around of the tick, debouncing, nested passes and the timers of destroyed owners.
#include "Probe.h"

#include "widgetcore/Timer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>

using namespace Jov;
using namespace JovTest;

namespace {

dword fakeNow;

dword FakeClock()
{
    return fakeNow;
}

class TimerTest : public testing::Test {
protected:
    Log log;
    char ids[8] = {};

    void SetUp() override
    {
        SetTimedCallbackClock(FakeClock);
        StopTimedCallbacksInRange(nullptr, reinterpret_cast<void*>(UINTPTR_MAX));
        // A tick no earlier pass used, so the first pass of the test runs.
        fakeNow = Ctrl::LastTimerTick() + 100000;
    }
    void TearDown() override
    {
        StopTimedCallbacksInRange(nullptr, reinterpret_cast<void*>(UINTPTR_MAX));
        SetTimedCallbackClock(nullptr);
    }

    Callback Note(const char* text)
    {
        Log* l = &log;
        return Fn([l, text] { l->push_back(text); });
    }
    // Advances the clock and runs one pass at the new tick.
    void RunAt(dword tick)
    {
        fakeNow = tick;
        Ctrl::TimerProc(tick);
    }
};

}

TEST_F(TimerTest, EqualOverdueRunsOldestFirstAndMostOverdueBeforeThat)
{
    dword t0 = fakeNow;
    StartTimedCallback(50, Note("b50"), &ids[0]);
    StartTimedCallback(50, Note("c50"), &ids[1]);
    StartTimedCallback(10, Note("a10"), &ids[2]);
    StartTimedCallback(500, Note("late"), &ids[3]);
    RunAt(t0 + 60);
    EXPECT_EQ(log, Log({"a10", "b50", "c50"}));
    EXPECT_TRUE(HasTimedCallback(&ids[3]));
    EXPECT_FALSE(HasTimedCallback(&ids[0]));
}

// A callback that became due at the tick of the last pass waits for the next tick: a pass at the
// same tick again runs nothing.
TEST_F(TimerTest, SameTickTwiceRunsNothingTheSecondTime)
{
    dword t0 = fakeNow;
    StartTimedCallback(-10, Note("tick"), &ids[0]);
    RunAt(t0 + 10);
    StartTimedCallback(0, Note("now"), &ids[1]);
    Ctrl::TimerProc(t0 + 10);
    EXPECT_EQ(log, Log({"tick"}));
    EXPECT_EQ(Ctrl::LastTimerTick(), t0 + 10);
    RunAt(t0 + 11);
    EXPECT_EQ(log, Log({"tick", "now"}));
}

// Run late at 1000 while the pass ends at 1003, a period of 100 is next due at 1103.
TEST_F(TimerTest, RepeatingEntryRunsOncePerPassAndCountsFromThePassEnd)
{
    dword t0 = fakeNow;
    Log* l = &log;
    StartTimedCallback(-100, Fn([l] { l->push_back("r"); fakeNow += 3; }), &ids[0]);
    RunAt(t0 + 1000);
    EXPECT_EQ(log, Log({"r"}));
    RunAt(t0 + 1102);
    EXPECT_EQ(log.size(), 1u);
    RunAt(t0 + 1103);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TimerTest, ZeroDelayAddedInsideAPassRunsInTheSamePass)
{
    dword t0 = fakeNow;
    Log* l = &log;
    char* id = &ids[0];
    StartTimedCallback(0, Fn([l, id] {
        l->push_back("first");
        StartTimedCallback(0, Fn([l] { l->push_back("queued"); }), id);
    }), id);
    RunAt(t0 + 1);
    EXPECT_EQ(log, Log({"first", "queued"}));
}

TEST_F(TimerTest, OneShotSeesItselfGoneRepeatingSeesItselfPending)
{
    dword t0 = fakeNow;
    Log* l = &log;
    char* once = &ids[0];
    char* again = &ids[1];
    StartTimedCallback(5, Fn([l, once] { l->push_back(HasTimedCallback(once) ? "once present" : "once gone"); }), once);
    StartTimedCallback(-5, Fn([l, again] { l->push_back(HasTimedCallback(again) ? "again present" : "again gone"); }), again);
    RunAt(t0 + 5);
    EXPECT_EQ(log, Log({"once gone", "again present"}));
}

TEST_F(TimerTest, RepeatingCallbackThatStopsItselfIsNotRearmed)
{
    dword t0 = fakeNow;
    Log* l = &log;
    char* id = &ids[0];
    StartTimedCallback(-10, Fn([l, id] { l->push_back("run"); StopTimedCallbacks(id); }), id);
    RunAt(t0 + 10);
    RunAt(t0 + 100);
    EXPECT_EQ(log, Log({"run"}));
    EXPECT_FALSE(HasTimedCallback(id));
}

TEST_F(TimerTest, TickWrapAroundKeepsDueTimesInOrder)
{
    fakeNow = 0xFFFFFFF0u;
    StartTimedCallback(0x20, Note("after wrap"), &ids[0]);
    RunAt(0xFFFFFFFFu);
    EXPECT_TRUE(log.empty());
    RunAt(0x10);
    EXPECT_EQ(log, Log({"after wrap"}));
}

// Triggered every 50 ms with a delay of 200 ms, the target never runs until the triggering stops.
TEST_F(TimerTest, DebouncedCallbackRunsOnceAfterTheLastTrigger)
{
    DebouncedCallback debounce;
    debounce.target = Note("fired");
    debounce.delay = 200;
    dword t0 = fakeNow;
    for (int i = 0; i < 10; i++) {
        RunAt(t0 + 50 * i);
        debounce.Trigger();
    }
    dword last = t0 + 450;
    RunAt(last + 199);
    EXPECT_TRUE(log.empty());
    RunAt(last + 200);
    RunAt(last + 500);
    EXPECT_EQ(log, Log({"fired"}));
}

// A callback that runs a nested pass: the outer entry runs neither inside it nor twice, and only the
// outer pass re-arms it.
TEST_F(TimerTest, NestedPassLeavesTheOuterRunningEntryToItsOwnPass)
{
    dword t0 = fakeNow;
    Log* l = &log;
    int depth = 0;
    int* dp = &depth;
    StartTimedCallback(-10, Fn([l, dp] {
        l->push_back("outer");
        if (++*dp > 1)
            l->push_back("reentered");
        for (int pass = 0; pass < 2; pass++) {
            fakeNow += 10;
            Ctrl::TimerProc(fakeNow);
        }
        --*dp;
    }), &ids[0]);
    StartTimedCallback(-10, Note("other"), &ids[1]);
    RunAt(t0 + 10);
    EXPECT_EQ(log, Log({"outer", "other", "other"}));
    log.clear();
    // The outer entry counts its period from the end of its own pass.
    RunAt(fakeNow + 9);
    EXPECT_TRUE(log.empty());
    RunAt(fakeNow + 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "outer"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "reentered"), 0);
}

// Two callbacks each open a loop of their own, one inside the other, after a clock ran in the outer
// pass: every nested pass runs the clock once, however often the outer passes ran it, and none runs a
// callback whose loop is still open. Each pass re-arms what it ran from its own end.
TEST_F(TimerTest, NestedPassesRunEveryDueEntryButTheOnesStillRunning)
{
    dword t0 = fakeNow;
    Log* l = &log;
    auto opener = [l](const char* name) {
        auto opened = std::make_shared<bool>(false);
        return Fn([l, name, opened] {
            l->push_back(name);
            if (*opened)
                return;
            *opened = true;
            fakeNow += 10;
            Ctrl::TimerProc(fakeNow);
            l->push_back(std::string(name) + " closed");
        });
    };
    StartTimedCallback(-10, Note("clock"), &ids[0]);
    StartTimedCallback(-10, opener("outer"), &ids[1]);
    StartTimedCallback(-10, opener("inner"), &ids[2]);
    RunAt(t0 + 10);
    EXPECT_EQ(log, Log({"clock", "outer", "clock", "inner", "clock", "inner closed", "outer closed"}));
    log.clear();
    RunAt(t0 + 39);
    EXPECT_TRUE(log.empty()) << Join(log);
    RunAt(t0 + 40);
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, Log({"clock", "inner", "outer"}));
}

TEST_F(TimerTest, StopInRangeRemovesOnlyIdsInsideTheHalfOpenRange)
{
    for (int i = 0; i < 4; i++)
        StartTimedCallback(10, Note("x"), &ids[i]);
    StopTimedCallbacksInRange(&ids[1], &ids[3]);
    EXPECT_TRUE(HasTimedCallback(&ids[0]));
    EXPECT_FALSE(HasTimedCallback(&ids[1]));
    EXPECT_FALSE(HasTimedCallback(&ids[2]));
    EXPECT_TRUE(HasTimedCallback(&ids[3]));
    StopTimedCallbacks(&ids[7]);
}

namespace {

// A widget with timers of its own outside its Ctrl part.
struct TimedWidget : Ctrl {
    OwnedTimer        owned;
    DebouncedCallback debounced;
};

}

TEST_F(TimerTest, ControlTimersOfEverySlotDieWithTheControl)
{
    Ctrl* c = new Ctrl;
    int lastSlot = int(sizeof(Ctrl)) - 1;
    c->StartTimer(10, Note("slot 0"), 0);
    c->QueueCallback(Note("queued"));
    c->StartTimer(-10, Note("last slot"), lastSlot);
    EXPECT_TRUE(c->HasTimer(0));
    EXPECT_TRUE(c->HasTimer(lastSlot));
    c->RestartTimer(20, Note("restarted"), 0);
    delete c;
    RunAt(fakeNow + 100);
    EXPECT_TRUE(log.empty());
    StartTimedCallback(10, Note("other"), &ids[0]);
    RunAt(fakeNow + 10);
    EXPECT_EQ(log, Log({"other"}));
}

TEST_F(TimerTest, OwnedTimerAndDebouncedCallbackStopWhenTheirWidgetDies)
{
    TimedWidget* w = new TimedWidget;
    w->owned.Set(10, Note("owned"));
    w->owned.KillSet(-10, Note("owned repeating"));
    w->debounced.target = Note("debounced");
    w->debounced.delay = 10;
    w->debounced.Trigger();
    void* ownedId = &w->owned;
    void* debouncedId = &w->debounced;
    delete w;
    EXPECT_FALSE(HasTimedCallback(ownedId));
    EXPECT_FALSE(HasTimedCallback(debouncedId));
    RunAt(fakeNow + 100);
    EXPECT_TRUE(log.empty());
}
