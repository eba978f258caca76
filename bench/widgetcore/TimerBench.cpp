// One pass of the timed callbacks over 10, 1,000 and 10,000 pending entries running 1 and 100 of
// them, against a std::priority_queue holding the same entries: the list is scanned linearly once per
// callback run, the heap pops and pushes only the due entries.
#include "Bench.h"

#include "widgetcore/Ctrl.h"
#include "widgetcore/Timer.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <queue>
#include <vector>

using namespace Jov;
using namespace JovBench;

namespace {

dword benchNow;
long long runs;

dword BenchClock()
{
    return benchNow;
}

void Count()
{
    runs++;
}

struct HeapEntry {
    dword due;
    int   delay;
    void (*fn)();
    bool operator<(const HeapEntry& e) const { return int(due - e.due) > 0; }
};

}

JOV_BENCH(timer)
{
    // The entries not due stay so for as many passes as a side runs in its time.
    const int never = 1000000000;
    const int period = 10;
    const int passes = 200;
    SetTimedCallbackClock(BenchClock);
    for (int pending : {10, 1000, 10000})
        for (int wanted : {1, 100}) {
            int due = std::min(wanted, pending);
            benchNow = Ctrl::LastTimerTick() + 1000000;
            std::vector<char> ids(pending);
            for (int i = 0; i < pending; i++)
                StartTimedCallback(i < due ? -period : never, MakeCallback(Count), &ids[i]);
            runs = 0;
            double listNs = NsPerOp(passes, [&] {
                for (int p = 0; p < passes; p++) {
                    benchNow += period;
                    Ctrl::TimerProc(benchNow);
                }
            });
            StopTimedCallbacksInRange(ids.data(), ids.data() + pending);
            RequireWork(runs == LastRunCount() * (long long)passes * due, "every pass of TimerProc ran the due callbacks");

            dword now = 0;
            std::priority_queue<HeapEntry> heap;
            for (int i = 0; i < pending; i++)
                heap.push({dword(i < due ? period : never), i < due ? -period : never, Count});
            runs = 0;
            double heapNs = NsPerOp(passes, [&] {
                for (int p = 0; p < passes; p++) {
                    now += period;
                    std::vector<HeapEntry> rearm;
                    while (!heap.empty() && int(now - heap.top().due) >= 0) {
                        HeapEntry e = heap.top();
                        heap.pop();
                        e.fn();
                        if (e.delay < 0) {
                            e.due = now - dword(e.delay);
                            rearm.push_back(e);
                        }
                    }
                    for (const HeapEntry& e : rearm)
                        heap.push(e);
                }
            });
            RequireWork(runs == LastRunCount() * (long long)passes * due, "every pass of the heap ran the due entries");
            char name[96];
            snprintf(name, sizeof(name), "TimerProc pass, %d pending, %d run", pending, due);
            Report(name, listNs, "std::priority_queue", heapNs);
        }
    SetTimedCallbackClock(nullptr);
}
