// The edit field's geometry and painting: characters to pixels and back, the caret, the standard
// height per frame room, and paints into an image target read back by colour: the paper per state,
// the selection, asterisks, the placeholder, right alignment, a derived field's colours, auto width
// and scrolling. Widths come from the field's font.
#include "EditFieldSupport.h"
#include "Pixels.h"

#include "draw/Look.h"
#include "draw/PixelBuffer.h"
#include "services/ErrorValue.h"

#include <gtest/gtest.h>

#include <map>

using namespace Jov;
using namespace JovTest;

namespace {

// Every colour of the style its own.
const EditFieldStyle& DistinctStyle()
{
    // One static object refilled on each call, so the returned reference outlives any field given
    // the style. With every colour different, a pixel's colour alone tells which part of the style
    // painted it.
    static EditFieldStyle s;
    s = EditField::DefaultStyle();
    s.paper = Color(250, 250, 240);
    s.focusPaper = Color(240, 250, 250);
    s.disabledPaper = Color(0, 0, 128);
    s.invalidPaper = Color(255, 200, 200);
    s.text = Color(10, 10, 10);
    s.disabledText = Color(100, 100, 100);
    s.selectionPaper = Color(0, 0, 200);
    s.selectionText = Color(255, 255, 0);
    return s;
}

// Paints straight into an image the size of the field's view, so no window is needed and pixel
// coordinates are view coordinates. Pixels the field leaves unpainted read back as Marker().
Image PaintField(EditField& f)
{
    return PaintImage(f.GetSize(), [&](Draw& w) { f.Paint(w); });
}

// The colour most pixels of r have.
Color Dominant(const Image& m, const Rect& r)
{
    // Counts exact colours, so paper wins over glyphs as long as it covers more pixels than any
    // single ink shade. On a tie the lowest raw value wins, because the map is ordered and only a
    // larger count replaces the best.
    std::map<dword, int> counts;
    for (int y = r.top; y < r.bottom; y++)
        for (int x = r.left; x < r.right; x++)
            counts[PixelAt(m, x, y).GetRaw()]++;
    dword best = 0;
    int most = -1;
    for (auto& c : counts)
        if (c.second > most) {
            most = c.second;
            best = c.first;
        }
    return Color::FromRaw(best);
}

// Only exact matches count, so a pixel blended at a glyph's edge is left out. That is why the
// tests ask for more than zero ink pixels and not for an amount.
int CountColor(const Image& m, const Rect& r, Color c)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; y++)
        for (int x = r.left; x < r.right; x++)
            n += PixelAt(m, x, y) == c;
    return n;
}

// The text line's pixels from x0 to x1 of the view.
Rect LineRect(const EditField& f, int x0, int x1)
{
    // One character cell high, with x1 itself excluded. The caller adds the 2 pixels before the
    // text and takes off any scroll.
    int ty = f.TextTop();
    return Rect(x0, ty, x1, ty + f.GetFont().CellHeight());
}

// The hot spot matters only to the frame height test; the icon uses the default.
Image SolidImage(Size sz, Color c, Point hotspot = Point(0, 0))
{
    PixelBuffer b(sz);
    for (int y = 0; y < sz.cy; y++)
        for (int x = 0; x < sz.cx; x++)
            b[y][x] = c.ToPixel();
    b.SetHotSpot(hotspot);
    return Image(b);
}

// Fails on the first character outside 0 to 9 and hands back other values unchanged: "12" passes,
// "1x" gives an error at the x. Empty text has no character to fail on and passes.
class InvalidIfNotDigits : public Convert {
public:
    Value Parse(const Value& v) const override
    {
        String s = v.ToString();
        for (const char* p = s.Begin(); p < s.End(); p++)
            if (*p < '0' || *p > '9')
                return MakeErrorValue("digits only");
        return v;
    }
};

} // namespace

