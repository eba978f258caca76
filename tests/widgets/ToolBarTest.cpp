// Tool bars in a real window: rebuilding from procedures (the same buttons reused in order, surplus
// ones deleted, sub-bars flattened behind a separator unless they come first, only changed check
// states repainted, deferred and nested rebuilds), accelerators through the key scan, the standard
// height, help lines and the background.
#include "PushDialog.h"
#include "Pixels.h"

#include "widgets/ToolBar.h"
#include "widgets/ToolTip.h"

#include "widgetcore/Keys.h"

#include "draw/PixelBuffer.h"

#include <climits>
#include <cstdlib>
#include <functional>
#include <string>

using namespace Jov;
using namespace JovTest;

namespace {

struct ProcAction : Callback1Action<Bar&> {
    std::function<void(Bar&)> fn;
    explicit ProcAction(std::function<void(Bar&)> f) : fn(std::move(f)) {}
    void Invoke(Bar& bar) override { fn(bar); }
};

Callback1<Bar&> Proc(std::function<void(Bar&)> f)
{
    return Callback1<Bar&>(new ProcAction(std::move(f)));
}

Image Icon(Color c)
{
    PixelBuffer b(16, 16);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            b[y][x] = c.ToPixel();
    return Image(b);
}

// A procedure from a description: b a button, c a checked button, x a disabled button, s a sub-bar
// holding one button, | a separator.
Callback1<Bar&> Described(std::string text, int* actions = nullptr)
{
    return Proc([text, actions](Bar& bar) {
        for (char ch : text) {
            Callback act = Fn([actions] { if (actions) ++*actions; });
            switch (ch) {
            case 'b': bar.Add("Button", Icon(Color(0, 0, 200)), act); break;
            case 'c': bar.Add("Checked", Icon(Color(0, 200, 0)), act).SetCheck(true); break;
            case 'x': bar.Add(false, "Off", Icon(Color(200, 0, 0)), act); break;
            case '|': bar.AddSeparator(); break;
            case 's':
                bar.Add("Sub", Proc([act](Bar& sub) { sub.Add("In", Icon(Color(9, 9, 9)), act); }));
                break;
            }
        }
    });
}

// The pane's children in order: b a button, | a separator.
std::string Layout(ToolBar& tb)
{
    std::string s;
    for (Ctrl* c = tb.GetPane().GetFirstChild(); c; c = c->GetNext())
        s += dynamic_cast<ToolButton*>(c) ? 'b' : dynamic_cast<SeparatorCtrl*>(c) ? '|' : '?';
    return s;
}

class ToolBars : public PushDialogTest {
protected:
    ToolBar tb;

    void Open()
    {
        w.AddFrame(tb);
        OpenDialog(400, 120);
    }
};

struct RebuildCase {
    const char* first;
    const char* second;
    const char* layout;   // after the second build
    int         kept;     // buttons of the first build that are the same objects after the second
};

const RebuildCase rebuildCases[] = {
    {"bcb", "bcb", "bbb", 3},     // the same procedure reuses every button in order
    {"bbb", "b", "b", 1},         // fewer buttons: the surplus is deleted
    {"sb", "sb", "bb", 2},        // a sub-bar first gets no separator, on every build
    {"bs", "bs", "b|b", 2},       // after a button it gets one
    {"bs", "s", "b", 1},          // a rebuild that starts with the sub-bar drops the separator
    {"b|b", "bb", "bb", 2},
};

TEST_F(ToolBars, RebuildReusesButtonsInOrderAndDeletesTheSurplus)
{
    Open();
    for (const RebuildCase& c : rebuildCases) {
        tb.Rebuild(Described(c.first));
        std::vector<WeakPtr<Ctrl>> before;
        for (int i = 0; i < tb.GetButtonCount(); i++)
            before.push_back(&tb.GetButton(i));
        tb.Rebuild(Described(c.second));
        EXPECT_EQ(Layout(tb), c.layout) << c.first << " -> " << c.second;
        int kept = 0;
        for (size_t i = 0; i < before.size(); i++) {
            if ((int)i < tb.GetButtonCount() && before[i] == &tb.GetButton(i))
                kept++;
            else
                EXPECT_TRUE(before[i] == nullptr) << c.first << " -> " << c.second << " button " << i;
        }
        EXPECT_EQ(kept, c.kept) << c.first << " -> " << c.second;
        tb.Clear();
    }
}

TEST_F(ToolBars, OnlyChangedCheckStatesRepaint)
{
    Open();
    bool checked = false;
    // One image for every build, as an image list gives it: a new image would repaint its button.
    Image icon = Icon(Color(0, 0, 200));
    Callback1<Bar&> proc = Proc([&](Bar& bar) {
        for (int i = 0; i < 4; i++)
            bar.Add("B", icon, Callback()).SetCheck(i == 2 ? checked : i == 0);
    });
    tb.Rebuild(proc);
    Settle();
    EXPECT_TRUE(w.GetUpdateRect().IsEmpty());
    tb.Rebuild(proc);
    EXPECT_TRUE(w.GetUpdateRect().IsEmpty());   // nothing changed: nothing to paint
    checked = true;
    tb.Rebuild(proc);
    Rect b2 = tb.GetButton(2).GetScreenRect() - w.GetScreenView().TopLeft();
    Rect b2client = tb.GetButton(2).GetScreenRect() - Point(w.GetRect().left, w.GetRect().top);
    Rect u = w.GetUpdateRect();
    EXPECT_FALSE(u.IsEmpty());
    EXPECT_TRUE(u == b2 || u == b2client) << u.left << "," << u.top << " " << u.right << "," << u.bottom;
    Settle();
    EXPECT_EQ(tb.GetButton(2).GetVisualState(), 4);
}

TEST_F(ToolBars, RebuildLaterFromAButtonsActionAndAfterTheBarIsGone)
{
    Open();
    int runs = 0;
    Callback1<Bar&> second = Described("bb|b");
    Callback1<Bar&> first = Proc([&](Bar& bar) {
        bar.Add("Go", Icon(Color(0, 0, 200)), Fn([&] { runs++; tb.RebuildLater(second); }));
    });
    tb.Rebuild(first);
    Settle();
    MouseTo(CenterOf(tb.GetButton(0)));
    Settle();
    MouseButton(1, true);
    MouseButton(1, false);
    Settle();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Layout(tb), "bb|b");

