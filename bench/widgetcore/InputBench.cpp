// Mouse and key routing against bare Win32: mouse moves through a window of 1,000 sibling controls
// against a raw window procedure that hit-tests the same rectangles by hand, and keys no control
// takes (the route up from a focus control at depth 10, then the hot-key walk over all 500 controls)
// against a raw window procedure that handles WM_KEYDOWN. The moves are sent (the window procedure
// alone) and posted (taken from the queue by the framework's loop, as the system's moves are, against
// a PeekMessageW/DispatchMessageW loop); the keys are sent. The mouse moves must reach the same cells
// on both sides, or the benchmark stops.
#include "bench/widgetcore/WindowLayer.h"
#include "BaselineWindow.h"
#include "Bench.h"

#include "widgetcore/Ctrl.h"
#include "widgetcore/Win32Layer.h"

#include <memory>
#include <vector>

using namespace Jov;
using namespace JovBench;

namespace {

struct HitTarget {
    std::vector<RECT> rects;
    long long         hits = 0;
    long long         keys = 0;
};

// Topmost first, as the framework's hit test goes.
LRESULT CALLBACK HitTestProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    HitTarget* t = reinterpret_cast<HitTarget*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (t && message == WM_MOUSEMOVE) {
        POINT p = {short(LOWORD(lParam)), short(HIWORD(lParam))};
        for (size_t i = t->rects.size(); i-- > 0;)
            if (PtInRect(&t->rects[i], p)) {
                t->hits += int64(i);
                break;
            }
        return 0;
    }
    if (t && message == WM_KEYDOWN) {
        t->keys += int64(wParam);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// A cell that adds its index to a sum on every move it gets, as the raw window does for its
// rectangles.
class HitCell : public Ctrl {
public:
    HitCell(int index, long long& hits) : index_(index), hits_(hits) {}
    void MouseMove(Point, dword) override { hits_ += index_; }

private:
    int        index_;
    long long& hits_;
};

void DrainThroughFramework()
{
    while (Ctrl::ProcessEvents())
        ;
}

void DrainRaw()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
}

HWND CreateHitTestWindow(HitTarget& target)
{
    HWND hwnd = CreateBaselineWindow(L"JovBenchHitTest", HitTestProc, WS_POPUP, 0, 400, 500);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, LONG_PTR(&target));
    return hwnd;
}

}

JOV_BENCH(mousemoves)
{
    EnsureWindowLayer();
    const int n = 100000;
    const int siblings = 1000;

    // 40 x 25 cells of 10 x 20 pixels.
    Ctrl top;
    std::vector<std::unique_ptr<HitCell>> children;
    HitTarget target;
    long long hits = 0;
    for (int i = 0; i < siblings; i++) {
        children.emplace_back(new HitCell(i, hits));
        Rect r(i % 40 * 10, i / 40 * 20, i % 40 * 10 + 10, i / 40 * 20 + 20);
        children.back()->SetRect(r);
        top.AddChild(children.back().get());
        target.rects.push_back(RECT{r.left, r.top, r.right, r.bottom});
    }
    top.SetRect(0, 0, 400, 500);
    top.Create(nullptr, WS_POPUP, 0, false, SW_HIDE, false);
    Ctrl::ProcessEvents();
    HWND hwnd = top.GetHWND();
    HWND raw = CreateHitTestWindow(target);

    // The pointer walks over the cells, a few pixels per move, as a person drags it across. Each side
    // sums the cells of its last run.
    std::vector<LPARAM> points(n);
    for (int i = 0; i < n; i++)
        points[i] = MAKELPARAM(i * 3 % 400, i * 7 % 500);
    auto sendTo = [&](HWND to, long long& sum) {
        sum = 0;
        for (LPARAM p : points)
            SendMessageW(to, WM_MOUSEMOVE, 0, p);
    };
    Timing sent = NsPerOpPair(n, [&] { sendTo(hwnd, hits); }, [&] { sendTo(raw, target.hits); });
    Note("raw window hit sum %lld", target.hits);
    RequireWork(target.hits > 0 && hits == target.hits, "the cells' hit sum differs from the raw window's");
    Report("100k mouse moves to 1 of 1,000 siblings", sent.ns, "raw window, rectangles by hand", sent.baselineNs);

    // Each posted move costs round trips to the window server on both sides (the post, the taking),
    // so fewer of them keep the row's time near the others'. Windows keeps at most 10,000 posted
    // messages per queue: they are posted in batches.
    const int postedMoves = 10000;
    const int batch = 5000;
    auto postTo = [&](HWND to, long long& sum, void (*drain)()) {
        sum = 0;
        for (int i = 0; i < postedMoves; i += batch) {
            for (int k = i; k < i + batch; k++)
                PostMessageW(to, WM_MOUSEMOVE, 0, points[k]);
            drain();
        }
    };
    Timing posted = NsPerOpPair(postedMoves, [&] { postTo(hwnd, hits, DrainThroughFramework); },
                                [&] { postTo(raw, target.hits, DrainRaw); });
    RequireWork(target.hits > 0 && hits == target.hits,
                "the posted moves' hit sum differs from the raw window's");
    Report("10k posted mouse moves taken by the event loop", posted.ns,
           "raw window, Peek/Dispatch, rectangles by hand", posted.baselineNs);

    // What one read of the key state costs here, the read a move makes for Alt.
    const int reads = 5000;
    int altHeld = 0;
    double read = NsPerOp(reads, [&] {
        for (int i = 0; i < reads; i++)
            altHeld += GetKeyState(VK_MENU) < 0;
    });
    Note("one GetKeyState, a round trip to the window server: %.0f ns (Alt held %d times)", read, altHeld);
    DestroyWindow(raw);
    top.Close();
}

JOV_BENCH(keys)
{
    EnsureWindowLayer();
    const int n = 100000;
    const int total = 500;
    const int depth = 10;

    // A chain of 10 controls, the focus at its end; the other 490 spread as leaves over the chain.
    Ctrl top;
    std::vector<std::unique_ptr<Ctrl>> ctrls;
    Ctrl* parent = &top;
    for (int i = 0; i < depth; i++) {
        ctrls.emplace_back(new Ctrl);
        ctrls.back()->SetRect(0, 0, 300, 300);
        parent->AddChild(ctrls.back().get());
        parent = ctrls.back().get();
    }
    Ctrl* focus = parent;
    for (int i = depth; i < total - 1; i++) {
        ctrls.emplace_back(new Ctrl);
        ctrls.back()->SetRect(0, 0, 5, 5);
        ctrls[i % depth]->AddChild(ctrls.back().get());
    }
    top.SetRect(0, 0, 300, 300);
    top.Create(nullptr, WS_POPUP, 0, false, SW_HIDE, false);
    focus->SetFocus();
    Ctrl::ProcessEvents();
    HWND hwnd = top.GetHWND();
    HitTarget target;
    HWND raw = CreateHitTestWindow(target);

    double framework = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++)
            SendMessageW(hwnd, WM_KEYDOWN, VK_F9, 1);
    });
    double bare = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++)
            SendMessageW(raw, WM_KEYDOWN, VK_F9, 1);
    });
    Note("focus %s, raw window key sum %lld", Ctrl::FocusCtrl() == focus ? "at depth 10" : "lost",
         target.keys);
    RequireWork(Ctrl::FocusCtrl() == focus && target.keys > 0, "the keys reached no focus or no raw window");
    Report("100k unhandled keys, focus at depth 10 of 500 controls", framework,
           "raw window handling WM_KEYDOWN", bare);
    DestroyWindow(raw);
    top.Close();
}