TEST(EditFieldGeometry, OffsetsAndPositionsFollowTheFont)
{
    TestField t;
    t.field.SetText("Wide");
    Font f = t.field.GetFont();
    int ww = f.CharWidth('W'), wi = f.CharWidth('i');
    EXPECT_EQ(t.field.OffsetOf(0), 0);
    EXPECT_EQ(t.field.OffsetOf(2), ww + wi);
    // A position past the end measures as the end of the text.
    EXPECT_EQ(t.field.OffsetOf(99), t.field.OffsetOf(4));

    struct PosCase { int x; int pos; };
    // The text starts 2 pixels into the view, and a character's middle decides between the
    // position before it and the one after. With a W 13 pixels wide, x = 7 is still position 0 and
    // x = 8 is already 1. The probe right of the middle of the i rounds up and adds 1, so it lies
    // past the middle for odd and even widths.
    const PosCase cases[] = {
        { 0, 0 }, { 1, 0 }, { 2, 0 },
        { 2 + ww / 2 - 1, 0 },                 // left half of the first character
        { 2 + ww / 2, 1 },                     // its right half
        { 2 + ww + wi / 2 - 1, 1 },
        { 2 + ww + (wi + 1) / 2 + 1, 2 },
        { 2 + t.field.OffsetOf(4) + 50, 4 },   // past the end
    };
    for (const PosCase& c : cases)
        EXPECT_EQ(t.field.PositionAt(c.x), c.pos) << c.x;
}

TEST(EditFieldGeometry, PasswordFieldsMeasureAsterisks)
{
    TestField t;
    t.field.SetPassword();
    t.field.SetText("Wim");
    // Each character takes an asterisk's width whatever its own, so W, i and m all count the same.
    // A point 20 asterisks along is past the text and gives its length, 3.
    int star = t.field.GetFont().CharWidth('*');
    EXPECT_EQ(t.field.OffsetOf(3), 3 * star);
    EXPECT_EQ(t.field.PositionAt(2 + star), 1);
    EXPECT_EQ(t.field.PositionAt(2 + 2 * star), 2);
    EXPECT_EQ(t.field.PositionAt(2 + 20 * star), 3);
    t.field.PlaceCursor(2);
    EXPECT_EQ(t.field.CaretRect(2).left - t.field.CaretRect(1).left, star);
}

TEST(EditFieldGeometry, CaretAndTextLine)
{
    TestField t;
    t.field.SetText("abc");
    Font f = t.field.GetFont();
    int cy = t.field.GetSize().cy;
    // The line is centred, with an odd spare pixel going above it. A view 20 high with a cell of
    // 15 puts the top at 3, leaving 2 below.
    int top = (cy - f.CellHeight() + 1) / 2;
    EXPECT_EQ(t.field.TextTop(), top);
    Rect caret = t.field.CaretRect(2);
    EXPECT_EQ(caret.left, t.field.OffsetOf(2) + 2 + f.LeftBearing('o') - f.RightBearing('o'));
    EXPECT_EQ(caret.top, top);
    EXPECT_EQ(caret.GetWidth(), 1);
    // The caret keeps the same gap below as above, even if that makes it shorter than the cell:
    // with a view of 20, a cell of 15 and a top of 3 it is 14 high.
    EXPECT_EQ(caret.GetHeight(), std::min(f.CellHeight(), cy - 2 * top));
    EXPECT_EQ(t.field.GetMinSize(), t.field.AddFrameSize(10, f.CellHeight() + 4));
}

