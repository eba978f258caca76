// Information fields as a reader of the strip meets them: where each field is painted for widths of
// every kind (fixed, short of the right edge, to the edge, past it), the default text, the strip as
// a left or right frame, and temporary values that vanish after their delay in a real loop.
#include "Pixels.h"
#include "PushDialog.h"

#include "draw/DrawInterface.h"
#include "draw/ValueDisplays.h"
#include "services/Language.h"
#include "services/Translate.h"
#include "widgets/InfoCtrl.h"
#include "widgets/SeparatorFrames.h"
#include "widgets/BorderFrame.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using namespace Jov;
using namespace JovTest;

namespace {

// Remembers each rectangle it is asked to paint, with the value.
struct RecordingDisplay : Display {
    // Mutable because PaintValue is const and yet has to add to the list.
    mutable std::vector<std::pair<Rect, int>> painted;

    void PaintValue(Draw&, const Rect& r, const Value& v, Color, Color, dword) const override
    {
        // Nothing is drawn. The tests give each field its own number as value, so the number tells
        // which field a rectangle belongs to.
        painted.push_back({ r, v.ToInt() });
    }
};

const int CX = 400, CY = 20;

// Left is inside and right is just past the end, as in a Rect.
struct Span {
    int left, right;
};

// The spans list the painted fields alone, so there may be fewer of them than widths. tabsEnd is
// the expected GetTabsEnd, and span is what GetTabSpan should return for spanCount and spanWidth.
struct SpanCase {
    std::vector<int> widths;
    std::vector<Span> spans;
    int tabsEnd;
    int spanCount, spanWidth, span;
    const char* what;
};

// Fields start at x 2. A positive width is taken as it is, a negative one ends that far before the
// right edge, and INT_MAX reaches the edge. In the first case 100 ends at 102, -50 ends at 400 -
// 50 = 350 and the last field at 400; a width of -50 after one field therefore spans 350 - 102 =
// 248.
const SpanCase spanCases[] = {
    { { 100, -50, INT_MAX }, { { 2, 102 }, { 102, 350 }, { 350, 400 } }, 400, 1, -50, 248,
      "fixed, short of the edge, to the edge" },
    { { INT_MAX }, { { 2, 400 } }, 400, 0, INT_MAX, 398, "one field to the edge" },
    { { 100, 500, 50 }, { { 2, 102 }, { 102, 400 } }, 400, 2, 50, 50,
      "a field passing the edge is cut and hides the ones after it" },
    { { -10, 30 }, { { 2, 390 }, { 390, 400 } }, 400, 1, 30, 10, "a field after a negative one" },
    { { -500, 20 }, { { 2, 2 }, { 2, 22 } }, 22, 1, -500, 0, "a negative width wider than the control" },
    { { 0, 398 }, { { 2, 2 }, { 2, 400 } }, 400, 2, 10, 0, "an empty field, then the rest" },
    { { INT_MAX, 10 }, { { 2, 400 } }, 400, 1, 10, 10, "nothing after a field to the edge" },
    { { INT_MIN }, { { 2, 2 } }, 2, 1, 10, 10, "INT_MIN ends where it starts" },
    { { 50, 50 }, { { 2, 52 }, { 52, 102 } }, 102, 2, INT_MAX, 298, "room after the fields" },
};

TEST(InfoCtrlFields, FieldsSpanByTheirWidths)
{
    for (const SpanCase& c : spanCases) {
        // Declared before the control so that it outlives it: the fields keep a pointer to their
        // display.
        RecordingDisplay rec;
        InfoCtrl info;
        // Without a frame the fields have the full 400 pixels that the table counts on.
        info.SetFrame(NullFrame());
        info.SetRect(0, 0, CX, CY);
        // Replaces the default text, which would otherwise be a field that the recorder does not
        // see.
        info.SetItem(PaintItem(rec, 0));
        for (int i = 0; i < int(c.widths.size()); i++)
            info.SetTab(i, PaintItem(rec, i), c.widths[i]);
        // The image itself is dropped; painting serves to fill the recorder.
        PaintImage(Size(CX, CY), [&](Draw& w) { info.Paint(w); });
        // An assertion that ends the test, because the loop below indexes the painted list by the
        // expected count.
        ASSERT_EQ(rec.painted.size(), c.spans.size()) << c.what;
        for (int i = 0; i < int(c.spans.size()); i++) {
            EXPECT_EQ(rec.painted[i].first, Rect(c.spans[i].left, 0, c.spans[i].right, CY)) << c.what;
            EXPECT_EQ(rec.painted[i].second, i) << c.what;
        }
        EXPECT_EQ(info.GetTabsEnd(), c.tabsEnd) << c.what;
        EXPECT_EQ(info.GetTabSpan(c.spanCount, c.spanWidth), c.span) << c.what;
    }
}

TEST(InfoCtrlFields, SetAndSetItemReplaceAllFields)
{
    RecordingDisplay rec;
    InfoCtrl info;
    // Setting field 3 of a control with one field creates those between, which makes four.
    info.SetTab(3, PaintItem(rec, 3), 10);
    EXPECT_EQ(info.GetTabCount(), 4);
    info.Set("text");
    ASSERT_EQ(info.GetTabCount(), 1);
    EXPECT_EQ(info.GetTab(0).value, Value("text"));
    EXPECT_EQ(info.GetTab(0).display, &GetVCenterDisplay());
    EXPECT_EQ(info.GetTabWidth(0), INT_MAX);
    // Adds a second field, so that SetItem has something to remove.
    info.SetTabValue(1, 5, 20);
    info.SetItem(PaintItem(rec, 7));
    ASSERT_EQ(info.GetTabCount(), 1);
    EXPECT_EQ(info.GetTab(0).display, &rec);
    EXPECT_EQ(info.GetTabWidth(0), INT_MAX);
}

TEST(InfoCtrlFields, DefaultTextIsTranslatedReady)
{
    // The language is shared by the whole program, so the old one is kept and set again at the
    // end; later tests would otherwise see German text.
    int old = TranslationLanguage();
    int de = MakeLanguageCode('D', 'E', 'D', 'E', 255);
    SetTranslation("Ready", de, "Bereit", false);
    SetTranslationLanguage(de);
    {
        InfoCtrl info;
        EXPECT_EQ(info.GetTab(0).value, Value("Bereit"));
        EXPECT_EQ(info.GetTabWidth(0), INT_MAX);
        info.Set("busy");
        // A null value does not blank the strip but brings the default text back.
        info.Set(Value());
        EXPECT_EQ(info.GetTab(0).value, Value("Bereit"));
    }
    SetTranslationLanguage(old);
    InfoCtrl english;
    EXPECT_EQ(english.GetTab(0).value, Value("Ready"));
}

TEST(InfoCtrlFields, DefaultTextIsPaintedAcrossTheStrip)
{
    DistinctLookColors colors;
    InfoCtrl info;
    info.SetFrame(NullFrame());
    // The size follows the default font, so the text finds room whatever font the machine uses.
    int cy = DefaultFont().CellHeight() + 4;
    int cx = 8 * DefaultFont().AverageWidth() + 10;
    info.SetRect(0, 0, cx, cy);
    Image m = PaintImage(Size(cx, cy), [&](Draw& w) { info.Paint(w); });
    int ink = 0;
    for (int y = 0; y < cy; y++)
        for (int x = 0; x < cx; x++)
            ink += PixelAt(m, x, y) != Marker();
    EXPECT_GT(ink, 0) << "the text was painted";
    for (int y = 0; y < cy; y++)
        EXPECT_EQ(PixelAt(m, 1, y), Marker()) << "fields start two pixels in";
}

struct SideCase {
    bool right;
    int width;
    Rect rect;
};

TEST(InfoCtrlFields, LeftAndRightFrames)
{
    const SideCase cases[] = {
        { false, 80, Rect(0, 0, 80, 100) },
        { true, 60, Rect(240, 0, 300, 100) },
        { true, 0, Rect(200, 0, 300, 100) },
    };
    for (const SideCase& c : cases) {
        Ctrl parent;
        parent.SetRect(0, 0, 300, 100);
        InfoCtrl info;
        parent.AddFrame(info);
        if (c.right)
            info.SetRight(c.width);
        else
            info.SetLeft(c.width);
        EXPECT_EQ(info.IsRight(), c.right);
        EXPECT_EQ(info.GetRect(), c.rect) << c.width;
        // The strip takes its room from the parent's inner area: a width of 80 leaves 220, with
        // the height unchanged.
        EXPECT_EQ(parent.GetSize(), Size(300 - c.rect.GetWidth(), 100)) << c.width;
        // Addresses are compared, since the side frames are shared objects and not copies.
        EXPECT_EQ(&info.GetFrame(0), c.right ? &RightInfoFrame() : &LeftInfoFrame());
    }
    InfoCtrl plain;
    EXPECT_EQ(&plain.GetFrame(0), &ThinSunkenFrame());
}

// Puts the strip into an open dialog, because temporary values vanish through timed callbacks,
// which need a running message loop.
class InfoCtrlTemporary : public PushDialogTest {
protected:
    InfoCtrl info;

