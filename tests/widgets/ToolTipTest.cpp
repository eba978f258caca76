// The program-wide tool tip as a person meets it: real pointer moves and clicks over a window of
// tipped tool buttons, with a short tip delay. The first tip waits for the delay, tip mode shows the
// next one at once, tip mode ends by its delays, clicks and state changes close the tip, a tip near
// the bottom of the work area opens above the pointer, and a QTF tip measures and paints as rich text.
#include "PushDialog.h"
#include "Pixels.h"

#include "widgets/ToolButton.h"
#include "widgets/ToolTip.h"

#include "widgetcore/Keys.h"
#include "widgetcore/PlatformHelpers.h"

#include "richtext/PlainOrRichText.h"

#include "draw/LookVars.h"
#include "draw/PixelBuffer.h"

#include <algorithm>
#include <climits>

using namespace Jov;
using namespace JovTest;

namespace {

const int tipDelay = 300;

Image SolidIcon(Color c)
{
    PixelBuffer b(16, 16);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            b[y][x] = (x - 8) * (x - 8) + (y - 8) * (y - 8) < 50 ? c.ToPixel() : Pixel{0, 0, 0, 0};
    return Image(b);
}

class ToolTips : public PushDialogTest {
protected:
    ToolButton open, save, plain;

    void SetUp() override
    {
        SetLookToolTipDelay(tipDelay);
        ToolTipClose();
        ToolTipResetMode();
        Place(open, 0, "Open", "Open a file", Color(30, 120, 200));
        Place(save, 1, "Save", "Save the file", Color(30, 160, 60));
        Place(plain, 2, "Plain", nullptr, Color(200, 90, 30));
        open.SetKey(0x2004F);
        MouseTo(Point(5, 5));
    }

    void TearDown() override
    {
        ToolTipClose();
        ToolTipResetMode();
        ResetLookVars();
    }

    void Place(ToolButton& b, int i, const char* label, const char* tip, Color c)
    {
        b.SetImage(SolidIcon(c));
        b.SetLabel(label, 1);
        if (tip)
            b.SetTip(tip);
        b.SetRect(4 + i * 80, 4, b.GetMinSize().cx + 8, b.GetMinSize().cy);
        w.AddChild(&b);
    }

    static bool TipOpen() { return ToolTipInstance().IsOpen(); }

    // Moves onto the control and waits for its tip; the milliseconds it took, -1 when none came.
    int HoverUntilTip(const Ctrl& c, int ms = WAIT_LIMIT_MS)
    {
        DWORD start = GetTickCount();
        MouseTo(CenterOf(c));
        if (!PumpUntil(TipOpen, ms))
            return -1;
        return int(GetTickCount() - start);
    }

