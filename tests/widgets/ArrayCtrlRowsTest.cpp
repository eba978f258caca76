// The list control's data without a window: indexes and ids declared late, columns over one or
// several references, caches, the Add family, inserting and removing around the cursor with the
// parallel caches, heights and slots kept aligned, virtual rows, bound controls and finding.
#include "widgets/ArrayCtrl.h"
#include "widgets/EditField.h"

#include "services/ValueMap.h"
#include "draw/StdDisplay.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

using namespace Jov;

namespace {

// Counts every Format call, so that caching can be seen; the text is "<" v ">".
struct CountingConvert : Convert {
    // Mutable because Format is const, yet each call has to be counted.
    mutable int calls = 0;
    Value Format(const Value& v) const override
    {
        calls++;
        return "<" + v.ToText() + ">";
    }
};

// Text for even ints, the int doubled for odd ones.
struct MixedConvert : Convert {
    Value Format(const Value& v) const override
    {
        int n = v.ToInt();
        // 0 gives the text "e0" and 3 gives the int 6, so neighbouring rows of one column produce
        // different types of value.
        return n % 2 ? Value(2 * n) : Value("e" + v.ToText());
    }
};

// A control that holds any Value as it is.
struct Holder : Ctrl {
    Value v;
    // Loading clears the modified flag, so a value put in by the list does not count as an edit.
    void  SetData(const Value& x) override { v = x; ClearModified(); }
    Value GetData() const override         { return v; }
};

// Post-increment: the first row served gets 100, the next 101, so a value tells how many rows were
// generated before it.
struct Counter : ValueGen {
    int next = 100;
    Value Generate() override { return next++; }
};

Vector<Value> Row(std::initializer_list<Value> values)
{
    Vector<Value> v;
    for (const Value& x : values)
        v.Add(x);
    return v;
}

// Joins the texts of index 0 with commas. A Null row adds nothing between its commas, so an
// inserted row shows as ",,".
std::string Column0(const ArrayCtrl& a)
{
    std::string s;
    for (int i = 0; i < a.GetCount(); i++)
        s += (i ? "," : "") + std::string(a.Get(i, 0).ToText().Begin());
    return s;
}

// Each row holds its own starting number, so a row can still be recognised after it has moved.
void Fill(ArrayCtrl& a, int n)
{
    for (int i = 0; i < n; i++)
        a.Add(i);
}

}

TEST(ArrayCtrlRows, AddWithoutIndexesAppendsAnEmptyRowReadingNull)
{
    ArrayCtrl a;
    a.Add();
    ASSERT_EQ(a.GetCount(), 1);
    EXPECT_TRUE(IsNull(a.Get(0, 0)));
    EXPECT_TRUE(a.IsLineEnabled(0));
}

TEST(ArrayCtrlRows, AddTakesOneToFortyValuesAndInsertValuesFillANewRow)
{
    ArrayCtrl a;
    a.AddColumn("A", 10);
    a.Add(5);
    EXPECT_EQ(a.Get(0, 0), Value(5));
    EXPECT_EQ(a.GetConvertedColumn(0, 0), Value(5));
    // AddColumn declared a single index, yet all forty positions must read back, k at position k.
    a.Add(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
          25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39);
    for (int k = 0; k < 40; k++)
        EXPECT_EQ(a.Get(1, k), Value(k)) << k;

    ArrayCtrl b;
    b.AddIndex("x").InsertValue(7);
    Counter gen;
    b.AddIndex("y").InsertValue(gen);
    b.Add();
    b.Add();
    EXPECT_EQ(b.Get(0, 0), Value(7));
    EXPECT_EQ(b.Get(0, 1), Value(100));
    EXPECT_EQ(b.Get(1, 1), Value(101));
    // The generator is asked once for each new row in order of creation, not of position: the row
    // put at the top gets 102, after 100 and 101.
    b.Insert(0);
    EXPECT_EQ(b.Get(0, 0), Value(7));
    EXPECT_EQ(b.Get(0, 1), Value(102));
}

