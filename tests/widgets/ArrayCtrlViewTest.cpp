// The list control as a person meets it in a dialog: rows painted in their colours with grid,
// cursor, selection and focus dots, the drag sample, a million virtual rows painting only what
// shows, sorting by a real click on a caption, the scroll bar dragged for real, editors over the
// cursor cell typed into with real keys, the user's row operations and the info pop-up.
#include "MenuSupport.h"
#include "PromptSupport.h"
#include "PushDialog.h"
#include "Pixels.h"

#include "widgets/ArrayCtrl.h"
#include "widgets/EditField.h"

#include "draw/ColorMix.h"
#include "draw/CtrlImg.h"
#include "draw/StdDisplay.h"
#include "services/ErrorValue.h"
#include "services/MemStream.h"
#include "services/ValueArray.h"

#include <string>

using namespace Jov;
using namespace JovTest;

namespace {

// Paints each cell as one flat colour made from its value, so screen and image compare exactly,
// and counts the cells it painted.
struct FlatDisplay : Display {
    // Mutable because painting is const. Tests set it to 0 before a paint and read the number of
    // cells afterwards.
    mutable int painted = 0;
    void PaintValue(Draw& w, const Rect& r, const Value& v, Color, Color paper, dword) const override
    {
        painted++;
        int n = v.ToInt();
        // 1 gives the colour (37, 11, 200) and 2 gives (74, 22, 200), so a row drawn in its
        // neighbour's place shows as a difference in pixels.
        w.FillRect(r, IsNull(v) ? paper : Color(n * 37 % 256, n * 11 % 256, 200));
    }
};

// A control that holds a Value and refuses to accept while it holds an error.
struct Holder : Ctrl {
    Value v;
    void  SetData(const Value& x) override { v = x; ClearModified(); }
    Value GetData() const override         { return v; }
    // An error in v makes the control refuse, which a test uses to keep the cursor from leaving
    // its row.
    bool  Accept() override                { return !v.IsError(); }
};

// Joins one index over all rows with commas; a Null leaves its place empty, so "0,1,2," ends in a
// row without a key.
std::string Column(const ArrayCtrl& a, int ii = 0)
{
    std::string s;
    for (int i = 0; i < a.GetCount(); i++)
        s += (i ? "," : "") + std::string(a.Get(i, ii).ToText().Begin());
    return s;
}

// The popups form a ring whose head is a bare link and not a popup, so the loop compares with the
// head before it calls IsOpen on an element.
bool AnyInfoPopupOpen()
{
    Link<DisplayPopup, 1>& head = DisplayPopupList();
    for (DisplayPopup* p = head.GetNext(); static_cast<Link<DisplayPopup, 1>*>(p) != &head;
         p = p->Link<DisplayPopup, 1>::GetNext())
        if (p->IsOpen())
            return true;
    return false;
}

class ArrayCtrlView : public PushDialogTest {
protected:
    ArrayCtrl list;
    FlatDisplay flat;

    void SetUp() override
    {
        list.SetRect(10, 10, 260, 160);
        w.AddChild(&list);
        list.AddColumn("k", "Key", 1);
        list.AddColumn("v", "Value", 1);
        // These cases place the cursor themselves: focus on opening must not bring it to row 0.
        list.SetCursorOnFocus(false);
    }
    // The key is the row number and the value repeats 0, 1, 2, so sorting by value meets equal
    // rows and shows how ties are kept.
    void Rows(int n)
    {
        for (int i = 0; i < n; i++)
            list.Add(i, i % 3);
    }
    // Paints the rows into an image of the list's size, independent of what the window shows at
    // that moment.
    Image PaintList()
    {
        return PaintImage(list.GetSize(), [&](Draw& d) { list.PaintRows(d, false); });
    }
    // A pixel of the left margin of the cell: paper only, whatever the display paints.
    Color MarginPixel(const Image& m, int row, int col)
    {
        Rect r = list.GetCellRect(row, col);
        return PixelAt(m, r.left + 1, r.top + 1);
    }
    // The centre of a rectangle given in the list's view coordinates, as a screen point for the
    // mouse.
    Point ScreenOf(const Rect& r) const { return list.GetScreenView().TopLeft() + r.CenterPos(0, 0); }
    // Opens the dialog, puts the cursor on the row, focuses the list and begins editing column col.
    bool OpenAndEdit(int row, int col)
    {
        OpenDialog(320, 220);
        list.SetCursor(row);
        list.SetFocus();
        bool begun = list.BeginEdit(col);
        Settle();
        return begun;
    }
};

}