    int built = 0;
    ToolBar* gone = new ToolBar;
    gone->RebuildLater(Proc([&](Bar&) { built++; }));
    delete gone;
    Settle();
    EXPECT_EQ(built, 0);
}

TEST_F(ToolBars, NestedRebuildWhileLockedIsIgnored)
{
    Open();
    int inner = 0;
    tb.Rebuild(Proc([&](Bar& bar) {
        bar.Add("A", Icon(Color(0, 0, 200)), Callback());
        tb.Rebuild(Proc([&](Bar&) { inner++; }));
        bar.Add("B", Icon(Color(0, 0, 200)), Callback());
    }));
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(Layout(tb), "bb");
}

TEST_F(ToolBars, ButtonsTakeTheBarsSizesAndLabelPlacement)
{
    tb.SetButtonMinSize(Size(40, 30)).SetMaxIconSize(Size(8, 8)).SetLabelPlacement(2);
    tb.Rebuild(Described("b"));
    ToolButton& b = tb.GetButton(0);
    EXPECT_EQ(b.GetMinSizeLimit(), Size(40, 30));
    EXPECT_EQ(b.GetImage().GetSize(), Size(8, 8));
    EXPECT_EQ(b.GetLabelPlacement(), 2);
    EXPECT_EQ(&b.GetStyle(), &ToolBar::DefaultStyle().button);
    ToolBar plain;
    plain.Rebuild(Described("b"));
    EXPECT_EQ(plain.GetButton(0).GetMinSizeLimit(), ToolBar::DefaultStyle().button_min_size);
    EXPECT_EQ(plain.GetButton(0).GetLabelPlacement(), 0);
}

TEST_F(ToolBars, AcceleratorsRunThroughTheKeyScanOnly)
{
    int runs = 0, disabledRuns = 0;
    tb.Rebuild(Proc([&](Bar& bar) {
        bar.Add("Keyed", Icon(Color(0, 0, 200)), Fn([&] { runs++; })).SetKey(0x3004B);
        bar.Add(false, "Off", Icon(Color(200, 0, 0)), Fn([&] { disabledRuns++; })).SetKey(0x3004C);
    }));
    Open();
    w.SetForeground();
    Settle();
    KeyInput(VK_CONTROL, true);
    Tap('K');
    Tap('L');
    KeyInput(VK_CONTROL, false);
    Settle();
    EXPECT_EQ(runs, 1);           // once: the button's own key is not offered beside the scan
    EXPECT_EQ(disabledRuns, 0);   // the scan skips the disabled entry, and the button never sees it
}

TEST_F(ToolBars, StandardHeight)
{
    EXPECT_EQ(ToolBar::GetStdHeight(), 25);
    ToolBar::DefaultStyle().Write().max_icon_size = Size(24, 24);
    EXPECT_EQ(ToolBar::GetStdHeight(), 33);
    ResetLookVars();
    EXPECT_EQ(ToolBar::GetStdHeight(), 25);
}

