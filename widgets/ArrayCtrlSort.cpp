/*
 * Puts the stored rows of the list into a new order, by comparing rows or one column's converted
 * values, and keeps heights, cell slots and cell controls with their rows. The Sort methods and
 * ColumnSort first take the cursor away, then work out an order; ReorderLines applies a
 * permutation to rows_, slots_ and heights_ alike. Header clicks, SetSortColumn and loaded
 * settings set sortColumn_ and descending_, then reach ColumnSort through ApplyColumnSort. The
 * sorts are stable, so an earlier order survives among equal rows.
 */
#include "widgets/ArrayCtrl.h"

#include "services/MemStream.h"
#include "draw/CtrlImg.h"

namespace Jov {

// Exchanges the values and the low two flag bits; the higher flag bits stay with the position.
// With a.flags 5 and b.flags 2, a ends with 6 and b with 1.
void SwapArrayLines(ArrayCtrl::Line& a, ArrayCtrl::Line& b)
{
    byte flags = a.flags & 3;
    Vector<Value> values = std::move(a.values);
    a.flags = (a.flags & ~3) | (b.flags & 3);
    a.values = std::move(b.values);
    b.flags = (b.flags & ~3) | flags;
    b.values = std::move(values);
}

// A row too short to have index ii compares as a null Value there, so rows of unequal length can
// be sorted together.
bool ArrayCtrl::ItemOrder::operator()(const Vector<Value>& a, const Vector<Value>& b) const
{
    static const Value null;
    const Value& x = ii >= 0 && ii < a.GetCount() ? a[ii] : null;
    const Value& y = ii >= 0 && ii < b.GetCount() ? b[ii] : null;
    return fn(x, y) < 0;
}

namespace {

struct LineLess {
    const ArrayCtrl::Order& order;
    bool operator()(const ArrayCtrl::Line& a, const ArrayCtrl::Line& b) const
    {
        return order(a.values, b.values);
    }
};

struct KeyLess {
    const ValueOrder& order;
    bool operator()(const Value& a, const Value& b) const { return order.Less(a, b); }
};

}

// from is clamped first and count is then cut to what is left: with 10 rows, from 8 and count 5
// sort rows 8 and 9.
void ArrayCtrl::SortStored(int from, int count, const Order& order)
{
    from = std::max(from, 0);
    count = std::min(count, rows_.GetCount() - from);
    if (count <= 1)
        return;
    if (heights_.IsEmpty() && slots_.IsEmpty()) {
        StableSortRange(rows_.Begin() + from, rows_.Begin() + from + count, LineLess{ order });
        return;
    }
    // Heights and slots follow their rows: the order is computed first and applied to all three.
    SyncCellCtrlValues();
    Vector<int> perm;
    if (from == 0 && count == rows_.GetCount())
        perm = StableOrderIndexes(rows_, LineLess{ order });
    else {
        Vector<const Line*> range;
        for (int k = 0; k < count; k++)
            range.Add(&rows_[from + k]);
        perm = StableOrderIndexes(range, [&](const Line* a, const Line* b) {
            return order(a->values, b->values);
        });
    }
    // perm counts from the start of the range, while ReorderLines wants old indexes for the whole
    // list. With 5 rows, from 2 and perm {2, 0, 1}, whole becomes {0, 1, 4, 2, 3}.
    Vector<int> whole;
    for (int i = 0; i < rows_.GetCount(); i++)
        whole.Add(i);
    for (int k = 0; k < count; k++)
        whole[from + k] = from + perm[k];
    ReorderLines(whole);
}

void ArrayCtrl::Sort(const Order& order)
{
    Sort(0, rows_.GetCount(), order);
}

void ArrayCtrl::Sort(int ii, ValueCompare fn)
{
    Sort(ItemOrder(ii, fn));
}

void ArrayCtrl::Sort(int from, int count, const Order& order)
{
    // A cursor row that refuses its commit keeps the list as it is: sorting under an open edit
    // would leave the editors on another row.
    if (!RemoveCursor())
        return;
    ClearCaches();
    SortStored(from, count, order);
    Refresh();
    SyncInfoPopup();
}

void ArrayCtrl::Sort(int from, int count, RowCompare fn)
{
    Sort(from, count, RowOrder(fn));
}

void ArrayCtrl::Sort(RowCompare fn)
{
    Sort(0, rows_.GetCount(), RowOrder(fn));
}

// Copies what the cell controls hold into the stored rows, under the column's first reference, so
// that comparing rows sees current values. ReorderLines blanks these stored values again once the
// controls have moved.
void ArrayCtrl::SyncCellCtrlValues()
{
    if (!hasCellCtrls_)
        return;
    for (int i = 0; i < rows_.GetCount() && i < slots_.GetCount(); i++)
        for (int col = 0; col < slots_[i].GetCount(); col++) {
            CellCtrl* cc = slots_[i][col].GetCtrl();
            const Column& c = columns_[col];
            if (cc && cc->held && c.references.GetCount())
                StoreValue(i, Resolve(c.references[0]), cc->held->GetData());
        }
}

// permutation[k] is the old index of the row that goes to place k. Values are moved out of the old
// rows, so an index given twice would find a row already emptied; rows past the permutation keep
// their places.
void ArrayCtrl::ReorderLines(const Vector<int>& permutation)
{
    int n = permutation.GetCount();
    Vector<Line> rows;
    rows.Reserve(n);
    for (int k = 0; k < rows_.GetCount(); k++) {
        Line& from = rows_[k < n ? permutation[k] : k];
        Line& to = rows.AddNew();
        to.flags = from.flags;
        to.values = std::move(from.values);
    }
    rows_ = std::move(rows);
    if (!slots_.IsEmpty()) {
        Vector<Vector<CellSlot>> slots;
        for (int k = 0; k < n; k++) {
            int o = permutation[k];
            if (o < slots_.GetCount())
                slots.AtGrowing(k) = std::move(slots_[o]);
        }
        slots_ = std::move(slots);
    }
    if (!heights_.IsEmpty()) {
        // heights_ may be shorter than the list. With one record, for row 0, and permutation {1,
        // 2, 0}, the record lands at 2 and default ones fill 0 and 1.
        Vector<LineHeight> heights;
        for (int k = 0; k < n; k++) {
            int o = permutation[k];
            if (o < heights_.GetCount())
                heights.AtGrowing(k, LineHeight()) = heights_[o];
        }
        // Records past the permutation belong to lines that do not move; padding to n first puts
        // record n back on index n.
        if (heights_.GetCount() > n) {
            heights.Resize(n, LineHeight());
            for (int k = n; k < heights_.GetCount(); k++)
                heights.Add(heights_[k]);
        }
        heights_ = std::move(heights);
        // The copied tops belong to the old places and the number of records may have changed, so
        // sum and tops are worked out anew.
        RecountRecords();
        SyncScrollBar();
    }
    selectionDirty_ = true;
    if (hasCellCtrls_) {
        // The controls moved with their rows and hold these values now.
        for (int col = 0; col < columns_.GetCount(); col++) {
            const Column& c = columns_[col];
            if (!c.references.GetCount())
                continue;
            int ii = Resolve(c.references[0]);
            for (int i = 0; i < rows_.GetCount(); i++)
                if (IsCellCtrl(i, col))
                    StoreValue(i, ii, Value());
        }
        SyncAllCtrls();
        ChildGotFocus();
    }
}

void ArrayCtrl::ColumnSort(int col, const ValueOrder& order)
{
    if (col < 0 || col >= columns_.GetCount())
        return;
    // Read before RemoveCursor, because this key is what finds the cursor row again after the
    // move.
    Value key = GetKey();
    if (!RemoveCursor())
        return;
    // The base order runs first; the stable column sort after it leaves rows with equal keys in
    // that order.
    if (columnSortOrder_)
        Sort(*columnSortOrder_);
    ClearCaches();
    // Only stored rows are sorted: virtual rows have no record to move.
    int n = rows_.GetCount();
    Vector<Value> keys;
    keys.Reserve(n);
    for (int r = 0; r < n; r++)
        keys.Add(GetConvertedColumn(r, col));
    SyncCellCtrlValues();
    ReorderLines(StableOrderIndexes(keys, KeyLess{ order }));
    Refresh();
    SyncInfoPopup();
    if (keepCursorAfterSort_)
        FindSetCursor(key, 0, 0);
}

void ArrayCtrl::EnableSortingAll()
{
    sortingAll_ = true;
    for (Column& c : columns_)
        c.SortDefault();
}

void ArrayCtrl::HeaderSortClick(int col)
{
    if (col == sortColumn_)
        descending_ = !descending_;
    else {
        sortColumn_ = col;
        descending_ = false;
    }
    ApplyColumnSort();
}

void ArrayCtrl::SetSortColumn(int col, bool descending)
{
    sortColumn_ = col;
    descending_ = descending;
    ApplyColumnSort();
}

void ArrayCtrl::ApplyColumnSort()
{
    // With no column chosen yet, the first one that has an order or a compare function is taken,
    // ascending; if there is none, nothing is sorted.
    if (sortColumn_ < 0) {
        descending_ = false;
        for (int col = 0; col < columns_.GetCount(); col++)
            if (columns_[col].order || columns_[col].compare) {
                sortColumn_ = col;
                break;
            }
        if (sortColumn_ < 0)
            return;
    }
    for (int j = 0; j < header_.GetCount(); j++) {
        bool sorted = header_.GetColumn(j).GetIndex() == sortColumn_;
        header_.ColumnAt(j).SetRightImage(
            sorted ? (descending_ ? CtrlImg::SortUp() : CtrlImg::SortDown()) : Image(), 0);
    }
    if (sortColumn_ >= 0 && sortColumn_ < columns_.GetCount()) {
        const Column& c = columns_[sortColumn_];
        sAC_ColumnSort order;
        order.descending = descending_;
        order.order = c.order;
        order.compare = c.compare ? c.compare : c.order ? nullptr : StandardValueCompare;
        ColumnSort(sortColumn_, order);
    }
}

void ArrayCtrl::SerializeSettings(Stream& s)
{
    int version = 0;
    if (s.IsStoring()) {
        s.SerializePackedInt(version);
        header_.Serialize(s);
        s.SerializeScalar(sortColumn_);
        s.SerializeScalar(descending_);
        return;
    }
    // The header is kept aside so that a block that breaks off after it changes nothing.
    StringStream saved;
    header_.Serialize(saved);
    s.SerializePackedInt(version);
    if (s.IsError())
        return;
    header_.Serialize(s);
    // Read into locals, so that the members change only once the whole block has been read.
    int sortColumn = sortColumn_;
    bool descending = descending_;
    if (!s.IsError()) {
        s.SerializeScalar(sortColumn);
        s.SerializeScalar(descending);
    }
    if (s.IsError()) {
        StringStream back(saved.GetText());
        header_.Serialize(back);
        return;
    }
    // A sort column that names no column sorts nothing (ApplyColumnSort checks it).
    sortColumn_ = sortColumn;
    descending_ = descending;
    ApplyColumnSort();
}

}