    void SetUp() override
    {
        info.SetRect(10, 10, 200, 24);
        w.AddChild(&info);
        OpenDialog();
    }
};

TEST_F(InfoCtrlTemporary, TemporaryValueVanishesAfterItsDelay)
{
    // Counted from before the value is shown: a busy machine only makes it longer.
    DWORD start = GetTickCount();
    info.ShowTemporaryValue("for a while", 300);
    EXPECT_TRUE(info.HasTemporary());
    EXPECT_EQ(info.GetTemporary().value, Value("for a while"));
    EXPECT_TRUE(PumpUntil([&] { return !info.HasTemporary(); }));
    // The unsigned difference stays right even when the tick count wraps to zero between the two
    // readings.
    EXPECT_GE(GetTickCount() - start, 300u) << "not before its delay";
    EXPECT_EQ(info.GetTab(0).value, Value(info.GetDefaultText())) << "the fields are kept";
}

TEST_F(InfoCtrlTemporary, SecondTemporaryRestartsTheDelay)
{
    {
        // The timers' clock is the test's: 1000 ms pass, past the first delay but not the second.
        HeldTimerClock clock;
        // Due at 800 on the held clock. The second value is shown at 500 and so is due at 1300; at
        // 1000 the first delay is over and the second is not.
        info.ShowTemporaryValue("first", 800);
        clock.Advance(500);
        // Runs what is due at the new time, so that a timer left over from the first value would
        // get its chance to fire.
        EXPECT_TRUE(Drain());
        info.ShowTemporaryValue("second", 800);
        clock.Advance(500);
        EXPECT_TRUE(Drain());
        ASSERT_TRUE(info.HasTemporary()) << "the first delay no longer counts";
        EXPECT_EQ(info.GetTemporary().value, Value("second"));
    }
    // The held clock is gone with its scope, so the remaining delay runs out in real time.
    EXPECT_TRUE(PumpUntil([&] { return !info.HasTemporary(); }));
}

TEST_F(InfoCtrlTemporary, DestroyedControlGetsNoCallback)
{
    {
        // Destroyed at the end of this block with its timer still pending.
        InfoCtrl doomed;
        doomed.SetRect(10, 40, 100, 20);
        w.AddChild(&doomed);
        doomed.ShowTemporaryValue("gone", 50);
    }
    // Pumps until the 50 ms are surely over. A callback left behind would then run on a control
    // that no longer exists.
    EXPECT_TRUE(PumpPastTimedCallbacks(50));
    EXPECT_TRUE(info.IsOpen());
}

}
