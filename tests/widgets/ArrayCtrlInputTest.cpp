// The list control's input as a person gives it: real clicks, double clicks, the wheel and keys in
// an open dialog; drops offered in process with callbacks that accept; the standard menu through a
// recording bar; check-box columns and separator rows clicked and painted.
#include "MenuSupport.h"
#include "PromptSupport.h"
#include "PushDialog.h"
#include "Pixels.h"

#include "widgets/ArrayOption.h"
#include "widgets/Bar.h"
#include "widgets/EditField.h"
#include "widgetcore/Clip.h"
#include "draw/CtrlsImg.h"
#include "draw/LookVars.h"

#include <string>

using namespace Jov;
using namespace JovTest;

namespace {

// Wraps a lambda as the action object that a callback with arguments holds. The general template
// has no body, so only the forms for one, two and three arguments below compile.
template <class F, class... P>
struct LambdaActionN;
template <class F, class P1>
struct LambdaActionN<F, P1> : Callback1Action<P1> {
    F fn;
    explicit LambdaActionN(F f) : fn(std::move(f)) {}
    void Invoke(P1 a) override { fn(a); }
};
template <class F, class P1, class P2>
struct LambdaActionN<F, P1, P2> : Callback2Action<P1, P2> {
    F fn;
    explicit LambdaActionN(F f) : fn(std::move(f)) {}
    void Invoke(P1 a, P2 b) override { fn(a, b); }
};
template <class F, class P1, class P2, class P3>
struct LambdaActionN<F, P1, P2, P3> : Callback3Action<P1, P2, P3> {
    F fn;
    explicit LambdaActionN(F f) : fn(std::move(f)) {}
    void Invoke(P1 a, P2 b, P3 c) override { fn(a, b, c); }
};

// The argument types come first in the template list because a lambda does not reveal them: the
// caller names them, as in On1<Point>(...), and F is deduced.
template <class P1, class F>
Callback1<P1> On1(F f) { return Callback1<P1>(new LambdaActionN<F, P1>(std::move(f))); }
template <class P1, class P2, class F>
Callback2<P1, P2> On2(F f) { return Callback2<P1, P2>(new LambdaActionN<F, P1, P2>(std::move(f))); }
template <class P1, class P2, class P3, class F>
Callback3<P1, P2, P3> On3(F f) { return Callback3<P1, P2, P3>(new LambdaActionN<F, P1, P2, P3>(std::move(f))); }

// Accepts whatever is offered, so in the drop test the marked place depends only on which
// callbacks are set and on the height of the point.
void AcceptOn3(int, int, ClipOffer& d) { d.Accept(); }
void AcceptOn2(int, ClipOffer& d) { d.Accept(); }

// Upper-case digits without a prefix, so 0x1002D becomes "1002D". Sixteen characters hold the
// eight digits of a dword and the closing zero.
std::string Hex(dword v)
{
    char s[16];
    snprintf(s, sizeof(s), "%X", unsigned(v));
    return s;
}

// Records every item of a menu as "text|help|key|enabled".
class MenuRecorder : public Bar {
public:
    class Entry : public Bar::Item {
    public:
        // An item counts as enabled until the menu code says otherwise, so one on which SetEnabled
        // is not called is recorded with "1".
        std::string text, help, key, enabled = "1";
        Item& SetText(const char* t) override     { text = t; return *this; }
        Item& SetKey(dword k) override            { key = Hex(k); return *this; }
        Item& SetEnabled(bool b) override         { enabled = b ? "1" : "0"; return *this; }
        Item& SetHelpLine(const char* t) override { help = t; return *this; }
    };
    // The callback is dropped: the recorder shows what a menu offers and cannot run any of it.
    Item& AddActionItem(Callback) override        { return entries.AddNew(); }
    Item& AddSubBarItem(Callback1<Bar&>) override { return entries.AddNew(); }
    void  AddCtrlGap(Ctrl*, int) override         {}
    void  AddCtrlSized(Ctrl&, Size) override      {}
    bool  HasNoItems() const override             { return entries.IsEmpty(); }
    // Separators and gaps leave no trace, so the expected lists hold entries only.
    void  AddSeparator() override                 {}
    bool  IsMenuBar() const override              { return true; }

    std::vector<std::string> Lines() const
    {
        std::vector<std::string> v;
        for (const Entry& e : entries)
            v.push_back(e.text + "|" + e.help + "|" + e.key + "|" + e.enabled);
        return v;
    }
    OwningVector<Entry> entries;
};

// One digit for each row, so "01010" means that rows 1 and 3 of five are selected. The length
// shows the row count too.
std::string Selection(const ArrayCtrl& a)
{
    std::string s;
    for (int i = 0; i < a.GetCount(); i++)
        s += a.IsSelected(i) ? '1' : '0';
    return s;
}

// Reads index 0 unless told otherwise; the option tests pass 2 or 3 to see a check-box column from
// top to bottom.
std::string Column0(const ArrayCtrl& a, int ii = 0)
{
    std::string s;
    for (int i = 0; i < a.GetCount(); i++)
        s += (i ? "," : "") + std::string(a.Get(i, ii).ToText().Begin());
    return s;
}

class ArrayCtrlInput : public PushDialogTest {
protected:
    ArrayCtrl list;

