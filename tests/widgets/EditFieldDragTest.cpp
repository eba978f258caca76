// Drag and drop on the edit field: in-process offers over a fake data object of another program,
// hovering (the drop caret) and dropping, from this field and from elsewhere, copy and move, refusals,
// the scrolling steps near the edges, and the selection's data per format.
#include "EditFieldSupport.h"

#include "hostile/widgetcore/FakeDataObject.h"
#include "widgetcore/Clip.h"
#include "widgetcore/DragInternal.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace JovTest;
using namespace JovHostile;

namespace {

// A field in a window with a data object offering text, as another program's drag would.
struct DropFixture {
    FieldWindow     w;
    FakeDataObject* data = new FakeDataObject;

    // The drag source is state shared beyond this fixture, and Drops points it at the field inside
    // w. It has to be cleared here, before w is destroyed, or the next case would start with a
    // pointer to a dead field. Release gives back the reference the fixture has held since
    // creating the object.
    ~DropFixture()
    {
        GetDragState().source = nullptr;
        data->Release();
    }

    void OfferText(const WString& text) { data->Offer("wtext", TextAsClipFormat(text, "wtext")); }

    // The view point in the left half of the character at pos.
    Point At(int pos) const { return Point(2 + w.field.OffsetOf(pos) - w.field.GetScroll() + 1, 3); }
};

// A filter returns the character to insert, or 0 to drop it. The text "12" therefore leaves
// nothing to insert.
int AsciiLettersOnly(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ? c : 0; }

enum Setup { PLAIN, MAXLEN5, LETTERS, READ_ONLY };

// The fields up to setup describe the field before the drop, the next four the drop itself, and
// the rest the outcome. The position at counts in the text before the drop, while selStart and
// selEnd count in the text after it and are equal when nothing is selected. actionAfter is what
// the offer reports back to the source.
struct DropCase {
    const char*    name;
    const wchar_t* text;
    int            cursor;
    int            anchor;
    Setup          setup;
    bool           fromHere;
    int            action;
    const wchar_t* dropped;
    int            at;
    const wchar_t* after;
    int            selStart;
    int            selEnd;
    int            actionAfter;
    int            fired;
};

// A self move removes the selection first, so a later drop position shifts left by its length.
// With "one " (0 to 4) dropped at 8, the place becomes 8 - 4 = 4 and the moved text ends up
// selected from 4 to 8. It is reported as COPY because the field has already removed the old text;
// MOVE would ask the source to delete once more. In the refused self move the place is 5 - 3 = 2
// in "aef". A refused drop still fires the action, except in the read-only field, which leaves the
// offer untouched.
const DropCase dropCases[] = {
    { "copy from elsewhere", L"abcd", 0, -1, PLAIN, false, ClipOffer::COPY, L"XY", 2,
      L"abXYcd", 2, 4, ClipOffer::COPY, 1 },
    { "move from elsewhere", L"abcd", 0, -1, PLAIN, false, ClipOffer::MOVE, L"XY", 2,
      L"abXYcd", 2, 4, ClipOffer::MOVE, 1 },
    { "self move to a later place", L"one two three", 4, 0, PLAIN, true, ClipOffer::MOVE, L"one ", 8,
      L"two one three", 4, 8, ClipOffer::COPY, 1 },
    { "self drop on its own selection", L"abcdef", 4, 1, PLAIN, true, ClipOffer::MOVE, L"bcd", 2,
      L"abcdef", 1, 4, ClipOffer::COPY, 1 },
    { "drop from elsewhere on the selection", L"abcdef", 4, 1, PLAIN, false, ClipOffer::COPY, L"XY", 2,
      L"aXYef", 1, 3, ClipOffer::COPY, 1 },
    { "move from elsewhere beside a selection", L"abcdef", 2, 0, PLAIN, false, ClipOffer::MOVE, L"Z", 4,
      L"abcdZef", 4, 5, ClipOffer::MOVE, 1 },
    { "a line break ends the dropped text", L"ab", 0, -1, PLAIN, false, ClipOffer::COPY, L"X\r\nY", 1,
      L"aXb", 1, 2, ClipOffer::COPY, 1 },
    // Nothing received: no move is reported, so the source keeps its text.
    { "refused by the maximum length", L"abcd", 0, -1, MAXLEN5, false, ClipOffer::MOVE, L"XY", 2,
      L"abcd", 2, 2, ClipOffer::NONE, 1 },
    { "every character filtered", L"abcd", 0, -1, LETTERS, false, ClipOffer::MOVE, L"12", 2,
      L"abcd", 2, 2, ClipOffer::NONE, 1 },
    { "refused self move loses the selection", L"abcdef", 4, 1, LETTERS, true, ClipOffer::MOVE, L"12", 5,
      L"aef", 2, 2, ClipOffer::NONE, 1 },
    { "read-only", L"abcd", 0, -1, READ_ONLY, false, ClipOffer::MOVE, L"XY", 2,
      L"abcd", 0, 0, ClipOffer::MOVE, 0 },
};

} // namespace