TEST(ArrayCtrlRows, IdsDeclaredLaterRowNumbersAndSeveralReferences)
{
    ArrayCtrl a;
    a.AddColumnForId("late", "L");
    a.AddRowNumberColumn("#");
    a.AddColumn("a", "A").Add("b");
    a.Add(Row({ 1, 2, 3 }));
    // "late" names no index yet: it reads Null and the row is untouched by writes through it.
    EXPECT_TRUE(IsNull(a.GetColumnValue(0, 0)));
    a.Set(0, InternedId("late"), 99);
    // Three values were passed, but only index "a" is declared so far, so the line counts one.
    EXPECT_EQ(a.GetLine(0).GetCount(), 1);
    a.AddIndex("b");
    a.AddIndex("late");
    // The positions are now a = 0, b = 1 and late = 2, so the write to position 2 is what column 0
    // shows.
    a.Set(0, 1, "bee");
    a.Set(0, 2, "now");
    EXPECT_EQ(a.GetColumnValue(0, 0), Value("now"));
    EXPECT_EQ(a.GetColumnValue(0, 1), Value(0));
    a.Add(Row({ 4 }));
    EXPECT_EQ(a.GetColumnValue(1, 1), Value(1));
    // A column over several references yields a map from each index id to its value.
    ValueMap m(a.GetColumnValue(0, 2));
    ASSERT_EQ(m.GetCount(), 2);
    EXPECT_EQ(m[Value("a")], Value(1));
    EXPECT_EQ(m[Value("b")], Value("bee"));
    // The search also matches a column's second reference. Position 2 belongs to "late", which
    // column 0 shows.
    EXPECT_EQ(a.FindColumnWithId("b"), 2);
    EXPECT_EQ(a.FindColumnWithPos(2), 0);
}

TEST(ArrayCtrlRows, CachedColumnsFormatOnceAndFollowSetsInsertsAndRemovals)
{
    ArrayCtrl a;
    CountingConvert conv;
    a.AddColumn("A").SetConvert(conv).Cache();
    Fill(a, 5);
    for (int i = 0; i < 5; i++)
        a.GetConvertedColumn(i, 0);
    // Taken after every row was formatted once; the next read must come from the cache and leave
    // the count as it is.
    int calls = conv.calls;
    EXPECT_EQ(a.GetConvertedColumn(3, 0), Value("<3>"));
    EXPECT_EQ(conv.calls, calls);
    // Set has to drop the cached text of this cell, or the old "<3>" would come back.
    a.Set(3, 0, 33);
    EXPECT_EQ(a.GetConvertedColumn(3, 0), Value("<33>"));
    // The row with 33 moves from 3 to 4 here and back to 3 after Remove(0). A cache that did not
    // shift along would return a neighbour's text.
    a.Insert(1);
    a.Set(1, 0, "n");
    EXPECT_EQ(a.GetConvertedColumn(1, 0), Value("<n>"));
    EXPECT_EQ(a.GetConvertedColumn(4, 0), Value("<33>"));
    a.Remove(0);
    EXPECT_EQ(a.GetConvertedColumn(0, 0), Value("<n>"));
    EXPECT_EQ(a.GetConvertedColumn(3, 0), Value("<33>"));
}

TEST(ArrayCtrlRows, ACacheSwitchesFromTextsToValuesAndStaysRight)
{
    ArrayCtrl a;
    MixedConvert conv;
    a.AddColumn("A").SetConvert(conv).Cache();
    Fill(a, 4);
    // The first pass fills the cache with text, int, text, int; the second reads the filled cache,
    // where an entry lost in the switch would show.
    for (int pass = 0; pass < 2; pass++) {
        EXPECT_EQ(a.GetConvertedColumn(0, 0), Value("e0"));
        EXPECT_EQ(a.GetConvertedColumn(1, 0), Value(2));
        EXPECT_EQ(a.GetConvertedColumn(2, 0), Value("e2"));
        EXPECT_EQ(a.GetConvertedColumn(3, 0), Value(6));
    }
}

