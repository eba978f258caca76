// Caption controls: the text and access key a label keeps, the key a caption lends to the control
// after it (and Alt + that letter through a real window), static text painting that greys with its
// ancestors, and group boxes in both looks.
#include "Pixels.h"
#include "widgetcore/Input.h"

#include "draw/DrawingDraw.h"
#include "richtext/PlainOrRichText.h"
#include "widgets/DisplayCtrl.h"
#include "widgets/Label.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace JovTest;

namespace {

// Builds the value a painter's accesskey holds. The position counts from 1 in the text without its
// '&', and the letter is upper case: the key of "Save &as" is Key(6, 'A'). A caption without a key
// has 0.
int Key(int pos, char letter)
{
    return (pos << 16) | letter;
}

// A control that would take the focus first, like an edit field.
struct Field : Ctrl {
    Field() { WantFocus(); InitFocus(); }
};

}

TEST(Label, SetTextShowsTheAmpersandAndSetTextWithKeyTakesTheKey)
{
    Label l;
    l.SetTextWithKey("&Name");
    EXPECT_EQ(l.GetText(), "Name");
    EXPECT_EQ(l.GetLabelPainter().accesskey, Key(1, 'N'));
    EXPECT_EQ(l.GetAccessKeys(), Ctrl::AccessKeyMask(Key(1, 'N')));
    // Set on the same label on purpose: SetText has to drop the key left by the call before, not
    // only leave the '&' in the text.
    l.SetText("&Name");
    EXPECT_EQ(l.GetText(), "&Name");
    EXPECT_EQ(l.GetLabelPainter().accesskey, 0);
    EXPECT_EQ(l.GetAccessKeys(), 0u);
    l.SetTextWithKey("Save &as");
    EXPECT_EQ(l.GetText(), "Save as");
    EXPECT_EQ(l.GetLabelPainter().accesskey, Key(6, 'A'));
}

TEST(Label, LendsAPickedKeyOnlyToAnInitialFocusControlWithoutKeys)
{
    // The label and the control come one after the other in the same parent; what varies is
    // whether the control may be given a key and whether the label may pick one.
    struct Case {
        const char* name;
        bool        initfocus;     // of the control after the label
        bool        keyed_inside;  // a keyed label inside that control
        bool        no_auto;
        const char* own;           // the label's text with its own key, or null
        int         expected;
    };
    const Case cases[] = {
        { "picks the first free capital", true,  false, false, nullptr,  Key(1, 'N') },
        { "next is no focus target",      false, false, false, nullptr,  0 },
        { "next uses a key already",      true,  true,  false, nullptr,  0 },
        { "automatic keys turned off",    true,  false, true,  nullptr,  0 },
        { "keeps its own key",            true,  false, false, "Na&me",  Key(3, 'M') },
    };
    for (const Case& c : cases) {
        Ctrl dialog;
        Label caption;
        Field field;
        Label inner;
        // The order of adding matters: the control a caption lends its key to is the one that
        // follows it among the parent's children.
        dialog.AddChild(&caption);
        dialog.AddChild(&field);
        // Overrides what the constructor of Field has set.
        field.InitFocus(c.initfocus);
        if (c.keyed_inside) {
            // The key of this label counts as one of the field's own, so the caption in front of
            // it has no reason to lend another.
            field.AddChild(&inner);
            inner.SetTextWithKey("&Other");
        }
        if (c.own)
            caption.SetTextWithKey(c.own);
        else
            caption.SetText("Name");
        caption.SetNoAutoAccessKey(c.no_auto);
        // Automatic keys are picked in this walk over the tree, so texts, children and flags have
        // to be in place before it.
        dialog.AssignAccessKeysTree();
        EXPECT_EQ(caption.GetLabelPainter().accesskey, c.expected) << c.name;
    }
}