TEST(EditFieldGeometry, StandardHeightFollowsTheRoomOfTheFieldFrame)
{
    Font f = DefaultFont();
    for (int m = 1; m <= 4; m++) {
        // Writes to the shared default style, which ResetLookVars puts back after the loop. The
        // checks are EXPECT and not ASSERT, so a failure still reaches that reset.
        EditField::DefaultStyle().Write().edge[0] = SolidImage(Size(2 * m + 1, 2 * m + 1), Black(), Point(m, m));
        Rect margins = LookMargins(EditField::DefaultStyle().edge[0]);
        int room = margins.top + margins.bottom;
        // The more room the frame takes, the less is added to the text height: margins of 1 above
        // and below make a room of 2 and add 4, margins of 2 make 4 and add 2, and margins of 3 or
        // more add nothing.
        int extra = room <= 2 ? 4 : room <= 4 ? 2 : 0;
        // The form given a font leaves the frame's room out of the height, while the form without
        // arguments includes it.
        EXPECT_EQ(EditField::StandardHeight(f), f.CellHeight() + extra) << room;
        EXPECT_EQ(EditField::StandardHeight(), f.CellHeight() + extra + room) << room;
    }
    ResetLookVars();
}

TEST(EditFieldPaint, PaperFollowsTheState)
{
    enum Setup { UNFOCUSED, FOCUSED, DISABLED, READ_ONLY, NO_BACKGROUND, INVALID, INVALID_NO_BACKGROUND,
                 SHOW_INVALID, DISABLED_INVALID };
    // The paper is a pointer to a style member, looked up in the style when the case runs. Null
    // means that the field paints no paper at all.
    struct PaperCase { Setup setup; Color EditFieldStyle::*paper; };
    const PaperCase cases[] = {
        { UNFOCUSED,             &EditFieldStyle::paper },
        { FOCUSED,               &EditFieldStyle::focusPaper },
        { DISABLED,              &EditFieldStyle::disabledPaper },
        { READ_ONLY,             &EditFieldStyle::disabledPaper },
        { NO_BACKGROUND,         nullptr },
        { INVALID,               &EditFieldStyle::invalidPaper },
        { INVALID_NO_BACKGROUND, &EditFieldStyle::invalidPaper },
        { SHOW_INVALID,          &EditFieldStyle::invalidPaper },
        { DISABLED_INVALID,      &EditFieldStyle::disabledPaper },
    };
    // Static, so that it outlives each field it is given to.
    static InvalidIfNotDigits digits;
    for (const PaperCase& c : cases) {
        // A new window for each case, so that focus, flags and converts do not carry over to the
        // next one.
        FieldWindow w;
        const EditFieldStyle& st = DistinctStyle();
        w.field.SetStyle(st);
        w.field.SetText("12");
        switch (c.setup) {
        case FOCUSED:               ASSERT_TRUE(w.field.SetFocus()); break;
        case DISABLED:              w.field.Disable(); break;
        case READ_ONLY:             w.field.SetEditable(false); break;
        case NO_BACKGROUND:         w.field.SetNoBackground(); break;
        // "1x" fails the convert, and invalid paper is painted even where the field otherwise has
        // no background. Disabling beats invalid, and SetShowInvalid gives the invalid paper to
        // the valid "12".
        case INVALID:               w.field.SetConvert(digits).SetText("1x"); break;
        case INVALID_NO_BACKGROUND: w.field.SetConvert(digits).SetNoBackground().SetText("1x"); break;
        case SHOW_INVALID:          w.field.SetShowInvalid(); break;
        case DISABLED_INVALID:      w.field.SetConvert(digits).SetText("1x"); w.field.Disable(); break;
        default:                    break;
        }
        Image m = PaintField(w.field);
        Color expected = c.paper ? st.*c.paper : Marker();
        // Opposite corners lie clear of the text, so they show the paper alone and show that it
        // reaches the edges of the view.
        EXPECT_EQ(PixelAt(m, 0, 0), expected) << c.setup;
        EXPECT_EQ(PixelAt(m, m.GetWidth() - 1, m.GetHeight() - 1), expected) << c.setup;
    }
}