TEST_F(ArrayCtrlView, RowsPaintInTheirColoursWithGridAndCursor)
{
    DistinctLookColors looks;
    Rows(5);
    list.SetEvenRowColor(Color(200, 220, 240), Black());
    list.SetOddRowColor(Color(240, 220, 200), Black());
    list.SetGridColor(Color(0, 99, 0));
    OpenDialog(320, 220);
    Image m = PaintList();
    EXPECT_EQ(MarginPixel(m, 0, 0), Color(200, 220, 240));
    EXPECT_EQ(MarginPixel(m, 1, 1), Color(240, 220, 200));
    Rect c = list.GetCellRect(0, 0);
    // Right and bottom lie just outside the cell, so these two pixels are the grid lines and not
    // part of the cell.
    EXPECT_EQ(PixelAt(m, c.left + 2, c.bottom), Color(0, 99, 0));
    EXPECT_EQ(PixelAt(m, c.right, c.top + 2), Color(0, 99, 0));
    // Below the rows the paper fills the view.
    EXPECT_EQ(PixelAt(m, 2, list.GetTotalCy() + 2), LookPaper());

    list.SetCursor(2);
    // With the focus on the dialog, the cursor row is painted in a half-and-half blend of disabled
    // text and paper instead of the highlight.
    w.SetFocus();
    Settle();
    m = PaintList();
    EXPECT_EQ(MarginPixel(m, 2, 0), BlendColors(LookDisabledText(), LookPaper(), 128));
    list.SetFocus();
    Settle();
    m = PaintList();
    EXPECT_EQ(MarginPixel(m, 2, 0), LookHighlight());
    EXPECT_EQ(MarginPixel(m, 3, 0), Color(240, 220, 200));

    // Without the horizontal grid rows are one pixel closer and no line separates them.
    list.SetHorzGrid(false);
    m = PaintList();
    c = list.GetCellRect(0, 0);
    // Row 1 now begins where row 0 ends, so the pixel at the old grid position already has the
    // colour of an odd row.
    EXPECT_EQ(c.bottom, list.GetLineY(1));
    EXPECT_EQ(PixelAt(m, c.left + 1, c.bottom), Color(240, 220, 200));
}

TEST_F(ArrayCtrlView, SelectionAndFocusDotsInAMultiSelectList)
{
    DistinctLookColors looks;
    Rows(6);
    list.SetMultiSelect();
    OpenDialog(320, 220);
    list.SetFocus();
    // The false leaves row 1 unselected, so the cursor and the selection are on different rows.
    list.PlaceCursor(1, false);
    list.Select(3);
    list.Select(4);
    Settle();
    Image m = PaintList();
    EXPECT_EQ(MarginPixel(m, 3, 0), LookHighlight());
    EXPECT_EQ(MarginPixel(m, 4, 1), LookHighlight());
    // The cursor row is not selected: the paper of its kind of row, and focus dots around it.
    EXPECT_EQ(MarginPixel(m, 1, 0), MarginPixel(m, 5, 0));
    EXPECT_NE(MarginPixel(m, 1, 0), LookHighlight());
    int top = list.GetLineY(1), dots = 0;
    // Counts text-coloured pixels along the top edge of the row. Only their presence is checked,
    // so the spacing of the dots may change.
    for (int x = 0; x < list.GetSize().cx; x++)
        dots += PixelAt(m, x, top) == LookText();
    EXPECT_GT(dots, 0);
    // A single selected cursor row shows no dots.
    list.SetCursor(5);
    m = PaintList();
    top = list.GetLineY(5);
    dots = 0;
    for (int x = 0; x < list.GetSize().cx; x++)
        dots += PixelAt(m, x, top) == LookText();
    EXPECT_EQ(dots, 0);
}

