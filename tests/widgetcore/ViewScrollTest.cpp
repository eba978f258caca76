// Scrolling views with the window's pixels: what reaches the native invalidation and scroll (seen
// through spies) for each way of scrolling, and which children are repainted after a message that
// scrolled them.
#include "Painting.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Jov;
using namespace JovTest;

namespace {

// Builds an expected entry for comparison with what the spies recorded, in window coordinates. An
// invalidation has no distance, so both are 0.
NativeCall Invalidate(const Rect& r)
{
    return {"invalidate", r, 0, 0};
}

NativeCall Scroll(const Rect& r, int dx, int dy)
{
    return {"scroll", r, dx, dy};
}

// Writes one call per line, with kind, area and distances, so that a failed comparison shows the
// whole recorded sequence.
std::string Describe(const std::vector<NativeCall>& calls)
{
    std::string s;
    for (const NativeCall& c : calls)
        s += c.what + " " + c.area.ToString().Begin() + " " + std::to_string(c.dx) + "," +
             std::to_string(c.dy) + "\n";
    return s;
}

// A window (no frame, so view and window coordinates agree) with a list at (10, 10, 200 x 100), and
// a side control in the frame area with a child of its own; when asked, a row inside the list at
// (20, 20, 30 x 20) and a sibling of the list overlapping it at (150, 50, 40 x 40).
struct ScrollingWindow {
    // The order of the members matters: the logs come before the probes that are constructed with
    // them, and the children come after top and list, so they are destroyed before their parents.
    Log         logLines;
    PaintLog    log;
    WindowProbe top{logLines, "top"};
    PaintProbe  list{log, "list", Color(255, 255, 255)};
    // Held by pointer so that a case can destroy the row in the middle of a message. It exists
    // even when it is not added to the list.
    std::unique_ptr<PaintProbe> row{new PaintProbe(log, "row", Color(255, 0, 0))};
    PaintProbe  sibling{log, "sibling", Color(0, 0, 255)};
    PaintProbe  side{log, "side", Color(0, 255, 0)};
    PaintProbe  sideChild{log, "sideChild", Color(0, 128, 0)};
    HWND        hwnd = nullptr;

    explicit ScrollingWindow(bool withRow = false, bool withSibling = false)
    {
        top.AddChild(&list);
        if (withSibling)
            top.AddChild(&sibling);
        top.AddChild(&side);
        if (withRow)
            list.AddChild(row.get());
        side.AddChild(&sideChild);
        list.SetRect(10, 10, 200, 100);
        row->SetRect(20, 20, 30, 20);
        sibling.SetRect(150, 50, 40, 40);
        // SetFrameRect places side in the frame area of top instead of its view; the cases about
        // the frame area depend on this.
        side.SetFrameRect(220, 10, 60, 100);
        sideChild.SetRect(0, 0, 60, 50);
        hwnd = OpenWindow(top, Rect(150, 150, 450, 350));
        // Everything is invalidated and painted at once, so a test starts with no update pending.
        // A refresh left over from opening could otherwise take the place of the scroll under
        // test.
        InvalidateRect(hwnd, nullptr, FALSE);
        UpdateWindow(hwnd);
    }

    // Runs act inside a message of the window, as input handlers do; moves are flushed after it.
    void InMessage(const std::function<void()>& act)
    {
        // Only WM_USER runs act; for other messages the handler returns false and leaves them to
        // the normal handling.
        top.onMessage = [&](UINT message, WPARAM, LPARAM, LRESULT& result) {
            if (message != WM_USER)
                return false;
            act();
            result = 0;
            return true;
        };
        // SendMessageW to a window of the same thread returns only after the message has been
        // handled, so act is still alive when the handler uses it. The handler is removed
        // afterwards because it holds references to this call's arguments.
        SendMessageW(hwnd, WM_USER, 0, 0);
        top.onMessage = nullptr;
    }
};

// The list's view in window coordinates: 10 + 200 = 210 on the right and 10 + 100 = 110 at the
// bottom.
const Rect listArea(10, 10, 210, 110);

}