TEST(Label, UsedKeysAreSkippedAndTheNextCaptionSeesTheKeyTaken)
{
    Ctrl dialog;
    Label first, second;
    Field a, b;
    dialog.AddChild(&first);
    dialog.AddChild(&a);
    dialog.AddChild(&second);
    dialog.AddChild(&b);
    first.SetText("Name");
    second.SetText("Number");
    // One walk handles both captions in order: "Name" takes N, and "Number", which would start
    // with the same capital, must find it used.
    dialog.AssignAccessKeysTree();
    EXPECT_EQ(first.GetLabelPainter().accesskey, Key(1, 'N'));
    int k = second.GetLabelPainter().accesskey;
    EXPECT_NE(k, 0);
    // Only the low byte is compared, as it holds the letter. Which other letter of "Number" is
    // picked is left open.
    EXPECT_NE(k & 0xFF, 'N');
}

TEST(LabelBox, NeverPicksAKeyForItself)
{
    Ctrl dialog;
    LabelBox box;
    Field field;
    dialog.AddChild(&box);
    // A field that would accept a key follows directly, so a label in the box's place would pick
    // one here. The 0 below comes from the box alone.
    dialog.AddChild(&field);
    box.SetText("Group");
    dialog.AssignAccessKeysTree();
    EXPECT_EQ(box.GetLabelPainter().accesskey, 0);
}

TEST(Label, AltLetterFocusesTheControlAfterTheCaption)
{
    Log log;
    InputProbe top(log, "top");
    InputProbe first(log, "first");
    InputProbe field(log, "field");
    Label caption;
    top.AddChild(&first);
    top.AddChild(&caption);
    top.AddChild(&field);
    first.WantFocus();
    field.WantFocus();
    first.SetRect(10, 10, 80, 20);
    caption.SetRect(10, 40, 80, 20);
    field.SetRect(100, 40, 80, 20);
    // The key is given, not picked, so the letter to press is known.
    caption.SetTextWithKey("&Name");
    top.AssignAccessKeysTree();
    HWND hwnd = OpenWindow(top, Rect(200, 200, 400, 300));
    ASSERT_TRUE(hwnd);
    // Synthesized keys go to the foreground window, so without this they could end up in another
    // one.
    SetForegroundWindow(hwnd);
    // The focus starts on another control, and the test waits until it is there. Otherwise the
    // field could have the focus before any key was pressed.
    first.SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return first.HasFocus(); }));
    // Alt goes down before the letter and up after it, so that N arrives as Alt + N and not as
    // plain typing.
    KeyInput(VK_MENU, true);
    KeyInput('N', true);
    KeyInput('N', false);
    KeyInput(VK_MENU, false);
    EXPECT_TRUE(PumpUntil([&] { return field.HasFocus(); }));
    // Closes the window while the controls added to it still exist; they are destroyed at the end
    // of the test, before their parent.
    top.Close();
}

TEST(StaticText, IsAPassiveLeftAlignedCaption)
{
    StaticText t;
    EXPECT_TRUE(t.IsTransparent());
    EXPECT_TRUE(t.IsIgnoreMouse());
    EXPECT_FALSE(t.IsWantFocus());
    EXPECT_EQ(t.GetAlign(), ALIGN_LEFT);
    EXPECT_EQ(t.GetVAlign(), ALIGN_CENTER);
    t.SetText("Two\nlines");
    // The size covers both lines, without any width limit.
    EXPECT_EQ(t.GetMinSize(), MeasurePlainOrRichText("Two\nlines", DefaultFont(), INT_MAX));
}

