// "listinput": bytes turned into input events for a list with a check-box column, separator rows,
// editors, cell controls (a factory column and a program's control that goes away midway), a
// virtual count, sorts and every user operation on: key codes with repeat counts, points
// (negative and huge), button flags, wheel deltas, drags and drops. After each event the cursor is
// -1 or an enabled row below the count, no more rows are selected than exist, every cell control
// is found in its own cell, and after a drag event the drop mark names a row that exists.
// "listdrops": rows from another program's offer, read from the input, dropped between, on and
// after rows and inserted by moves and copies: every stored row is there exactly once afterwards.
// "listmenutext": a translation of the menu's texts with '%' sequences, through the standard menu
// and its keys.
#include "ReadersWidgets.h"

#include "widgets/ArrayOption.h"
#include "widgets/Bar.h"
#include "widgetcore/Clip.h"

namespace JovHostile {

using namespace Jov;

namespace {

int Word(const String& s, int at)
{
    int v = 0;
    for (int k = 0; k < 4; k++)
        v = (v << 8) | (at + k < s.GetLength() ? byte(s[at + k]) : 0);
    return v;
}

struct InputStage {
    struct Holder : Ctrl {
        Value v;
        void  SetData(const Value& x) override { v = x; }
        Value GetData() const override         { return v; }
    };
    ArrayCtrl   list;
    ArrayOption option;
    Holder      edit;
    One<Holder> programs;

    InputStage()
    {
        list.SetRect(0, 0, 200, 120);
        list.AddColumn("k", "Key", 1).Accel([](int c) { return c & 0xDF; });
        list.AddColumn("v", "Value", 1).SetEditCtrl(edit);
        option.AddColumn(list, "On", 1);
        option.threeState = true;
        option.vertExclusive = true;
        for (int i = 0; i < 12; i++)
            if (i % 5 == 4)
                list.AddSeparator();
            else
            {
                String key;
                key << char('a' + i) << "x";
                list.Add(key, i, 0);
            }
        list.SetInserting().SetAppending().SetAppendLine().SetDuplicating().SetRemoving();
        list.SetAskRemove(false).SetRowMoving().SetMultiSelect().SetAutoAppending();
        list.OnDropBetween = MakeCallback(this, &InputStage::Accept2);
        list.OnDropOnRow = MakeCallback(this, &InputStage::Accept2);
        list.AddColumn("c", "Cell", 1).SetCtrlFactory(MakeCallback(this, &InputStage::Make));
        programs.CreateNew();
        list.SetCtrl(1, 1, *programs);
    }
    void Make(int i, One<Ctrl>& c)
    {
        if (i % 3)
            c.CreateNew<Holder>();
    }
    void Accept2(int, ClipOffer& d) { d.Accept(); }