    // The list joins the dialog here, before a test calls OpenDialog, so tests can add rows and
    // set options first and open the window afterwards.
    void SetUp() override
    {
        list.SetRect(10, 10, 260, 160);
        w.AddChild(&list);
        list.AddColumn("k", "Key", 1);
        list.AddColumn("v", "Value", 1);
    }
    // Index 0 gets the row number and index 1 repeats 0, 1, 2. Columns that a test adds afterwards
    // start at index 2.
    void Rows(int n)
    {
        for (int i = 0; i < n; i++)
            list.Add(i, i % 3);
    }
    // Clicks alternate a few pixels left and right of the cell's centre, beyond the system's
    // double-click rectangle, so that quick single clicks stay single.
    int side = 1;
    // Cell rectangles are relative to the list's view, while the mouse works in screen
    // coordinates, so the view's corner is added to the centre of the cell. The cell has to be
    // scrolled into view for a click to reach it.
    Point ScreenOf(int row, int col) const
    {
        return list.GetScreenView().TopLeft() + list.GetCellRect(row, col).CenterPos(0, 0);
    }
    // Under Wine a modifier key held by SendInput does not reach the flags of the click that
    // follows, so clicks with Ctrl or Shift are given to the list as the events it receives.
    void Click(int row, int col, dword modifier = 0)
    {
        if (modifier) {
            Point p = list.GetCellRect(row, col).CenterPos(0, 0);
            // Press and release go straight to the list's handlers in view coordinates, so neither
            // the mouse pointer nor the alternating side is involved.
            list.LeftDown(p, modifier | 0x800000);
            list.LeftUp(p, modifier);
            Settle();
            return;
        }
        // With a double-click width of 4 the clicks land 6 pixels left and 6 right of the centre,
        // 12 apart. A cell must be wide enough for both.
        side = -side;
        ClickAt(ScreenOf(row, col) + Point(side * (GetSystemMetrics(SM_CXDOUBLECLK) + 2), 0));
        Settle();
    }
    void DoubleClick(int row, int col)
    {
        MouseTo(ScreenOf(row, col));
        Settle();
        // Both clicks go to the same point with no Settle in between, so that they fall within the
        // system's double-click time and rectangle.
        for (int k = 0; k < 2; k++) {
            MouseButton(1, true);
            MouseButton(1, false);
        }
        Settle();
    }
};

}

TEST_F(ArrayCtrlInput, ClicksMoveTheCursorAndSelectWithCtrlAndShift)
{
    // Each case is a plain click on the first row and then a click on the second with the
    // modifier. Without multi-select the cursor moves and nothing is selected. Ctrl adds row 3 to
    // row 1, and Shift takes the range from the first row in either direction, so 3 then 0 gives
    // rows 0 to 3.
    struct Case {
        bool        multi;
        int         first;
        dword       modifier;
        int         second;
        int         cursor;
        const char* selection;
    } cases[] = {
        { false, 1, 0, 3, 3, "00000" },
        { true, 1, 0, 3, 3, "00010" },
        { true, 1, 0x20000, 3, 3, "01010" },
        { true, 1, 0x40000, 3, 3, "01110" },
        { true, 3, 0x40000, 0, 0, "11110" },
    };
    Rows(5);
    OpenDialog(320, 220);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.multi << " " << c.first << " " << c.modifier);
        // The cases share one open list, so the mode is set and the selection emptied each time.
        // The cursor left by the case before does not matter, because the first click places it.
        list.SetMultiSelect(c.multi);
        list.ClearSelection();
        int clicks = 0;
        list.OnClick = Fn([&] { clicks++; });
        Click(c.first, 0);
        Click(c.second, 0, c.modifier);
        EXPECT_EQ(list.GetCursor(), c.cursor);
        EXPECT_EQ(Selection(list), c.selection);
        EXPECT_EQ(clicks, 2);
        EXPECT_TRUE(list.HasFocus());
    }
}

TEST_F(ArrayCtrlInput, APressOnASelectedRowWaitsForTheReleaseAndMayStartADrag)
{
    Rows(5);
    list.SetMultiSelect();
    OpenDialog(320, 220);
    Click(1, 0);
    // A Shift click from row 1 to row 3 selects the block, so that the press on row 2 below lands
    // inside a selection.
    Click(3, 0, 0x40000);
    ASSERT_EQ(Selection(list), "01110");
    int drags = 0;
    // The handler only counts and records the source. It starts no system drag, so the button's
    // release comes back to the test as an ordinary event.
    list.OnDragStart = Fn([&] {
        drags++;
        RememberDragSource(&list);
    });
    MouseTo(ScreenOf(2, 0));
    Settle();
    MouseButton(1, true);
    Settle();
    // Still pending: the selection stays for a drag.
    EXPECT_EQ(Selection(list), "01110");
    EXPECT_EQ(list.GetCursor(), 3);
    // Moving to another row with the button down turns the pending press into a drag, which the
    // single count below confirms.
    MouseTo(ScreenOf(4, 0));
    Settle();
    MouseButton(1, false);
    Settle();
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(GetDragSource(), &list);

    // A press and release without moving is a plain click on that row.
    Click(2, 0);
    // This time nothing came of a drag, so the release completes the click and the block of three
    // shrinks to the clicked row.
    EXPECT_EQ(list.GetCursor(), 2);
    EXPECT_EQ(Selection(list), "00100");
}

TEST_F(ArrayCtrlInput, ClickOnTheCursorCellOfAFocusedListBeginsItsEdit)
{
    Rows(3);
    EditField edit;
    list.ColumnAt(1).SetEditCtrl(edit);
    OpenDialog(320, 220);
    // The first click only brings the cursor and the focus to the row. The second finds both there
    // and opens the edit, and switching off the column's click edit stops just that second step.
    Click(1, 1);
    EXPECT_FALSE(list.IsEditing());
    Click(1, 1);
    EXPECT_TRUE(list.IsEditing());
    list.CancelEdit();
    list.ColumnAt(1).SetClickEdit(false);
    Click(1, 1);
    EXPECT_FALSE(list.IsEditing());
    // A read-only list ignores clicks.
    list.SetEditable(false);
    Click(2, 0);
    EXPECT_EQ(list.GetCursor(), 1);
}