TEST_F(ArrayCtrlView, TheDragSampleStacksTheSelectedRows)
{
    Rows(20);
    list.SetMultiSelect();
    OpenDialog(320, 220);
    for (int i : { 2, 7, 11 })
        list.Select(i);
    Image s = list.GetDragSample();
    int pitch = list.GetLineCy() + 1;
    // The three rows are not adjacent, but the sample stacks them without gaps, each with its
    // height and one grid pixel.
    EXPECT_EQ(s.GetHeight(), 3 * pitch);
    HeaderCtrl& h = list.HeaderObject();
    // The sample is as wide as both columns together, but at most 126 pixels.
    EXPECT_EQ(s.GetWidth(), std::min(126, h.ColumnWidth(0) + h.ColumnWidth(1)));
    for (int i = 0; i < 20; i++)
        list.Select(i);
    s = list.GetDragSample();
    // With twenty rows selected the height is limited: a row that begins before 106 may still be
    // drawn whole, so the sample can exceed 106 by one row at most.
    EXPECT_LE(s.GetHeight(), 106 + pitch);
}

TEST_F(ArrayCtrlView, AMillionVirtualRowsPaintOnlyTheVisibleOnes)
{
    list.ColumnAt(0).SetDisplay(flat);
    list.ColumnAt(1).SetDisplay(flat);
    list.SetVirtualCount(1000000);
    OpenDialog(320, 220);
    // The rows that fit completely plus one cut off at the bottom. With two columns, up to twice
    // as many cells may be painted.
    int visible = list.GetSize().cy / (list.GetLineCy() + 1) + 1;
    flat.painted = 0;
    PaintList();
    EXPECT_GT(flat.painted, 0);
    EXPECT_LE(flat.painted, 2 * visible);
    flat.painted = 0;
    list.SetCursor(999999);
    // The last row is scrolled just far enough for its lower edge to meet the bottom of the view.
    EXPECT_EQ(list.GetScrollTop(), list.GetLineY(999999) + list.GetLineCy() - list.GetSize().cy);
    Image m = PaintList();
    // Scrolled this way the view can begin in the middle of a row, so one more row than before may
    // be partly visible.
    EXPECT_LE(flat.painted, 2 * (visible + 1));
    EXPECT_EQ(list.GetLineAt(list.GetScrollTop() + list.GetSize().cy - 1), 999999);
}

TEST_F(ArrayCtrlView, ClickingACaptionSortsAndFlipsTheDirectionWithItsImage)
{
    Rows(7);
    list.ColumnAt(1).SortDefault();
    MouseTo(Outside());
    OpenDialog(320, 220);
    HeaderCtrl& h = list.HeaderObject();
    Point caption = h.GetScreenView().TopLeft() + h.ColumnRect(1).CenterPos(0, 0);
    ClickAt(caption);
    Settle();
    // The keys 0 to 6 have the values 0,1,2,0,1,2,0. Ascending order groups them as 0,3,6 then 1,4
    // then 2,5, and equal values keep their earlier order.
    EXPECT_EQ(Column(list), "0,3,6,1,4,2,5");
    EXPECT_FALSE(list.IsSortDescending());
    EXPECT_EQ(h.GetColumn(1).GetLabelPainter().right_image.GetSerialId(), CtrlImg::SortDown().GetSerialId());
    EXPECT_TRUE(h.GetColumn(0).GetLabelPainter().right_image.IsEmpty());
    ClickAt(caption);
    Settle();
    // Descending turns the groups round but not the rows within them; simply reversing the list
    // would give 5,2,4,1,6,3,0.
    EXPECT_EQ(Column(list), "2,5,1,4,0,3,6");
    EXPECT_TRUE(list.IsSortDescending());
    EXPECT_EQ(h.GetColumn(1).GetLabelPainter().right_image.GetSerialId(), CtrlImg::SortUp().GetSerialId());

    // The stored settings bring the sort back.
    StringStream out;
    list.SerializeSettings(out);
    // Sorting by the key in between makes sure that the order checked at the end can only come
    // from the stored settings.
    list.SetSortColumn(0, false);
    EXPECT_EQ(Column(list), "0,1,2,3,4,5,6");
    StringStream in(out.GetText());
    // The same method writes and reads, depending on which way its stream works.
    list.SerializeSettings(in);
    EXPECT_FALSE(in.IsError());
    EXPECT_EQ(Column(list), "2,5,1,4,0,3,6");
}

