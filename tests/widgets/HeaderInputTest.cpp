// The header as a person meets it: the row of captions in the frame of a control inside a dialog,
// driven by real presses, moves with the button held and releases. Border drags resize (notifying
// per move or once), captions with a click action are pushed and clicked, captions are dragged to
// new places when allowed, tips follow the mouse, and a cancelled interaction leaves things be.
#include "HeaderSupport.h"
#include "MenuSupport.h"
#include "Pixels.h"
#include "PushDialog.h"

#include "draw/plugin/png/Png.h"

#include <cstdlib>

using namespace Jov;
using namespace JovTest;

namespace {

// Three faces unlike each other, so that a single pixel tells which state a caption is painted in.
const Color normalFace(200, 10, 10), hotFace(10, 200, 10), pressedFace(10, 10, 200);

// Sets up a header as a frame of the owner control, which is a child of the dialog w. Its three
// equal columns share 300 pixels, so the borders lie at 100 and 200 and the captions' middles at
// 50, 150 and 250; the positions in the tests rest on this. Tests drive it with Press, DragTo and
// Release, which let the messages settle after each step.
class HeaderInput : public PushDialogTest {
protected:
    Ctrl            owner;
    HeaderCtrl      h;
    HeaderCtrlStyle style;
    // The counters are fed by the header's callbacks, but clicks only in tests that give a column
    // a click action.
    int             actions = 0;
    int             layouts = 0;
    int             clicks = 0;

    void SetUp() override
    {
        owner.SetRect(20, 20, 300, 100);
        w.AddChild(&owner);
        owner.AddFrame(h);
        h.AddColumn("Alpha");
        h.AddColumn("Beta");
        h.AddColumn("Gamma");
        style = HeaderCtrl::DefaultStyle();
        style.faces[0] = normalFace;
        style.faces[1] = hotFace;
        style.faces[2] = pressedFace;
        style.pressShift = true;
        h.SetStyle(style);
        h.OnAction = Fn([this] { actions++; });
        h.OnLayout = Fn([this] { layouts++; });
        // The mouse is moved away before the window opens, so that no caption starts out hot.
        MouseTo(Outside());
        OpenDialog(400, 200);
    }

    // A point of the header row at x in header coordinates.
    Point At(int x) const { return h.GetScreenView().TopLeft() + Point(x, h.GetSize().cy / 2); }

    void Press(int x)
    {
        // The move is settled before the button goes down, so that the header has already seen the
        // mouse at this place when the press comes.
        MouseTo(At(x));
        Settle();
        MouseButton(1, true);
        Settle();
    }
    // Moves with the button held in steps of step pixels, settling after each.
    void DragTo(int from, int to, int step = 10)
    {
        for (int x = from; x != to;) {
            // The last step is cut short to end exactly at the target. From 100 to 140 in steps of
            // 10 makes four moves, a number the border test counts on.
            x = to > x ? std::min(x + step, to) : std::max(x - step, to);
            MouseTo(At(x));
            Settle();
        }
    }
    void Release()
    {
        MouseButton(1, false);
        Settle();
    }
    void ResetCounts() { actions = layouts = clicks = 0; }

    Color HeaderPixel(int x)
    {
        Image m = WindowPixels(w.GetHWND());
        // The picture starts at the window's corner, so the header's place in it is the difference
        // of the two screen positions.
        Point p = h.GetScreenView().TopLeft() - w.GetScreenView().TopLeft();
        return PixelAt(m, p.x + x, p.y + 2);
    }

    // The columns' indexes in the order of their positions; {1, 0, 2} means the first two have
    // changed places.
    std::vector<int> Order() const
    {
        std::vector<int> v;
        for (int i = 0; i < h.GetCount(); i++)
            v.push_back(h.GetColumn(i).index);
        return v;
    }

    // With JOV_SCREENS naming a folder, the window as the screen shows it goes there as a picture.
    void KeepScreen(const char* name)
    {
        if (const char* dir = getenv("JOV_SCREENS"))
            PNGEncoder().EncodeToFile(String(dir) + "/" + name, WindowPixels(w.GetHWND()));
    }
};

}

TEST_F(HeaderInput, TheHeaderTakesTheTopOfTheOwnersFrameAreaAtTheHeightOfItsLabels)
{
    // The tallest label decides the height, with 4 pixels added.
    int labels = 0;
    for (int i = 0; i < h.GetCount(); i++)
        labels = std::max(labels, h.GetColumn(i).GetLabelSize().cy);
    EXPECT_EQ(h.BarHeight(), labels + 4);
    EXPECT_EQ(h.GetRect(), Rect(0, 0, 300, labels + 4));
    EXPECT_EQ(owner.GetView().top, labels + 4);
    EXPECT_FALSE(h.GetScrollBar().IsShown());

    h.SetBarHeight(labels + 20);
    EXPECT_EQ(owner.GetView().top, labels + 20);
    h.SetHidden();
    EXPECT_EQ(owner.GetView().top, 0);
    // A hidden header must add nothing to the size its owner asks for.
    Size sz(10, 10);
    h.FrameAddSize(sz);
    EXPECT_EQ(sz, Size(10, 10));
    h.SetHidden(false);
    // A height of 0 gives the choice back to the labels, so doubling one column's font now makes
    // the whole bar higher.
    h.SetBarHeight(0);
    h.ColumnAt(1).SetFont(DefaultFont()(DefaultFont().PixelHeight() * 2));
    EXPECT_GT(owner.GetView().top, labels + 4);
    EXPECT_EQ(owner.GetView().top, h.GetColumn(1).GetLabelSize().cy + 4);
}