// The whole round of an in-place edit as a user gives it, with real clicks and keys.
TEST_F(ArrayCtrlInput, AUserOpensMovesThroughCommitsAndCancelsAnInPlaceEdit)
{
    Rows(3);
    EditField key, value;
    // Both columns get a field, since Tab and Shift+Tab need somewhere to go within the row.
    list.ColumnAt(0).SetEditCtrl(key);
    list.ColumnAt(1).SetEditCtrl(value);
    OpenDialog(320, 220);
    // A click on a cell of the cursor row opens the edit in that column.
    Click(1, 1);
    Click(1, 1);
    ASSERT_TRUE(list.IsEditing());
    EXPECT_TRUE(value.HasFocus());
    // Shift+Tab and Tab go through the row's fields.
    PressInOneInput(VK_TAB, VK_SHIFT);
    Settle();
    EXPECT_TRUE(key.HasFocus());
    Tap(VK_TAB);
    Settle();
    EXPECT_TRUE(value.HasFocus());
    // Enter stores what was typed.
    Tap('Z');
    Tap(VK_RETURN);
    Settle();
    EXPECT_FALSE(list.IsEditing());
    EXPECT_EQ(list.GetStored(1, 1).ToString(), "z");
    // Ctrl+Enter opens the edit at the first field; Escape puts the row back.
    PressInOneInput(VK_RETURN, VK_CONTROL);
    Settle();
    ASSERT_TRUE(list.IsEditing());
    EXPECT_TRUE(key.HasFocus());
    Tap('Q');
    Tap(VK_ESCAPE);
    Settle();
    EXPECT_FALSE(list.IsEditing());
    // The q typed into the first field is gone and the stored number is still there, with the
    // cursor on the same row.
    EXPECT_EQ(list.GetStored(1, 0), Value(1));
    EXPECT_EQ(list.GetCursor(), 1);
    // Down commits the row and edits the same column of the next one.
    Click(1, 1);
    ASSERT_TRUE(list.IsEditing());
    Tap('Y');
    Tap(VK_DOWN);
    Settle();
    EXPECT_EQ(list.GetStored(1, 1).ToString(), "y");
    EXPECT_EQ(list.GetCursor(), 2);
    // The cursor has moved to the next row and the edit is open again there, in the column where
    // Down was pressed.
    EXPECT_TRUE(list.IsEditing());
    EXPECT_TRUE(value.HasFocus());
}

TEST_F(ArrayCtrlInput, DoubleClickFiresAndOnTheAppendLineAppends)
{
    Rows(3);
    list.SetAppending().SetAppendLine();
    int doubles = 0;
    list.OnDoubleClick = Fn([&] { doubles++; });
    OpenDialog(320, 220);
    DoubleClick(1, 0);
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(list.GetCursor(), 1);
    // Half a line below the last row, which is inside the append line. The rows fill only part of
    // the view, so nothing is scrolled and the total height is also the position in the view.
    Point below = list.GetScreenView().TopLeft() + Point(20, list.GetTotalCy() + list.GetLineCy() / 2);
    MouseTo(below);
    Settle();
    MouseButton(1, true);
    MouseButton(1, false);
    MouseButton(1, true);
    MouseButton(1, false);
    Settle();
    EXPECT_EQ(list.GetCount(), 4);
    // Either result is accepted, since the columns have no edit fields of their own: an edit is
    // open, or the cursor stands on the new row 3.
    EXPECT_TRUE(list.IsEditing() || list.GetCursor() == 3);
    list.CancelEdit();
}

TEST_F(ArrayCtrlInput, TheWheelScrollsThreeLinesAStepAndHoverReportsTheCell)
{
    // Far more rows than the view holds, so the wheel has somewhere to scroll.
    Rows(60);
    OpenDialog(320, 220);
    Point p = ScreenOf(2, 1);
    std::vector<Point> hovers;
    list.OnHover = On1<Point>([&](Point q) { hovers.push_back(q); });
    // From outside the list: a pointer an earlier test left on that very cell would not move.
    MouseTo(Outside());
    Settle();
    MouseTo(p);
    Settle();
    ASSERT_FALSE(hovers.empty());
    // The point gives the column in x and the row in y, the reverse of the order that ScreenOf
    // takes.
    EXPECT_EQ(hovers.back(), Point(1, 2));
    // A turn of 120 is one notch of a standard wheel, and a negative one scrolls down.
    Wheel(-120);
    Settle();
    EXPECT_EQ(list.GetScrollTop(), 3 * list.GetScrollBar().GetLine());
    Wheel(120);
    Settle();
    EXPECT_EQ(list.GetScrollTop(), 0);
    MouseTo(Outside());
    Settle();
    // Leaving the list is reported as well, with a Null point, so a handler can tell that no cell
    // is under the pointer.
    EXPECT_TRUE(IsNull(hovers.back()));
}

