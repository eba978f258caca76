/*
 * Handles drops onto a list and the insertion of dropped rows. DragAndDrop offers the drop to
 * handlers from the most specific target to the least: the cell, the gap near a row edge, the row,
 * the nearer gap, and last the end of the list or elsewhere; the first to accept decides the drop
 * mark. The InsertDropped overloads all turn their data into a vector of rows for one common
 * version. A single shared record remembers the source list and supplies the id used in internal
 * clip format names.
 */
#include "widgets/ArrayCtrl.h"
#include "widgetcore/Clip.h"
#include "services/Uuid.h"

namespace Jov {

namespace {

struct DragSourceRecord {
    Uuid       id;
    ArrayCtrl* list = nullptr;
};

DragSourceRecord& DragSourceState()
{
    static DragSourceRecord r;
    return r;
}

}

void RememberDragSource(ArrayCtrl* list)
{
    DragSourceRecord& r = DragSourceState();
    // A new id for each remembered source sets its format names apart from those of earlier drags.
    r.id.Generate();
    r.list = list;
}

ArrayCtrl* GetDragSource()
{
    return DragSourceState().list;
}

String InternalClipFormatName(const char* type, const char* name)
{
    String s = "Jov Internal clip:";
    s << DragSourceState().id.ToText() << "-" << type << "-" << name;
    return s;
}

// Tries the gap above the row, then the one below, when y is within 1/parts of that edge. With a
// line height of 20, 4 parts cover the top and bottom 5 pixels, while 2 parts split the row in
// halves and leave no middle.
bool ArrayCtrl::TryDropBetween(int row, int y, ClipOffer& d, int parts)
{
    int t = GetLineY(row);
    int h = lineCy_;
    if (y < t + h / parts) {
        OnDropBetween(row, d);
        if (d.IsAccepted()) {
            SetDropMark(row, -1);
            return true;
        }
    }
    if (y < t + h * (parts - 1) / parts || row >= GetCount())
        return false;
    OnDropBetween(row + 1, d);
    if (!d.IsAccepted())
        return false;
    SetDropMark(row + 1, -1);
    return true;
}

void ArrayCtrl::DragAndDrop(Point p, ClipOffer& d)
{
    if (!IsEditable())
        return;
    if (!dragHover_) {
        dragHover_ = true;
        RefreshSelection();
    }
    int y = GetScrollTop() + p.y;
    int row = GetLineAt(y);
    // Own heights given to rows that a smaller count since dropped can still answer a row past the
    // end: such a row is no drop target.
    if (row >= 0 && row < GetCount()) {
        int col = ColumnAtPoint(row, p);
        if (!IsNull(col)) {
            OnDropOnCell(row, col, d);
            if (d.IsAccepted()) {
                SetDropMark(row, col);
                return;
            }
        }
        if (TryDropBetween(row, y, d, 4))
            return;
        OnDropOnRow(row, d);
        if (d.IsAccepted()) {
            // In the mark's column, -2 stands for the whole row and -1 for the gap before it.
            SetDropMark(row, -2);
            return;
        }
        if (TryDropBetween(row, y, d, 2))
            return;
    }
    int n = GetCount();
    // Also reached when a row accepted nothing: y is then above the end of the rows, so the drop
    // is offered as an append.
    if (y < GetLineY(n) + GetLineCy(n) / 4 || !OnDropElsewhere) {
        OnDropBetween(n, d);
        if (d.IsAccepted()) {
            SetDropMark(n, -1);
            return;
        }
    }
    OnDropElsewhere(d);
    SetDropMark(-1, -1);
}

void ArrayCtrl::DragRepeat(Point p)
{
    scrollBar_.Set(scrollBar_.GetPos() + GetDragScroll(p, 16).cy);
}

void ArrayCtrl::DragLeave()
{
    dragHover_ = false;
    RefreshSelection();
    SetDropMark(-1, -1);
}

void ArrayCtrl::InsertDropped(int row, const Vector<Vector<Value>>& rows, ClipOffer& d, bool self)
{
    // Leaves before the removal below, so an empty drop cannot cost the selected rows.
    if (rows.IsEmpty())
        return;
    // A move inside one list takes the rows out here and tells the source it was a copy, so the
    // drag's source does not delete them a second time.
    if (d.GetAction() == 2 && self) {
        // From the last row up, so a removal does not shift rows still to be checked. Moving rows
        // 1 and 3 to position 4 lowers row to 3, then to 2.
        for (int i = GetCount() - 1; i >= 0; i--)
            if (IsInSelection(i)) {
                Remove(i);
                if (i < row)
                    row--;
            }
        RemoveCursor();
        d.SetAction(1);
    }
    // A row equal to the count appends.
    row = std::max(0, std::min(row, GetCount()));
    Insert(row, rows);
    ClearSelection();
    SetCursor(row + rows.GetCount() - 1);
    if (multiSelect_)
        SelectRange(row, rows.GetCount());
}

void ArrayCtrl::InsertDropped(int row, const Vector<Value>& line, ClipOffer& d, bool self)
{
    Vector<Vector<Value>> rows;
    rows.Add(Vector<Value>(line, 0));
    InsertDropped(row, rows, d, self);
}

void ArrayCtrl::InsertDropped(int row, const Value& v, ClipOffer& d, bool self)
{
    Vector<Vector<Value>> rows;
    Vector<Value> line;
    line.Add(v);
    rows.Add(line);
    InsertDropped(row, rows, d, self);
}

void ArrayCtrl::InsertDropped(int row, const ArrayCtrl& source, ClipOffer& d)
{
    Vector<Vector<Value>> rows;
    // The rows are collected before anything is removed, as the source may be this very list.
    for (int i = 0; i < source.GetCount(); i++)
        if (source.IsInSelection(i))
            rows.Add(source.GetLine(i));
    InsertDropped(row, rows, d, &source == this);
}

void ArrayCtrl::InsertDropped(int row, ClipOffer& d)
{
    if (ArrayCtrl* source = Jov::GetDragSource())
        InsertDropped(row, *source, d);
}

}