TEST(ViewScroll, ScrollsAreQueuedAddedUpOrTurnedIntoRepaints)
{
    struct ScrollCase {
        const char*                         what;
        std::function<void(ScrollingWindow&)>  act;
        std::vector<NativeCall>             calls;   // up to the end of the next paint
    };
    // The uncovered strip is invalidated at once, while the native scroll waits for the paint.
    // Scrolling by 5 and then by 7 thus gives strips of 5 and 12 rows, down to 15 and 22, and one
    // scroll by 12. The limit for scrolling is three quarters of the view: of 100 rows, 75 still
    // scroll and 76 are repainted. For a scroll by (20, 10) the left strip (10, 10)-(30, 110) is
    // expected 10 higher and the top strip (10, 10)-(210, 20) 20 further left.
    const ScrollCase cases[] = {
        {"one direction twice adds up", [](ScrollingWindow& w) { w.list.ScrollView(0, 5); w.list.ScrollView(0, 7); },
         {Invalidate(Rect(10, 10, 210, 15)), Invalidate(Rect(10, 10, 210, 22)), Scroll(listArea, 0, 12)}},
        {"scrolling back repaints the view",
         [](ScrollingWindow& w) { w.list.ScrollView(0, 5); w.list.ScrollView(0, -5); },
         {Invalidate(Rect(10, 10, 210, 15)), Invalidate(listArea), Invalidate(listArea)}},
        {"another overlapping area repaints the union",
         [](ScrollingWindow& w) {
             // Rows 0 to 50 and 25 to 100 overlap, so although both move by 5 they cannot stay two
             // scrolls. Their union is the whole list, which is why listArea is expected.
             w.list.ScrollView(Rect(0, 0, 200, 50), 0, 5);
             w.list.ScrollView(Rect(0, 25, 200, 100), 0, 5);
         },
         {Invalidate(Rect(10, 10, 210, 15)), Invalidate(listArea), Invalidate(listArea)}},
        {"separate areas scroll apart",
         [](ScrollingWindow& w) {
             // The areas only meet at row 50, which belongs to the second, so each keeps its own
             // scroll. The second moves up and uncovers its last 5 rows: 95 to 100 of the list,
             // 105 to 110 of the window.
             w.list.ScrollView(Rect(0, 0, 200, 50), 0, 5);
             w.list.ScrollView(Rect(0, 50, 200, 100), 0, -5);
         },
         {Invalidate(Rect(10, 10, 210, 15)), Invalidate(Rect(10, 105, 210, 110)), Scroll(Rect(10, 10, 210, 60), 0, 5),
          Scroll(Rect(10, 60, 210, 110), 0, -5)}},
        {"beyond three quarters becomes an invalidation", [](ScrollingWindow& w) { w.list.ScrollView(0, 76); },
         {Invalidate(Rect(10, 10, 210, 86)), Invalidate(listArea)}},
        {"three quarters still scrolls", [](ScrollingWindow& w) { w.list.ScrollView(0, 75); },
         {Invalidate(Rect(10, 10, 210, 85)), Scroll(listArea, 0, 75)}},
        {"larger than the view is the view", [](ScrollingWindow& w) { w.list.ScrollView(0, -500); },
         {Invalidate(Rect(10, 10, 210, 110)), Invalidate(listArea)}},
        {"left strip at the right edge", [](ScrollingWindow& w) { w.list.ScrollView(-30, 0); },
         {Invalidate(Rect(180, 10, 210, 110)), Scroll(listArea, -30, 0)}},
        {"both ways: each strip shifted by the other distance", [](ScrollingWindow& w) { w.list.ScrollView(20, 10); },
         {Invalidate(Rect(10, 0, 30, 100)), Invalidate(Rect(-10, 10, 190, 20)), Scroll(listArea, 20, 10)}},
        {"part of the view", [](ScrollingWindow& w) { w.list.ScrollView(0, 0, 100, 50, 0, 5); },
         {Invalidate(Rect(10, 10, 110, 15)), Scroll(Rect(10, 10, 110, 60), 0, 5)}},
        {"a pending view refresh takes it", [](ScrollingWindow& w) { w.list.Refresh(); w.list.ScrollView(0, 5); },
         {Invalidate(listArea)}},
        {"a pending window refresh drops the native scroll",
         [](ScrollingWindow& w) { w.top.Refresh(); w.list.ScrollView(0, 5); },
         {Invalidate(Rect(0, 0, 300, 200)), Invalidate(Rect(10, 10, 210, 15))}},
        {"a hidden view", [](ScrollingWindow& w) { w.list.Hide(); ValidateRect(w.hwnd, nullptr);
                                               // Drops what hiding the list has recorded and
                                               // invalidated, so that the empty expectation speaks
                                               // of the scroll alone.
                                               NativeSpies::calls().clear(); w.list.ScrollView(0, 5); },
         {}},
        {"in the frame area it repaints", [](ScrollingWindow& w) { w.side.ScrollView(0, 5); },
         {Invalidate(Rect(220, 10, 280, 110))}},
        {"below the frame area too", [](ScrollingWindow& w) { w.sideChild.ScrollView(0, 5); },
         {Invalidate(Rect(220, 10, 280, 60))}},
    };
    for (const ScrollCase& k : cases) {
        ScrollingWindow w;
        ASSERT_TRUE(w.hwnd);
        // Set up after the window has been opened and painted, to keep the calls of opening out of
        // the comparison.
        NativeSpies spies;
        k.act(w);
        // Paints synchronously; the queued scrolls reach the system here, so the calls must not be
        // compared earlier.
        UpdateWindow(w.hwnd);
        EXPECT_EQ(NativeSpies::calls(), k.calls) << k.what << "\n" << Describe(NativeSpies::calls());
    }
}