TEST_F(ArrayCtrlInput, AColumnBorderDragsFromInsideTheRows)
{
    Rows(3);
    OpenDialog(320, 220);
    Rect c = list.GetCellRect(1, 0);
    int before = list.HeaderObject().ColumnWidth(0);
    // The right edge of a cell in the first column is the border between the columns. Taking it in
    // row 1 proves that it can be held from the rows and not only from the header.
    Point from = list.GetScreenView().TopLeft() + Point(c.right, c.top + 2);
    EXPECT_EQ(list.CursorImage(Point(c.right, c.top + 2), 0).GetSize(), CtrlsImg::HorzPos().GetSize());
    MouseTo(from);
    Settle();
    MouseButton(1, true);
    Settle();
    MouseTo(from + Point(30, 0));
    Settle();
    MouseButton(1, false);
    Settle();
    // One pixel of difference is allowed for rounding when the header shares out its width.
    EXPECT_NEAR(list.HeaderObject().ColumnWidth(0), before + 30, 1);
}

TEST_F(ArrayCtrlInput, KeysMoveTheCursorAndTheSelection)
{
    // A key is a virtual key code with 0x10000 added, plus 0x20000 for Ctrl and 0x40000 for Shift:
    // 0x50028 is Shift with VK_DOWN, which is 0x28. The list consumes Up on the first row and
    // Ctrl+A without multi-select although neither changes anything, while an unbound key is left
    // to others.
    struct Case {
        const char* name;
        dword       key;
        int         cursor;
        bool        multi;
        int         cursorAfter;
        const char* selection;
        bool        consumed;
    } cases[] = {
        { "Down", 0x10028, 2, false, 3, "000000", true },
        { "Up", 0x10026, 2, false, 1, "000000", true },
        { "Up at the top", 0x10026, 0, false, 0, "000000", true },
        { "Shift+Down", 0x50028, 2, true, 3, "001100", true },
        { "Home", 0x10024, 4, false, 0, "000000", true },
        { "Ctrl+PgUp", 0x30021, 4, false, 0, "000000", true },
        { "Shift+End", 0x50023, 2, true, 5, "001111", true },
        { "Ctrl+A multi", 0x30041, 2, true, 5, "111111", true },
        { "Ctrl+A single", 0x30041, 2, false, 2, "000000", true },
        { "an unbound key", 0x10070, 2, false, 2, "000000", false },
    };
    Rows(6);
    OpenDialog(320, 220);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.SetMultiSelect(c.multi);
        list.ClearSelection();
        list.SetCursor(c.cursor);
        // Placing the cursor selects its row in a multi-select list, so the selection is emptied
        // again. What is found afterwards then comes from the key alone: Shift+Down from row 2
        // gives rows 2 and 3.
        list.ClearSelection();
        EXPECT_EQ(list.Key(c.key, 1), c.consumed);
        EXPECT_EQ(list.GetCursor(), c.cursorAfter);
        EXPECT_EQ(Selection(list), c.selection);
    }
    list.SetEditable(false);
    // A read-only list does not consume even a key it knows.
    EXPECT_FALSE(list.Key(0x10028, 1));
}

TEST_F(ArrayCtrlInput, TheAppendLineTakesDownEnterAndUp)
{
    Rows(3);
    list.SetAppending().SetAppendLine();
    EditField edit;
    list.ColumnAt(0).SetEditCtrl(edit);
    OpenDialog(320, 220);
    list.SetCursor(2);
    EXPECT_TRUE(list.Key(0x10028, 1));
    // Down from the last row puts the list on its append line, where no row has the cursor, and Up
    // returns to the last row.
    EXPECT_EQ(list.GetCursor(), -1);
    EXPECT_TRUE(list.Key(0x10026, 1));
    EXPECT_EQ(list.GetCursor(), 2);
    list.Key(0x10028, 1);
    // Enter on the append line adds a row and opens it for editing in one step.
    EXPECT_TRUE(list.Key(13, 1));
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_TRUE(list.IsEditing());
    // Escape while editing cancels the edit of the appended row.
    EXPECT_TRUE(list.Key(0x1001B, 1));
    EXPECT_FALSE(list.IsEditing());
    // The row existed only for the edit that was cancelled, so it goes with it.
    EXPECT_EQ(list.GetCount(), 3);
}

TEST_F(ArrayCtrlInput, RealKeysReachTheFocusedList)
{
    Rows(5);
    OpenDialog(320, 220);
    list.SetCursor(1);
    // Keys go to the window with the focus, so the list takes it and the events settle before the
    // first key is sent.
    list.SetFocus();
    Settle();
    Tap(VK_DOWN);
    Tap(VK_DOWN);
    Settle();
    EXPECT_EQ(list.GetCursor(), 3);
    Tap(VK_HOME);
    Settle();
    EXPECT_EQ(list.GetCursor(), 0);
}