TEST_F(ArrayCtrlView, AfterARealScrollBarDragTheScreenEqualsAFreshPaint)
{
    list.ColumnAt(0).SetDisplay(flat);
    list.ColumnAt(1).SetDisplay(flat);
    Rows(200);
    MouseTo(Outside());
    OpenDialog(320, 220);
    ScrollBar& sb = list.GetScrollBar();
    Rect thumb = sb.GetPartRect(2);
    Point from = sb.GetScreenView().TopLeft() + thumb.CenterPos(0, 0);
    MouseTo(from);
    Settle();
    MouseButton(1, true);
    // Twelve steps of five pixels, each processed before the next, so the window scrolls and
    // repaints many times and an error left by any step stays to be found.
    for (int dy = 5; dy <= 60; dy += 5) {
        MouseTo(from + Point(0, dy));
        Settle();
    }
    MouseButton(1, false);
    Settle();
    // If the drag had not scrolled the list, the comparison below would prove nothing.
    ASSERT_GT(list.GetScrollTop(), 0);
    Image screen = WindowPixels(w.GetHWND());
    Image fresh = PaintList();
    // The window image starts at the dialog's view and the fresh one at the list's, so the pixels
    // are matched through this offset.
    Point at = list.GetScreenView().TopLeft() - w.GetScreenView().TopLeft();
    int differ = 0;
    for (int y = 0; y < fresh.GetHeight(); y++)
        for (int x = 0; x < fresh.GetWidth(); x++)
            differ += PixelAt(screen, at.x + x, at.y + y) != PixelAt(fresh, x, y);
    EXPECT_EQ(differ, 0);
}

TEST_F(ArrayCtrlView, TheInfoPopupOpensOverATruncatedCellUnderThePointer)
{
    list.Add(1, "a text far too long for the narrow cell that has to show it");
    list.Add(2, "b");
    MouseTo(Outside());
    OpenDialog(320, 220);
    MouseTo(ScreenOf(list.GetCellRect(0, 1)));
    Settle();
    // Called once the mouse move has been processed, so it works with the new pointer position.
    list.SyncInfoPopup();
    EXPECT_TRUE(AnyInfoPopupOpen());
    // The short "b" fits its cell, so moving there must close the popup that the long text opened.
    MouseTo(ScreenOf(list.GetCellRect(1, 1)));
    Settle();
    list.SyncInfoPopup();
    EXPECT_FALSE(AnyInfoPopupOpen());
    KeepScreenshot("widgets10-list");
}

TEST_F(ArrayCtrlView, EditorsSitOnTheCursorCellFollowTheHeaderAndTakeRealKeys)
{
    Rows(5);
    // The row held the int 2; as a text it can be compared with what the editor returns.
    list.Set(2, 1, "2");
    EditField edit;
    list.ColumnAt(1).SetEditCtrl(edit);
    // Every callback adds its word, so one comparison checks both which of them ran and in what
    // order.
    std::string log;
    list.OnEditStarted = Fn([&] { log += "started "; });
    list.OnRowStored = Fn([&] { log += "stored "; });
    list.OnUserChange = Fn([&] { log += "change "; });
    list.OnEditAccepted = Fn([&] { log += "accepted "; });
    ASSERT_TRUE(OpenAndEdit(2, 1));
    EXPECT_TRUE(edit.IsShown());
    EXPECT_TRUE(edit.HasFocus());
    EXPECT_EQ(edit.GetRect(), list.GetCellContentRect(2, 1));
    // End puts the caret behind the "2" and drops any selection, so the typed digits are appended
    // instead of replacing it.
    Tap(VK_END);
    Tap('7');
    Tap('7');
    Settle();
    // Nothing is stored yet: Get reads the editor, GetOriginal the stored value.
    EXPECT_EQ(list.Get(2, 1), Value("277"));
    EXPECT_EQ(list.GetOriginal(1), Value("2"));

    HeaderCtrl& h = list.HeaderObject();
    // Only the place in the header changes. The list still calls it column 1, although its cells
    // now start at the left edge.
    h.MoveColumn(1, 0);
    Settle();
    EXPECT_EQ(edit.GetRect(), list.GetCellContentRect(2, 1));
    EXPECT_EQ(list.GetCellRect(2, 1).left, 0);
    // FindColumn turns the list's column number into the current header position, which is no
    // longer 1 after the move. Hiding the column hides the editor but leaves the edit open, so it
    // can be shown again and committed.
    h.HideColumn(h.FindColumn(1));
    Settle();
    EXPECT_FALSE(edit.IsShown());
    h.ShowColumn(h.FindColumn(1));
    Settle();
    EXPECT_TRUE(edit.IsShown());

    ASSERT_TRUE(list.CommitEdit());
    // The change is reported before the row is stored, and the acceptance comes last.
    EXPECT_EQ(log, "started change stored accepted ");
    EXPECT_EQ(list.GetStored(2, 1), Value("277"));
    EXPECT_FALSE(edit.IsShown());
    EXPECT_FALSE(list.IsEditing());
}