TEST(ViewScroll, AViewCutByItsParentScrollsOnlyWhatShowsInPlace)
{
    // inner's view starts at (20, 20) of the window; its parent shows only (40, 30)-(200, 80) of it.
    // The top 40 rows of the view scroll: the part the parent shows, where the view puts them.
    ScrollingWindow w;
    ASSERT_TRUE(w.hwnd);
    PaintLog log;
    PaintProbe clipper(log, "clipper", Color(0, 0, 0));
    PaintProbe inner(log, "inner", Color(255, 255, 255));
    // Both probes are declared after w and so are destroyed before the window they were added to.
    w.top.AddChild(&clipper);
    clipper.AddChild(&inner);
    clipper.SetRect(40, 30, 160, 50);
    inner.SetRect(-20, -10, 200, 100);
    // Paints what adding and placing the two probes has invalidated; a refresh still pending for
    // the view would swallow the scroll.
    UpdateWindow(w.hwnd);
    NativeSpies spies;
    // The area is (20, 20)-(220, 60) in the window. Cut to the parent's (40, 30)-(200, 80) it
    // leaves (40, 30)-(200, 60), the area expected below.
    inner.ScrollView(Rect(0, 0, 200, 40), 0, 5);
    UpdateWindow(w.hwnd);
    // An assertion that ends the test, because back() needs at least one recorded call.
    ASSERT_EQ(spies.Count("scroll"), 1) << Describe(NativeSpies::calls());
    EXPECT_EQ(NativeSpies::calls().back(), Scroll(Rect(40, 30, 200, 60), 0, 5));
}

