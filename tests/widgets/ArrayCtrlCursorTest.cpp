// The list control's cursor, selection and sorting without a window: placing the cursor with its
// refusals, moving over disabled rows and own heights, selections by key flags, stable sorts of
// rows, ranges and columns with heights following their rows, and a commit that refuses.
#include "widgets/ArrayCtrl.h"

#include "widgetcore/Probe.h"
#include "services/ErrorValue.h"

#include <gtest/gtest.h>

#include <string>

using namespace Jov;
using namespace JovTest;

namespace {

// Joins what each row holds at index ii with commas. The comma depends on the row number, so a
// Null cell still keeps its place and the result shows the row count as well.
std::string Column(const ArrayCtrl& a, int ii = 0)
{
    std::string s;
    for (int i = 0; i < a.GetCount(); i++)
        s += (i ? "," : "") + std::string(a.Get(i, ii).ToText().Begin());
    return s;
}

// The comma depends on the text so far and not on the row number, because the first selected row
// need not be row 0.
std::string Selected(const ArrayCtrl& a)
{
    std::string s;
    for (int i = 0; i < a.GetCount(); i++)
        if (a.IsSelected(i))
            s += (s.empty() ? "" : ",") + std::to_string(i);
    return s;
}

// A control that holds a Value and refuses to accept while it holds an error.
struct Holder : Ctrl {
    Value v;
    // Loading a row clears the modified flag, so a value counts as an edit only once a test calls
    // SetModified itself.
    void  SetData(const Value& x) override { v = x; ClearModified(); }
    Value GetData() const override         { return v; }
    bool  Accept() override                { return !v.IsError(); }
};

struct List : ArrayCtrl {
    // Index 0 keeps the row's first position and index 1 repeats 0, 1, 2, so a sort by B has ties
    // whose order index 0 reveals. A control added later with AddIdCtrl takes index 2.
    List(int n)
    {
        AddColumn("A");
        AddColumn("B");
        for (int i = 0; i < n; i++)
            Add(i, i % 3);
        SetRect(0, 0, 200, 10 * GetLineCy());
    }
};

int ByB(const Value& a, const Value& b) { return CompareValues(a, b); }
// Compares whole rows by what they hold at index 1, so it must give the same order as ByB on that
// index.
int ByBRow(const Vector<Value>& a, const Vector<Value>& b) { return CompareValues(a[1], b[1]); }

}

TEST(ArrayCtrlCursor, PlaceCursorRefusalsAndClamping)
{
    struct Case {
        const char* what;
        int  rows;
        bool noCursor;
        int  disabled;
        int  target;
        bool ok;
        int  cursor;
    };
    const Case cases[] = {
        { "a row",              5, false, -1, 2,  true,  2 },
        { "no-cursor option",   5, true,  -1, 2,  false, -1 },
        { "empty list",         0, false, -1, 0,  false, -1 },
        { "disabled row",       5, false, 2,  2,  false, -1 },
        { "past the end",       5, false, -1, 9,  true,  4 },
        { "below zero",         5, false, -1, -3, true,  0 },
        { "clamped to disabled", 5, false, 4, 9,  false, -1 },
    };
    for (const Case& c : cases) {
        // Each case gets its own list, so the expected -1 means that the cursor was refused and
        // not that it stayed on an earlier row.
        List a(c.rows);
        a.SetNoCursor(c.noCursor);
        if (c.disabled >= 0)
            a.DisableLine(c.disabled);
        EXPECT_EQ(a.SetCursor(c.target), c.ok) << c.what;
        EXPECT_EQ(a.GetCursor(), c.cursor) << c.what;
    }
}