TEST(EditFieldPaint, SelectionColoursAndTheirSwapWhenDisabled)
{
    const EditFieldStyle& st = DistinctStyle();
    for (bool enabled : { true, false }) {
        TestField t;
        t.field.SetStyle(st);
        t.field.SetText("MMMM");
        t.field.SetSelection(1, 3);
        t.field.Enable(enabled);
        Image m = PaintField(t.field);
        // Characters 1 and 2 are selected; the other rectangle starts after the last character and
        // so holds only paper.
        Rect sel = LineRect(t.field, 2 + t.field.OffsetOf(1), 2 + t.field.OffsetOf(3));
        Rect rest = LineRect(t.field, 2 + t.field.OffsetOf(4), t.field.GetSize().cx - 2);
        // A disabled field swaps its own two colours for the selection: the disabled text colour
        // becomes the paper and the disabled paper the ink.
        EXPECT_EQ(Dominant(m, sel), enabled ? st.selectionPaper : st.disabledText) << enabled;
        EXPECT_GT(CountColor(m, sel, enabled ? st.selectionText : st.disabledPaper), 0) << enabled;
        EXPECT_EQ(Dominant(m, rest), enabled ? st.paper : st.disabledPaper) << enabled;
    }
}

TEST(EditFieldPaint, PasswordFieldsShowAsterisks)
{
    const EditFieldStyle& st = DistinctStyle();
    TestField t;
    t.field.SetStyle(st);
    t.field.SetPassword();
    t.field.SetText("iiii");
    Image m = PaintField(t.field);
    int star = t.field.GetFont().CharWidth('*');
    EXPECT_GT(CountColor(m, LineRect(t.field, 2, 2 + 4 * star), st.text), 0);
    EXPECT_EQ(CountColor(m, LineRect(t.field, 2 + 4 * star, t.field.GetSize().cx), st.text), 0);
}

TEST(EditFieldPaint, PlaceholderInEachSetterForm)
{
    const EditFieldStyle& st = DistinctStyle();
    Color ink(200, 0, 0);
    Color iconColor(0, 180, 0);
    Image icon = SolidImage(Size(5, 5), iconColor);
    struct Form { int kind; bool italic; bool hasIcon; };
    // The forms without a font use an italic one, while a font passed in is used as it is. The two
    // forms with an icon put it before the text.
    const Form forms[] = { { 0, true, false }, { 1, false, false }, { 2, true, true }, { 3, false, true } };
    for (const Form& form : forms) {
        TestField t;
        t.field.SetStyle(st);
        t.field.SetRightAlignUnfocused();
        Font plain = t.field.GetFont();
        switch (form.kind) {
        case 0: t.field.SetPlaceholder("Name", ink); break;
        case 1: t.field.SetPlaceholder("Name", plain, ink); break;
        case 2: t.field.SetPlaceholder(icon, "Name", ink); break;
        case 3: t.field.SetPlaceholder(icon, "Name", plain, ink); break;
        }
        EXPECT_EQ(Narrow(t.field.GetPlaceholderText()), "Name ");
        EXPECT_EQ((t.field.GetPlaceholderFont().flags & Font::ITALIC) != 0, form.italic) << form.kind;
        Image m = PaintField(t.field);
        // The icon is 5 pixels wide with a gap of 4 after it, so the text starts at 11 with an
        // icon and at 2 without.
        int textStart = 2 + (form.hasIcon ? 5 + 4 : 0);
        // Right alignment leaves the placeholder at the left.
        int width = t.field.MeasureChars(t.field.GetPlaceholderText().Begin(), 5, false, plain);
        // The width is measured in the plain font for all forms, so the check for no ink beyond it
        // leaves 2 pixels of slack. Its 5 characters are "Name" and the space the field adds.
        EXPECT_GT(CountColor(m, LineRect(t.field, textStart, textStart + width), ink), 0) << form.kind;
        EXPECT_EQ(CountColor(m, LineRect(t.field, textStart + width + 2, t.field.GetSize().cx), ink), 0) << form.kind;
        EXPECT_EQ(CountColor(m, LineRect(t.field, 2, 7), iconColor) > 0, form.hasIcon) << form.kind;

        // A single character of text is enough to hide the placeholder.
        t.field.SetText("x");
        m = PaintField(t.field);
        EXPECT_EQ(CountColor(m, LineRect(t.field, 0, t.field.GetSize().cx), ink), 0) << form.kind;
    }
}