TEST(StaticText, PaintsRightAlignedTextCentredOnItsHeightAndGreysWithItsParent)
{
    DistinctLookColors looks;
    Size ts = MeasurePlainOrRichText("Result", DefaultFont(), INT_MAX);
    Ctrl parent;
    StaticText t;
    parent.AddChild(&t);
    parent.SetRect(0, 0, 200, 100);
    t.SetRect(0, 0, 100, 20);
    // 100 is the width of the text's own rectangle, so right alignment puts the start at 100 -
    // ts.cx.
    t.SetText("Result").SetAlign(ALIGN_RIGHT);
    struct Case { bool enabled; int texts; Color ink; };
    const Case cases[] = {
        { true,  1, LookLabelText() },
        { false, 2, LookDisabledText() },   // the embossed copy first
    };
    for (const Case& c : cases) {
        // Only the parent is switched, never the text itself, so the grey ink shows that painting
        // asks about the ancestors too.
        parent.Enable(c.enabled);
        DrawingDraw w(100, 20);
        t.Paint(w);
        Vector<DrawingCommand> texts;
        for (const DrawingCommand& cmd : w.GetCommands())
            if (cmd.opcode == DRAWING_TEXT)
                texts.Add(cmd);
        // The count tells the two states apart as well: a disabled text is recorded twice. The
        // checks below look at the last one, which is the caption itself.
        ASSERT_EQ(texts.GetCount(), c.texts);
        EXPECT_EQ(texts.Top().x, 100 - ts.cx);
        EXPECT_EQ(texts.Top().y, (20 - ts.cy) / 2);
        EXPECT_EQ(texts.Top().color, c.ink);
    }
}

namespace {

// Where a group box of the size, in the look, draws which colour.
struct BoxProbe { int x, y; Color (*color)(); };
struct BoxCase {
    const char*           name;
    int                   style;
    int                   cx, cy;     // 0: from the font (low or narrow)
    std::vector<BoxProbe> probes;     // y < 0 counts from the caption's middle line t
};

// The colour of a pixel that the box has left alone, in the form the probes need.
Color BoxBackground() { return Marker(); }

}

TEST(LabelBox, DrawsAGrooveOrARoundedBoxOrOneLineInEitherLook)
{
    DistinctLookColors looks;
    int fh = Draw::StandardFontHeight();
    // Too low or too narrow for a frame around anything, so the box becomes a single line through
    // its middle. With a font 16 high the low box is 20 high and its dark row is 10.
    int lowH = fh + 4, narrowW = fh;
    // Stands for a row that is known only once the box has its text; the loop below puts the real
    // one in its place.
    const int T = -1;   // the caption's middle line
    // Style 1 draws a dark line with a light one to its right or below it: columns 0 and 1 at the
    // left, 118 and 119 at the right, rows 78 and 79 at the bottom. Style 2 draws one line around,
    // and its corner at 0,79 stays empty while 1,78 is coloured, which makes it round. As a single
    // line, style 2 has light on both sides of the dark.
    const BoxCase cases[] = {
        { "classic groove", 1, 120, 80,
          { { 0, 40, LookShadow }, { 1, 40, LookLight }, { 118, 40, LookShadow }, { 119, 40, LookLight },
            { 60, 78, LookShadow }, { 60, 79, LookLight }, { 110, T, LookShadow }, { 60, 40, BoxBackground } } },
        { "themed rounded box", 2, 120, 80,
          { { 0, 40, LookLabelBoxLine }, { 119, 40, LookLabelBoxLine }, { 60, 79, LookLabelBoxLine },
            { 110, T, LookLabelBoxLine }, { 1, 78, LookLabelBoxLine }, { 0, 79, BoxBackground },
            { 1, 40, BoxBackground } } },
        { "classic low", 1, 120, 0, { { 115, lowH / 2, LookShadow }, { 115, lowH / 2 + 1, LookLight },
                                      { 115, lowH / 2 - 1, BoxBackground } } },
        { "themed low", 2, 120, 0, { { 115, lowH / 2 - 1, LookLight }, { 115, lowH / 2, LookShadow },
                                     { 115, lowH / 2 + 1, LookLight } } },
        { "classic narrow", 1, 0, 100, { { narrowW / 2, 95, LookShadow }, { narrowW / 2 + 1, 95, LookLight } } },
        { "themed narrow", 2, 0, 100, { { narrowW / 2 - 1, 95, LookLight }, { narrowW / 2, 95, LookShadow },
                                        { narrowW / 2 + 1, 95, LookLight } } },
    };
    for (const BoxCase& c : cases) {
        SetLookGuiStyle(c.style);
        LabelBox box;
        box.SetText("Group");
        Size sz(c.cx ? c.cx : narrowW, c.cy ? c.cy : lowH);
        box.SetRect(0, 0, sz.cx, sz.cy);
        // The top line runs through the middle of the caption, at half its height rounded down.
        int t = box.GetLabelSize().cy / 2;
        Image m = PaintImage(sz, [&](Draw& w) { box.Paint(w); });
        for (const BoxProbe& p : c.probes) {
            int y = p.y == T ? t : p.y;
            EXPECT_EQ(PixelAt(m, p.x, y), p.color()) << c.name << " at " << p.x << "," << y;
        }
    }
}