TEST_F(HeaderInput, TheScrollBarShowsOnlyInAbsoluteModeWhenTheColumnsAreWider)
{
    // In absolute mode the ratios are pixels: three columns of 150 make 450, which is wider than
    // the 300 of the header and brings up the bar.
    h.SetAbsoluteMode();
    for (int i = 0; i < 3; i++)
        h.SetColumnRatio(i, 150);
    Settle();
    ASSERT_TRUE(h.GetScrollBar().IsShown());
    int bar = h.GetScrollBar().GetStyle().barSize;
    EXPECT_EQ(h.GetScrollBar().GetRect().bottom, 100);
    EXPECT_EQ(owner.GetView().bottom, 100 - bar);
    EXPECT_EQ(h.GetScrollBar().GetTotal(), 450);
    EXPECT_EQ(h.GetScrollBar().GetPage(), 300);

    // Scrolled by 50, the first border (150) is at 100 on the screen.
    h.GetScrollBar().Set(50);
    EXPECT_EQ(h.GetScroll(), 50);
    // Hits are given in header coordinates and the scroll is added: 100 stands for 150, the border
    // itself, while 95 stands for 145, which is outside the band starting at 147.
    EXPECT_EQ(h.HitBorder(100), 0);
    EXPECT_EQ(h.HitBorder(95), ~0);

    h.SetProportionalMode();
    Settle();
    EXPECT_FALSE(h.GetScrollBar().IsShown());
    EXPECT_EQ(owner.GetView().bottom, 100);

    // Removing the header must also take out its scroll bar, which has a parent of its own.
    h.FrameRemove();
    EXPECT_EQ(h.GetParent(), nullptr);
    EXPECT_EQ(h.GetScrollBar().GetParent(), nullptr);
}

TEST_F(HeaderInput, DraggingABorderResizesAndNotifiesPerMoveOrOnceAtRelease)
{
    for (bool track : {true, false}) {
        SCOPED_TRACE(track);
        // The first pass leaves the widths changed, so each pass starts again from equal columns.
        // The counters are reset only after these calls, which keeps any notices they cause out of
        // the count.
        h.SetColumnRatio(0, 1);
        h.SetColumnRatio(1, 1);
        h.SetColumnRatio(2, 1);
        h.SetTrackResize(track);
        ResetCounts();
        Press(100);
        DragTo(100, 140);
        EXPECT_EQ(h.ColumnWidth(0), 140);
        // The width follows the mouse in both modes; only the notices differ. Tracking gives one
        // for each of the four moves and none at release, otherwise a single one comes at release.
        EXPECT_EQ(actions, track ? 4 : 0);
        EXPECT_EQ(layouts, track ? 4 : 0);
        Release();
        EXPECT_EQ(actions, track ? 4 : 1);
        EXPECT_EQ(layouts, track ? 4 : 1);
        EXPECT_EQ(h.ColumnWidth(0), 140);
        EXPECT_EQ(h.ColumnRect(2).right, 300);
    }
}

TEST_F(HeaderInput, ACancelledBorderDragStopsResizing)
{
    Press(100);
    DragTo(100, 120);
    // Cancelling stops the drag while the button is still down. The width reached so far, 120,
    // stays: it neither goes back to 100 nor follows the later moves.
    h.CancelInteraction();
    DragTo(120, 160);
    Release();
    EXPECT_EQ(h.ColumnWidth(0), 120);
}