TEST_F(ArrayCtrlView, TheGateRefusesACommitAndKeepsTheEditOpen)
{
    Rows(3);
    EditField edit;
    list.ColumnAt(1).SetEditCtrl(edit);
    OpenDialog(320, 220);
    list.SetCursor(0);
    list.BeginEdit(1);
    // SetData followed by SetModified stands for typing; without the flag there would be no edit
    // to store.
    edit.SetData("x");
    edit.SetModified();
    list.RowAcceptGate = Gate(false);
    EXPECT_FALSE(list.CommitRow());
    EXPECT_TRUE(list.IsEditing());
    // Moving the cursor has to commit the row first, so the closed gate also holds the cursor on
    // row 0.
    EXPECT_FALSE(list.SetCursor(1));
    EXPECT_EQ(list.GetCursor(), 0);
    // GetStored goes past the editor and still finds the 0 the row was filled with.
    EXPECT_EQ(list.GetStored(0, 1), Value(0));
    list.RowAcceptGate = Gate(true);
    // With the gate open, the cursor move commits the pending "x" by itself; no separate CommitRow
    // is needed.
    EXPECT_TRUE(list.SetCursor(1));
    EXPECT_EQ(list.GetStored(0, 1), Value("x"));
}

// What a program that saves the rows while an edit is open meets: the cursor row reads the editor,
// a refused text reads as its error (a Null), and only a commit that the field accepts ends the edit.
TEST_F(ArrayCtrlView, ARefusedTextReadsAsNullUntilCommitEditSucceeds)
{
    Rows(3);
    EditField edit;
    // Only whole numbers from 0 to 10 are accepted. The cell starts at 0, so typing 4 and 2 behind
    // it gives "042", which is 42 and out of range.
    ConvertInt small(0, 10);
    edit.SetConvert(small);
    list.ColumnAt(1).SetEditCtrl(edit);
    ASSERT_TRUE(OpenAndEdit(0, 1));
    ASSERT_TRUE(edit.HasFocus());
    Tap(VK_END);
    Tap('4');
    Tap('2');
    Settle();
    ASSERT_EQ(edit.GetText(), WString("042"));

    Value typed = list.Get(0, 1);
    EXPECT_TRUE(typed.IsError());
    // The error value also counts as Null, so code that tests only for Null cannot tell a refused
    // text from an empty cell.
    EXPECT_TRUE(IsNull(typed));
    EXPECT_TRUE(IsNull(list.GetLine(0)[1]));
    EXPECT_EQ(list.GetOriginal(1), Value(0));
    {
        // The refused commit shows a prompt, which the script answers with OK. The block ends the
        // script before more keys are typed.
        PromptScript script({ "OK" });
        EXPECT_FALSE(list.CommitEdit());
        EXPECT_EQ(script.Missed(), "");
    }
    EXPECT_TRUE(list.IsEditing());
    EXPECT_EQ(edit.GetText(), WString("042"));
    EXPECT_EQ(list.GetStored(0, 1), Value(0));

    // Two backspaces leave "0", and the 7 makes it "07", which is stored as the int 7.
    Tap(VK_BACK);
    Tap(VK_BACK);
    Tap('7');
    Settle();
    ASSERT_TRUE(list.CommitEdit());
    EXPECT_FALSE(list.IsEditing());
    EXPECT_EQ(list.GetStored(0, 1), Value(7));
}