    // The tip of the first hover, with tip mode on.
    void ShowFirstTip()
    {
        ASSERT_GE(HoverUntilTip(open), 0);
        ASSERT_TRUE(ToolTipMode());
    }
};

TEST_F(ToolTips, FirstTipShowsAfterTheDelayNotBefore)
{
    OpenDialog(320, 80);
    // Counted from before the move: a busy machine only makes it longer.
    int ms = HoverUntilTip(open);
    EXPECT_GE(ms, tipDelay);
    EXPECT_TRUE(TipOpen());
    EXPECT_EQ(ToolTipInstance().GetText(), open.GetTip());
    EXPECT_EQ(open.GetTip(), String("Open a file (") + KeyDescription(0x2004F) + ")");
    // Below the pointer, inside the work area.
    Point m = MouseScreenPos();
    EXPECT_EQ(ToolTipInstance().GetRect().TopLeft(), m + Point(0, 22));
    EXPECT_EQ(ToolTipInstance().GetRect().GetSize(), ToolTipInstance().GetMinSize());
}

TEST_F(ToolTips, TipModeShowsTheNextTipAtOnce)
{
    OpenDialog(320, 80);
    ShowFirstTip();
    // Shown without waiting for the delay, which is now longer than the wait, and without the
    // opening animation.
    SetLookToolTipDelay(10 * WAIT_LIMIT_MS);
    MouseTo(CenterOf(save));
    EXPECT_TRUE(PumpUntil([&] { return TipOpen() && ToolTipInstance().GetText() == save.GetTip(); },
                          WAIT_LIMIT_MS));
    EXPECT_EQ(ToolTipInstance().GetRect().GetHeight(), ToolTipInstance().GetMinSize().cy);
}

TEST_F(ToolTips, TipModeEndsAfterAFailedShow)
{
    OpenDialog(320, 80);
    ShowFirstTip();
    // The timers' clock is the test's from here: the mode ends 200 ms after the failed show.
    HeldTimerClock clock;
    MouseTo(CenterOf(plain));   // no tip: the show fails
    EXPECT_TRUE(Drain());
    EXPECT_FALSE(TipOpen());
    EXPECT_TRUE(ToolTipMode());
    clock.Advance(199);
    EXPECT_TRUE(Drain());
    EXPECT_TRUE(ToolTipMode());
    clock.Advance(1);
    EXPECT_TRUE(Drain());
    EXPECT_FALSE(ToolTipMode());
}

TEST_F(ToolTips, TipModeEndsASecondAfterLeavingTheWindow)
{
    OpenDialog(320, 80);
    ShowFirstTip();
    // The timers' clock is the test's from here. The leave is noticed by a message or by the next
    // pass of the timers; the mode ends 1000 ms after it.
    HeldTimerClock clock;
    MouseTo(Point(5, 5));
    EXPECT_TRUE(Drain());
    for (int pass = 0; pass < 10 && TipOpen(); pass++) {
        clock.Advance(1);
        EXPECT_TRUE(Drain());
    }
    ASSERT_FALSE(TipOpen());
    EXPECT_TRUE(ToolTipMode());
    clock.Advance(999);
    EXPECT_TRUE(Drain());
    EXPECT_TRUE(ToolTipMode());
    clock.Advance(1);
    EXPECT_TRUE(Drain());
    EXPECT_FALSE(ToolTipMode());
}

class ClosingTips : public ToolTips {
protected:
    // c a left click, r a right click, d a control disabled, a another window activated, x the
    // window closed.
    void Act(char how)
    {
        switch (how) {
        case 'c': MouseButton(1, true); MouseButton(1, false); break;
        case 'r': MouseButton(2, true); MouseButton(2, false); break;
        case 'd': plain.Disable(); break;
        case 'x': w.Close(); break;
        case 'a': {
            TopWindow other;
            other.SetRect(600, 500, 120, 80);
            other.OpenMain();
            EXPECT_TRUE(PumpUntil([&] { return other.IsForeground(); }));
            EXPECT_FALSE(TipOpen());
            EXPECT_FALSE(ToolTipMode());
            other.Close();
            w.SetForeground();
            EXPECT_TRUE(PumpUntil([&] { return w.IsForeground(); }));
            break;
        }
        }
    }
};

TEST_F(ClosingTips, ClickStateChangeOrCloseClosesTheTipAndEndsTipMode)
{
    const char* cases[] = {"c click", "r right click", "d disable", "a deactivation", "x close"};
    for (const char* c : cases) {
        if (!w.IsOpen())
            OpenDialog(320, 80);
        plain.Enable();
        ShowFirstTip();
        {
            // No timer runs meanwhile: the step itself closes the tip and ends tip mode.
            HeldTimerClock clock;
            Act(c[0]);
            EXPECT_TRUE(Drain());
            EXPECT_FALSE(TipOpen()) << c;
            EXPECT_FALSE(ToolTipMode()) << c;
        }
        // Over the window's own empty area, which has no tip: the next hover tracks anew.
        MouseTo(w.GetScreenView().BottomRight() - Point(10, 10));
        Settle();
    }
}

TEST_F(ToolTips, NearTheBottomOfTheWorkAreaTheTipOpensAboveThePointer)
{
    Rect area = w.GetWorkArea();
    w.SetRect(150, area.bottom - 45, 320, 40);
    w.OpenMain();
    ASSERT_TRUE(PumpUntil([&] { return w.IsForeground(); }));
    ASSERT_GE(HoverUntilTip(open), 0);
    Point m = MouseScreenPos();
    Size sz = ToolTipInstance().GetMinSize();
    ASSERT_GT(m.y + 22 + sz.cy, area.bottom);
    Point p = m - Point(0, 22);
    p.x = std::max(std::min(p.x, area.right - sz.cx), area.left);
    p.y = std::max(std::min(p.y, area.bottom - sz.cy), area.top);
    Rect r = ToolTipInstance().GetRect();
    EXPECT_EQ(r, Rect(p, sz));
    EXPECT_TRUE(area.Contains(r));
    EXPECT_LT(r.top, m.y);
}

TEST_F(ToolTips, NearTheRightEdgeTheTipStaysInside)
{
    ToolTip& tip = ToolTipInstance();
    tip.SetText(String('x', 200));
    Rect area = w.GetWorkArea();
    tip.ShowAt(&w, Point(area.right - 10, area.top - 50), false);
    Rect r = tip.GetRect();
    EXPECT_EQ(r.right, area.right);
    EXPECT_EQ(r.top, area.top);
    ToolTipClose();
}

TEST_F(ToolTips, QtfTipMeasuresAndPaintsAsRichText)
{
    ResetLookVars();
    SetLookInfo(Color(255, 255, 200));
    SetLookInfoText(Color(0, 0, 160));
    SetLookText(Color(10, 10, 10));
    ToolTip tip;
    String qtf = "\1[* Bold] tip";
    tip.SetText(qtf);
    Size text = MeasurePlainOrRichText(qtf.Begin(), DefaultFont(), INT_MAX);
    EXPECT_EQ(tip.GetMinSize(), text + Size(4, 4) + Size(2, 2));   // the one-ring outline
    EXPECT_NE(text, MeasurePlainOrRichText("[* Bold] tip", DefaultFont(), INT_MAX));

    Size sz = tip.GetMinSize() - Size(2, 2);
    tip.SetRect(0, 0, sz.cx, sz.cy);
    Image m = PaintImage(sz, [&](Draw& d) { tip.Paint(d); });
    EXPECT_EQ(PixelAt(m, 1, 1), LookInfo());
    // Rich text keeps its own colours; a plain tip is drawn in LookInfoText.
    int marked = 0;
    for (int y = 0; y < sz.cy; y++)
        for (int x = 0; x < sz.cx; x++)
            marked += PixelAt(m, x, y) != LookInfo();
    EXPECT_GT(marked, 0);

    tip.SetText("plain tip");
    Size psz = tip.GetMinSize() - Size(2, 2);
    tip.SetRect(0, 0, psz.cx, psz.cy);
    m = PaintImage(psz, [&](Draw& d) { tip.Paint(d); });
    int inked = 0;
    for (int y = 0; y < psz.cy; y++)
        for (int x = 0; x < psz.cx; x++)
            inked += PixelAt(m, x, y) == LookInfoText();
    EXPECT_GT(inked, 0);
}

}
