// The edit field's text and data: SetText with and without the focus, the modified flag, SetData and
// GetData through converts, and the reformatting and selection on focus changes.
#include "EditFieldSupport.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace JovTest;

// An anchor of -1 means no selection. Without the focus SetText leaves the cursor at 0 and selects
// nothing; with it the new text is selected whole, from anchor 0 to cursor 5, the length of
// "hello". Setting text from code fires no action in either state.
TEST(EditFieldData, SetTextSelectsAllOnlyWithTheFocus)
{
    FieldWindow w;
    w.field.SetText("abc");
    EXPECT_EQ(w.field.GetCursor(), 0);
    EXPECT_EQ(w.field.GetAnchor(), -1);
    ASSERT_TRUE(w.field.SetFocus());
    w.field.SetText("hello");
    EXPECT_EQ(w.field.GetCursor(), 5);
    EXPECT_EQ(w.field.GetAnchor(), 0);
    EXPECT_EQ(w.actions, 0);
}

TEST(EditFieldData, TheSameTextTwiceOnlySetsTheModifiedFlag)
{
    TestField t;
    // Cursor 3 and anchor 1 match neither outcome of setting a new text, which would leave 0 and
    // -1, or 4 and 0 with the focus. Finding them unchanged below therefore shows that the
    // repeated SetText left the selection alone.
    t.Place(L"abcd", 3, 1);
    t.field.ClearModified();
    t.field.SetText("abcd");
    EXPECT_TRUE(t.field.IsModified());
    EXPECT_EQ(t.field.GetCursor(), 3);
    EXPECT_EQ(t.field.GetAnchor(), 1);
    t.field.Reset();
    EXPECT_FALSE(t.field.IsModified());
    EXPECT_TRUE(t.field.GetText().IsEmpty());
}

TEST(EditFieldData, DataGoesThroughTheConvert)
{
    // Each case sends data in through SetData, compares the text the convert makes of it, and
    // reads it back with GetData. Null shows as an empty text and comes back as Null, not as 0.
    struct DataCase {
        const Convert* convert;
        Value          data;
        const char*    text;
        Value          read;
    };
    static ConvertInt ints(0, 100);
    static ConvertDouble doubles;
    const DataCase cases[] = {
        { &NoConvertInstance(), Value(WString("x y")), "x y", Value(WString("x y")) },
        { &ints,                Value(42),             "42",  Value(42) },
        { &ints,                Value(Null),           "",    Value(Null) },
        { &doubles,             Value(2.5),            "2.5", Value(2.5) },
    };
    for (const DataCase& c : cases) {
        TestField t;
        t.field.SetConvert(*c.convert);
        t.field.SetData(c.data);
        EXPECT_EQ(t.field.GetNarrowText(), c.text);
        EXPECT_EQ(t.field.GetData(), c.read) << c.text;
        EXPECT_EQ(t.actions, 0);
    }
    TestField t;
    t.field.SetConvert(ints);
    // One above the upper bound of ints. GetData answers with an error value instead of limiting
    // the number to 100 or returning Null.
    t.field.SetText("101");
    EXPECT_TRUE(t.field.GetData().IsError());
}

TEST(EditFieldData, AnUnfocusedFieldFormatsWithTheInactiveConvert)
{
    FieldWindow w;
    SetTwoDecimalsUnfocused(w.field);
    w.field.SetData(7);
    EXPECT_EQ(w.field.GetNarrowText(), "7.00");

    // Taking the focus formats with the convert; losing it with the inactive convert again. Neither
    // is an edit: no undo, no modified flag, no action.
    w.field.ClearModified();
    ASSERT_TRUE(w.field.SetFocus());
    EXPECT_EQ(w.field.GetNarrowText(), "7");
    EXPECT_EQ(w.field.GetAnchor(), 0);
    EXPECT_EQ(w.field.GetCursor(), 1);
    // Set while the field has the focus, so the loss of focus has to parse "8.5" and write it
    // again with two decimals. It also drops the selection and puts the cursor back at 0.
    w.field.SetText("8.5");
    w.host.SetFocus();
    EXPECT_EQ(w.field.GetNarrowText(), "8.50");
    EXPECT_EQ(w.field.GetCursor(), 0);
    EXPECT_EQ(w.field.GetAnchor(), -1);
    EXPECT_TRUE(w.field.GetUndoText().IsEmpty());
    EXPECT_EQ(w.actions, 0);

    // A text that does not parse stays as it is.
    w.field.SetText("eight");
    ASSERT_TRUE(w.field.SetFocus());
    EXPECT_EQ(w.field.GetNarrowText(), "eight");
    w.host.SetFocus();
    EXPECT_EQ(w.field.GetNarrowText(), "eight");

    // Without the option the text is left alone.
    w.field.SetReformatOnFocus(false);
    // With reformatting still on, the same round trip of the focus would end in "9.00", as 8.5
    // became "8.50" above.
    w.field.SetText("9");
    ASSERT_TRUE(w.field.SetFocus());
    w.host.SetFocus();
    EXPECT_EQ(w.field.GetNarrowText(), "9");
}