TEST_F(ArrayCtrlView, SeveralReferencesEditAsOneValue)
{
    ArrayCtrl::Column& c = list.AddColumn("a", "A").Add("b");
    // The positions are k = 0, v = 1, a = 2 and b = 3, so the new column covers the values 3 and 4
    // of the row added below.
    list.AddIndex("b");
    Holder pair;
    c.SetEditCtrl(pair);
    list.Add(1, 2, 3, 4);
    OpenDialog(320, 220);
    list.SetCursor(0);
    list.BeginEdit(2);
    ValueArray both;
    both.Add("A");
    both.Add("B");
    pair.SetData(both);
    pair.SetModified();
    // The elements are handed out in the order of the references: the first to "a", the second to
    // "b".
    EXPECT_EQ(list.Get(0, 2), Value("A"));
    EXPECT_EQ(list.Get(0, 3), Value("B"));
    ASSERT_TRUE(list.CommitRow());
    EXPECT_EQ(list.GetStored(0, 2), Value("A"));
    EXPECT_EQ(list.GetStored(0, 3), Value("B"));
    // A value with fewer elements than references reads and stores only what it has.
    list.BeginEdit(2);
    ValueArray one;
    one.Add("only");
    pair.SetData(one);
    pair.SetModified();
    // While the edit is open, the reference without an element reads Null, yet the commit leaves
    // its stored "B" alone instead of overwriting it.
    EXPECT_TRUE(IsNull(list.Get(0, 3)));
    ASSERT_TRUE(list.CommitRow());
    EXPECT_EQ(list.GetStored(0, 2), Value("only"));
    EXPECT_EQ(list.GetStored(0, 3), Value("B"));
}

TEST_F(ArrayCtrlView, UserInsertAppendCancelAndAppendLine)
{
    Rows(3);
    EditField edit;
    list.ColumnAt(1).SetEditCtrl(edit);
    list.SetInserting().SetAppending().SetAppendLine();
    OpenDialog(320, 220);
    list.SetFocus();
    list.AppendByUser();
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list.GetCursor(), 3);
    EXPECT_TRUE(list.IsEditing());
    // Cancelling the edit of a row that was only just appended removes the row again and leaves no
    // cursor.
    list.CancelEdit();
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetCursor(), -1);

    list.AppendByUser();
    // The key goes straight into the editor that AppendByUser opened in column 1, the only column
    // with one.
    Tap('9');
    Settle();
    ASSERT_TRUE(list.CommitEdit());
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list.GetStored(3, 1), Value("9"));
    // Accepted at the end with the append line: the cursor leaves for that line.
    EXPECT_EQ(list.GetCursor(), -1);

    // The user removes the row under a fresh insert: only that row goes.
    list.SetCursor(1);
    list.InsertBeforeByUser();
    EXPECT_EQ(list.GetCount(), 5);
    // The fresh row sits at 1 with its edit open, and the old row 1 has moved to 2. The trailing
    // comma in the result is the row appended earlier, which has a value but no key.
    list.Remove(1);
    EXPECT_EQ(Column(list), "0,1,2,");
}

TEST_F(ArrayCtrlView, AnInsertWhoseCursorMoveIsRefusedLeavesNoRow)
{
    Rows(3);
    Holder bound;
    EditField edit;
    list.ColumnAt(1).SetEditCtrl(edit);
    list.AddIdCtrl("h", bound);
    OpenDialog(320, 220);
    list.SetCursor(1);
    // Set directly and after the cursor has loaded the control, so the error is not overwritten
    // and Accept now fails.
    bound.v = MakeErrorValue("refused");
    // Starting to edit a new row means leaving row 1, which the bound control refuses. No empty
    // row may remain, and the cursor must be back on row 1.
    list.InsertByUser(0);
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetCursor(), 1);
    EXPECT_FALSE(list.IsEditing());
    EXPECT_EQ(Column(list), "0,1,2");
}

TEST_F(ArrayCtrlView, RemoveByUserAsksAndOnlyOkRemoves)
{
    Rows(3);
    list.SetRowName("entry");
    // Only the first %s is replaced by the row name. A lone percent sign, %d and a later %s stay
    // as they are, so this is not printf formatting.
    EXPECT_EQ(list.FormatRowText("Delete %s at 100% %d %s"), "Delete entry at 100% %d %s");
    OpenDialog(320, 220);
    list.SetCursor(1);
    {
        PromptScript script({ "Cancel" });
        EXPECT_FALSE(list.RemoveByUser());
    }
    EXPECT_EQ(list.GetCount(), 3);
    {
        PromptScript script({ "OK" });
        EXPECT_TRUE(list.RemoveByUser());
    }
    EXPECT_EQ(Column(list), "0,2");
}

