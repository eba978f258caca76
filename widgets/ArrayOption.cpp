/*
 * Turns list columns into clickable options and draws separator rows. AttachTo ties the object to
 * a list's clicks; a click ends in Toggle, which finds the clicked column, writes the next value
 * and, in the exclusive modes, clears the others. Several columns attached to one object form the
 * group that horzExclusive acts on.
 */
#include "widgets/ArrayOption.h"
#include "draw/CtrlsImg.h"
#include "draw/LookVars.h"
#include "widgetcore/PlatformHelpers.h"

namespace Jov {

void ArrayOption::AttachTo(ArrayCtrl& l, int ii)
{
    list = &l;
    // Chained into both: the second click of a double click toggles again, as every physical
    // click should.
    if (columns.IsEmpty()) {
        // Chained for the first column only: a second chaining would toggle twice per click and
        // undo itself.
        l.OnClick.Chain(MakeCallback(this, &ArrayOption::Toggle));
        l.OnDoubleClick.Chain(MakeCallback(this, &ArrayOption::Toggle));
    }
    columns.Add(ii);
}

ArrayCtrl::Column& ArrayOption::AddColumn(ArrayCtrl& l, InternedId id, const char* text, int width)
{
    // Called before AddColumn, while the index count is still the position the new column will
    // get.
    AttachTo(l, l.GetIndexCount());
    ArrayCtrl::Column& c = l.AddColumn(id, text, width);
    c.SetDisplay(*this);
    c.InsertValue(falseValue);
    c.SetClickEdit(false);
    return c;
}

ArrayCtrl::Column& ArrayOption::AddColumn(ArrayCtrl& l, const char* text, int width)
{
    AttachTo(l, l.GetIndexCount());
    ArrayCtrl::Column& c = l.AddColumn(text, width);
    c.SetDisplay(*this);
    c.InsertValue(falseValue);
    c.SetClickEdit(false);
    return c;
}

void ArrayOption::Toggle()
{
    if (!list)
        return;
    ArrayCtrl& l = *list;
    int clicked = l.GetClickColumn();
    int pos = -1;
    for (int k = columns.GetCount() - 1; k >= 0; k--)
        if (!IsNull(clicked) && l.FindColumnWithPos(columns[k]) == clicked) {
            pos = columns[k];
            break;
        }
    // The click toggles the row it landed on: when the cursor could not go there (a disabled row, or
    // a cursor row whose edit refused its commit), the cursor row is not the clicked one.
    int cursor = l.GetCursor();
    if (pos < 0 || cursor < 0 || l.GetClickRow() != cursor)
        return;
    Value v = l.Get(cursor, pos);
    // A value that is neither null nor one of the two option values is not overwritten by a click.
    if (!IsNull(v) && v != trueValue && v != falseValue) {
        BeepExclamation();
        return;
    }
    if (horzExclusive)
        for (int ii : columns)
            if (ii != pos)
                l.SetCursorValue(ii, falseValue);
    // With threeState the cycle runs true, null, false, true. Without it, null counts as off and
    // becomes true.
    Value next = threeState && v == trueValue                  ? Value()
                 : v == trueValue || (threeState && IsNull(v)) ? falseValue
                                                               : trueValue;
    l.SetCursorValue(pos, next);
    // Other rows are cleared whichever way the clicked one went, so clicking the set option leaves
    // none set.
    if (vertExclusive)
        for (int i = 0; i < l.GetCount(); i++) {
            if (i == cursor)
                continue;
            if (horzExclusive)
                for (int ii : columns)
                    if (ii != pos)
                        l.Set(i, ii, falseValue);
            l.Set(i, pos, falseValue);
        }
    // Handlers run after the last write and so see the finished group.
    OnToggle();
    l.FireAction();
    l.OnUserChange();
}

void ArrayOption::PaintValue(Draw& w, const Rect& r, const Value& q, Color, Color paper, dword) const
{
    w.FillRect(r, paper);
    static Image (*const images[2][3])() = {
        { CtrlsImg::O0, CtrlsImg::O1, CtrlsImg::O2 },
        { CtrlsImg::O0d, CtrlsImg::O1d, CtrlsImg::O2d },
    };
    // Without threeState anything but trueValue draws as off; with it, anything but the two option
    // values draws as the third image.
    int k = threeState && q != trueValue && q != falseValue ? 2 : q == trueValue ? 1 : 0;
    Image m = images[list && !list->IsEnabled()][k]();
    Size sz = m.GetSize();
    w.PutImage(r.left + (r.GetWidth() - sz.cx) / 2, r.top + (r.GetHeight() - sz.cy) / 2, m);
}

void ArrayCtrlSeparatorDisplay::PaintValue(Draw& w, const Rect& r, const Value&, Color, Color paper,
                                           dword) const
{
    w.FillRect(r, paper);
    int y = r.top + (r.bottom - r.top) / 2;
    w.FillRect(r.left, y, r.GetWidth(), 1, LookShadow());
    w.FillRect(r.left, y + 1, r.GetWidth(), 1, LookLight());
}

const Display& ArrayCtrl::SeparatorDisplay()
{
    static ArrayCtrlSeparatorDisplay d;
    return d;
}

void ArrayCtrl::AddSeparator()
{
    Add();
    int i = GetCount() - 1;
    SetLineCy(i, Draw::StandardFontHeight() / 2);
    // Columns that exist now get the separator look; one added later shows its own display in this
    // row.
    for (int col = 0; col < GetColumnCount(); col++)
        SetCellDisplay(i, col, SeparatorDisplay());
    DisableLine(i);
}

}