TEST(EditFieldPaint, RightAlignmentOnlyWithoutTheFocus)
{
    const EditFieldStyle& st = DistinctStyle();
    FieldWindow w;
    w.field.SetStyle(st);
    w.field.SetRightAlignUnfocused();
    w.field.SetText("ab");
    int cx = w.field.GetSize().cx;
    // Right-aligned text ends 2 pixels before the view's edge: in a view 200 wide, text of 15
    // pixels starts at 183.
    int start = cx - 2 - w.field.OffsetOf(2);
    Image m = PaintField(w.field);
    EXPECT_EQ(CountColor(m, LineRect(w.field, 0, start - 2), st.text), 0);
    EXPECT_GT(CountColor(m, LineRect(w.field, start, cx - 2), st.text), 0);
    // Taking the focus moves the same text back to the left, so the second paint expects ink at 2
    // and none beyond the text's end plus 2 pixels of slack.
    ASSERT_TRUE(w.field.SetFocus());
    w.field.PlaceCursor(0);
    m = PaintField(w.field);
    EXPECT_GT(CountColor(m, LineRect(w.field, 2, 2 + w.field.OffsetOf(2)), st.text), 0);
    EXPECT_EQ(CountColor(m, LineRect(w.field, w.field.OffsetOf(2) + 4, cx), st.text), 0);
}

TEST(EditFieldPaint, ADerivedFieldColoursCharacters)
{
    struct Colouring : EditField {
        void ColorizeChars(Vector<CharColor>& colors) override
        {
            // ASSERT leaves only this override, not the test, but that is enough to keep colors[1]
            // from being reached when the count is wrong. The entries arrive already filled with
            // the field's normal colours, so a derived field changes just the ones it wants.
            ASSERT_EQ(colors.GetCount(), GetLength());
            EXPECT_EQ(colors[0].paper, GetStyle().paper);
            colors[1].paper = Color(0, 200, 0);
        }
    };
    Colouring f;
    f.SetStyle(DistinctStyle());
    f.SetRect(0, 0, 200, EditField::StandardHeight());
    f.SetText("MMM");
    Image m = PaintField(f);
    // The middle character shows the changed paper and the one after it the normal paper, so the
    // colour stays within its own character.
    EXPECT_EQ(Dominant(m, LineRect(f, 2 + f.OffsetOf(1), 2 + f.OffsetOf(2))), Color(0, 200, 0));
    EXPECT_EQ(Dominant(m, LineRect(f, 2 + f.OffsetOf(2), 2 + f.OffsetOf(3))), DistinctStyle().paper);
}

TEST(EditFieldPaint, AutoWidthFollowsTheText)
{
    FieldWindow w(Rect(10, 10, 60, 10 + EditField::StandardHeight()));
    w.field.SetAutoWidth(150);
    w.field.SetText("ab");
    // The size of a frame around nothing is the frame alone. The width is then the text, 2 pixels
    // on each side and the frame, limited to the 150 given to SetAutoWidth, with the left edge
    // staying at 10.
    int frame = w.field.AddFrameSize(0, 0).cx;
    EXPECT_EQ(w.field.GetRect().GetWidth(), w.field.OffsetOf(2) + 4 + frame);
    w.field.SetText(WString('W', 60));
    EXPECT_EQ(w.field.GetRect().GetWidth(), 150);
    EXPECT_EQ(w.field.GetRect().left, 10);
}

TEST(EditFieldPaint, TypingPastTheEdgeScrollsAndHomeScrollsBack)
{
    TestField t;
    Font f = t.field.GetFont();
    int w = t.field.GetSize().cx - 2;
    for (int i = 0; i < 60; i++)
        t.field.Key('W', 1);
    int x = t.field.OffsetOf(t.field.GetCursor());
    EXPECT_GT(t.field.GetScroll(), 0);
    // The caret must be in view, yet the scroll may go no more than one W too far. With the caret
    // at 600, a width of 198 and a W of 10, a scroll from 403 to 412 passes.
    EXPECT_LT(x + f.RightBearing('o'), t.field.GetScroll() + w);
    EXPECT_GE(x + f.RightBearing('o'), t.field.GetScroll() + w - f.CharWidth('W'));
    // Home brings the cursor to the start, where nothing needs to be scrolled away.
    t.field.Key(0x10024, 1);
    EXPECT_EQ(t.field.GetScroll(), 0);
}