TEST_F(ArrayCtrlView, MoveCursorRowSwapsValuesOnly)
{
    Rows(3);
    list.DisableLine(2);
    list.SetCursor(0);
    // The top row has nothing above it to swap with, so nothing changes.
    list.MoveCursorRow(-1);
    EXPECT_EQ(Column(list), "0,1,2");
    // Rows 0 and 1 exchange their values and the cursor goes along with the moved ones.
    list.MoveCursorRow(1);
    EXPECT_EQ(Column(list), "1,0,2");
    EXPECT_EQ(list.GetCursor(), 1);
    EXPECT_FALSE(list.IsLineEnabled(2));
}

TEST_F(ArrayCtrlView, NarrowCellsHiddenColumnsAndColumnWidths)
{
    list.ColumnAt(0).SetDisplay(flat);
    list.ColumnAt(1).SetDisplay(flat);
    Rows(3);
    OpenDialog(320, 220);
    HeaderCtrl& h = list.HeaderObject();
    list.SetColumnWidths("1 3");
    int w0 = h.ColumnWidth(0), w1 = h.ColumnWidth(1);
    // The widths follow the ratio 1 to 3; the tolerance of three pixels leaves room for rounding.
    EXPECT_NEAR(w1, 3 * w0, 3);
    flat.painted = 0;
    PaintList();
    // Three rows of two columns make six painted cells.
    EXPECT_EQ(flat.painted, 6);
    // A cell narrower than twice its margin gets paper only.
    list.ColumnAt(0).SetMargin(w0 / 2 + 1);
    flat.painted = 0;
    PaintList();
    EXPECT_EQ(flat.painted, 3);
    // This has to undo the wide margin, or the last count below would be 0 instead of 3.
    list.ColumnAt(0).SetMargin(-1);
    // A column whose header column is hidden has no cell and is not painted.
    h.HideColumn(h.FindColumn(1));
    EXPECT_TRUE(list.GetCellRect(0, 1).IsEmpty());
    flat.painted = 0;
    PaintList();
    EXPECT_EQ(flat.painted, 3);
}

TEST_F(ArrayCtrlView, DuplicateCopiesTheCursorRowBelowIt)
{
    Rows(3);
    std::string log;
    list.OnUserChange = Fn([&] { log += "change "; });
    OpenDialog(320, 220);
    list.SetCursor(1);
    list.DuplicateByUser();
    // Without appending allowed, the copy goes directly below its source and takes the cursor.
    EXPECT_EQ(Column(list), "0,1,1,2");
    EXPECT_EQ(list.GetCursor(), 2);
    EXPECT_EQ(log, "change ");
    // Once appending is allowed, the copy of row 0 goes to the end of the list instead, and the
    // cursor follows it to row 4.
    list.SetAppending();
    list.SetCursor(0);
    list.DuplicateByUser();
    EXPECT_EQ(Column(list), "0,1,1,2,0");
    EXPECT_EQ(list.GetCursor(), 4);
}

TEST_F(ArrayCtrlView, AnOpenedWindowShowsTheRowsAsTheyPaint)
{
    DistinctLookColors looks;
    Rows(5);
    list.SetEvenRowColor(Color(200, 220, 240), Black());
    list.SetOddRowColor(Color(240, 220, 200), Black());
    OpenDialog(320, 220);
    Settle();
    // Reads what the window really shows, where the other colour tests paint into an image of
    // their own.
    Image screen = WindowPixels(w.GetHWND());
    // Cell rectangles are relative to the list, so its offset within the dialog has to be added to
    // find the same pixel in the window image.
    Point view = list.GetScreenView().TopLeft() - w.GetScreenView().TopLeft();
    Rect c = list.GetCellRect(0, 0);
    EXPECT_EQ(PixelAt(screen, view.x + c.left + 1, view.y + c.top + 1), Color(200, 220, 240));
    c = list.GetCellRect(1, 1);
    EXPECT_EQ(PixelAt(screen, view.x + c.left + 1, view.y + c.top + 1), Color(240, 220, 200));
}