    // dragging: the last event was a drag over the list, after which the mark must name a row; a
    // mark left from before the rows shrank is replaced by the next drag event.
    void Check(bool dragging)
    {
        int n = list.GetCount();
        int c = list.GetCursor();
        if (c != -1 && (c < 0 || c >= n || !list.IsLineEnabled(c)))
            HostileFail("the cursor is on no enabled row");
        int d = list.GetDropRow();
        if (dragging && (d < -1 || d > n))
            HostileFail("the drop mark names no row");
        if (list.GetSelectionCount() > n)
            HostileFail("more rows selected than there are");
        for (int i = 0; i < n && i < 64; i++)
            for (int col = 0; col < list.GetColumnCount(); col++)
                if (list.IsCellCtrl(i, col) &&
                    list.FindCellCtrl(&list.GetCellCtrlHolder(i, col)) != Point(col, i))
                    HostileFail("a cell control is not found in its own cell");
    }
};

bool RunListInput(const String& input)
{
    InputStage s;
    ArrayCtrl& list = s.list;
    for (int at = 0; at + 6 <= input.GetLength() && at < 6 * 400; at += 6) {
        int   kind = byte(input[at]) % 11;
        int   w = Word(input, at + 1);
        Point p(short(w >> 16), short(w & 0xFFFF));
        dword flags = dword(byte(input[at + 5])) << 16 & 0xE0000;
        switch (kind) {
        case 0: list.Key(dword(w) & 0x1FFFFF, 1 + (byte(input[at + 5]) & 7)); break;
        case 1: list.LeftDown(p, flags | 0x800000); break;
        case 2: list.LeftUp(p, flags); break;
        case 3: list.LeftDouble(p, flags | 0x800000); break;
        case 4: list.MouseWheel(p, short(w), flags); break;
        case 5: list.MouseMove(p, flags); break;
        case 6: {
            ClipOffer d;
            list.DragAndDrop(p, d);
            break;
        }
        case 7: list.DragRepeat(p); break;
        case 9:
            if (list.RemoveCursor())
                list.Sort(w & 3, StandardValueCompare);
            break;
        case 10:
            if (w & 1)
                s.programs.Destroy();
            else
                list.SyncAllCtrls();
            break;
        case 8:
            if (w & 1)
                list.SetVirtualCount(w >> 1 & 0x3F);
            else
                list.DragLeave();
            break;
        }
        s.Check(kind == 6);
        if (list.IsEditing() && (w & 0x100)) {
            list.CancelEdit();
            s.Check(false);
        }
    }
    list.CancelInteraction();
    return true;
}

void InputSeeds(Vector<String>& seeds)
{
    seeds.Add(String("\x00\x00\x01\x00\x28\x00", 6) + String("\x01\x00\x05\x00\x05\x00", 6));
    seeds.Add(String("\x03\x00\x01\x01\x01\x00\x00\x00\x01\x00\x0d\x00", 12));
    seeds.Add(String("\x06\x00\x10\x00\x20\x00\x06\xff\xff\xff\xff\x00\x08\x00\x00\x00\x07\x00", 18));
}

const char* const inputTokens[] = {"\x00\x00\x01\x00\x26", "\x00\x00\x01\x00\x28", "\x00\x00\x00\x00\x0d",
                                   "\x00\x00\x01\x00\x1b", "\x01\x7f\xff\x7f\xff", "\x80\x00", nullptr};

bool RunListDrops(const String& input)
{
    ArrayCtrl list;
    list.AddColumn("k");
    list.SetMultiSelect();
    int next = 0;
    for (; next < 8; next++)
        list.Add(next);
    ArrayCtrl other;
    other.AddColumn("k");
    other.SetMultiSelect();
    for (int at = 0; at + 3 <= input.GetLength() && at < 3 * 300; at += 3) {
        int op = byte(input[at]);
        int row = static_cast<signed char>(input[at + 1]);
        int k = byte(input[at + 2]);
        ClipOffer d;
        d.SetAction(op & 1 ? ClipOffer::MOVE : ClipOffer::COPY);
        if (op & 2) {
            // The rows carried by the offer: fresh values, each dropped once.
            Vector<Vector<Value>> rows;
            for (int j = 0; j < (k & 3); j++)
                rows.AddNew().Add(next++);
            list.InsertDropped(row, rows, d, false);
        }
        else {
            list.ClearSelection();
            for (int i = 0; i < list.GetCount(); i++)
                if ((k >> (i % 8)) & 1)
                    list.Select(i);
            bool any = false;
            for (int i = 0; i < list.GetCount(); i++)
                any = any || list.IsInSelection(i);
            list.InsertDropped(row, list, d);
            if (any && d.GetAction() == ClipOffer::MOVE)
                HostileFail("a move inside the list was left for the source to delete again");
            if (op & 1)
                continue;
            // A copy of the own selection adds values that are already there: take them out again.
            for (int i = list.GetCount() - 1; i >= 0; i--)
                if (list.IsSelected(i))
                    list.Remove(i);
        }
        list.DragAndDrop(Point(0, row * 7), d);
    }
    Vector<bool> seen;
    for (int i = 0; i < next; i++)
        seen.Add(false);
    for (int i = 0; i < list.GetCount(); i++) {
        int v = list.Get(i, 0).ToInt();
        if (v < 0 || v >= next || seen[v])
            HostileFail("a dropped row is missing or there twice");
        seen[v] = true;
    }
    return true;
}

void DropSeeds(Vector<String>& seeds)
{
    seeds.Add(String("\x01\x03\x06\x02\x00\x03\x03\x7f\x01", 9));
    seeds.Add(String("\x00\x02\xff\x01\x80\x81", 6));
}

const char* const dropTokens[] = {"\x01", "\x02", "\x03", "\xff", "\x80", nullptr};

struct NilBar : Bar {
    Item& AddActionItem(Callback) override        { return NilItem(); }
    Item& AddSubBarItem(Callback1<Bar&>) override { return NilItem(); }
    void  AddCtrlGap(Ctrl*, int) override         {}
    void  AddCtrlSized(Ctrl&, Size) override      {}
    bool  HasNoItems() const override             { return true; }
    void  AddSeparator() override                 {}
    bool  IsMenuBar() const override              { return true; }
};

bool RunListMenuText(const String& input)
{
    ArrayCtrl list;
    list.AddColumn("k");
    list.Add(1);
    list.SetRowName(input);
    list.SetInserting().SetAppending().SetDuplicating().SetRemoving().SetRowMoving().SetMultiSelect();
    list.SetAskRemove(false);
    list.SetInsertMenuMode(input.GetLength() % 3);
    NilBar bar;
    list.StandardMenu(bar);
    list.Key(0x30041, 1);
    list.Key(0x5002D, 1);
    list.CancelEdit();
    return true;
}

void MenuTextSeeds(Vector<String>& seeds)
{
    seeds.Add("row");
    seeds.Add("%s%s%n");
}

const char* const menuTokens[] = {"%s", "%n", "%%", "\t", nullptr};

}

void AddArrayInputReaders(Vector<Reader>& readers)
{
    readers.Add({"listinput", InputSeeds, RunListInput, inputTokens, 4096});
    readers.Add({"listdrops", DropSeeds, RunListDrops, dropTokens, 2048});
    readers.Add({"listmenutext", MenuTextSeeds, RunListMenuText, menuTokens, 256});
}

}
