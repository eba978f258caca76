/*
 * Holds the table's data and keeps what depends on it in step: column caches, row heights, cell
 * control slots, editors and the cursor. Columns and bound controls point at indexes through
 * references that Resolve turns into positions. Reading goes through Get, which prefers the live
 * editors on the cursor row, then GetStored, which prefers a cell control that keeps its value,
 * and last StoredAt. Writing through Set updates the controls as well as the stored row, while
 * StoreValue touches the row alone.
 */
#include "widgets/ArrayCtrl.h"

#include "services/Translate.h"
#include "services/ValueMap.h"
#include "draw/LookVars.h"
#include "draw/StdDisplay.h"

namespace Jov {

// A reference of 0 or more is a position, a negative one is an id's number negated, and Null means
// the row number. So 2 gives 2, -57 gives the position of the index whose id has number 57, and
// Null or an unknown id gives -1.
int ArrayCtrl::Resolve(int reference) const
{
    if (reference >= 0)
        return reference;
    if (IsNull(reference))
        return -1;
    // Ids are few: a scan by number spares a registry round trip through the id's text.
    for (int ii = 0; ii < indexes_.GetCount(); ii++)
        if (indexes_.GetKey(ii).GetNumber() == -reference)
            return ii;
    return -1;
}

ArrayCtrl::IndexInfo& ArrayCtrl::AddIndex(InternedId id)
{
    return indexes_.Add(id);
}

// The index gets an empty id, so it is meant to be reached by position.
ArrayCtrl::IndexInfo& ArrayCtrl::AddIndex()
{
    return indexes_.Add(InternedId());
}

ArrayCtrl::IndexInfo& ArrayCtrl::SetIndexId(int ii, InternedId id)
{
    // Fills the gap with unnamed indexes: naming position 4 when two exist adds three.
    while (indexes_.GetCount() <= ii)
        AddIndex();
    indexes_.SetKey(ii, id);
    return indexes_[ii];
}

ArrayCtrl::IndexInfo& ArrayCtrl::GetIndexInfo(InternedId id)
{
    return indexes_.Get(id);
}

// The header and columns_ grow together, so a new column has the same index in both. A Null
// reference leaves the column without references, which makes GetColumnValue return the row
// number.
ArrayCtrl::Column& ArrayCtrl::NewColumn(int reference, const char* text, int width)
{
    header_.AddColumn(text, width);
    Column& c = columns_.AddNew();
    c.owner = this;
    c.index = columns_.GetCount() - 1;
    c.display = &DefaultDisplay();
    if (!IsNull(reference))
        c.references.Add(reference);
    if (sortingAll_)
        c.SortDefault();
    return c;
}

ArrayCtrl::Column& ArrayCtrl::AddColumn(InternedId id, const char* text, int width)
{
    AddIndex(id);
    return AddColumnAt(indexes_.GetCount() - 1, text, width);
}

ArrayCtrl::Column& ArrayCtrl::AddColumn(const char* text, int width)
{
    AddIndex();
    return AddColumnAt(indexes_.GetCount() - 1, text, width);
}

ArrayCtrl::Column& ArrayCtrl::AddColumnAt(int ii, const char* text, int width)
{
    return NewColumn(ii, text, width);
}

ArrayCtrl::Column& ArrayCtrl::AddColumnForId(InternedId id, const char* text, int width)
{
    // Adds no index. The negated id is resolved at each use, so the index may be added after the
    // column.
    return NewColumn(-id.GetNumber(), text, width);
}

ArrayCtrl::Column& ArrayCtrl::AddRowNumberColumn(const char* text, int width)
{
    return NewColumn(Null, text, width);
}

// Where several columns refer to the index, the first one wins.
int ArrayCtrl::FindColumnWithPos(int ii) const
{
    for (int col = 0; col < columns_.GetCount(); col++)
        for (int k = 0; k < columns_[col].references.GetCount(); k++)
            if (Resolve(columns_[col].references[k]) == ii)
                return col;
    return -1;
}

int ArrayCtrl::FindColumnWithId(InternedId id) const
{
    int ii = ResolveId(id);
    return ii < 0 ? -1 : FindColumnWithPos(ii);
}

void ArrayCtrl::AddCtrlAt(int ii, Ctrl& c)
{
    BoundCtrl& b = bound_.AddNew();
    b.reference = ii;
    // Only the address is kept, so the control must outlive the binding.
    b.ctrl = &c;
    // The control stays disabled and empty until UpdateBoundCtrl loads a row into it.
    c.Disable();
    c.SetData(Value());
}

void ArrayCtrl::AddCtrl(InternedId id, Ctrl& c)
{
    AddCtrlAt(-id.GetNumber(), c);
}

void ArrayCtrl::AddIdCtrl(InternedId id, Ctrl& c)
{
    AddIndex(id);
    AddCtrlAt(indexes_.GetCount() - 1, c);
}

void ArrayCtrl::AddIdCtrl(Ctrl& c)
{
    AddIndex();
    AddCtrlAt(indexes_.GetCount() - 1, c);
}

void ArrayCtrl::AddRowNumberCtrl(Ctrl& c)
{
    AddCtrlAt(Null, c);
}

int ArrayCtrl::GetCount() const
{
    // A virtual count shows rows that have no stored data: 10 stored rows with a virtual count of
    // 1000 make 1000. The unset value -1 loses to the stored count.
    return std::max(rows_.GetCount(), virtualCount_);
}

void ArrayCtrl::SetVirtualCount(int n)
{
    virtualCount_ = n;
    Refresh();
    SyncInfoPopup();
    SyncScrollBar();
}

void ArrayCtrl::SetCount(int n)
{
    n = std::max(n, 0);
    // The cursor is cancelled while its row still exists, so an open edit is not left on a row
    // that has been cut off.
    if (cursor_ >= n)
        CancelCursor();
    rows_.Resize(n);
    if (slots_.GetCount() > n)
        slots_.Truncate(n);
    for (Column& c : columns_)
        c.ClearCache();
    Refresh();
    SyncInfoPopup();
    SyncAllCtrls();
    SyncScrollBar();
    PlaceEditCtrls();
}

void ArrayCtrl::Clear()
{
    FinishEdit();
    if (cursor_ >= 0) {
        // Fired while cursor_ and the row data are still there, so a handler can read the row
        // being left; OnCursorMoved follows once the cursor is gone.
        OnRowLeft();
        cursor_ = -1;
        OnCursorMoved();
        OnSelectChange();
        info_.Cancel();
    }
    rows_.Clear();
    slots_.Clear();
    heights_.Clear();
    RecountRecords();
    ClearCaches();
    for (BoundCtrl& b : bound_) {
        b.ctrl->SetData(Value());
        b.ctrl->Disable();
    }
    // A value of -1 turns the virtual count off, whereas 0 would let Insert count it up.
    virtualCount_ = -1;
    anchor_ = -1;
    selectionCount_ = 0;
    selectionDirty_ = false;
    SyncScrollBar();
    Refresh();
}

void ArrayCtrl::Reset()
{
    header_.Clear();
    header_.SetAllowMove();
    indexes_.Clear();
    columns_.Clear();
    // Emptied before Clear runs below, so the bound controls are released as they are, not blanked
    // and disabled.
    bound_.Clear();
    horzGrid_ = vertGrid_ = true;
    noCursor_ = mouseMoveCursor_ = false;
    inserting_ = appending_ = duplicating_ = removing_ = rowMoving_ = false;
    appendLine_ = keepCursorAfterInsert_ = autoAppending_ = false;
    askRemove_ = true;
    multiSelect_ = false;
    popupInfo_ = true;
    noBackground_ = false;
    cursorOnFocus_ = true;
    sortingAll_ = false;
    insertMenuMode_ = 0;
    // With the columns gone FinishEdit returns at once, so Clear would leave the edit flags
    // standing.
    editing_ = insertedRow_ = hasCellCtrls_ = false;
    dragHover_ = pendingClick_ = false;
    rowName_ = Translate("row");
    gridColor_ = LookShadow();
    sortColumn_ = -1;
    keepCursorAfterSort_ = false;
    focusGuard_ = 0;
    lineCy_ = Draw::StandardFontHeight();
    Clear();
    scrollBar_.SetLine(lineCy_);
    columnSortOrder_ = nullptr;
    visibleFirst_ = 0;
    // Together with a first row of 0 this range takes in the whole list until it is narrowed.
    visibleLast_ = INT_MAX;
    cellCtrlFirst_ = cellCtrlLast_ = 0;
}

void ArrayCtrl::Shrink()
{
    rows_.Compact();
    slots_.Compact();
    heights_.Compact();
}

ArrayCtrl::Line& ArrayCtrl::GrowTo(int i)
{
    return rows_.AtGrowing(i);
}

void ArrayCtrl::Add()
{
    if (indexes_.GetCount() > 0) {
        // The defaults are collected first and stored as one row, so the row does not appear
        // without them. A list without indexes falls through and just gets a blank line.
        Vector<Value> row;
        for (int ii = 0; ii < indexes_.GetCount(); ii++)
            row.Add(indexes_[ii].NewValue());
        Set(rows_.GetCount(), row);
        return;
    }
    int i = rows_.GetCount();
    rows_.AddNew();
    SyncScrollBar();
    Refresh();
    if (cursor_ >= 0)
        InvalidateRowCache(cursor_);
    InvalidateRowCache(i);
    RefreshRow(i);
}

void ArrayCtrl::Add(const Vector<Value>& values)
{
    Set(rows_.GetCount(), values);
}

// Shifts rows, caches, slots and heights at the same position, then fills in default values. A
// negative position or an empty count does nothing.
void ArrayCtrl::Insert(int i, int n)
{
    if (i < 0 || n <= 0)
        return;
    if (i < rows_.GetCount()) {
        rows_.InsertNew(i, n);
        for (Column& c : columns_)
            c.InsertCache(i, n);
    }
    else
        rows_.Resize(i + n);
    // The cursor stays with its row, so an insertion at the cursor's own index pushes it down as
    // well.
    if (cursor_ >= i)
        cursor_ += n;
    if (i < slots_.GetCount())
        slots_.InsertNew(i, n);
    // heights_ may be shorter than the list. Inside it the new rows take the standard height, and
    // the total and the row tops from i on must follow.
    if (i < heights_.GetCount()) {
        heights_.InsertNew(i, n);
        for (int k = i; k < i + n; k++)
            heights_[k] = LineHeight();
        recordsCy_ += n * Pitch();
        InvalidateTops(i);
    }
    if (virtualCount_ >= 0)
        virtualCount_ += n;
    // Runs after the shifts above, so Set reaches the new rows and not the old ones. Null defaults
    // are skipped because a new row is empty anyway.
    for (int k = i; k < i + n; k++)
        for (int ii = 0; ii < indexes_.GetCount(); ii++) {
            Value v = indexes_[ii].NewValue();
            if (!IsNull(v))
                Set(k, ii, v);
        }
    Refresh();
    SyncScrollBar();
    PlaceEditCtrls();
    SyncAllCtrls();
    SyncInfoPopup();
}

void ArrayCtrl::Insert(int i, const Vector<Value>& values)
{
    Insert(i, 1);
    Set(i, values);
}

void ArrayCtrl::Insert(int i, const Vector<Vector<Value>>& rows)
{
    if (rows.IsEmpty() || i < 0)
        return;
    Insert(i, rows.GetCount());
    for (int k = 0; k < rows.GetCount(); k++)
        Set(i + k, rows[k]);
}

void ArrayCtrl::Remove(int i)
{
    if (i < 0 || i >= GetCount())
        return;
    int c = cursor_;
    // Taken before CancelCursor, which may reset the flags and the cursor.
    bool wasInserted = i == c && insertedRow_ && editing_;
    if (i == c)
        CancelCursor();
    // Cancelling the edit of a user-inserted row has already removed it.
    if (!wasInserted)
        RemoveLineData(i);
    if (i < c)
        cursor_--;
    if (c >= 0)
        PlaceCursor(i < c ? c - 1 : c, false);
    anchor_ = -1;
    PlaceEditCtrls();
    SyncScrollBar();
    Refresh();
}

// Takes one row out of the parallel containers but leaves cursor_ to the caller. Some containers
// may be shorter than the list, so each removal checks its own length.
void ArrayCtrl::RemoveLineData(int i)
{
    if (i < rows_.GetCount())
        rows_.Remove(i);
    for (Column& c : columns_)
        c.RemoveCache(i);
    if (i < heights_.GetCount()) {
        // The height must be read before its entry is removed.
        recordsCy_ -= RecordCy(i);
        heights_.Remove(i);
        InvalidateTops(i);
    }
    if (i < slots_.GetCount())
        slots_.Remove(i);
    if (virtualCount_ > 0)
        virtualCount_--;
    Refresh();
    PlaceEditCtrls();
    SyncAllCtrls();
    SyncInfoPopup();
    SyncScrollBar();
    // The removed row may have been selected, so the count has to be taken again.
    selectionDirty_ = true;
}

void ArrayCtrl::EnableLine(int i, bool enable)
{
    if (i < 0)
        return;
    Line& l = GrowTo(i);
    // Flag value 2 means enabled; the other flags are kept. A row beyond the stored ones is
    // created to hold the flag.
    l.flags = enable ? l.flags | 2 : l.flags & ~2;
}

bool ArrayCtrl::IsLineEnabled(int i) const
{
    if (i < 0)
        return false;
    // A virtual row without stored data counts as enabled.
    return i < rows_.GetCount() ? rows_[i].IsEnabled() : true;
}

// Rows can hold fewer values than there are indexes, and virtual rows hold none, so anything out
// of range reads as an empty Value.
Value ArrayCtrl::StoredAt(int i, int ii) const
{
    if (i < 0 || ii < 0 || i >= rows_.GetCount())
        return Value();
    const Vector<Value>& v = rows_[i].values;
    return ii < v.GetCount() ? v[ii] : Value();
}

// The bare store: it grows the row and its values as needed, but caches, controls and repainting
// are left to the caller.
void ArrayCtrl::StoreValue(int i, int ii, const Value& v)
{
    if (i < 0 || ii < 0)
        return;
    GrowTo(i).values.AtGrowing(ii) = v;
}

void ArrayCtrl::Set(int i, int ii, const Value& v)
{
    SetStored(i, ii, v);
    AfterSet(i);
}

void ArrayCtrl::SetStored(int i, int ii, const Value& v)
{
    if (i < 0 || ii < 0)
        return;
    // On the cursor row the editors and bound controls must show the new value too, which
    // SetCursorValue sees to.
    if (i == cursor_)
        SetCursorValue(ii, v);
    else
        SetCellCtrlValue(i, ii, v);
    StoreValue(i, ii, v);
}

void ArrayCtrl::AfterSet(int i)
{
    SyncScrollBar();
    Refresh();
    SyncInfoPopup();
    SyncLineCtrls(i);
    InvalidateRowCache(i);
}

void ArrayCtrl::SetCursorValue(int ii, const Value& v)
{
    if (cursor_ < 0 || ii < 0)
        return;
    // Stored first, because the control updates below load from the stored row.
    StoreValue(cursor_, ii, v);
    for (int col = 0; col < columns_.GetCount(); col++)
        if (columns_[col].edit)
            for (int k = 0; k < columns_[col].references.GetCount(); k++)
                if (Resolve(columns_[col].references[k]) == ii) {
                    UpdateEditCtrl(col);
                    // One reload covers the whole column, even if several of its references match.
                    break;
                }
    for (int k = 0; k < bound_.GetCount(); k++)
        if (Resolve(bound_[k].reference) == ii)
            UpdateBoundCtrl(k);
    SetCellCtrlValue(cursor_, ii, v);
    // Records a change made from code, which the controls' own modified flags might not show.
    modified_.AtGrowing(ii) = true;
    InvalidateRowCache(cursor_);
    RefreshRow(cursor_);
}

// Stores the values one by one but refreshes once at the end, where the single-value Set refreshes
// each time.
void ArrayCtrl::Set(int i, const Vector<Value>& v)
{
    if (i < 0)
        return;
    for (int k = 0; k < v.GetCount(); k++)
        SetStored(i, k, v[k]);
    // Makes the row exist even if no values were given.
    GrowTo(i);
    InvalidateRowCache(i);
    SyncScrollBar();
    RefreshRow(i);
}

Value ArrayCtrl::Get(int i, int ii) const
{
    // The cursor row is read through its editors, so input not yet committed is included.
    return i >= 0 && i == cursor_ ? Get(ii) : GetStored(i, ii);
}

Value ArrayCtrl::GetStored(int i, int ii) const
{
    if (hasCellCtrls_)
        for (int col = 0; col < columns_.GetCount(); col++) {
            CellCtrl* cc = CellCtrlAt(i, col);
            const Column& c = columns_[col];
            // A control that keeps its value stands for the column's first reference only; the
            // stored value may be out of date there.
            if (cc && cc->KeepsValue() && c.references.GetCount() && Resolve(c.references[0]) == ii)
                return cc->held->GetData();
        }
    return StoredAt(i, ii);
}

// Looks in the column editors, then the bound controls, then the stored row. An editor for several
// references holds a container, and reference k takes element k, or an empty Value if the
// container is shorter.
Value ArrayCtrl::Get(int ii) const
{
    if (cursor_ < 0 || ii < 0)
        return Value();
    for (const Column& c : columns_) {
        if (!c.edit)
            continue;
        for (int k = 0; k < c.references.GetCount(); k++)
            if (Resolve(c.references[k]) == ii) {
                Value v = c.edit->GetData();
                if (c.references.GetCount() < 2)
                    return v;
                if (!IsValueContainer(v))
                    return v;
                ValueArray a(v);
                return k < a.GetCount() ? a[k] : Value();
            }
    }
    for (const BoundCtrl& b : bound_)
        if (Resolve(b.reference) == ii)
            return b.ctrl->GetData();
    return StoredAt(cursor_, ii);
}

// Skips the editors and gives the value as last stored, so comparing it with Get shows an
// uncommitted change.
Value ArrayCtrl::GetOriginal(int ii) const
{
    return StoredAt(cursor_, ii);
}

Value ArrayCtrl::GetKey() const
{
    return cursor_ < 0 ? Value() : Get(0);
}

Value ArrayCtrl::GetOriginalKey() const
{
    return cursor_ < 0 ? Value() : GetOriginal(0);
}

// Goes through Get, so a copy of the cursor row carries the editors' present input.
Vector<Value> ArrayCtrl::GetLine(int i) const
{
    Vector<Value> line;
    for (int ii = 0; ii < indexes_.GetCount(); ii++)
        line.Add(Get(i, ii));
    return line;
}

// The result's shape follows the references: none gives the row number, one the value itself, and
// several a map keyed by index id.
Value ArrayCtrl::GetColumnValue(int i, int col) const
{
    const Column& c = columns_[col];
    int n = c.references.GetCount();
    if (n == 0)
        return i;
    if (n == 1)
        return GetStored(i, Resolve(c.references[0]));
    ValueMap m;
    for (int k = 0; k < n; k++) {
        int ii = Resolve(c.references[k]);
        m.Add(ii >= 0 && ii < indexes_.GetCount() ? indexes_.GetKey(ii) : InternedId(),
              GetStored(i, ii));
    }
    return m;
}

// Formats a cell and, for cached columns, remembers the result. The cache starts as a vector of
// strings, with void entries for rows not yet formatted, and changes to a vector of Values at the
// first result that is not a string.
Value ArrayCtrl::GetConvertedColumn(int i, int col) const
{
    Value v = GetColumnValue(i, col);
    // The method is const because painting calls it, yet it has to fill the cache.
    Column& c = const_cast<Column&>(columns_[col]);
    if (!c.convert)
        return v;
    if (c.cache.Is<Vector<String>>()) {
        Vector<String>& t = c.cache.Get<Vector<String>>();
        if (i >= 0 && i < t.GetCount() && !t[i].IsVoid())
            return t[i];
    }
    if (c.cache.Is<Vector<Value>>()) {
        Vector<Value>& t = c.cache.Get<Vector<Value>>();
        if (i >= 0 && i < t.GetCount() && !IsVoidValue(t[i]) && !t[i].IsError())
            return t[i];
    }
    Value r = c.convert->Format(v);
    if (c.cached && i >= 0) {
        if (!c.cache.Is<Vector<String>>() && !c.cache.Is<Vector<Value>>())
            c.cache.CreateNew<Vector<String>>();
        if (c.cache.Is<Vector<String>>()) {
            if (IsStringValue(r))
                c.cache.Get<Vector<String>>().AtGrowing(i, String::GetVoid()) = r.ToString();
            else
                c.cache.CreateNew<Vector<Value>>();
        }
        // Not an else, since the switch just above leaves the new result still to be stored.
        if (c.cache.Is<Vector<Value>>())
            c.cache.Get<Vector<Value>>().AtGrowing(i) = r;
    }
    return r;
}

// Disabled rows are passed over, and a negative start counts as 0. The cursor row is compared by
// its editor's input, not its stored value.
int ArrayCtrl::Find(const Value& v, int ii, int from) const
{
    int n = GetCount();
    for (int r = std::max(from, 0); r < n; r++)
        if (IsLineEnabled(r) && Get(r, ii) == v)
            return r;
    return -1;
}

bool ArrayCtrl::FindSetCursor(const Value& v, int ii, int from)
{
    int r = Find(v, ii, from);
    return r >= 0 && SetCursor(r);
}

// A change can come from three sources: a Set on the cursor row, a column editor or a bound
// control.
bool ArrayCtrl::IsModified(int ii) const
{
    if (ii < 0)
        return false;
    if (ii < modified_.GetCount() && modified_[ii])
        return true;
    for (const Column& c : columns_)
        if (c.edit && c.edit->IsModified())
            for (int k = 0; k < c.references.GetCount(); k++)
                if (Resolve(c.references[k]) == ii)
                    return true;
    for (const BoundCtrl& b : bound_)
        if (Resolve(b.reference) == ii && b.ctrl->IsModified())
            return true;
    return false;
}

void ArrayCtrl::ClearModified()
{
    modified_.Clear();
    modified_.Resize(indexes_.GetCount(), false);
    for (Column& c : columns_)
        if (c.edit)
            c.edit->ClearModified();
    for (BoundCtrl& b : bound_)
        b.ctrl->ClearModified();
}

void ArrayCtrl::UpdateBoundCtrl(int k)
{
    BoundCtrl& b = bound_[k];
    b.ctrl->Enable();
    // A Null reference shows the row number itself, counted from 0.
    b.ctrl->SetData(IsNull(b.reference) ? Value(cursor_) : StoredAt(cursor_, Resolve(b.reference)));
}

void ArrayCtrl::UpdateEditCtrl(int col)
{
    Column& c = columns_[col];
    // A column with several references hands its editor the whole map; StoreEditors takes the
    // editor's container apart again by position.
    if (c.edit)
        c.edit->SetData(GetColumnValue(cursor_, col));
}

void ArrayCtrl::UpdateEditors()
{
    for (int col = 0; col < columns_.GetCount(); col++)
        UpdateEditCtrl(col);
    for (int k = 0; k < bound_.GetCount(); k++)
        UpdateBoundCtrl(k);
}

void ArrayCtrl::ClearBoundCtrls()
{
    for (BoundCtrl& b : bound_) {
        b.ctrl->SetData(Value());
        b.ctrl->Disable();
    }
}

void ArrayCtrl::ClearCaches()
{
    for (Column& c : columns_)
        c.ClearCache();
}

void ArrayCtrl::InvalidateRowCache(int i)
{
    for (Column& c : columns_)
        c.InvalidateCache(i);
}

void LoadCtrls(ArrayCtrl& list, int row, CtrlBindingList& bindings)
{
    for (CtrlBinding& b : bindings)
        b.ctrl->SetData(list.Get(row, b.id));
}

// The counterpart of LoadCtrls: values go back under the same ids, whether or not a control was
// changed.
void StoreCtrls(ArrayCtrl& list, int row, CtrlBindingList& bindings)
{
    for (CtrlBinding& b : bindings)
        list.Set(row, b.id, b.ctrl->GetData());
}

}
