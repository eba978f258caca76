// The control object model against plain C++: creating and destroying controls while timers are
// pending (each destructor scans the timer list for the control's ids) against a plain object with a
// std::vector member; laying out 1,000 stretched children against computing their rectangles by hand.
#include "Bench.h"

#include "widgetcore/Ctrl.h"
#include "widgetcore/Timer.h"

#include "services/Callback.h"

#include <cstdio>
#include <vector>

using namespace Jov;
using namespace JovBench;

namespace {

// The vector stays empty, so the baseline allocates nothing on the heap.
struct Plain {
    int              fields[16];
    std::vector<int> children;
};

void Nothing() {}

}

JOV_BENCH(ctrl)
{
    const int count = 100000;
    // Only the addresses matter, as timer ids. Being adjacent, all 50 can be stopped with one
    // range call.
    char owners[50];
    for (int i = 0; i < 50; i++)
        StartTimedCallback(1000000, MakeCallback(Nothing), &owners[i]);
    double ctrlNs = NsPerOp(count, [&] {
        for (int i = 0; i < count; i++) {
            Ctrl c;
            Keep(c);
        }
    });
    double plainNs = NsPerOp(count, [&] {
        for (int i = 0; i < count; i++) {
            Plain p;
            p.fields[0] = i;
            Keep(p);
        }
    });
    // The ids are stack addresses, which later objects may reuse, so the timers must go before
    // owners does.
    StopTimedCallbacksInRange(owners, owners + 50);
    Report("Ctrl create and destroy, 50 timers pending", ctrlNs, "plain object with a vector",
           plainNs);

    const int children = 1000;
    const int resizes = 1000;
    Ctrl root, parent;
    root.SetRect(0, 0, 4000, 4000);
    root.AddChild(&parent);
    // The vector is sized once and must not grow, since parent is given the addresses of its
    // elements. Being declared last, the children are destroyed before parent and root.
    std::vector<Ctrl> kids(children);
    for (int i = 0; i < children; i++) {
        parent.AddChild(&kids[i]);
        kids[i].StretchHorz(i % 50, i % 70).StretchVert(i % 30, i % 40);
    }
    double syncNs = NsPerOp(resizes, [&] {
        // The size differs from the previous one at every step, also when a run starts over: 699 x
        // 499 is followed by 500 x 400.
        for (int i = 0; i < resizes; i++)
            parent.SetRect(0, 0, 500 + i % 200, 400 + i % 100);
    });
    std::vector<Rect> rects(children);
    double handNs = NsPerOp(resizes, [&] {
        for (int i = 0; i < resizes; i++) {
            int cx = 500 + i % 200;
            int cy = 400 + i % 100;
            for (int j = 0; j < children; j++) {
                // The same margins as given to the children above. Child 75 has left 25, right 5,
                // top 15 and bottom 35, so in a 699 x 499 parent its rectangle is (25, 15, 694,
                // 464).
                int l = j % 50, t = j % 30;
                rects[j] = Rect(l, t, l + std::max(cx - l - j % 70, 0), t + std::max(cy - t - j % 40, 0));
            }
            Keep(rects[0]);
        }
    });
    bool same = true;
    // Both loops end with i = 999, so both sides hold the layout for 699 x 499 and can be compared
    // directly.
    for (int j = 0; j < children; j++)
        same = same && kids[j].GetRect() == rects[j];
    RequireWork(same, "SyncGeometry placed every child where the hand-computed rectangles are");
    Report("SyncGeometry of 1,000 stretched children", syncNs, "rectangles computed by hand", handNs);
}