TEST(ArrayCtrlRows, InsertAndRemoveMoveTheCursorHeightsAndSlots)
{
    struct Case {
        const char* what;
        int  cursor;
        bool insert;
        int  at;
        int  expectCursor;
        const char* rows;
    };
    // A change above the cursor carries it along (4 to 5, or 4 to 3), and so does an insert at the
    // cursor. Removing the cursor row keeps the number, 2, which is now the next row; with no next
    // row it falls back from 5 to 4.
    const Case cases[] = {
        { "insert before", 4, true, 2, 5, "0,1,,2,3,4,5" },
        { "insert at",     2, true, 2, 3, "0,1,,2,3,4,5" },
        { "insert after",  1, true, 2, 1, "0,1,,2,3,4,5" },
        { "remove before", 4, false, 2, 3, "0,1,3,4,5" },
        { "remove at",     2, false, 2, 2, "0,1,3,4,5" },
        { "remove after",  1, false, 2, 1, "0,1,3,4,5" },
        { "remove last",   5, false, 5, 4, "0,1,2,3,4" },
    };
    for (const Case& c : cases) {
        ArrayCtrl a;
        a.AddColumn("A");
        Fill(a, 6);
        // The height and the display belong to the row holding 4, which the cases move to row 5 or
        // 3 or leave in place.
        a.SetLineCy(4, 40);
        StdDisplayClass d;
        a.SetCellDisplay(4, 0, d);
        ASSERT_TRUE(a.SetCursor(c.cursor));
        if (c.insert)
            a.Insert(c.at);
        else
            a.Remove(c.at);
        EXPECT_EQ(Column0(a), c.rows) << c.what;
        EXPECT_EQ(a.GetCursor(), c.expectCursor) << c.what;
        // Looked up by value, since its row number differs between the cases.
        int row4 = a.Find(4);
        EXPECT_EQ(a.GetLineCy(row4), 40) << c.what;
        EXPECT_EQ(&a.GetCellDisplay(row4, 0), &d) << c.what;
        // 40 for the row plus one pixel for the horizontal grid line.
        EXPECT_EQ(a.GetLineY(row4 + 1), a.GetLineY(row4) + 41) << c.what;
    }
}

TEST(ArrayCtrlRows, RemovingAboveTheCursorCommitsTheEditIntoTheRightRow)
{
    ArrayCtrl a;
    a.AddColumn("A");
    EditField bound;
    // This adds index 1 without a column. Fill gives only index 0 a value, so index 1 starts as
    // Null in every row.
    a.AddIdCtrl("b", bound);
    Fill(a, 4);
    ASSERT_TRUE(a.SetCursor(2));
    bound.SetData("typed");
    bound.SetModified();
    // The edit is still pending in the control while its row moves from 2 to 1. RemoveCursor must
    // then store it in row 1; rows 0 and 2 are checked for a text stored by a stale row number.
    a.Remove(0);
    EXPECT_EQ(a.GetCursor(), 1);
    ASSERT_TRUE(a.RemoveCursor());
    EXPECT_EQ(a.Get(1, 1), Value("typed"));
    EXPECT_TRUE(IsNull(a.Get(0, 1)));
    EXPECT_TRUE(IsNull(a.Get(2, 1)));
}

TEST(ArrayCtrlRows, VirtualRowsCountReadNullAndAreEnabled)
{
    ArrayCtrl a;
    a.AddColumn("A");
    Fill(a, 10);
    a.SetVirtualCount(1000);
    EXPECT_EQ(a.GetCount(), 1000);
    EXPECT_TRUE(IsNull(a.Get(500, 0)));
    EXPECT_TRUE(a.IsLineEnabled(999));
    // Row 700 has no values of its own, but removing it still lowers the count by one, and the
    // insert raises it again.
    a.Remove(700);
    EXPECT_EQ(a.GetCount(), 999);
    a.Insert(3);
    EXPECT_EQ(a.GetCount(), 1000);
    // A count below the virtual one does not shrink the list.
    a.SetCount(4);
    EXPECT_EQ(a.GetCount(), 1000);
    // Clear drops the virtual count too but keeps the columns; Reset removes columns and indexes
    // as well.
    a.Clear();
    EXPECT_EQ(a.GetCount(), 0);
    EXPECT_EQ(a.GetColumnCount(), 1);
    a.Reset();
    EXPECT_EQ(a.GetColumnCount(), 0);
    EXPECT_EQ(a.GetIndexCount(), 0);
}

