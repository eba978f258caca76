// Live controls in list cells, in an open dialog: made by a column factory or given by the program,
// placed over visible cells and parked off view, tabbed through row by row with real keys, typed
// into, kept with their rows, and the program's control destroyed before the list.
#include "PushDialog.h"
#include "MenuSupport.h"
#include "PromptSupport.h"

#include "widgets/ArrayCtrl.h"
#include "widgets/EditField.h"
#include "draw/StdDisplay.h"

#include <string>

using namespace Jov;
using namespace JovTest;

namespace {

// The tests drive one list inside the fixture's dialog and read back what its cells answer, paint
// and show. A test fills rows, opens the dialog, then either installs a column factory or hands
// over its own control with SetCtrl. FactoryAction carries a test's lambda to the list, which
// calls it with a row index and an empty slot to fill. Where geometry or focus matters, Settle
// comes between the change and the check. The expected values follow from Rows, so the fill
// pattern and the literals in the tests must change together.
template <class F>
struct FactoryAction : Callback2Action<int, One<Ctrl>&> {
    F fn;
    explicit FactoryAction(F f) : fn(std::move(f)) {}
    void Invoke(int i, One<Ctrl>& c) override { fn(i, c); }
};

// Deduces F, so that a test can pass a lambda in place. What the lambda captures by reference must
// live as long as the column may call it.
template <class F>
Callback2<int, One<Ctrl>&> Factory(F f)
{
    return Callback2<int, One<Ctrl>&>(new FactoryAction<F>(std::move(f)));
}

// Integers and strings come out alike as text, so a key 2 and a typed 205 are both compared with
// plain literals.
std::string Text(const Value& v)
{
    return v.ToText().Begin();
}

class ArrayCtrlCells : public PushDialogTest {
protected:
    // Controls declared inside a test body are destroyed before this member, so the list has to
    // cope with losing them.
    ArrayCtrl list;
    // Counts the controls made through EditFactory, over all columns it was called for, to tell
    // reuse from making anew.
    int made = 0;

