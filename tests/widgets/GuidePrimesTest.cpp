// The guide's worker program (subproject/PrimesWindow.h, which GUIDE.md quotes) run as the guide
// runs it: the 1,000 results reach the list in the order the worker found them, a message posted
// while they flow waits behind no more than the results in flight and one message of them, and
// Cancel stops the worker with no result shown after it.
#include "subproject/PrimesWindow.h"
#include "widgetcore/Windows.h"

#include "support/RunLimit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Jov;
using namespace JovTest;

namespace {

using Primes::PrimesWindow;

// The first count primes and their notes, found by a sieve rather than by trial division.
struct Expected {
    std::vector<int>         primes;
    std::vector<std::string> notes;

    explicit Expected(int count)
    {
        std::vector<bool> composite(8000);
        for (int value = 2; int(primes.size()) < count; value++) {
            if (composite[value])
                continue;
            primes.push_back(value);
            bool twin = value > 3 && !composite[value - 2];
            notes.push_back(twin ? "twin of " + std::to_string(value - 2) : "");
            for (int multiple = 2 * value; multiple < int(composite.size()); multiple += value)
                composite[multiple] = true;
        }
    }
};

// The window with a marker of the test's: the rows it showed when the marker arrived. The thread's
// posted messages come in the order they were posted, so every message of results posted before the
// marker has been taken by then.
struct Watched : PrimesWindow {
    static constexpr UINT MARKER = WM_APP + 0x3FFF;
    int  rowsAtMarker = -1;
    // Messages of results taken while the marker was on its way: at most one is ever in flight.
    int  resultMessagesBeforeMarker = 0;
    bool markerOnItsWay = false;
    bool cancelAtFirstResults = false;
    int  rowsAtCancel = -1;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == MARKER) {
            rowsAtMarker = list.GetCount();
            markerOnItsWay = false;
            return 0;
        }
        if (message == WM_RESULTS && markerOnItsWay)
            resultMessagesBeforeMarker++;
        LRESULT result = PrimesWindow::WindowProc(message, wParam, lParam);
        // As a user's press would, between two messages of results.
        bool first = rowsAtCancel < 0 && list.GetCount() > 0;
        if (cancelAtFirstResults && message == WM_RESULTS && first) {
            rowsAtCancel = list.GetCount();
            cancel.PseudoPush();
        }
        return result;
    }

    // Posts the marker and runs the messages until it has arrived: the rows shown then, or -1 when
    // it did not arrive within the limit.
    int RowsWhenAPostNowArrives()
    {
        rowsAtMarker = -1;
        resultMessagesBeforeMarker = 0;
        markerOnItsWay = true;
        PostMessageW(GetHWND(), MARKER, 0, 0);
        PumpUntil([this] { return rowsAtMarker >= 0; });
        return rowsAtMarker;
    }

    // Runs the messages until every result is shown; false when none came within the limit of a
    // wait (a machine kept busy slows each of them, and the worker and the window take turns).
    bool PumpUntilAllShown()
    {
        for (int shown = list.GetCount(); shown < COUNT; shown = list.GetCount())
            if (!PumpUntil([&] { return list.GetCount() > shown; }))
                return false;
        return true;
    }

    // Runs the messages until the worker has ended. One still running works on this window, which
    // would go away under it: the test program ends there.
    void AwaitWorkerEnd(const char* when)
    {
        if (PumpUntil([this] { return !IsWorking(); }))
            return;
        ADD_FAILURE() << "the worker still runs " << when << " after " << WAIT_LIMIT_MS << " ms";
        EndTestProgram(THREAD_LIMIT_EXIT_CODE);
    }
};

}

TEST(GuidePrimes, TheThousandResultsArriveInOrderAndAPostWaitsBehindNoMoreThanTheBound)
{
    Watched w;
    w.OpenMain();
    w.Start();
    ASSERT_TRUE(PumpUntil([&] { return w.list.GetCount() > 0; })) << "no result arrived";
    int shown = w.list.GetCount();
    int shownWhenPosted = w.RowsWhenAPostNowArrives();
    ASSERT_GE(shownWhenPosted, 0) << "a message posted while the results flow did not arrive";
    EXPECT_LE(shownWhenPosted - shown, PrimesWindow::MAX_WAITING)
        << "results taken ahead of a message posted while they flowed";
    EXPECT_LE(w.resultMessagesBeforeMarker, 1)
        << "messages of results taken ahead of a message posted while they flowed";

    ASSERT_TRUE(w.PumpUntilAllShown()) << "only " << w.list.GetCount() << " results arrived";
    w.AwaitWorkerEnd("after its last result");
    EXPECT_GE(w.RowsWhenAPostNowArrives(), 0) << "the last results' messages were not taken";
    ASSERT_EQ(w.list.GetCount(), PrimesWindow::COUNT) << "more results than the worker makes";
    Expected expected(PrimesWindow::COUNT);
    for (int i = 0; i < PrimesWindow::COUNT; i++) {
        ASSERT_EQ(w.list.Get(i, 0).ToInt(), i + 1) << "row " << i;
        ASSERT_EQ(w.list.Get(i, 1).ToInt(), expected.primes[i]) << "row " << i;
        ASSERT_STREQ(w.list.Get(i, 2).ToString().Begin(), expected.notes[i].c_str()) << "row " << i;
    }
    EXPECT_EQ(w.progress.GetPos(), PrimesWindow::COUNT);
    EXPECT_EQ(w.progress.GetTotal(), PrimesWindow::COUNT);
    EXPECT_FALSE(w.cancel.IsEnabled()) << "Cancel with nothing left to cancel";
}

TEST(GuidePrimes, CancelStopsTheWorkerAndNoResultShowsAfterIt)
{
    Watched w;
    w.cancelAtFirstResults = true;
    w.OpenMain();
    w.Start();
    ASSERT_TRUE(PumpUntil([&] { return !w.cancel.IsEnabled(); })) << "Cancel was not pressed";
    w.AwaitWorkerEnd("after Cancel");
    ASSERT_GE(w.RowsWhenAPostNowArrives(), 0) << "the messages posted before Cancel were not taken";
    EXPECT_EQ(w.list.GetCount(), w.rowsAtCancel) << "results shown after Cancel";
    EXPECT_LT(w.rowsAtCancel, PrimesWindow::COUNT);
    std::string cancelled = "Cancelled at " + std::to_string(w.rowsAtCancel) + " of 1000";
    EXPECT_STREQ(w.status.GetTab(0).value.ToString().Begin(), cancelled.c_str());
}