TEST_F(ToolBars, MovingOverButtonsReportsTheirHelpLines)
{
    std::vector<std::string> lines;
    struct HelpAction : Callback1Action<const String&> {
        std::vector<std::string>* lines;
        void Invoke(const String& s) override { lines->push_back(s.Begin()); }
    };
    HelpAction* a = new HelpAction;
    a->lines = &lines;
    tb.OnHelp = Callback1<const String&>(a);
    tb.Rebuild(Proc([&](Bar& bar) {
        bar.Add("One", Icon(Color(0, 0, 200)), Callback()).SetHelpLine("first");
        bar.Add("Two", Icon(Color(0, 0, 200)), Callback()).SetHelpLine("second");
    }));
    Open();
    MouseTo(CenterOf(tb.GetButton(0)));
    Settle();
    MouseTo(CenterOf(tb.GetButton(1)));
    Settle();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "first"), lines.end());
    EXPECT_EQ(lines.back(), "second");
}

TEST_F(ToolBars, PaintsTheStyleLookBehindTheButtons)
{
    ResetLookVars();
    SetLookFace(Color(0, 0, 128));
    tb.Rebuild(Described("b"));
    tb.SetRect(0, 0, 200, ToolBar::GetStdHeight());
    Image m = PaintImage(Size(200, 25), [&](Draw& d) { tb.Paint(d); });
    EXPECT_EQ(PixelAt(m, 190, 12), Color(0, 0, 128));
    tb.Transparent();
    m = PaintImage(Size(200, 25), [&](Draw& d) { tb.Paint(d); });
    EXPECT_EQ(PixelAt(m, 190, 12), Marker());
    ResetLookVars();
}

TEST_F(ToolBars, AreaLookAsTheModeAndThePlaceSay)
{
    ResetLookVars();
    SetLookFace(Color(0, 0, 128));
    const Color area(0, 140, 20);
    ToolBar::DefaultStyle().Write().area_look = area;
    tb.Rebuild(Described("b"));
    Open();
    Size sz = tb.GetSize();
    auto freePixel = [&] {
        Image m = PaintImage(sz, [&](Draw& d) { tb.Paint(d); });
        return PixelAt(m, sz.cx - 5, sz.cy / 2);
    };
    struct { int mode; bool inFrame; Color expected; } cases[] = {
        {-1, true, area},                // in a frame the area look spreads
        {0, true, Color(0, 0, 128)},     // never
        {1, true, area},                 // always
    };
    for (auto& c : cases) {
        tb.SetAreaLookMode(c.mode);
        EXPECT_EQ(freePixel(), c.expected) << c.mode;
    }

    StaticBarArea staticArea;
    staticArea.SetRect(0, 0, 60, 20);
    w.AddChild(&staticArea);
    // Down to the top of the window's view, which lies above this control, or down to its bottom.
    Image m = PaintImage(Size(60, 20), [&](Draw& d) { staticArea.Paint(d); });
    EXPECT_EQ(PixelAt(m, 30, 10), Marker());
    staticArea.SetToViewTop(false);
    m = PaintImage(Size(60, 20), [&](Draw& d) { staticArea.Paint(d); });
    EXPECT_EQ(PixelAt(m, 30, 10), area);
    ToolBar::DefaultStyle().Write().area_look = Value(Null);
    m = PaintImage(Size(60, 20), [&](Draw& d) { staticArea.Paint(d); });
    EXPECT_EQ(PixelAt(m, 30, 10), Color(0, 0, 128));
    ResetLookVars();
}

TEST_F(ToolBars, ButtonTipShowsOverTheBar)
{
    SetLookToolTipDelay(200);
    MouseTo(Point(5, 5));
    Image open = Icon(Color(30, 120, 200)), save = Icon(Color(30, 160, 60));
    tb.SetLabelPlacement(1);
    tb.Rebuild(Proc([&](Bar& bar) {
        bar.Add("&Open", open, Callback()).SetKey(0x3004F).SetTip("Open a file");
        bar.Add("&Save", save, Callback()).SetKey(0x30053);
        bar.Add("Sub", Proc([&](Bar& sub) {
            sub.Add("Find", open, Callback()).SetLabelBelow("Find");
        }));
    }));
    Open();
    MouseTo(CenterOf(tb.GetButton(0)));
    ASSERT_TRUE(PumpUntil([] { return ToolTipInstance().IsOpen(); }));
    EXPECT_EQ(ToolTipInstance().GetText(), String("Open a file (") + KeyDescription(0x3004F) + ")");
    // A person sees the tip below the pointer, over the window.
    if (const char* hold = getenv("JOV_HOLD_MS"))
        Pump(atoi(hold));
    // Tip mode shows the next tip at once: a delay longer than the wait would fail it.
    SetLookToolTipDelay(10 * WAIT_LIMIT_MS);
    MouseTo(CenterOf(tb.GetButton(1)));
    EXPECT_TRUE(PumpUntil([] { return ToolTipInstance().GetText() == String("(") + KeyDescription(0x30053) + ")"; },
                          WAIT_LIMIT_MS));
    ToolTipClose();
    ToolTipResetMode();
    ResetLookVars();
}

}