TEST(EditFieldDrag, Drops)
{
    for (const DropCase& c : dropCases) {
        DropFixture f;
        EditField& field = f.w.field;
        field.SetText(c.text);
        switch (c.setup) {
        case MAXLEN5:   field.SetMaxLength(5); break;
        case LETTERS:   field.SetFilter(AsciiLettersOnly); break;
        case READ_ONLY: field.SetEditable(false); break;
        default:        break;
        }
        Point at = f.At(c.at);
        if (c.anchor >= 0) {
            // The first call sets the fixed end, the second extends from it, so the anchor and the
            // cursor land as the case names them.
            field.PlaceCursor(c.anchor);
            field.PlaceCursor(c.cursor, true);
        }
        else
            field.PlaceCursor(c.cursor);
        f.OfferText(c.dropped);
        // Declared after the fixture, so it is destroyed first, while the data object still
        // exists.
        EnteredTarget entered(f.data);
        // An offer made with true is the drop itself; the hover test passes false.
        ClipOffer d = entered.Offer(true);
        d.SetAllowedActions(ClipOffer::COPY | ClipOffer::MOVE);
        d.SetAction(c.action);
        // The source pointer is how the field can tell a drag of its own text from one that
        // started elsewhere. It must be set before DragAndDrop.
        if (c.fromHere)
            GetDragState().source = &field;
        field.DragAndDrop(at, d);
        EXPECT_EQ(Narrow(field.GetText()), Narrow(c.after)) << c.name;
        // The return value is not needed: both ends are written without a selection too, which
        // gives the equal pairs in the table.
        int start, end;
        field.GetSelection(start, end);
        EXPECT_EQ(start, c.selStart) << c.name;
        EXPECT_EQ(end, c.selEnd) << c.name;
        EXPECT_EQ(d.GetAction(), c.actionAfter) << c.name;
        EXPECT_EQ(f.w.actions, c.fired) << c.name;
        // The undo text is the whole text before the drop, also where the drop was refused after
        // the selection had gone. The read-only case fires nothing and is not checked for focus or
        // undo.
        if (c.fired) {
            EXPECT_TRUE(field.HasFocus()) << c.name;
            EXPECT_EQ(Narrow(field.GetUndoText()), Narrow(c.text)) << c.name;
        }
    }
}

TEST(EditFieldDrag, HoveringShowsTheDropCaretUntilTheDragLeaves)
{
    DropFixture f;
    EditField& field = f.w.field;
    field.SetText("abcdef");
    f.OfferText(L"XY");
    EnteredTarget entered(f.data);
    Font font = field.GetFont();
    // Two positions in turn, each with a new offer, so the caret has to follow the pointer and not
    // stay where it first appeared.
    for (int pos : { 2, 4 }) {
        ClipOffer d = entered.Offer(false);
        field.DragAndDrop(f.At(pos), d);
        EXPECT_TRUE(d.IsAccepted());
        // The caret is one pixel wide and moved left by the right bearing of 'o'. Its height is
        // the cell height, cut to what remains between equal margins: a cell of 16 in a field 20
        // high with a text top of 3 would give min(16, 20 - 6) = 14.
        int left = field.OffsetOf(pos) + 2 - font.RightBearing('o');
        int ty = field.TextTop();
        EXPECT_EQ(field.GetDropCaret(),
                  Rect(left, ty, left + 1, ty + std::min(font.CellHeight(), field.GetSize().cy - 2 * ty)));
    }
    EXPECT_EQ(Narrow(field.GetText()), "abcdef");
    field.DragLeave();
    EXPECT_TRUE(field.GetDropCaret().IsEmpty());

    // Without text on offer there is no caret.
    FakeDataObject* files = new FakeDataObject;
    files->Offer("files", String("x"));
    {
        // The inner block ends the target's hold on the object before the Release that follows it.
        EnteredTarget other(files);
        ClipOffer d = other.Offer(false);
        field.DragAndDrop(f.At(2), d);
        EXPECT_TRUE(field.GetDropCaret().IsEmpty());
    }
    files->Release();
}

