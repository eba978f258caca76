// The rich-text viewer: its geometry over widths, margins, zooms and scroll-bar states; content
// resets; selection over tables; copying; and, in a real window, the mouse, wheel and keys as a
// person uses them, with the pixels after scrolling checked against a fresh paint.
#include "MenuSupport.h"
#include "Pixels.h"
#include "PromptSupport.h"

#include "widgets/QtfPopUp.h"
#include "widgets/ScrollBarStyle.h"

#include "draw/CtrlImg.h"
#include "draw/plugin/png/Png.h"
#include "foundation/NumberFormat.h"
#include "richtext/QtfParser.h"
#include "widgetcore/Clip.h"
#include "widgetcore/Mouse.h"

#include <climits>
#include <cstdlib>

using namespace Jov;
using namespace JovTest;

namespace {

// Each "&" ends a paragraph, so the result has n paragraphs, numbered from 0, and n = 0 gives an
// empty string. The prefix goes into the QTF as it is, so markup in it would be parsed.
String Lines(int n, const char* prefix = "Line")
{
    String qtf;
    for (int i = 0; i < n; i++)
        qtf << prefix << " " << FormatInt(i) << " of the text&";
    return qtf;
}

TEST(RichTextViewGeometry, ZoomPageWidthAndScrollRangeFollowTheView)
{
    const int sw = ScrollBarThickness();
    const int W = 500;
    struct Case {
        const char* what;
        int         rectWidth;
        Rect        margins;
        ZoomRatio   zoom;
        bool        autoHide;
        bool        longText;
        ZoomRatio   effective;
        // The expected PageWidthUnits(false) and PageWidthUnits(true). They differ only at a fixed
        // zoom with a hidden auto-hiding bar: 500 units for the page as shown, 500 less the bar's
        // thickness with the bar's room set aside.
        int         unitsFalse, unitsTrue;
    };
    // A zoom of 0/0 fits the page: the ratio is the view's width less the side margins over 3968
    // units, so margins of 10 and 20 in a view of 500 give 470/3968. A fixed zoom divides instead:
    // 500 pixels at 2/1 are 250 units. Margins of 300 on both sides exceed 500, and the width
    // stops at 0 instead of going negative.
    const Case cases[] = {
        {"fit, bar shown beside a 500 view", W + sw, Rect(0, 0, 0, 0), ZoomRatio(0, 0), false, false,
         ZoomRatio(W, 3968), 3968, 3968},
        {"fit, auto-hiding bar hidden: its room kept", W, Rect(0, 0, 0, 0), ZoomRatio(0, 0), true, false,
         ZoomRatio(W - sw, 3968), 3968, 3968},
        {"fit, auto-hiding bar shown: the same ratio", W, Rect(0, 0, 0, 0), ZoomRatio(0, 0), true, true,
         ZoomRatio(W - sw, 3968), 3968, 3968},
        {"fit with margins", W + sw, Rect(10, 3, 20, 4), ZoomRatio(0, 0), false, false,
         ZoomRatio(W - 30, 3968), 3968, 3968},
        {"fit, margins wider than the view", W + sw, Rect(300, 0, 300, 0), ZoomRatio(0, 0), false, false,
         ZoomRatio(0, 3968), 3968, 3968},
        {"1/1, bar shown", W + sw, Rect(10, 0, 20, 0), ZoomRatio(1, 1), false, false,
         ZoomRatio(1, 1), W - 30, W - 30},
        {"1/1, auto-hiding bar hidden: reserve takes its room", W, Rect(0, 0, 0, 0), ZoomRatio(1, 1), true,
         false, ZoomRatio(1, 1), W, W - sw},
        {"2/1", W + sw, Rect(0, 0, 0, 0), ZoomRatio(2, 1), false, false, ZoomRatio(2, 1), W / 2, W / 2},
        {"1/1, margins wider than the view", W + sw, Rect(300, 0, 300, 0), ZoomRatio(1, 1), false, false,
         ZoomRatio(1, 1), 0, 0},
    };
    for (const Case& c : cases) {
        RichTextView v;
        v.SetFrame(NullFrame());
        v.GetScrollBar().SetAutoHide(c.autoHide);
        v.SetMargins(c.margins);
        v.SetZoom(c.zoom);
        // An auto-hiding bar depends on the text: 200 paragraphs overflow a view 200 pixels high
        // and bring it out, one short paragraph leaves it hidden.
        v.SetQtf(c.longText ? Lines(200) : String("Short."));
        v.SetRect(0, 0, c.rectWidth, 200);
        ZoomRatio z = v.EffectiveZoom();
        EXPECT_EQ(z.m, c.effective.m) << c.what;
        EXPECT_EQ(z.d, c.effective.d) << c.what;
        EXPECT_EQ(v.PageWidthUnits(false), c.unitsFalse) << c.what;
        EXPECT_EQ(v.PageWidthUnits(true), c.unitsTrue) << c.what;
        EXPECT_EQ(v.PageRect(), Rect(0, 0, c.unitsFalse, INT_MAX)) << c.what;
        const ScrollBar& sb = v.GetScrollBar();
        // The scroll range is measured at the reserved width, even where the page is laid out
        // wider because the bar is hidden.
        EXPECT_EQ(sb.GetTotal(), v.GetDocument().GetHeight(Rect(0, 0, c.unitsTrue, INT_MAX)).y) << c.what;
        // Top and bottom margins are pixels and come off before the division by the zoom: at 2/1
        // the 200 pixels are a page of 100 units, and margins of 3 and 4 leave 193 pixels to
        // divide.
        EXPECT_EQ(sb.GetPage(), DivideByZoom(200 - c.margins.top - c.margins.bottom, z)) << c.what;
    }
}

// A view at 1/1 with no frame, so view points are document units.
struct PlainView : RichTextView {
    PlainView(const char* qtf, int cx = 400, int cy = 300)
    {
        SetFrame(NullFrame());
        SetZoom(ZoomRatio(1, 1));
        SetQtf(qtf);
        SetRect(0, 0, cx, cy);
    }
    // Half the caret's height down, the point falls inside the line and not on the edge between
    // two. The scroll position is not subtracted, so the point is right only while the view stands
    // at 0.
    Point PointOf(int pos) const
    {
        RichCaretRect c = GetDocument().GetCaret(pos, PageRect());
        return Point(c.left, c.top + c.GetHeight() / 2);
    }
    // Calls the mouse handler directly, so no window is needed. The first press sets the end at a,
    // the second stretches the selection to b, which may lie before a. Both points come from
    // PointOf, so select before scrolling.
    void Select(int a, int b)
    {
        LeftDown(PointOf(a), 0);
        LeftDown(PointOf(b), 0x40000);
    }
};

TEST(RichTextViewContent, SetTextAndClearResetScrollAndSelection)
{
    PlainView v(Lines(100), 300, 100);
    v.Select(3, 30);
    v.GetScrollBar().Set(300);
    // These two guard the test itself: without a real scroll and a real selection beforehand, the
    // zeros expected below would prove nothing.
    ASSERT_GT(v.GetScrollPos(), 0);
    ASSERT_LT(v.GetSelLow(), v.GetSelHigh());

    v.SetQtf(Lines(50));
    EXPECT_EQ(v.GetScrollPos(), 0);
    EXPECT_EQ(v.GetSelLow(), 0);
    EXPECT_EQ(v.GetSelHigh(), 0);
    EXPECT_EQ(v.GetCursor(), 0);
    EXPECT_EQ(v.GetAnchor(), 0);

    // Selecting works again here because SetQtf has put the scroll position back to 0, which
    // PointOf relies on.
    v.Select(3, 30);
    v.GetScrollBar().Set(300);
    v.Clear();
    EXPECT_EQ(v.GetScrollPos(), 0);
    EXPECT_EQ(v.GetSelHigh(), 0);
    EXPECT_EQ(v.GetDocument().GetLength(), 0);
}

TEST(RichTextViewContent, DataIsNullWhenEmptyAndQtfOtherwise)
{
    RichTextView v;
    EXPECT_TRUE(IsNull(v.GetData()));
    v.SetData(Value(String("Some [* bold] text")));
    Value d = v.GetData();
    ASSERT_EQ(d.TypeNumber(), STRING_VALUE);
    // The data is parsed again and compared as plain text, so the test does not depend on how the
    // viewer spells its QTF.
    EXPECT_EQ(ParseQtf(d.ToString()).GetPlainText(false), WString("Some bold text"));
    v.Clear();
    EXPECT_TRUE(IsNull(v.GetData()));
}

// The ratio given to SetQtf scales the document and the scroll bar's line step, not the zoom of
// the view: 1/2 turns a step of 100 into 50.
TEST(RichTextViewContent, RatioScalesFormatsAndTheScrollLine)
{
    RichTextView plain, scaled;
    plain.SetQtf("[2 Text]", ZoomRatio(1, 1));
    scaled.SetQtf("[2 Text]", ZoomRatio(1, 2));
    EXPECT_EQ(plain.GetScrollBar().GetLine(), 100);
    EXPECT_EQ(scaled.GetScrollBar().GetLine(), 50);
    EXPECT_LT(scaled.TextHeight(2000), plain.TextHeight(2000));
    EXPECT_EQ(plain.TextHeight(2000), plain.GetDocument().GetHeight(ZoomRatio(1, 1), 2000));
}

// A selection that ends inside a table grows to cover the whole table, nested ones too.
TEST(RichTextViewSelection, EndsInsideTablesCoverWholeTables)
{
    const char* qtf = "[2 before&{{1:1 [2 A1]:: [2 B1]:: [2 {{1:1 [2 inner]:: [2 x]}}]:: [2 B2]}}&after]";
    // The view is large enough to show the whole document unscrolled, so every position can be
    // reached through PointOf.
    PlainView v(qtf, 2000, 2000);
    const RichText& doc = v.GetDocument();
    int length = doc.GetLength();
    int tableStart = 7;   // "before" and its paragraph end
    // Asks about a position just inside the table at nesting level 1, the outer table, whose
    // length then gives the table's end. The assertion stops the test if the position is not in a
    // table, since the cases below would be meaningless.
    RichPosInfo first = doc.GetPosInfo(tableStart + 1, 1);
    ASSERT_EQ(first.level, 1);
    int tableEnd = tableStart + first.table_length;
    struct SelCase {
        const char* what;
        int         a, b;
        int         lo, hi;
    };
    // A covered table is selected from one position before its start to one after its end. With
    // the table starting at 7, a selection from 9 to beyond the table begins at 6, and one from 2
    // to 9 keeps its 2 and ends at tableEnd + 1.
    const SelCase cases[] = {
        {"plain text", 1, 4, 1, 4},
        {"into a table", 2, tableStart + 2, 2, tableEnd + 1},
        {"out of a table", tableStart + 2, tableEnd + 2, tableStart - 1, tableEnd + 2},
        {"inside one table", tableStart + 1, tableStart + 4, tableStart - 1, tableEnd + 1},
        {"from the end backwards into it", length, tableStart + 3, tableStart - 1, length},
    };
    for (const SelCase& c : cases) {
        v.Select(c.a, c.b);
        EXPECT_EQ(v.GetSelLow(), std::max(c.lo, 0)) << c.what;
        EXPECT_EQ(v.GetSelHigh(), std::min(c.hi, length)) << c.what;
        EXPECT_LE(0, v.GetSelLow()) << c.what;
        EXPECT_LE(v.GetSelHigh(), length) << c.what;
    }
}

TEST(RichTextViewSelection, CopyTakesTheSelectionOrTheWholeDocument)
{
    PlainView v("[2 First line&Second line]");
    v.Copy();
    EXPECT_EQ(ReadClipboardWText(), WString("First line\r\nSecond line"));
    // Positions count characters from 0: in "First line" the word "line" takes 6 to 9, and the
    // upper end, 10, is not included.
    v.Select(6, 10);
    v.Copy();
    EXPECT_EQ(ReadClipboardWText(), WString("line"));
}

TEST(RichTextViewSelection, ScrollToLabelFindsKnownLabelsOnly)
{
    // The 80 paragraphs before the label put it outside the first view; the 80 after it leave
    // enough text below for the label to reach the view's top before the scroll range ends.
    String qtf = Lines(80) + "[:target: Labelled paragraph&]" + Lines(80, "More");
    PlainView v(qtf, 300, 100);
    v.ScrollToLabel("target", true);
    int pos = v.GetScrollPos();
    EXPECT_GT(pos, 0);
    EXPECT_GE(v.GetHighlightPara(), 0);
    Vector<RichValPos> labels = v.GetDocument().ListValuePositions(v.PageRect(), 0);
    ASSERT_EQ(labels.GetCount(), 1);
    EXPECT_EQ(pos, labels[0].py.y);

    v.ScrollToLabel("missing", true);
    EXPECT_EQ(v.GetScrollPos(), pos) << "an unknown label keeps the place";
    // A failed search still drops the highlight that the found label had set.
    EXPECT_EQ(v.GetHighlightPara(), -1);
}

// --- In a real window ---

class ViewerWindow : public testing::Test {
protected:
    TopWindow    w;
    RichTextView v;
    std::vector<std::string> links;