TEST(ArrayCtrlCursor, ARefusedCommitKeepsTheCursorAndTheCallbacksComeInOrder)
{
    List a(5);
    Holder h;
    a.AddIdCtrl("h", h);
    std::string log;
    a.OnRowLeft = Fn([&] { log += "left "; });
    a.OnRowEntered = Fn([&] { log += "entered "; });
    a.OnCursorMoved = Fn([&] { log += "moved "; });
    a.OnSelectChange = Fn([&] { log += "select "; });
    ASSERT_TRUE(a.SetCursor(1));
    // No "left" here, since there was no cursor row to leave.
    EXPECT_EQ(log, "entered moved select ");
    log.clear();
    // The control itself refuses now: its Accept returns false for an error, so the cursor stays
    // and no callback runs, not even the one for leaving.
    h.v = MakeErrorValue("bad");
    EXPECT_FALSE(a.SetCursor(3));
    EXPECT_EQ(a.GetCursor(), 1);
    EXPECT_EQ(log, "");
    // The second way to refuse: the control's value is good, but the gate for the whole row says
    // no.
    a.RowAcceptGate = Gate(false);
    h.v = 5;
    h.SetModified();
    EXPECT_FALSE(a.SetCursor(3));
    EXPECT_EQ(a.GetCursor(), 1);
    a.RowAcceptGate = Gate(true);
    ASSERT_TRUE(a.SetCursor(3));
    EXPECT_EQ(log, "left entered moved select ");
    // The edit went to row 1, the row being left, at the control's index 2.
    EXPECT_EQ(a.Get(1, 2), Value(5));
}

TEST(ArrayCtrlCursor, GoBeginGoEndAndPageMoveSkipDisabledRows)
{
    List a(40);
    a.DisableLine(0);
    a.DisableLine(39);
    a.GoBegin();
    EXPECT_EQ(a.GetCursor(), 1);
    a.GoEnd();
    EXPECT_EQ(a.GetCursor(), 38);
    a.EnableLine(0);
    a.EnableLine(39);
    // One line less than the view, in whole rows of a line plus its grid pixel. A view of 160 with
    // lines of 16 gives (160 - 17) / 17 = 8, so the cursor would go from 10 to 18.
    int page = (a.GetSize().cy - (a.GetLineCy() + 1)) / (a.GetLineCy() + 1);
    a.SetCursor(10);
    a.PageMove(1);
    EXPECT_EQ(a.GetCursor(), 10 + page);
    a.PageMove(-1);
    EXPECT_EQ(a.GetCursor(), 10);
    // Within a page of either end the move still reaches the end row.
    a.SetCursor(36);
    a.PageMove(1);
    EXPECT_EQ(a.GetCursor(), 39);
    a.SetCursor(2);
    a.PageMove(-1);
    EXPECT_EQ(a.GetCursor(), 0);
}