    void SetUp() override
    {
        list.SetRect(10, 10, 260, 140);
        w.AddChild(&list);
        list.AddColumn("k", "Key", 1);
        list.AddColumn("v", "Value", 1);
    }
    // Row i gets the integer i as its key and the text of i * 10 as its value: row 2 holds 2 and
    // "20". The key thus still names the row after a sort has moved it.
    void Rows(int n)
    {
        for (int i = 0; i < n; i++)
            list.Add(i, String(std::to_string(i * 10).c_str()));
    }
    void EditFactory(int col)
    {
        list.ColumnAt(col).SetCtrlFactory(Factory([this](int, One<Ctrl>& c) {
            c.CreateNew<EditField>();
            made++;
        }));
    }
    // Null when the cell has no control or one of another type. Asking can itself create the
    // controls of a row that had none yet.
    EditField* Edit(int i, int col) { return dynamic_cast<EditField*>(list.GetCellCtrl(i, col)); }
    // The list places the holder and the cell's control lies within it, so checks of position look
    // at the holder.
    Ctrl* Holder(int i, int col) { return &list.GetCellCtrlHolder(i, col); }
    // Parked at (-1000, -100000) with size 1: the position words, since the rectangle read back
    // from them is truncated.
    bool Parked(int i, int col)
    {
        return Holder(i, col)->GetVertPos() == Ctrl::AxisPos::Leading(-100000, 1) &&
               Holder(i, col)->GetHorzPos() == Ctrl::AxisPos::Leading(-1000, 1);
    }
};

TEST_F(ArrayCtrlCells, AFactoryColumnPlacesAControlOverEveryVisibleRowOnly)
{
    Rows(40);
    OpenDialog(320, 220);
    EditFactory(1);
    Settle();
    int last = list.GetVisibleLast();
    // Makes sure that some of the 40 rows are out of view; otherwise the loop would simply cover
    // the whole list.
    ASSERT_LT(last, 39);
    for (int i = 0; i <= last; i++) {
        ASSERT_TRUE(list.IsCellCtrl(i, 1)) << i;
        EXPECT_EQ(Holder(i, 1)->GetRect(), list.GetCellContentRect(i, 1)) << i;
        EXPECT_EQ(Text(Edit(i, 1)->GetData()), std::to_string(i * 10));
        EXPECT_EQ(Edit(i, 1)->GetRect().GetWidth(), Holder(i, 1)->GetRect().GetWidth());
    }
    EXPECT_FALSE(list.IsCellCtrl(0, 0));
}

TEST_F(ArrayCtrlCells, ScrollingParksRowsThatLeftAndPlacesRowsThatCameIn)
{
    Rows(40);
    OpenDialog(320, 220);
    EditFactory(1);
    Settle();
    EXPECT_TRUE(Parked(39, 1));
    list.ScrollToEnd();
    Settle();
    EXPECT_TRUE(Parked(0, 1));
    EXPECT_EQ(Holder(39, 1)->GetRect(), list.GetCellContentRect(39, 1));
    // One control for each row: scrolling to the end moved the existing ones and made none twice.
    EXPECT_EQ(made, 40);
    list.ScrollToY(0);
    Settle();
    EXPECT_EQ(Holder(0, 1)->GetRect(), list.GetCellContentRect(0, 1));
    EXPECT_TRUE(Parked(39, 1));
}

TEST_F(ArrayCtrlCells, GetCellCtrlOfARowNeverSeenCreatesItsControls)
{
    OpenDialog(320, 220);
    EditFactory(1);
    // Rows stored past the count, then counted in: no sync has seen row 55 yet.
    for (int i = 0; i < 60; i++)
        list.SetStored(i, 1, Value(String(std::to_string(i * 10).c_str())));
    // This question must come before Edit, because IsCellCtrl creates nothing while GetCellCtrl
    // does.
    EXPECT_FALSE(list.IsCellCtrl(55, 1));
    EditField* e = Edit(55, 1);
    ASSERT_TRUE(e);
    EXPECT_EQ(Text(e->GetData()), "550");
    EXPECT_TRUE(Parked(55, 1));
    EXPECT_EQ(list.GetCellCtrl(55, 0), nullptr);
}

TEST_F(ArrayCtrlCells, RealTabGoesThroughTheCellControlsRowByRowAndMovesTheCursor)
{
    Rows(8);
    OpenDialog(320, 220);
    EditFactory(0);
    EditFactory(1);
    Settle();
    Edit(2, 0)->SetFocus();
    Settle();
    EXPECT_EQ(list.GetCursor(), 2);
    struct Step { int row, col; };
    // From row 2, column 0, Tab goes across the row first and then to the first column of the
    // next.
    for (Step s : {Step{2, 1}, Step{3, 0}, Step{3, 1}, Step{4, 0}}) {
        Tap(VK_TAB);
        Settle();
        EXPECT_TRUE(Edit(s.row, s.col)->HasFocus()) << s.row << "," << s.col;
        EXPECT_EQ(list.GetCursor(), s.row);
    }
}

TEST_F(ArrayCtrlCells, TypingIntoACellControlIsWhatTheRowAnswersPaintsNullAndSortsBy)
{
    Rows(4);
    OpenDialog(320, 220);
    EditFactory(1);
    Settle();
    Edit(2, 1)->SetFocus();
    Settle();
    // Puts the caret behind "20", so that the digit makes it "205".
    Tap(VK_END);
    Tap('5');
    Settle();
    EXPECT_EQ(Text(list.GetStored(2, 1)), "205");
    Value v;
    Color ink, paper;
    dword style;
    list.GetCellPaintInfo(2, 1, false, v, ink, paper, style);
    // The control shows the value itself, so the cell beneath has nothing to paint; column 0 has
    // no control and still paints its key.
    EXPECT_TRUE(IsNull(v));
    list.GetCellPaintInfo(2, 0, false, v, ink, paper, style);
    EXPECT_EQ(Text(v), "2");

    // The typed 205 takes part: row 2 now sorts after row 3; each control stays with its key.
    list.RemoveCursor();
    // The column holds 0, 10, 205 and 30 here. The expected order puts 30 before 205, which a
    // comparison character by character would not.
    list.Sort(1, StandardValueCompare);
    std::string keys, shown;
    for (int i = 0; i < 4; i++) {
        keys += Text(list.Get(i, 0)) + " ";
        shown += Text(Edit(i, 1)->GetData()) + " ";
    }
    EXPECT_EQ(keys, "0 1 3 2 ");
    EXPECT_EQ(shown, "0 10 30 205 ");
    list.SetCursor(0);
    // Negating the comparison sorts downwards, so 205 and its key 2 come first, this time with a
    // cursor set.
    list.Sort(1, [](const Value& a, const Value& b) { return -StandardValueCompare(a, b); });
    EXPECT_EQ(Text(list.Get(0, 0)), "2");
    EXPECT_EQ(Text(Edit(0, 1)->GetData()), "205");
    EXPECT_EQ(Holder(0, 1)->GetRect(), list.GetCellContentRect(0, 1));
}

TEST_F(ArrayCtrlCells, SetStoredAndTheCursorValueReachValueKeepingControls)
{
    Rows(4);
    OpenDialog(320, 220);
    EditFactory(1);
    list.Set(3, 1, Value(String("77")));
    EXPECT_EQ(Text(Edit(3, 1)->GetData()), "77");
    list.SetCursor(1);
    // Without a row index the first argument is the column, and the value goes to the cursor's
    // row, here row 1.
    list.Set(1, Value(String("88")));
    EXPECT_EQ(Text(Edit(1, 1)->GetData()), "88");
}

TEST_F(ArrayCtrlCells, InsertAndRemoveKeepControlsWithTheirRows)
{
    Rows(5);
    OpenDialog(320, 220);
    EditFactory(1);
    Settle();
    // Kept to compare identity: the insert at 1 moves this row from 3 to 4, and removing row 0
    // brings it back to 3.
    Ctrl* third = Edit(3, 1);
    list.Insert(1);
    EXPECT_EQ(Edit(4, 1), third);
    EXPECT_EQ(Holder(4, 1)->GetRect(), list.GetCellContentRect(4, 1));
    ASSERT_TRUE(list.IsCellCtrl(1, 1));
    list.Remove(0);
    EXPECT_EQ(Edit(3, 1), third);
    list.Clear();
    EXPECT_FALSE(list.IsCellCtrl(0, 1));
}

TEST_F(ArrayCtrlCells, FocusingARowsControlScrollsItIntoViewWithoutACursor)
{
    Rows(60);
    // With no cursor to move, the scrolling can only come from the focus.
    list.SetNoCursor();
    OpenDialog(320, 220);
    EditFactory(1);
    Settle();
    Edit(50, 1)->SetFocus();
    Settle();
    EXPECT_EQ(list.GetCursor(), -1);
    EXPECT_GE(50, list.GetVisibleFirst());
    EXPECT_LE(50, list.GetVisibleLast());
}

TEST_F(ArrayCtrlCells, AClickIntoACellsEmptyPartFocusesItsControl)
{
    Rows(4);
    OpenDialog(320, 220);
    EditField narrow;
    // The control covers only the cell's left 20 units, so the click 4 units from the right edge
    // misses it.
    narrow.PlaceLeft(0, 20).PlaceTop(0, 10);
    list.SetCtrl(1, 1, narrow);
    Settle();
    Rect cell = list.GetScreenCellContentRect(1, 1);
    ClickAt(Point(cell.right - 4, cell.CenterPos(0, 0).y));
    Settle();
    EXPECT_TRUE(narrow.HasFocus());
    EXPECT_EQ(list.GetCursor(), 1);
    EXPECT_EQ(Text(narrow.GetData()), "10");
}

TEST_F(ArrayCtrlCells, ACellControlRefusingItsValueFailsTheCommitAndKeepsTheCursor)
{
    struct Refusing : EditField {
        bool Accept() override { return false; }
    };
    Rows(3);
    OpenDialog(320, 220);
    Refusing r;
    list.SetCtrl(1, 1, r);
    list.SetCursor(1);
    w.SetFocus();
    Settle();
    EXPECT_FALSE(list.CommitRow());
    // Moving the cursor must commit row 1 first, and so fails for the same reason.
    EXPECT_FALSE(list.SetCursor(2));
    EXPECT_EQ(list.GetCursor(), 1);
}

TEST_F(ArrayCtrlCells, ARowRefusedByTheGateFocusesItsFirstCellControl)
{
    Rows(3);
    OpenDialog(320, 220);
    EditField e;
    list.SetCtrl(1, 1, e);
    list.SetCursor(1);
    // Takes the focus out of the list, so that finding it in e afterwards shows that the refusal
    // put it there.
    w.SetFocus();
    Settle();
    list.RowAcceptGate = Gate(false);
    EXPECT_FALSE(list.CommitRow());
    EXPECT_TRUE(e.HasFocus());
}

TEST_F(ArrayCtrlCells, AProgramsControlDestroyedFirstLeavesACellWithoutOne)
{
    Rows(4);
    OpenDialog(320, 220);
    {
        EditField e;
        list.SetCtrl(2, 1, e);
        e.SetData("x");
        // Read from the control; the row's own "20" is untouched and answers again once e is gone.
        EXPECT_EQ(Text(list.GetStored(2, 1)), "x");
        EXPECT_EQ(list.GetCellCtrl(2, 1), &e);
    }
    EXPECT_EQ(list.GetCellCtrl(2, 1), nullptr);
    EXPECT_EQ(Text(list.GetStored(2, 1)), "20");
    Value v;
    Color ink, paper;
    dword style;
    list.GetCellPaintInfo(2, 1, false, v, ink, paper, style);
    EXPECT_EQ(Text(v), "20");
    // Commit, sort and repaint all visit the cell that lost its control; getting through them is
    // the check.
    list.SetCursor(2);
    EXPECT_TRUE(list.CommitRow());
    list.Sort(1, StandardValueCompare);
    list.Refresh();
    Settle();
}

TEST_F(ArrayCtrlCells, AProgramsControlIsDetachedNotDeletedWhenItsCellGoes)
{
    Rows(3);
    EditField e, f;
    list.SetCtrl(0, 1, e);
    list.SetCtrl(1, 1, f);
    // Giving the cell a display of its own replaces the control. Both e and f live on the stack,
    // so the list may only detach them.
    list.SetCellDisplay(0, 1, DefaultDisplay());
    EXPECT_FALSE(list.IsCellCtrl(0, 1));
    EXPECT_EQ(e.GetParent(), nullptr);
    list.Remove(1);
    EXPECT_EQ(f.GetParent(), nullptr);
}

TEST_F(ArrayCtrlCells, AFactoryThatMakesNothingLeavesTheCellEmpty)
{
    Rows(4);
    OpenDialog(320, 220);
    list.ColumnAt(1).SetCtrlFactory(Factory([](int i, One<Ctrl>& c) {
        // Leaves the slot empty for even rows, so rows 0 and 2 keep answering with their stored
        // value.
        if (i % 2)
            c.CreateNew<EditField>();
    }));
    Settle();
    EXPECT_EQ(list.GetCellCtrl(2, 1), nullptr);
    EXPECT_NE(list.GetCellCtrl(3, 1), nullptr);
    EXPECT_EQ(Text(list.GetStored(2, 1)), "20");
    // Rows 0 and 2 stay empty under the factory; placing a control after them must end.
    EditField e;
    list.SetCtrl(2, 0, e);
    EXPECT_EQ(list.GetCellCtrl(2, 0), &e);
    EXPECT_EQ(list.GetCellCtrl(0, 1), nullptr);
}

TEST_F(ArrayCtrlCells, CellControlActionsReachOnCellCtrlActionSetLater)
{
    Rows(2);
    OpenDialog(320, 220);
    EditFactory(1);
    int actions = 0;
    // Set after the factory, so an action has to find the handler that is current when it happens.
    list.OnCellCtrlAction = Fn([&] { actions++; });
    Edit(0, 1)->SetFocus();
    Settle();
    Tap('1');
    Settle();
    EXPECT_GE(actions, 1);
}

TEST_F(ArrayCtrlCells, AScreenshotWithEditFieldsInCellsAndASelection)
{
    Rows(12);
    list.SetMultiSelect();
    OpenDialog(320, 220);
    EditFactory(1);
    list.SetCursor(2);
    list.Select(3);
    Edit(2, 1)->SetFocus();
    Settle();
    Tap(VK_END);
    Tap('5');
    Settle();
    EXPECT_EQ(Text(list.GetStored(2, 1)), "205");
    KeepScreenshot("widgets11-cells");
}

TEST_F(ArrayCtrlCells, AListDestroyedWhileItsCellControlHasTheFocus)
{
    OpenDialog(320, 220);
    // Declared outside the block to outlive the second list, the reverse of a control destroyed
    // before its list.
    EditField kept;
    {
        ArrayCtrl other;
        other.SetRect(10, 10, 200, 100);
        w.AddChild(&other);
        other.AddColumn("k", "Key", 1);
        other.Add(1);
        other.Add(2);
        other.ColumnAt(0).SetCtrlFactory(Factory([](int, One<Ctrl>& c) { c.CreateNew<EditField>(); }));
        other.SetCtrl(1, 0, kept);
        // The focus sits in the control the factory made, which goes with the list at the end of
        // the block; the Settle after it runs with that control gone.
        other.GetCellCtrl(0, 0)->SetFocus();
        Settle();
    }
    Settle();
    EXPECT_EQ(kept.GetParent(), nullptr);
}

}