TEST_F(ArrayCtrlInput, ALetterJumpsToTheNextRowStartingWithItAndWraps)
{
    const char* names[] = { "apple", "banana", "avocado", "cherry", "apricot" };
    for (const char* n : names)
        list.Add(n, 0);
    // Turns capitals into small letters, so that the key 'A' finds the same rows as 'a'.
    list.ColumnAt(0).Accel([](int c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    OpenDialog(320, 220);
    list.SetCursor(0);
    // Each search starts below the row where the last one ended: from apple to avocado, then
    // apricot, then round the end back to apple. No name starts with z, so the cursor stays at 3,
    // and the key still counts as consumed.
    struct { dword key; int cursor; } steps[] = { { 'a', 2 }, { 'A', 4 }, { 'a', 0 }, { 'c', 3 }, { 'z', 3 } };
    for (auto s : steps) {
        EXPECT_TRUE(list.Key(s.key, 1));
        EXPECT_EQ(list.GetCursor(), s.cursor);
    }
    // An index filter answers too when no column has one.
    ArrayCtrl plain;
    // The letters are in an index without a column of its own, so x and y can be found although
    // the list shows one and two.
    plain.AddIndex("n").Accel([](int c) { return c; });
    plain.AddColumn("shown");
    plain.Add("x", "one");
    plain.Add("y", "two");
    // This column's filter turns every key into 0 and so takes none, which leaves the key to the
    // index.
    plain.ColumnAt(0).Accel([](int) { return 0; });
    EXPECT_TRUE(plain.MatchAccelKey(1, 'y'));
    EXPECT_EQ(plain.GetCursor(), 1);
}

TEST_F(ArrayCtrlInput, MenuKeysRunThroughTheStandardMenu)
{
    Rows(3);
    // Without the question a removal runs at once, where otherwise a prompt would wait for an
    // answer in the middle of the key call.
    list.SetRemoving().SetAskRemove(false).SetRowMoving();
    OpenDialog(320, 220);
    list.SetCursor(1);
    // Ctrl+Down and Delete are the keys of the menu entries for moving down and deleting, as the
    // menu test below records them. The row with 1 changes places with the row with 2.
    EXPECT_TRUE(list.Key(0x30028, 1));
    EXPECT_EQ(Column0(list), "0,2,1");
    EXPECT_TRUE(list.Key(0x1002E, 1));
    EXPECT_EQ(list.GetCount(), 2);
}

TEST_F(ArrayCtrlInput, TheStandardMenuByOptionAndInsertMode)
{
    // With no option turned on the menu has nothing to offer, not even a disabled entry.
    MenuRecorder none;
    list.StandardMenu(none);
    EXPECT_TRUE(none.Lines().empty());

    Rows(2);
    list.SetRowName("car");
    list.SetInserting().SetAppending().SetDuplicating().SetRemoving().SetRowMoving().SetMultiSelect();
    list.SetInsertMenuMode(1);
    // The cursor is on the first of two rows, so moving up is recorded as disabled and moving down
    // as enabled.
    list.SetCursor(0);
    MenuRecorder bar;
    list.StandardMenu(bar);
    // Mode 1 adds separate entries for before and after to the plain insert. Before repeats the
    // plain insert's key, and after shares its key with append.
    std::vector<std::string> expected = {
        "Insert car|Insert a new car into the table.|1002D|1",
        "Insert car before|Insert a new car into the table before current|1002D|1",
        "Insert car after|Insert a new car into the table after current|5002D|1",
        "Append car|Append a new car at the end of the table.|5002D|1",
        "Duplicate car|Duplicate current table car.|3002D|1",
        "Delete car\tDelete|Delete active car.|1002E|1",
        "Move car up|Swap car with previous thus moving it up.|30026|0",
        "Move car down|Swap car with next thus moving it down.|30028|1",
        "Select all|Select all table rows|30041|1",
    };
    EXPECT_EQ(bar.Lines(), expected);

    list.SetInserting(false).SetAppending(false).SetDuplicating(false).SetRemoving(false);
    list.SetRowMoving(false).SetMultiSelect(false).SetInsertMenuMode(2);
    list.SetEditable(false);
    MenuRecorder mode2;
    list.StandardMenu(mode2);
    // In mode 2 the two entries appear with the other options off and with their keys exchanged:
    // after has the plain Insert key and before the one with Shift. The read-only list keeps them
    // in the menu but disables both.
    expected = {
        "Insert car after|Insert a new car into the table after current|1002D|0",
        "Insert car before|Insert a new car into the table before current|5002D|0",
    };
    EXPECT_EQ(mode2.Lines(), expected);
}

TEST_F(ArrayCtrlInput, DropTargetsByHeightWithinARow)
{
    Rows(4);
    OpenDialog(320, 220);
    int h = list.GetLineCy();
    // The height dy counts from the top of row 1. A column of 0 or more marks a cell, -2 a whole
    // row and -1 the gap above the marked row. When rows accept, only the edges of a row mean a
    // gap. When they do not, the row is split in half: the upper half marks the gap above row 1
    // and the lower half the gap above row 2.
    struct Case {
        bool cell, row, between;
        int  dy;
        int  markRow, markCol;
    } cases[] = {
        { true, true, true, 1, 1, 1 },
        { false, true, true, 1, 1, -1 },
        { false, true, true, h / 2, 1, -2 },
        { false, true, true, h - 1, 2, -1 },
        { false, false, true, h / 2 - 1, 1, -1 },
        { false, false, true, h / 2 + 1, 2, -1 },
        { false, false, false, h / 2, -1, -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cell << c.row << c.between << " dy " << c.dy);
        // A callback that a case does not want is set to an empty one, so that nothing set by the
        // case before can accept the offer.
        list.OnDropOnCell = c.cell ? On3<int, int, ClipOffer&>(AcceptOn3) : Callback3<int, int, ClipOffer&>();
        list.OnDropOnRow = c.row ? On2<int, ClipOffer&>(AcceptOn2) : Callback2<int, ClipOffer&>();
        list.OnDropBetween = c.between ? On2<int, ClipOffer&>(AcceptOn2) : Callback2<int, ClipOffer&>();
        ClipOffer d;
        Rect r = list.GetCellRect(1, 1);
        list.DragAndDrop(Point(r.left + 3, r.top + c.dy), d);
        EXPECT_EQ(list.GetDropRow(), c.markRow);
        EXPECT_EQ(list.GetDropColumn(), c.markCol);
        // Takes the mark away, so the next case cannot pass on an old one.
        list.DragLeave();
    }
    // Below the last row: a drop after it, or elsewhere once that callback is set and the point is
    // past the first quarter of the free row.
    int n = list.GetCount();
    list.OnDropBetween = On2<int, ClipOffer&>(AcceptOn2);
    ClipOffer d1;
    // The top of row n, one past the last, is where the rows end. The mark n there means a drop
    // behind the last row.
    list.DragAndDrop(Point(5, list.GetLineY(n) + 1), d1);
    EXPECT_EQ(list.GetDropRow(), n);
    int elsewhere = 0;
    list.OnDropElsewhere = On1<ClipOffer&>([&](ClipOffer&) { elsewhere++; });
    ClipOffer d2;
    list.DragAndDrop(Point(5, list.GetLineY(n) + h - 1), d2);
    EXPECT_EQ(elsewhere, 1);
    // A drop taken elsewhere belongs to no row, so no mark is left.
    EXPECT_EQ(list.GetDropRow(), -1);
    list.CancelInteraction();
    list.SetEditable(false);
    ClipOffer d3;
    list.DragAndDrop(Point(5, 1), d3);
    EXPECT_EQ(list.GetDropRow(), -1);
}

TEST_F(ArrayCtrlInput, DragRepeatScrollsNearTheEdges)
{
    Rows(80);
    OpenDialog(320, 220);
    // Two pixels above the lower edge scrolls down and one below the upper edge scrolls back,
    // while the middle of the view does not move the list.
    list.DragRepeat(Point(20, list.GetSize().cy - 2));
    int down = list.GetScrollTop();
    EXPECT_GT(down, 0);
    list.DragRepeat(Point(20, 1));
    EXPECT_LT(list.GetScrollTop(), down);
    int mid = list.GetScrollTop();
    list.DragRepeat(Point(20, list.GetSize().cy / 2));
    EXPECT_EQ(list.GetScrollTop(), mid);
}

TEST_F(ArrayCtrlInput, InsertDroppedCopiesMovesWithinAndTakesAnotherListsSelection)
{
    Rows(6);
    list.SetMultiSelect();
    // A move within the list: the selected rows leave once and the offer turns to a copy.
    list.SelectRange(1, 2);
    ClipOffer move;
    move.SetAction(ClipOffer::MOVE);
    list.InsertDropped(5, list, move);
    // Rows 1 and 2 lie above the target 5, so once they are taken out the target becomes 3 and
    // they end up at 3 and 4. They stay selected, and the cursor is on the last of them.
    EXPECT_EQ(Column0(list), "0,3,4,1,2,5");
    // The offer must not stay a move, or a source that deletes its selection after a move would
    // remove the rows that were just inserted.
    EXPECT_EQ(move.GetAction(), int(ClipOffer::COPY));
    EXPECT_EQ(Selection(list), "000110");
    EXPECT_EQ(list.GetCursor(), 4);

    ArrayCtrl other;
    other.SetMultiSelect();
    other.AddColumn("k");
    other.AddColumn("v");
    other.Add(10, 0);
    other.Add(11, 0);
    other.Select(1);
    ClipOffer copy;
    copy.SetAction(ClipOffer::MOVE);
    // Only the selected row 11 is taken. The other list keeps both of its rows and the offer stays
    // a move, so removing them is left to the source.
    list.InsertDropped(0, other, copy);
    EXPECT_EQ(Column0(list), "11,0,3,4,1,2,5");
    EXPECT_EQ(other.GetCount(), 2);
    EXPECT_EQ(copy.GetAction(), int(ClipOffer::MOVE));

    // The call without a list takes its rows from the remembered drag source, so that has to be
    // set first.
    RememberDragSource(&other);
    list.InsertDropped(1, copy);
    EXPECT_EQ(Column0(list), "11,11,0,3,4,1,2,5");
    list.InsertDropped(0, Value(7), copy);
    EXPECT_EQ(list.Get(0, 0), Value(7));
    // No rows to insert, so the count stays at the six first rows and the three inserted one by
    // one.
    list.InsertDropped(0, Vector<Vector<Value>>(), copy, true);
    EXPECT_EQ(list.GetCount(), 9);
}

TEST_F(ArrayCtrlInput, InternalClipFormatNamesCarryTheDragSourcesId)
{
    RememberDragSource(&list);
    String a = InternalClipFormatName("row", "x");
    EXPECT_EQ(a.Left(18), String("Jov Internal clip:"));
    EXPECT_EQ(a.Right(6), String("-row-x"));
    // The prefix of 18 characters, an id of 32 and the ending of 6 make 56.
    EXPECT_EQ(a.GetLength(), 18 + 32 + 6);
    EXPECT_EQ(InternalClipFormatName("row", "x"), a);
    // Remembering a source gives a new id even when it is the same list, so a name from an earlier
    // drag does not match a later one.
    RememberDragSource(&list);
    EXPECT_NE(InternalClipFormatName("row", "x"), a);
    EXPECT_EQ(GetDragSource(), &list);
}

TEST_F(ArrayCtrlInput, OptionColumnsToggleByRealClicks)
{
    ArrayOption opt;
    std::string order;
    opt.OnToggle = Fn([&] { order += "t"; });
    list.OnAction = Fn([&] { order += "a"; });
    list.OnUserChange = Fn([&] { order += "u"; });
    opt.AddColumn(list, "On", 1);
    for (int i = 0; i < 4; i++)
        list.Add();
    // A row added without values still reads 0 in the option column, so the first click has a
    // state to start from.
    EXPECT_EQ(list.Get(0, 2), Value(0));
    OpenDialog(320, 220);
    list.SetCursor(1);
    // Emptied after the cursor is placed, so that the log holds only what the click causes.
    order.clear();
    Click(1, 2);
    EXPECT_EQ(list.Get(1, 2), Value(1));
    // The option's own toggle callback runs first, then the list's action and last its user
    // change.
    EXPECT_EQ(order, "tau");
    Click(1, 2);
    EXPECT_EQ(list.Get(1, 2), Value(0));
    EXPECT_FALSE(list.IsEditing());
    // Both clicks of a fast double click toggle.
    DoubleClick(1, 2);
    // Two toggles bring the box back to 0; a double click that counted once would leave 1.
    EXPECT_EQ(list.Get(1, 2), Value(0));
    // A click in another column does not toggle.
    Click(1, 0);
    EXPECT_EQ(list.Get(1, 2), Value(0));

    opt.threeState = true;
    // Starting from 0 the clicks give 1, Null, 0 and 1 again, so Null comes between set and
    // cleared.
    Value cycle[] = { Value(1), Value(), Value(0), Value(1) };
    for (const Value& v : cycle) {
        Click(1, 2);
        EXPECT_EQ(list.Get(1, 2), v);
    }
    // A text in the column: a beep and nothing changes.
    list.Set(3, 2, "text");
    list.SetCursor(3);
    order.clear();
    Click(3, 2);
    EXPECT_EQ(list.Get(3, 2), Value("text"));
    EXPECT_EQ(order, "");
}

TEST_F(ArrayCtrlInput, ExclusiveOptionsAcrossARowAndDownAColumn)
{
    ArrayOption opt;
    opt.horzExclusive = true;
    opt.vertExclusive = true;
    opt.AddColumn(list, "A", 1);
    opt.AddColumn(list, "B", 1);
    // Column B starts set in each row, so that a click in column A has something to clear.
    for (int i = 0; i < 4; i++)
        list.Add(i, 0, 0, 1);
    OpenDialog(320, 220);
    Click(2, 2);
    EXPECT_EQ(Column0(list, 2), "0,0,1,0");
    // With both rules on, the click leaves a single box set in the whole grid: B is cleared in the
    // other rows as well as in row 2. The click on row 1 in B then clears A in the same way.
    EXPECT_EQ(Column0(list, 3), "0,0,0,0");
    Click(1, 3);
    EXPECT_EQ(Column0(list, 2), "0,0,0,0");
    EXPECT_EQ(Column0(list, 3), "0,1,0,0");
}

// The click toggles the row it lands on, never another: on a row the cursor cannot enter (a disabled
// one here; also one refused while the cursor row's edit keeps it) the cursor row keeps its value.
TEST_F(ArrayCtrlInput, AnOptionClickOnARowTheCursorCannotEnterTogglesNothing)
{
    ArrayOption opt;
    opt.AddColumn(list, "On", 1);
    for (int i = 0; i < 3; i++)
        list.Add(i, 0, 0);
    list.DisableLine(2);
    OpenDialog(320, 220);
    list.SetCursor(1);
    Click(2, 2);
    EXPECT_EQ(list.GetCursor(), 1);
    EXPECT_EQ(Column0(list, 2), "0,0,0");
    // The same column does toggle on a row that the cursor can enter, so the refusal above came
    // from the disabled row.
    Click(0, 2);
    EXPECT_EQ(Column0(list, 2), "1,0,0");
}

TEST_F(ArrayCtrlInput, AnOptionPaintsItsBoxCentredAndDisabledWhenTheListIs)
{
    ArrayOption opt;
    opt.AddColumn(list, "On", 1);
    list.Add(0, 0, 1);
    list.Add(1, 0, 0);
    OpenDialog(320, 220);
    // Paints the rows into an image and returns it with the rectangle of the option cell. Rows and
    // rectangle share the same coordinates, so a pixel can be looked up directly.
    auto centre = [&](int row, bool enabled) {
        list.Enable(enabled);
        Image m = PaintImage(list.GetSize(), [&](Draw& d) { list.PaintRows(d, false); });
        Rect r = list.GetCellContentRect(row, 2);
        return std::make_pair(m, r);
    };
    // The expected colour is the box drawn over the paper colour and read at its middle, so a
    // partly transparent picture is blended just as it is in the list.
    auto boxPixel = [](const Image& box, Color paper) {
        Image m = PaintImage(box.GetSize(), [&](Draw& d) {
            d.FillRect(0, 0, box.GetWidth(), box.GetHeight(), paper);
            d.PutImage(0, 0, box);
        });
        return PixelAt(m, box.GetWidth() / 2, box.GetHeight() / 2);
    };
    struct { int row; bool enabled; Image (*box)(); } cases[] = {
        { 0, true, CtrlsImg::O1 }, { 1, true, CtrlsImg::O0 }, { 0, false, CtrlsImg::O1d }, { 1, false, CtrlsImg::O0d },
    };
    for (auto c : cases) {
        auto [m, r] = centre(c.row, c.enabled);
        Image box = c.box();
        // The halves are rounded one by one, as when the box is placed and its middle is then
        // taken. A cell 40 wide with a box of 13 gives 13 + 6 = 19, while half the cell would be
        // 20.
        Point at(r.left + (r.GetWidth() - box.GetWidth()) / 2 + box.GetWidth() / 2,
                 r.top + (r.GetHeight() - box.GetHeight()) / 2 + box.GetHeight() / 2);
        EXPECT_EQ(PixelAt(m, at.x, at.y), boxPixel(box, LookPaper())) << c.row << c.enabled;
    }
    opt.threeState = true;
    list.Enable(true);
    // A Null value in a three-state option has a picture of its own.
    list.Set(0, 2, Value());
    Image m = PaintImage(list.GetSize(), [&](Draw& d) { list.PaintRows(d, false); });
    Rect r = list.GetCellContentRect(0, 2);
    Image box = CtrlsImg::O2();
    EXPECT_EQ(PixelAt(m, r.left + (r.GetWidth() - box.GetWidth()) / 2 + box.GetWidth() / 2,
                      r.top + (r.GetHeight() - box.GetHeight()) / 2 + box.GetHeight() / 2),
              boxPixel(box, LookPaper()));
}

TEST_F(ArrayCtrlInput, SeparatorRowsAreHalfHighSkippedAndEtched)
{
    list.Add(0, "a");
    list.AddSeparator();
    list.Add(2, "b");
    EXPECT_EQ(list.GetLineCy(1), Draw::StandardFontHeight() / 2);
    EXPECT_FALSE(list.IsLineEnabled(1));
    // The separator's row is passed over by a search for Null, although it was added without
    // values.
    EXPECT_EQ(list.Find(Value()), -1);
    OpenDialog(320, 220);
    list.SetCursor(0);
    // Down from row 0 goes to row 2 and Up comes back to 0, because the disabled separator is
    // passed over in both directions.
    EXPECT_TRUE(list.Key(0x10028, 1));
    EXPECT_EQ(list.GetCursor(), 2);
    EXPECT_TRUE(list.Key(0x10026, 1));
    EXPECT_EQ(list.GetCursor(), 0);
    list.SetCursor(2);
    list.Key(0x10024, 1);
    EXPECT_EQ(list.GetCursor(), 0);
    Image m = PaintImage(list.GetSize(), [&](Draw& d) { list.PaintRows(d, false); });
    for (int col = 0; col < 2; col++) {
        Rect r = list.GetCellContentRect(1, col);
        // The etched line is two pixels high: a shadow line at half the row's height and a light
        // one directly below it, in each column.
        int y = r.top + r.GetHeight() / 2;
        EXPECT_EQ(PixelAt(m, r.left + 2, y), LookShadow());
        EXPECT_EQ(PixelAt(m, r.left + 2, y + 1), LookLight());
    }
}

TEST_F(ArrayCtrlInput, AScreenshotWithSelectionDropMarkOptionsAndASeparator)
{
    ArrayOption opt;
    opt.AddColumn(list, "On", 1);
    list.SetMultiSelect();
    for (int i = 0; i < 3; i++)
        list.Add(i, i % 3, i & 1);
    list.AddSeparator();
    for (int i = 3; i < 6; i++)
        list.Add(i, i % 3, i & 1);
    OpenDialog(320, 220);
    list.SetFocus();
    list.SetCursor(1);
    // Shift+Down from row 1 selects rows 1 and 2, the only selected ones of the seven that the
    // separator makes.
    list.Key(0x50028, 1);
    // The column -1 marks the gap above row 5 and not a cell, so the mark is drawn between two
    // rows of the second block.
    list.SetDropMark(5, -1);
    Settle();
    EXPECT_EQ(Selection(list), "0110000");
    KeepScreenshot("widgets11-list");
    list.SetDropMark(-1, -1);
}

TEST_F(ArrayCtrlInput, ARightClickSelectsOnlyAnUnselectedRowThenOpensTheMenu)
{
    Rows(5);
    list.SetMultiSelect().SetRemoving().SetRowName("row");
    OpenDialog(320, 220);
    Click(1, 0);
    Click(2, 0, 0x40000);
    ASSERT_EQ(Selection(list), "01100");
    std::string seen;
    // A selected row keeps the selection; an unselected one becomes the only selected row. Each
    // menu is closed by a real Escape once it shows.
    struct { int row; const char* selection; } cases[] = { { 2, "01100" }, { 4, "00001" } };
    for (auto c : cases) {
        // The script is started before the right click, so that it is already waiting when the
        // menu shows and can close it.
        Script s;
        s.When([] { return TopMenu() != nullptr; }, [&] {
            seen += EntryOf(TopMenu(), "Delete row\tDelete") ? "D" : "-";
            Tap(VK_ESCAPE);
        });
        s.Start();
        MouseTo(ScreenOf(c.row, 1));
        Settle();
        MouseButton(2, true);
        MouseButton(2, false);
        // Waits for the script and for the menu to close, because an open menu would take the next
        // click.
        ASSERT_TRUE(PumpUntil([&] { return s.Done() && OpenMenus().empty(); }));
        EXPECT_EQ(list.GetCursor(), c.row);
        EXPECT_EQ(Selection(list), c.selection);
    }
    EXPECT_EQ(seen, "DD");
    // A read-only list still opens its menu, with the entry disabled.
    list.SetEditable(false);
    Script s;
    bool disabled = false;
    s.When([] { return TopMenu() != nullptr; }, [&] {
        MenuItemBase* e = EntryOf(TopMenu(), "Delete row\tDelete");
        // An entry that is not found leaves the flag false, so the test proves both that the entry
        // is there and that it is disabled.
        disabled = e && !e->IsItemEnabled();
        Tap(VK_ESCAPE);
    });
    s.Start();
    MouseTo(ScreenOf(0, 1));
    Settle();
    MouseButton(2, true);
    MouseButton(2, false);
    ASSERT_TRUE(PumpUntil([&] { return s.Done() && OpenMenus().empty(); }));
    EXPECT_TRUE(disabled);
}