TEST(ArrayCtrlCursor, OwnHeightsPlaceRowsAndGetLineAtFindsThem)
{
    List a(10);
    int cy = a.GetLineCy();
    // Each row takes its height and one pixel for the grid line below it.
    EXPECT_EQ(a.GetLineY(3), 3 * (cy + 1));
    EXPECT_EQ(a.GetTotalCy(), 10 * (cy + 1));
    a.SetLineCy(5, cy + 24);
    EXPECT_EQ(a.GetLineY(6), 6 * (cy + 1) + 24);
    EXPECT_EQ(a.GetLineY(9), 9 * (cy + 1) + 24);
    a.SetLineCy(2, cy + 4);
    // Both taller rows lie above row 6, so their extras of 24 and 4 add up.
    EXPECT_EQ(a.GetLineY(6), 6 * (cy + 1) + 28);
    // The grid pixel belongs to the row above it, so y = cy is still row 0. Row 2 is 4 higher and
    // ends at 3 * (cy + 1) + 3. The total height is already past the last row.
    struct Case { int y; int row; };
    const Case cases[] = {
        { 0, 0 }, { cy, 0 }, { cy + 1, 1 }, { 3 * (cy + 1) + 3, 2 }, { a.GetLineY(5) + cy + 20, 5 },
        { a.GetTotalCy() - 1, 9 }, { a.GetTotalCy(), int(Null) }, { -1, int(Null) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(a.GetLineAt(c.y), c.row) << c.y;
    a.SetHorzGrid(false);
    // Without the grid each row loses one pixel, while the extra 4 of row 2 stays.
    EXPECT_EQ(a.GetLineY(3), 3 * cy + 4);
    EXPECT_EQ(a.GetLineAt(3 * cy + 4), 3);
}

TEST(ArrayCtrlCursor, ExtendSelectionAndSelectByClickFollowTheKeyFlags)
{
    List a(8);
    a.SetMultiSelect();
    a.SetCursor(2);
    EXPECT_EQ(Selected(a), "2");
    // Read before the cursor moves on, so that the extension below starts at row 2 whatever
    // SetCursor(3) does to the anchor.
    int anchor = a.GetAnchor();
    a.SetCursor(3);
    a.ExtendSelection(anchor, 0x40000);
    EXPECT_EQ(Selected(a), "2,3");
    // With false the cursor moves and the selection stays as it was, which leaves the selecting to
    // the call that follows.
    a.PlaceCursor(5, false);
    a.ExtendSelection(a.GetAnchor(), 0x40000);
    EXPECT_EQ(Selected(a), "2,3,4,5");
    a.ExtendSelection(a.GetAnchor(), 0);
    EXPECT_EQ(Selected(a), "5");
    EXPECT_EQ(a.GetAnchor(), 5);
    a.PlaceCursor(1, false);
    // The flag 0x20000 is Ctrl and toggles the cursor row alone; 0x40000 is Shift and selects from
    // the anchor to the cursor. The Ctrl click on row 1 also sets the anchor, so the Shift click
    // on row 3 gives 1 to 3 and drops row 5.
    a.SelectByClick(0x20000);
    EXPECT_EQ(Selected(a), "1,5");
    a.PlaceCursor(3, false);
    a.SelectByClick(0x40000);
    EXPECT_EQ(Selected(a), "1,2,3");
    a.SelectByClick(0x20000);
    EXPECT_EQ(Selected(a), "1,2");
    EXPECT_EQ(a.GetSelectionCount(), 2);
    a.SelectAll();
    EXPECT_EQ(a.GetSelectionCount(), 8);
    a.ClearSelection();
    EXPECT_EQ(a.GetSelectionCount(), 0);
}

TEST(ArrayCtrlCursor, RemoveSelectionKeepsTheRestWithTheirHeights)
{
    List a(8);
    a.SetMultiSelect();
    a.SetLineCy(6, 40);
    a.PlaceCursor(5, false);
    a.Select(0);
    a.Select(3);
    a.Select(4);
    a.Select(7);
    a.RemoveSelection();
    EXPECT_EQ(Column(a), "1,2,5,6");
    // Row 5 held the cursor and was not selected, yet the removal still leaves the list without a
    // cursor.
    EXPECT_EQ(a.GetCursor(), -1);
    // Row 6 is now row 3, as rows 0, 3 and 4 above it are gone.
    EXPECT_EQ(a.GetLineCy(3), 40);
    EXPECT_EQ(a.GetSelectionCount(), 0);
}

// Every other row removed at once, with cell controls held by fewer rows than the list stores and
// own heights reaching into its virtual rows: each kept row takes its values, enabled flag, height
// and cell control along, the kept cursor row receives the bound control's edit as the cursor
// leaves, and the callbacks fire as for one removal of the cursor.
TEST(ArrayCtrlCursor, RemoveSelectionMovesWhatEachKeptRowCarries)
{
    List a(10);
    a.SetMultiSelect();
    Holder bound, kept, gone;
    a.AddIdCtrl("h", bound);
    // Rows 10 and 11 exist by count only and store no values, so they read as empty text in the
    // columns below.
    a.SetVirtualCount(12);
    a.SetLineCy(3, 40);
    a.SetLineCy(11, 30);
    a.DisableLine(7);
    a.SetCtrl(5, 1, kept, false);
    a.SetCtrl(4, 1, gone, false);
    ASSERT_TRUE(a.PlaceCursor(5, false));
    bound.v = "typed";
    bound.SetModified();
    // Stops at the stored rows. Rows 1, 3, 5, 7, 9, 10 and 11 stay and become 0 to 6.
    for (int i = 0; i < 10; i += 2)
        a.Select(i);
    std::string log;
    a.OnRowLeft = Fn([&] { log += "left "; });
    a.OnCursorMoved = Fn([&] { log += "moved "; });
    a.OnSelectChange = Fn([&] { log += "select "; });
    a.OnSelectionChanged = Fn([&] { log += "selection "; });
    a.RemoveSelection();
    EXPECT_EQ(log, "left moved select ");
    EXPECT_EQ(a.GetCount(), 7);
    EXPECT_EQ(Column(a), "1,3,5,7,9,,");
    EXPECT_EQ(Column(a, 2), ",,typed,,,,");
    EXPECT_EQ(a.GetCursor(), -1);
    EXPECT_EQ(a.GetSelectionCount(), 0);
    EXPECT_EQ(a.GetLineCy(1), 40);
    EXPECT_EQ(a.GetLineCy(2), a.GetLineCy());
    EXPECT_EQ(a.GetLineCy(6), 30);
    // Of the four rows above, three have the common height and the former row 3 takes 40 plus its
    // grid pixel.
    EXPECT_EQ(a.GetLineY(4), 3 * (a.GetLineCy() + 1) + 41);
    EXPECT_FALSE(a.IsLineEnabled(3));
    EXPECT_TRUE(a.IsLineEnabled(2));
    EXPECT_TRUE(a.IsLineEnabled(4));
    EXPECT_EQ(a.GetCellCtrl(2, 1), &kept);
    EXPECT_EQ(a.GetCellCtrl(1, 1), nullptr);
    EXPECT_EQ(gone.GetParent(), nullptr);
    // The point holds the column in x and the row in y.
    EXPECT_EQ(a.FindCellCtrl(&kept), Point(1, 2));
}

TEST(ArrayCtrlCursor, SortsAreStableAndMoveHeightsWithTheirRows)
{
    List a(9);
    a.SetLineCy(5, 30);
    a.Sort(1, ByB);
    EXPECT_EQ(Column(a), "0,3,6,1,4,7,2,5,8");
    // Row 5 has B = 2 and comes second in that group, behind the six rows with 0 or 1, so its
    // height is now at 7.
    EXPECT_EQ(a.GetLineCy(7), 30);
    EXPECT_EQ(a.GetLineCy(5), a.GetLineCy());
    EXPECT_EQ(a.GetLineY(8), 8 * (a.GetLineCy() + 1) + 30 - a.GetLineCy());
    a.Sort(ByBRow);
    EXPECT_EQ(Column(a), "0,3,6,1,4,7,2,5,8");
    List b(9);
    // The numbers are a start and a count: rows 2 to 6 have B = 2, 0, 1, 2, 0 and become 3, 6, 4,
    // 2, 5, while the rows around them stay.
    b.Sort(2, 5, ArrayCtrl::ItemOrder(1, ByB));
    EXPECT_EQ(Column(b), "0,1,3,6,4,2,5,7,8");
    // An order on an index the rows do not hold reads Null for all: the order stays.
    b.Sort(ArrayCtrl::ItemOrder(7, ByB));
    EXPECT_EQ(Column(b), "0,1,3,6,4,2,5,7,8");
}

TEST(ArrayCtrlCursor, ASortUnderARefusedCommitChangesNothing)
{
    List a(6);
    Holder h;
    a.AddIdCtrl("h", h);
    a.SetCursor(4);
    h.v = MakeErrorValue("bad");
    // Sorting has to commit the cursor row first. With the commit refused the list keeps its
    // order; otherwise it would read 0,3,1,4,2,5.
    a.Sort(1, ByB);
    EXPECT_EQ(Column(a), "0,1,2,3,4,5");
    EXPECT_EQ(a.GetCursor(), 4);
    a.ColumnSort(1, StdValueOrder());
    EXPECT_EQ(Column(a), "0,1,2,3,4,5");
}

TEST(ArrayCtrlCursor, ColumnSortUsesTheBaseOrderStablyInBothDirections)
{
    List a(7);
    ArrayCtrl::ItemOrder byA(0, [](const Value& x, const Value& y) { return -CompareValues(x, y); });
    a.SetColumnSortBaseOrder(&byA);
    a.SetSortColumn(1, false);
    // The base order runs from 6 down to 0 and the column's order then groups it by B: 6,3,0 for
    // 0, 4,1 for 1 and 5,2 for 2. Descending turns the groups round but not the rows within them.
    EXPECT_EQ(Column(a), "6,3,0,4,1,5,2");
    a.SetSortColumn(1, true);
    EXPECT_EQ(Column(a), "5,2,4,1,6,3,0");
    EXPECT_EQ(a.GetSortColumn(), 1);
    EXPECT_TRUE(a.IsSortDescending());
}

TEST(ArrayCtrlCursor, KeepCursorAfterSortAndVirtualRowsStay)
{
    List a(6);
    a.SetKeepCursorAfterSort();
    a.SetCursor(4);
    a.SetVirtualCount(10);
    a.SetSortColumn(1, false);
    EXPECT_EQ(Column(a), "0,3,1,4,2,5,,,,");
    // The cursor follows its row, whose value 4 is now fourth.
    EXPECT_EQ(a.GetCursor(), 3);
    EXPECT_EQ(a.GetCount(), 10);
}

TEST(ArrayCtrlCursor, SortWithSurvivesMakeSortColumnAndSortingAllReachesLaterColumns)
{
    List a(6);
    a.ColumnAt(1).SortWith([](const Value& x, const Value& y) { return -CompareValues(x, y); });
    a.ColumnAt(1).MakeSortColumn();
    // Even an ascending sort starts with the 2s, because the column's own comparison is negated
    // and making it a sort column did not replace it.
    EXPECT_EQ(Column(a), "2,5,1,4,0,3");
    a.EnableSortingAll();
    ArrayCtrl::Column& c = a.AddColumn("C");
    EXPECT_EQ(c.compare, &StandardValueCompare);
    EXPECT_TRUE(a.ColumnAt(0).compare != nullptr);
}

TEST(ArrayCtrlCursor, RowTopsStayRightThroughRandomHeightChanges)
{
    const unsigned seed = 45;
    // The printed seed repeats a run only with the same compiler and C library, since the rand
    // sequence and the order in which arguments are evaluated may differ.
    printf("seed %u\n", seed);
    srand(seed);
    List a(60);
    for (int step = 0; step < 400; step++) {
        int n = a.GetCount();
        switch (rand() % 6) {
        case 0:
        // The row may lie past the end of the list, and one time in four Null takes a row's own
        // height away. Own heights are at least 5, so no two rows share a top.
        case 1: a.SetLineCy(rand() % 80, rand() % 4 ? 5 + rand() % 30 : int(Null)); break;
        case 2: a.Insert(rand() % (n + 1), 1 + rand() % 3); break;
        case 3: if (n > 1) a.Remove(rand() % n); break;
        case 4: a.Sort(1, ByB); break;
        case 5: if (rand() % 8 == 0) a.SetHorzGrid(!a.IsHorzGrid()); break;
        }
        // The tops are added up afresh from the row heights after each step and compared with what
        // the list reports, in both directions: from row to top and from top to row.
        int top = 0, grid = a.IsHorzGrid();
        for (int i = 0; i < a.GetCount(); i++) {
            ASSERT_EQ(a.GetLineY(i), top) << "step " << step << " row " << i;
            ASSERT_EQ(a.GetLineAt(top), i) << "step " << step;
            top += a.GetLineCy(i) + grid;
        }
        ASSERT_EQ(a.GetTotalCy(), top) << "step " << step;
        ASSERT_TRUE(IsNull(a.GetLineAt(top)));
    }
}