TEST(EditFieldDrag, DragRepeatScrollsNearTheEdgesWithinTheText)
{
    FieldWindow w;
    w.field.SetText(WString('W', 80));
    int cx = w.field.GetSize().cx;
    // The furthest useful scroll: the width of the text plus its inset, less the width of the
    // field, and 0 when the text fits.
    int limit = std::max(w.field.OffsetOf(80) + 2 - cx, 0);
    // The two steps to the right below move 3 pixels each. With a smaller limit the second could
    // be cut short and the expected 6 would be wrong.
    ASSERT_GT(limit, 6);
    w.field.DragRepeat(Point(cx / 2, 3));
    EXPECT_EQ(w.field.GetScroll(), 0);
    w.field.DragRepeat(Point(2, 3));
    EXPECT_EQ(w.field.GetScroll(), 0);
    w.field.DragRepeat(Point(cx - 2, 3));
    w.field.DragRepeat(Point(cx - 2, 3));
    EXPECT_EQ(w.field.GetScroll(), 6);
    w.field.DragRepeat(Point(2, 3));
    EXPECT_EQ(w.field.GetScroll(), 3);
    // From a scroll of 3, this many steps of 3 pixels would go far past the limit, so ending
    // exactly on it shows that the scroll is held there.
    for (int i = 0; i < limit; i++)
        w.field.DragRepeat(Point(cx - 1, 3));
    EXPECT_EQ(w.field.GetScroll(), limit);
    w.field.SetEditable(false);
    // The same point scrolled the editable field back by 3; a read-only field takes no drops and
    // does not scroll for them.
    w.field.DragRepeat(Point(2, 3));
    EXPECT_EQ(w.field.GetScroll(), limit);
}

TEST(EditFieldDrag, SelectionDataPerFormat)
{
    TestField t;
    EXPECT_TRUE(t.field.GetSelectionData("text").IsEmpty());
    // The selection runs from 1 to 4 and leaves out the last x. It includes a character outside
    // ASCII, so the narrow and the wide format have to be converted separately.
    t.Place(L"abc\x0161x", 4, 1);
    EXPECT_EQ(t.field.GetSelectionData("text"), WString(L"bc\x0161").ToNarrow());
    EXPECT_EQ(t.field.GetSelectionData("wtext"), TextAsClipFormat(WString(L"bc\x0161"), "wtext"));
    EXPECT_TRUE(t.field.GetSelectionData("dib").IsEmpty());
}

TEST(EditFieldDrag, NoDragStartsWithoutASelectionOrInPasswordMode)
{
    // Each of these returns before the drag loop would start; a started loop would block this test.
    TestField t;
    t.field.SetText("abcdef");
    t.field.LeftDrag(Point(5, 3), 0);
    t.Place(L"abcdef", 4, 1);
    // There is a selection now, from 1 to 4, but the press lies 20 pixels past the end of the text
    // and so outside it.
    t.field.LeftDrag(Point(2 + t.field.OffsetOf(6) + 20, 3), 0);
    t.field.SetPassword();
    // This point is inside the selection, which leaves the password mode as the reason that no
    // drag starts.
    t.field.LeftDrag(Point(2 + t.field.OffsetOf(2), 3), 0);
    EXPECT_EQ(Narrow(t.field.GetText()), "abcdef");
    EXPECT_EQ(t.actions, 0);
}