TEST(ViewScroll, ChildrenRepaintAfterTheMessageUnlessTheyMovedAlong)
{
    // The row sits at (20, 20, 30 x 20) in a list that starts at (10, 10), hence (30, 30)-(60, 50)
    // in the window; a scroll by 10 carries its pixels to rows 40 to 60.
    const Rect rowNow(30, 30, 60, 50);
    const Rect rowScrolled(30, 40, 60, 60);
    const NativeCall strip = Invalidate(Rect(10, 10, 210, 20));
    struct ChildCase {
        const char*                         what;
        std::function<void(ScrollingWindow&)>  act;
        std::vector<NativeCall>             calls;
        bool                                row;
        bool                                sibling;
    };
    // No native scroll appears in these lists, because the calls are compared at the end of the
    // message, before a paint. A row whose new place is where the scroll carried its pixels needs
    // no repaint, whether it moved before or after the scroll. Left in place, it is repainted both
    // where it stands and where its pixels went. Moved elsewhere, its old place is expected twice,
    // once next to the new place and once next to the scrolled one.
    const ChildCase cases[] = {
        {"moved along after the scroll",
         [](ScrollingWindow& w) { w.list.ScrollView(0, 10); w.row->SetRect(20, 30, 30, 20); }, {strip}, true, false},
        {"moved along before the scroll",
         [](ScrollingWindow& w) { w.row->SetRect(20, 30, 30, 20); w.list.ScrollView(0, 10); }, {strip}, true, false},
        {"left in place repaints both places", [](ScrollingWindow& w) { w.list.ScrollView(0, 10); },
         {strip, Invalidate(rowNow), Invalidate(rowScrolled)}, true, false},
        {"moved elsewhere repaints all three places",
         [](ScrollingWindow& w) { w.list.ScrollView(0, 10); w.row->SetRect(100, 20, 30, 20); },
         {strip, Invalidate(rowNow), Invalidate(Rect(110, 30, 140, 50)), Invalidate(rowNow),
          Invalidate(rowScrolled)}, true, false},
        {"carried out of the area",
         [](ScrollingWindow& w) {
             // Preparation: the row goes to rows 95 to 105 of the window, and its move is flushed,
             // validated and cleared from the record so that it does not mix with the scroll. The
             // scroll by 50 would carry it to row 145, beyond the list's end at 110, so only its
             // own place is repainted beside the strip.
             w.row->SetRect(20, 85, 30, 10);
             w.top.FlushChildMoves();
             ValidateRect(w.hwnd, nullptr);
             NativeSpies::calls().clear();
             w.list.ScrollView(0, 50);
         },
         {Invalidate(Rect(10, 10, 210, 60)), Invalidate(Rect(30, 95, 60, 105))}, true, false},
        {"destroyed before the end of the message",
         [](ScrollingWindow& w) { w.list.ScrollView(0, 10); w.row.reset(); },
         {strip, Invalidate(rowNow)}, true, false},
        {"a sibling over the area", [](ScrollingWindow& w) { w.list.ScrollView(0, 10); },
         {strip, Invalidate(Rect(150, 50, 190, 90)), Invalidate(Rect(150, 60, 190, 100))}, false, true},
    };
    for (const ChildCase& k : cases) {
        ScrollingWindow w(k.row, k.sibling);
        ASSERT_TRUE(w.hwnd);
        NativeSpies spies;
        // Run inside a message because the repaints of the children come from the flush that
        // follows it.
        w.InMessage([&] { k.act(w); });
        EXPECT_EQ(NativeSpies::calls(), k.calls) << k.what << "\n" << Describe(NativeSpies::calls());
    }
}

TEST(ViewScroll, TheScrolledPixelsLandWhereTheViewPaintsThem)
{
    // Stripes of 10 rows; the view scrolls by 10 rows and only the uncovered stripe is painted.
    class Stripes : public PaintProbe {
    public:
        Stripes(PaintLog& log) : PaintProbe(log, "stripes", Color(0, 0, 0)) {}
        // Shifts the numbering of the stripes: stripe i is red when first + i is odd and blue when
        // it is even.
        int first = 0;
        void Paint(Draw& w) override
        {
            // Calls the base for the log entry that the test reads back as "stripes Paint"; the
            // stripes then cover the whole view.
            PaintProbe::Paint(w);
            for (int i = 0; i < 10; i++)
                w.FillRect(0, i * 10, 100, 10, (first + i) % 2 ? Color(255, 0, 0) : Color(0, 0, 255));
        }
    };
    PaintLog log;
    PaintProbe top(log, "top", Color(255, 255, 255));
    Stripes stripes(log);
    top.AddChild(&stripes);
    stripes.SetRect(10, 10, 100, 100);
    HWND hwnd = OpenWindow(top, Rect(150, 150, 300, 300));
    ASSERT_TRUE(hwnd);
    ASSERT_TRUE(PaintedWithin(hwnd));
    // Forgets the first full paint, so that the box below holds only what was painted after the
    // scroll.
    log.Clear();
    // Raised together with the scroll so that the moved pixels stay right: the blue stripe 0 lands
    // at place 1, where (1 + 1) % 2 is blue again, and the uncovered place 0 becomes red.
    stripes.first = 1;
    stripes.ScrollView(0, 10);
    UpdateWindow(hwnd);
    // The uncovered stripe is painted, and little more: Wine moves the stripe invalidated before the
    // scroll along with the pixels, so one more stripe may be painted again.
    Rect painted = log.Box("stripes Paint");
    EXPECT_TRUE(painted.Contains(Rect(10, 10, 110, 20))) << painted.ToString().Begin();
    EXPECT_LE(painted.GetHeight(), 20);
    Image pixels = WindowPixels(hwnd);
    // Samples the middle of each stripe, from row 15 of the window on. Had the pixels not moved,
    // the stripes that were not painted again would show the opposite colour.
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(PixelAt(pixels, 50, 15 + 10 * i), (1 + i) % 2 ? Color(255, 0, 0) : Color(0, 0, 255)) << i;
}