TEST(EditFieldData, KeepSelectionKeepsTheSelectionWhenTheFocusLeaves)
{
    FieldWindow w;
    w.field.SetText("abcdef");
    ASSERT_TRUE(w.field.SetFocus());
    w.field.SetSelection(1, 3);
    // Without this option a loss of focus resets the cursor to 0 and the anchor to -1, which the
    // second half of the test shows once CancelInteraction has cleared the option.
    w.field.SetKeepSelection();
    w.host.SetFocus();
    EXPECT_EQ(w.field.GetAnchor(), 1);
    EXPECT_EQ(w.field.GetCursor(), 3);
    w.field.CancelInteraction();
    EXPECT_FALSE(w.field.GetOption(EditField::KEEP_SELECTION));
    ASSERT_TRUE(w.field.SetFocus());
    w.host.SetFocus();
    EXPECT_EQ(w.field.GetAnchor(), -1);
    EXPECT_EQ(w.field.GetCursor(), 0);
}

TEST(EditFieldData, SelectionSettersLimitTheirRange)
{
    TestField t;
    t.field.SetText("abcdef");
    // The first argument becomes the anchor and the second the cursor; -5 is raised to 0, the
    // start of the text.
    t.field.SetSelection(-5, 3);
    EXPECT_EQ(t.field.GetAnchor(), 0);
    EXPECT_EQ(t.field.GetCursor(), 3);
    t.field.SelectAll();
    int start, end;
    EXPECT_TRUE(t.field.GetSelection(start, end));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 6);
    // Equal ends make an empty selection: GetSelection returns false but still writes both ends,
    // here the cursor position 4.
    t.field.SetSelection(4, 4);
    EXPECT_FALSE(t.field.GetSelection(start, end));
    EXPECT_EQ(start, 4);
    EXPECT_EQ(end, 4);
    // The start is limited to the length, 6, and an end before the start does not give a reversed
    // selection. The result is a bare cursor at 6.
    t.field.SetSelection(9, 2);
    EXPECT_EQ(t.field.GetCursor(), 6);
    EXPECT_EQ(t.field.GetAnchor(), -1);
}

TEST(EditFieldData, TheEdgeFrameFollowsTheStateOnlyWithActiveEdge)
{
    static EditFieldStyle active;
    active = EditField::DefaultStyle();
    active.activeEdge = true;
    FieldWindow w;
    EditField& f = w.field;
    EXPECT_TRUE(f.UsesEdgeFrame());
    f.MouseEnter(Point(1, 1), 0);
    // The look indexes seen in this test are 0 normal, 1 under the pointer, 2 focused and 3
    // disabled.
    EXPECT_EQ(f.GetEdgeFrame().GetLookIndex(), 0) << "the default style paints the normal look";
    f.SetStyle(active);
    EXPECT_EQ(f.GetEdgeFrame().GetLookIndex(), 1);
    ASSERT_TRUE(f.SetFocus());
    EXPECT_EQ(f.GetEdgeFrame().GetLookIndex(), 2);
    // The focused look outranks the hovered one, so the pointer leaving changes nothing. Disabling
    // then gives look 3 even though the pointer has entered again.
    f.MouseLeave();
    EXPECT_EQ(f.GetEdgeFrame().GetLookIndex(), 2);
    f.MouseEnter(Point(1, 1), 0);
    f.Disable();
    EXPECT_EQ(f.GetEdgeFrame().GetLookIndex(), 3);
    // A frame set on the field itself ends the use of the edge frame, although the style still has
    // activeEdge set.
    f.SetFrame(0, EditFieldFrame());
    EXPECT_FALSE(f.UsesEdgeFrame());
}