TEST(EditFieldGeometry, OffsetsStayExactThroughEveryKindOfEdit)
{
    TestField t;
    EditField& f = t.field;
    // Compares each offset with a fresh measurement from the start of the text, which would expose
    // any width left stale by an edit. The cursor, the end, the middle and the start are tried
    // after every step.
    auto check = [&](const char* step) {
        const WString& s = f.GetText();
        for (int pos : { f.GetCursor(), s.GetLength(), s.GetLength() / 2, 0 })
            EXPECT_EQ(f.OffsetOf(pos), f.MeasureChars(s.Begin(), pos, f.IsPassword(), f.GetFont()))
                << step << " at " << pos;
    };
    // The steps build on each other, so their order matters. The text has 15 characters with the
    // cursor at its end; typing makes it 20, Backspace 19 and Delete 18.
    f.SetText(WString(L"Wil lim WWW iii"));
    f.PlaceCursor(15);
    check("set");
    f.Key('M', 5);
    check("typed at the end");
    f.Key(0x10008, 1);
    check("backspace at the end");
    f.PlaceCursor(3);
    f.Key(0x1002E, 1);
    check("delete in the middle");
    f.Key(0x30008, 1);
    check("word backspace");
    f.SetSelection(2, 9);
    f.Key('x', 1);
    check("typed over a selection");
    f.Undo();
    check("undo");
    // From here the text stays as it is while its widths change, first through the font and then
    // through the asterisks.
    Font bold = f.GetFont();
    bold.flags |= Font::BOLD;
    f.SetFont(bold);
    check("bold");
    f.SetPassword();
    check("password");
    f.SetPassword(false);
    f.PasteText(L"ii");
    check("paste");
}

// Only the characters the line shows are drawn: ink must reach every part of the line, from its left
// edge to its right one, at the characters the scroll brings there.
TEST(EditFieldPaint, AScrolledLongTextFillsTheWholeLine)
{
    const EditFieldStyle& st = DistinctStyle();
    for (bool password : { false, true }) {
        TestField t;
        t.field.SetStyle(st);
        t.field.SetPassword(password);
        WString text;
        // At 400 characters the text is far wider than the view, and the cursor at 250 leaves
        // hidden text on both sides.
        for (int i = 0; i < 400; i++)
            text.AppendChar("WWi Wo"[i % 6]);
        t.field.SetText(text);
        t.field.PlaceCursor(250);
        ASSERT_GT(t.field.GetScroll(), 0);
        Image m = PaintField(t.field);
        Font f = t.field.GetFont();
        // A band is more than two of the widest characters used, so the single spaces in the text
        // cannot leave one without ink.
        int band = 2 * std::max(f.CharWidth('W'), f.CharWidth('*')) + 2;
        int cx = t.field.GetSize().cx;
        for (int x = 2; x + band <= cx - 2; x += band)
            EXPECT_GT(CountColor(m, LineRect(t.field, x, x + band), st.text), 0) << password << " at " << x;
        // A character near the cursor is where its offset says (a W: "WWi Wo"[246 % 6]).
        int at = 2 + t.field.OffsetOf(246) - t.field.GetScroll();
        // Character 246 is just before the cursor and so in view. Its offset counts from the start
        // of the text, so the scroll is taken off to get its place in the view, and a password
        // field shows an asterisk's width there.
        int w = password ? f.CharWidth('*') : f.CharWidth(text[246]);
        EXPECT_GT(CountColor(m, LineRect(t.field, at, at + w), st.text), 0) << password;
    }
}