TEST(ArrayCtrlRows, BoundControlsFollowTheCursorAndGetReadsTheirValues)
{
    ArrayCtrl a;
    a.AddColumn("k", "K");
    EditField name;
    Holder number;
    a.AddIdCtrl("name", name);
    a.AddRowNumberCtrl(number);
    a.Add("k0", "n0");
    a.Add("k1", "n1");
    // Without a cursor row the bound control is disabled, the key and values read Null, and
    // SetCursorValue changes nothing.
    EXPECT_FALSE(name.IsEnabled());
    EXPECT_TRUE(IsNull(a.GetKey()));
    EXPECT_TRUE(IsNull(a.Get(0)));
    a.SetCursorValue(0, "ignored");
    EXPECT_EQ(a.Get(0, 0), Value("k0"));

    ASSERT_TRUE(a.SetCursor(1));
    EXPECT_TRUE(name.IsEnabled());
    EXPECT_EQ(name.GetData(), Value("n1"));
    EXPECT_EQ(number.GetData(), Value(1));
    name.SetData("edited");
    name.SetModified();
    // On the cursor row Get reads the bound control, so the edit is visible before it is stored,
    // while GetOriginal keeps the stored "n1".
    EXPECT_EQ(a.Get(1, 1), Value("edited"));
    EXPECT_EQ(a.GetOriginal(1), Value("n1"));
    EXPECT_TRUE(a.IsModified(1));
    a.Set(0, "K1");
    EXPECT_TRUE(a.IsModified(0));
    EXPECT_EQ(a.GetKey(), Value("K1"));
    // With the flags cleared there is nothing left to store, so leaving the row drops "edited" and
    // row 1 reads "n1" again.
    a.ClearModified();
    EXPECT_FALSE(a.IsModified(0));
    EXPECT_FALSE(a.IsModified(1));
    ASSERT_TRUE(a.SetCursor(0));
    EXPECT_EQ(a.Get(1, 1), Value("n1"));
    a.CancelCursor();
    EXPECT_FALSE(name.IsEnabled());
    EXPECT_TRUE(IsNull(name.GetData()));
}

TEST(ArrayCtrlRows, FindSkipsDisabledRowsAndBindingListsLoadAndStore)
{
    ArrayCtrl a;
    a.AddColumn("k", "K");
    a.AddIndex("v");
    a.Add(1, "a");
    a.Add(2, "b");
    a.Add(1, "c");
    a.DisableLine(0);
    // Row 0 also holds 1 but is disabled, so row 2 is found. The next search starts at row 3, past
    // the end, and gives -1.
    EXPECT_EQ(a.Find(1), 2);
    EXPECT_EQ(a.Find(1, 0, 3), -1);
    EXPECT_EQ(a.Find(Value("b"), InternedId("v")), 1);
    EXPECT_EQ(a.Find(9), -1);
    EXPECT_FALSE(a.SetCursor(0));

    EditField e;
    CtrlBindingList list;
    CtrlBinding& b = list.AddNew();
    b.id = "v";
    b.ctrl = &e;
    // Loading and storing name their row themselves: row 1 fills the field, row 2 receives it, and
    // no cursor is needed.
    LoadCtrls(a, 1, list);
    EXPECT_EQ(e.GetData(), Value("b"));
    e.SetData("B");
    StoreCtrls(a, 2, list);
    EXPECT_EQ(a.Get(2, 1), Value("B"));
}