TEST_F(HeaderInput, AClickableCaptionIsPushedWhileHeldAndClickedOnceOnRelease)
{
    h.ColumnAt(1).OnClick = Fn([this] { clicks++; });
    MouseTo(At(150));
    Settle();
    EXPECT_EQ(HeaderPixel(150), hotFace);
    EXPECT_EQ(HeaderPixel(50), normalFace);
    Press(150);
    EXPECT_EQ(HeaderPixel(150), pressedFace);
    // The press alone is no click; the action runs at release.
    EXPECT_EQ(clicks, 0);
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(HeaderPixel(150), hotFace);

    // Without a click action a caption is neither hot nor pushed.
    Press(50);
    EXPECT_EQ(HeaderPixel(50), normalFace);
    Release();
    EXPECT_EQ(HeaderPixel(50), normalFace);
    EXPECT_EQ(clicks, 1);

    Press(150);
    // The release after a cancel must not count as a click, though the mouse is still over the
    // caption.
    h.CancelInteraction();
    Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(HeaderInput, DraggingACaptionMovesTheColumnWhereTheDropMarkShows)
{
    h.SetAllowMove();
    // The click action is there to show that a press which turns into a drag does not also click.
    h.ColumnAt(0).OnClick = Fn([this] { clicks++; });
    Press(50);
    DragTo(50, 180);
    KeepScreen("widgets9-header.png");
    // The picture keeps the offset of the press: its outline, half transparent, at 180 - 50.
    Color outline = HeaderPixel(130);
    // The pixel just left of the outline still shows the plain face, which pins the picture's edge
    // to exactly 130.
    EXPECT_EQ(HeaderPixel(129), normalFace);
    EXPECT_NEAR(outline.GetRed(), normalFace.GetRed() / 2, 4);
    Release();
    EXPECT_EQ(Order(), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(layouts, 1);

    // Column 0 now stands in the middle, at 100 to 200, so it is picked up at 150 and dropped at
    // the far end.
    Press(150);
    DragTo(150, 290);
    Release();
    EXPECT_EQ(Order(), (std::vector<int>{1, 2, 0}));

    Press(250);
    DragTo(250, 200);
    h.CancelInteraction();
    Release();
    EXPECT_EQ(Order(), (std::vector<int>{1, 2, 0}));
}

TEST_F(HeaderInput, ColumnsStayWithoutMovingAllowedOrWithOneVisibleColumn)
{
    Press(50);
    DragTo(50, 250);
    Release();
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2}));

    // Moving is allowed from here on, but with two columns hidden there is no other place to drop
    // the remaining one.
    h.SetAllowMove();
    h.HideColumn(1);
    h.HideColumn(2);
    Press(50);
    DragTo(50, 250);
    Release();
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2}));
}

TEST_F(HeaderInput, AColumnsTipBecomesTheHeadersTip)
{
    // Only this column has a tip, so the header's tip must be empty over the first column and
    // change as the mouse moves on.
    h.ColumnAt(2).SetTip("Third column");
    MouseTo(At(50));
    Settle();
    EXPECT_EQ(h.GetTip(), "");
    MouseTo(At(250));
    Settle();
    EXPECT_EQ(h.GetTip(), "Third column");
}

TEST_F(HeaderInput, ARightClickOpensTheCaptionsMenuOnlyWhereItHasOne)
{
    int built = 0, chosen = 0;
    struct MenuProc : Callback1Action<Bar&> {
        int& built;
        int& chosen;
        MenuProc(int& b, int& c) : built(b), chosen(c) {}
        void Invoke(Bar& bar) override
        {
            built++;
            // The menu item's action captures a plain pointer to the test's counter, so it does
            // not depend on this MenuProc still being there when it runs.
            int* c = &chosen;
            bar.Add("Sort", Image(), Fn([c] { ++*c; }));
        }
    };
    h.ColumnAt(1).OnMenu = Callback1<Bar&>(new MenuProc(built, chosen));
    Script script;
    bool seen = false;
    // Waits for a menu to be open, notes it and closes it with Escape. It is started before the
    // right click, so that it is already watching when the menu comes up.
    script.When([] { return TopMenu() != nullptr; }, [&] {
        seen = true;
        Tap(VK_ESCAPE);
    });
    SetLookPopUpEffect(0);
    script.Start();
    MouseTo(At(150));
    Settle();
    MouseButton(2, true);
    MouseButton(2, false);
    Settle();
    EXPECT_TRUE(seen);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(TopMenu(), nullptr);

    // The first column has no menu action, so the same click must build nothing and the count
    // stays at 1.
    MouseTo(At(50));
    Settle();
    MouseButton(2, true);
    MouseButton(2, false);
    Settle();
    EXPECT_EQ(built, 1);
    ResetLookVars();
}

TEST_F(HeaderInput, WithoutAutoHideTheAbsoluteModeShowsTheScrollBarAlways)
{
    int shown = 0;
    h.OnScrollVisibility = Fn([&] { shown++; });
    h.AddColumn("Delta");
    EXPECT_EQ(shown, 0);
    // The columns are only a few pixels wide here and fit easily, so the bar shows only because
    // hiding it is turned off.
    h.SetAbsoluteMode();
    h.SetAutoHideScrollBar(false);
    Settle();
    EXPECT_TRUE(h.GetScrollBar().IsShown());
    EXPECT_GT(shown, 0);
    // With hiding on again the bar has to go, as the columns still fit in the 300 pixels with the
    // first one 10 wide.
    h.SetAutoHideScrollBar(true);
    h.SetColumnRatio(0, 10);
    Settle();
    EXPECT_FALSE(h.GetScrollBar().IsShown());
}
