/*
 * Configures the columns of a list and keeps each column's cache in step with the rows. The
 * setters return the column so that calls can be chained, and those that change how a value is
 * converted or displayed drop the cache before repainting the owner. The sort setters all end in
 * EnableHeaderSort, which ties a click on the header to the owner's sorting. A cache is a vector
 * of either strings or values indexed by row, in which a void string or an empty Value marks an
 * entry as not filled.
 */
#include "widgets/ArrayCtrl.h"

namespace Jov {

ArrayCtrl::Column& ArrayCtrl::Column::Add(InternedId id)
{
    references.Add(-id.GetNumber());
    return *this;
}

ArrayCtrl::Column& ArrayCtrl::Column::SetConvert(const Convert& c)
{
    // Kept by address: the converter must live as long as the column uses it.
    convert = &c;
    ClearCache();
    owner->Refresh();
    owner->SyncInfoPopup();
    return *this;
}

ArrayCtrl::Column& ArrayCtrl::Column::SetFormat(const char* pattern)
{
    SetPattern(pattern);
    // The column acts as its own converter, using the pattern just set.
    return SetConvert(*this);
}

ArrayCtrl::Column& ArrayCtrl::Column::SetDisplay(const Display& d)
{
    display = &d;
    ClearCache();
    owner->Refresh();
    owner->SyncInfoPopup();
    return *this;
}

ArrayCtrl::Column& ArrayCtrl::Column::Cache()
{
    cached = true;
    return *this;
}

ArrayCtrl::Column& ArrayCtrl::Column::InsertValue(const Value& v)
{
    // Values go to the index behind the first reference; a column without references gets -1 and
    // the call does nothing.
    int ii = references.GetCount() ? owner->Resolve(references[0]) : -1;
    if (ii >= 0 && ii < owner->GetIndexCount())
        owner->GetIndexInfo(ii).InsertValue(v);
    return *this;
}

ArrayCtrl::Column& ArrayCtrl::Column::InsertValue(ValueGen& g)
{
    int ii = references.GetCount() ? owner->Resolve(references[0]) : -1;
    if (ii >= 0 && ii < owner->GetIndexCount())
        owner->GetIndexInfo(ii).InsertValue(g);
    return *this;
}

ArrayCtrl::Column& ArrayCtrl::Column::SetEditCtrl(Ctrl& c)
{
    c.Hide();
    c.SetFrame(NullFrame());
    edit = &c;
    // The list becomes the parent but not the owner: RemoveEditCtrl detaches the control and never
    // deletes it.
    owner->AddChild(&c);
    return *this;
}

ArrayCtrl::Column& ArrayCtrl::Column::RemoveEditCtrl()
{
    if (edit)
        edit->Detach();
    edit = nullptr;
    return *this;
}

ArrayCtrl::Column& ArrayCtrl::Column::SetMargin(int m)
{
    margin = m;
    owner->Refresh();
    return *this;
}

ArrayCtrl::Column& ArrayCtrl::Column::SortWith(ValueCompare fn)
{
    // A column sorts by either order or compare, so setting one clears the other.
    order = nullptr;
    compare = fn;
    return EnableHeaderSort();
}

ArrayCtrl::Column& ArrayCtrl::Column::SortBy(const ValueOrder& o)
{
    compare = nullptr;
    order = &o;
    return EnableHeaderSort();
}

ArrayCtrl::Column& ArrayCtrl::Column::SortDefault()
{
    order = nullptr;
    compare = StandardValueCompare;
    return EnableHeaderSort();
}

ArrayCtrl::Column& ArrayCtrl::Column::MakeSortColumn()
{
    // An ordering chosen earlier is kept; the standard one is only a fallback.
    if (!order && !compare)
        SortDefault();
    owner->sortColumn_ = index;
    owner->descending_ = false;
    owner->ApplyColumnSort();
    return *this;
}

ArrayCtrl::Column& ArrayCtrl::Column::EnableHeaderSort()
{
    int j = owner->HeaderPos(index);
    if (j >= 0)
        owner->header_.ColumnAt(j).OnClick = MakeCallback(owner, &ArrayCtrl::HeaderSortClick, index);
    return *this;
}

HeaderCtrl::Column& ArrayCtrl::Column::HeaderTab()
{
    // Unlike EnableHeaderSort, this does not check the position, so the column must have a header
    // tab.
    return owner->header_.ColumnAt(owner->HeaderPos(index));
}

void ArrayCtrl::Column::ClearCache()
{
    cache.Clear();
}

void ArrayCtrl::Column::InsertCache(int i, int n)
{
    if (cache.Is<Vector<String>>()) {
        Vector<String>& t = cache.Get<Vector<String>>();
        // Rows at or past the end of the cache have no entry to shift. With 3 entries, inserting 2
        // rows at 1 puts blanks at 1 and 2 and moves the old entry 1 to 3; inserting at 3 changes
        // nothing.
        if (i >= 0 && i < t.GetCount())
            t.InsertCopies(i, String::GetVoid(), n);
    }
    else if (cache.Is<Vector<Value>>()) {
        Vector<Value>& t = cache.Get<Vector<Value>>();
        if (i >= 0 && i < t.GetCount())
            t.InsertCopies(i, Value(), n);
    }
}

void ArrayCtrl::Column::RemoveCache(int i)
{
    if (cache.Is<Vector<String>>()) {
        Vector<String>& t = cache.Get<Vector<String>>();
        if (i >= 0 && i < t.GetCount())
            t.Remove(i);
    }
    else if (cache.Is<Vector<Value>>()) {
        Vector<Value>& t = cache.Get<Vector<Value>>();
        if (i >= 0 && i < t.GetCount())
            t.Remove(i);
    }
}

void ArrayCtrl::Column::InvalidateCache(int i)
{
    if (cache.Is<Vector<String>>()) {
        Vector<String>& t = cache.Get<Vector<String>>();
        // The entry is blanked in place, not removed, so later rows keep their positions.
        if (i >= 0 && i < t.GetCount())
            t[i] = String::GetVoid();
    }
    else if (cache.Is<Vector<Value>>()) {
        Vector<Value>& t = cache.Get<Vector<Value>>();
        if (i >= 0 && i < t.GetCount())
            t[i] = Value();
    }
}

int ArrayCtrl::HeaderPos(int col) const
{
    return header_.FindColumn(col);
}

}