TEST(LabelBox, CaptionCutsTheTopLineAndTheInteriorIsLeftToChildren)
{
    DistinctLookColors looks;
    SetLookGuiStyle(1);
    LabelBox box;
    EXPECT_EQ(box.GetVAlign(), ALIGN_LEFT);
    EXPECT_EQ(box.GetInk(), LookLabelBoxText());
    box.SetText("Group");
    box.SetRect(0, 0, 120, 80);
    Size ls = box.GetLabelSize();
    int t = ls.cy / 2;
    Image m = PaintImage(Size(120, 80), [&](Draw& w) { box.Paint(w); });
    // Between the groove's corner and the caption's start the line is cut out.
    EXPECT_EQ(PixelAt(m, t + 1, t), Marker());
    // A few pixels past the end of the caption the line goes on. With a caption of 40 x 16, t is
    // 8: the cut is probed at x = 9 and the line at x = 8 + 40 + 4 = 52.
    EXPECT_EQ(PixelAt(m, t + ls.cx + 4, t), LookShadow());
    // The groove takes two pixels at the left, right and bottom, and the caption its full height
    // at the top. The box leaves the rest unpainted.
    EXPECT_EQ(box.GetUnpaintedRect(), Rect(2, ls.cy, 118, 78));
    box.SetText("");
    // Without a text the top may shrink to the caption's height, but not below the two rows of the
    // groove.
    EXPECT_EQ(box.GetUnpaintedRect().top, std::max(box.GetLabelSize().cy, 2));
}

namespace {

// Shows which colours it was handed: the left half is filled with the ink and the right half with
// the paper. The right half takes the remaining width, so an odd width leaves no gap: 5 splits
// into 2 and 3.
struct InkDisplay : Display {
    void PaintValue(Draw& w, const Rect& r, const Value&, Color ink, Color paper, dword) const override
    {
        w.FillRect(r.left, r.top, r.GetWidth() / 2, r.GetHeight(), ink);
        w.FillRect(r.left + r.GetWidth() / 2, r.top, r.GetWidth() - r.GetWidth() / 2, r.GetHeight(), paper);
    }
    // The value itself is the width, so the control's minimum size proves that its value reached
    // the display.
    Size PreferredSize(const Value& v) const override { return Size(v.ToInt(), 7); }
};

}

TEST(DisplayCtrl, ShowsItsValueThroughTheDisplayInTextOnPaper)
{
    DistinctLookColors looks;
    InkDisplay display;
    DisplayCtrl c;
    // With neither a display nor a value set, the control asks for no room.
    EXPECT_EQ(c.GetMinSize(), Size(0, 0));
    c.SetDisplay(display);
    c.SetData(30);
    EXPECT_EQ(c.GetData(), Value(30));
    EXPECT_EQ(c.GetMinSize(), Size(30, 7));
    // Wider than the 30 the display prefers. The display gets all 40, so the ink ends at column
    // 19, and columns 5 and 35 lie well inside the two halves.
    c.SetRect(0, 0, 40, 10);
    Image m = PaintImage(Size(40, 10), [&](Draw& w) { c.Paint(w); });
    EXPECT_EQ(PixelAt(m, 5, 5), LookText());
    EXPECT_EQ(PixelAt(m, 35, 5), LookPaper());
}