    void SetUp() override
    {
        String qtf = "[^https://example.invalid/link^ A link at the top]&" + Lines(300);
        v.SetQtf(qtf);
        v.OnLink = Fn1([this](const String& s) { links.push_back(s.Begin()); });
        v.SetRect(0, 0, 400, 300);
        w.AddChild(&v);
        w.SetRect(100, 100, 400, 300);
        OpenActive(w);
    }
    void TearDown() override
    {
        // Closes the window while the viewer, its child, still exists: the fixture's members are
        // destroyed only after TearDown.
        w.Close();
    }

    Point Screen(Point p) const { return v.GetScreenView().TopLeft() + p; }
    // The view point of a document position under the current zoom and scroll, two pixels into the
    // character. It must be computed again after each scroll, and a position scrolled out gives a
    // point outside the view.
    Point LinePoint(int pos) const
    {
        ZoomRatio z = v.EffectiveZoom();
        RichCaretRect c = v.GetDocument().GetCaret(pos, v.PageRect());
        return Point(z.Apply(c.left) + 2, z.Apply(c.top + c.GetHeight() / 2 - v.GetScrollPos()));
    }
    // The window's pixels now, and after the whole view is painted afresh.
    void ExpectFreshPaint(const char* what)
    {
        // Pending paints finish first, so the first picture is what scrolling and partial repaints
        // left on the screen. The second follows a repaint of everything, and a pixel that differs
        // was stale.
        Settle();
        Image now = WindowPixels(w.GetHWND());
        w.Refresh();
        UpdateWindow(w.GetHWND());
        Settle();
        Image fresh = WindowPixels(w.GetHWND());
        // Stops before the loops, which index both pictures by the first one's size.
        ASSERT_EQ(now.GetSize(), fresh.GetSize());
        int differ = 0;
        for (int y = 0; y < now.GetHeight(); y++)
            for (int x = 0; x < now.GetWidth(); x++)
                differ += PixelAt(now, x, y) != PixelAt(fresh, x, y);
        EXPECT_EQ(differ, 0) << what;
    }
};

TEST_F(ViewerWindow, DragSelectsShiftClickExtendsAndALinkRunsOnLink)
{
    int pos = v.GetDocument().GetLength() > 60 ? 40 : 1;
    MouseTo(Screen(LinePoint(pos)));
    Settle();
    MouseButton(1, true);
    Settle();
    MouseTo(Screen(LinePoint(pos + 60)));
    Settle();
    MouseButton(1, false);
    Settle();
    // The expected ends are looked up at the same points, so rounding to the nearer side of a
    // character cannot make the two differ.
    EXPECT_EQ(v.GetAnchor(), v.PositionAt(LinePoint(pos)));
    EXPECT_EQ(v.GetCursor(), v.PositionAt(LinePoint(pos + 60)));
    EXPECT_LT(v.GetSelLow(), v.GetSelHigh());

    // The pointer moves first: under Wine a pointer move resets the modifier state to the display's,
    // which never saw the injected Shift.
    MouseTo(Screen(LinePoint(pos + 120)));
    Settle();
    KeyInput(VK_SHIFT, true);
    Settle();
    MouseButton(1, true);
    MouseButton(1, false);
    Settle();
    KeyInput(VK_SHIFT, false);
    Settle();
    // The low end is still where the drag began: a click with Shift moves the cursor and keeps the
    // anchor.
    EXPECT_EQ(v.GetSelLow(), v.PositionAt(LinePoint(pos)));
    EXPECT_EQ(v.GetSelHigh(), v.PositionAt(LinePoint(pos + 120)));
    // Only saves a picture when the variable names a directory; nothing is checked by it.
    if (const char* dir = getenv("JOV_SCREENS")) {
        Settle();
        PNGEncoder().EncodeToFile(String(dir) + "/widgets7-viewer.png", WindowPixels(w.GetHWND()));
    }

    ClickAt(Screen(LinePoint(3)));
    Settle();
    // Exactly one entry: the drag and the click with Shift ran no link.
    EXPECT_EQ(links, std::vector<std::string>{"https://example.invalid/link"});
    EXPECT_EQ(v.CursorImage(LinePoint(3), 0).GetSerialId(), CtrlImg::HandCursor().GetSerialId());
    EXPECT_EQ(v.CursorImage(LinePoint(pos), 0).GetSerialId(), Image::ArrowCursor().GetSerialId());
}

TEST_F(ViewerWindow, HeldDragBelowTheViewKeepsScrolling)
{
    MouseTo(Screen(LinePoint(40)));
    Settle();
    MouseButton(1, true);
    Settle();
    // The move below the view scrolls once; the auto-repeat of the held button scrolls on.
    MouseTo(Screen(Point(50, v.GetSize().cy + 20)));
    Settle();
    int early = v.GetScrollPos();
    EXPECT_GT(early, 0);
    // The pointer rests from here on, so further scrolling can come only from the repeat, whose
    // first delay is added to the usual limit.
    EXPECT_TRUE(PumpUntil([&] { return v.GetScrollPos() > early; }, GetKeyboardDelay() + WAIT_LIMIT_MS));
    // Released before the paint check, as a view still scrolling would differ between the two
    // pictures.
    MouseButton(1, false);
    Settle();
    ExpectFreshPaint("after the drag scrolled");
}

TEST_F(ViewerWindow, WheelAndKeysScrollAndPaintLikeAFreshView)
{
    ClickAt(Screen(LinePoint(40)));
    Settle();
    const ScrollBar& sb = v.GetScrollBar();
    MouseTo(Screen(Point(50, 50)));
    Wheel(-120);
    Settle();
    // One wheel notch towards the user is -120 and moves three line steps, counted in document
    // units.
    EXPECT_EQ(v.GetScrollPos(), 3 * sb.GetLine());
    ExpectFreshPaint("wheel");

    struct KeyCase {
        WORD        vk;
        const char* what;
    };
    // The order matters, since each position is compared with the one before: Page Up needs the
    // room that Page Down made, and Home must come back from the end.
    const KeyCase keys[] = {{VK_NEXT, "Page Down"}, {VK_PRIOR, "Page Up"}, {VK_END, "End"}, {VK_HOME, "Home"}};
    int before = v.GetScrollPos();
    for (const KeyCase& k : keys) {
        Tap(k.vk);
        Settle();
        int now = v.GetScrollPos();
        if (k.vk == VK_NEXT) {
            EXPECT_GT(now, before) << k.what;
        }
        if (k.vk == VK_PRIOR) {
            EXPECT_LT(now, before) << k.what;
        }
        if (k.vk == VK_END) {
            // The end is where the last page fills the view, not where the text ends.
            EXPECT_EQ(now, sb.GetTotal() - sb.GetPage()) << k.what;
        }
        if (k.vk == VK_HOME) {
            EXPECT_EQ(now, 0) << k.what;
        }
        ExpectFreshPaint(k.what);
        before = now;
    }
}

TEST_F(ViewerWindow, CtrlCAndShiftInsertCopyCtrlInsertDoesNot)
{
    ClickAt(Screen(LinePoint(40)));
    Settle();
    struct CopyCase {
        WORD modifier, vk;
        bool copies;
    };
    const CopyCase cases[] = {{VK_CONTROL, 'C', true}, {VK_SHIFT, VK_INSERT, true}, {VK_CONTROL, VK_INSERT, false}};
    for (const CopyCase& c : cases) {
        // Written anew for each case, so a clipboard that still holds it shows that the keys
        // copied nothing.
        WriteClipboardWText(WString("marker"));
        KeyInput(c.modifier, true);
        Tap(c.vk);
        KeyInput(c.modifier, false);
        Settle();
        WString text = ReadClipboardWText();
        EXPECT_EQ(text != WString("marker"), c.copies) << c.vk;
        if (c.copies) {
            EXPECT_EQ(text, v.GetDocument().GetPlainText(true)) << "no selection: the whole document";
        }
    }
}

TEST_F(ViewerWindow, RightClickMenuCopies)
{
    // Set before the menu opens and undone by ResetLookVars, so that later tests get the usual
    // look.
    SetLookPopUpEffect(0);
    WriteClipboardWText(WString("marker"));
    MouseTo(Screen(LinePoint(40)));
    Settle();
    // The menu runs a loop of its own: the keys come from a script once it is open.
    Script script;
    script.When([] { return TopMenu() != nullptr; }, [] {
        Tap(VK_DOWN);
        Tap(VK_RETURN);
    });
    // Started before the press, because the menu's own loop keeps control until the script's keys
    // close it.
    script.Start();
    MouseButton(2, true);
    MouseButton(2, false);
    // The result is not tested here: if the wait runs out, the comparison below fails on the
    // marker.
    PumpUntil([] { return ReadClipboardWText() != WString("marker"); });
    ResetLookVars();
    EXPECT_EQ(ReadClipboardWText(), v.GetDocument().GetPlainText(true));
}

// The pop-up stays inside the work area at its edges and corners, and its height never passes the cap.
TEST(QTFPopUpPlace, StaysInsideTheWorkArea)
{
    const Rect a(0, 0, 1000, 800);
    struct PlaceCase {
        const char* what;
        Point       mouse;
        Rect        want;
    };
    // The pop-up is centred on the pointer and begins 16 below it, then is pushed back inside: at
    // (500, 400) a size of 250 by 100 gives left 500 - 125 = 375 and top 416. At y 790 the top
    // would be 806 and moves up to 700, so the pop-up covers the pointer.
    const PlaceCase cases[] = {
        {"middle", Point(500, 400), Rect(375, 416, 625, 516)},
        {"left edge", Point(10, 400), Rect(0, 416, 250, 516)},
        {"right edge", Point(990, 400), Rect(750, 416, 1000, 516)},
        {"bottom edge", Point(500, 790), Rect(375, 700, 625, 800)},
        {"bottom-right corner", Point(999, 799), Rect(750, 700, 1000, 800)},
        {"top-left corner, above the area", Point(-50, -100), Rect(0, 0, 250, 100)},
    };
    for (const PlaceCase& c : cases)
        EXPECT_EQ(QTFPopUp::Place(c.mouse, a, 250, 100), c.want) << c.what;
}

TEST(QTFPopUpTest, HeightIsCappedAndTheNextPopUpOrDeactivationCloses)
{
    TopWindow w;
    w.SetRect(100, 100, 300, 200);
    OpenActive(w);
    QTFPopUp shortOne, tall;
    shortOne.SetQtf("Short note.", GetRichTextScreenZoom());
    // A hundred paragraphs need far more than the cap, so the height must come out at exactly 150
    // below.
    tall.SetQtf(Lines(100), GetRichTextScreenZoom());
    MouseTo(200, 200);
    Settle();
    shortOne.PopUp(&w);
    Settle();
    EXPECT_TRUE(shortOne.IsOpen());
    EXPECT_LT(shortOne.GetRect().GetHeight(), 150);
    shortOne.PopUp(&w);
    Settle();
    EXPECT_TRUE(shortOne.IsOpen()) << "the next PopUp closes and opens again";
    tall.PopUp(&w);
    // The closing follows from a change of activation, so the test pumps messages until it happens
    // instead of checking at once.
    EXPECT_TRUE(PumpUntil([&] { return !shortOne.IsOpen(); }))
        << "closed when the other took the activation";
    Settle();
    EXPECT_EQ(tall.GetRect().GetHeight(), 150);
    tall.ClosePopUp();
    EXPECT_FALSE(tall.IsOpen());
    w.Close();
}

TEST(ShowControlDescriptionTest, ClickShowsTheDescriptionAndEscapeShowsNothing)
{
    for (bool click : {true, false}) {
        TopWindow w;
        Button b;
        b.SetLabel("Described");
        b.SetDescription("[* Bold] help for the button");
        b.SetRect(20, 20, 120, 30);
        w.AddChild(&b);
        w.SetRect(200, 200, 300, 200);
        OpenActive(w);
        // The pick starts with the left button held, as when the command comes from a press, and
        // ends with its release over the control.
        MouseTo(b.GetScreenRect().CenterPos(0, 0));
        Settle();
        MouseButton(1, true);
        Settle();
        // Scheduled before the pick starts, because ShowControlDescription returns only when the
        // pick has ended. In the Escape round the key goes first, so the release finds the pick
        // already cancelled.
        StartTimedCallback(150, Fn([&] {
            if (!click)
                Tap(VK_ESCAPE);
            MouseButton(1, false);
        }), &w);
        LoopGuard guard;
        ShowControlDescription();
        Settle();
        // The test holds no pointer to the pop-up that the call opens, so it looks for an open one
        // among the top-level controls.
        QTFPopUp* shown = nullptr;
        for (Ctrl* c : Ctrl::GetTopCtrls())
            if (QTFPopUp* p = dynamic_cast<QTFPopUp*>(c))
                if (p->IsOpen())
                    shown = p;
        EXPECT_FALSE(guard.fired) << click;
        EXPECT_EQ(shown != nullptr, click);
        if (shown) {
            EXPECT_EQ(shown->GetDocument().GetPlainText(false), WString("Bold help for the button"));
            // Closed here, or the next round, which expects none, would find it still open.
            shown->ClosePopUp();
        }
        // The callback refers to locals of this round, so none may stay scheduled under the
        // window's address after it.
        StopTimedCallbacks(&w);
        w.Close();
    }
}

}
