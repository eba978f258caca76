// Cell controls: the slots that hold them, their creation by column factories, placement over the
// visible cells (others parked off view once) and the focus order that runs through them row by row.
#include "widgets/ArrayCtrl.h"

namespace Jov {

// Off view, set once: the position words hold these coordinates truncated, so a parked control is
// recognised by its position words rather than by its rectangle read back.
static const Rect PARKED(-1000, -100000, -999, -99999);

static bool IsParked(const Ctrl& c)
{
    // The 1 in each word is PARKED's size on that axis: -999 less -1000 across, -99999 less
    // -100000 down. Both words must match.
    return c.GetHorzPos() == Ctrl::AxisPos::Leading(PARKED.left, 1) &&
           c.GetVertPos() == Ctrl::AxisPos::Leading(PARKED.top, 1);
}

ArrayCtrl::CellCtrl* ArrayCtrl::CellSlot::GetCtrl() const
{
    // The lowest bit of word_ tags a cell control, so it is masked off to get the address back.
    // This relies on every CellCtrl lying at an even address.
    return IsCtrl() ? reinterpret_cast<CellCtrl*>(word_ & ~uintptr_t(1)) : nullptr;
}

const Display* ArrayCtrl::CellSlot::GetDisplay() const
{
    return IsCtrl() ? nullptr : reinterpret_cast<const Display*>(word_);
}

// Wraps c in a new holder and stores the holder's address with the tag bit set. Since the old
// content is freed first, c must not be an owned control that this slot already holds: it would be
// deleted before being wrapped.
void ArrayCtrl::CellSlot::SetCtrl(Ctrl* c, bool owned, bool value)
{
    Free();
    CellCtrl* cc = new CellCtrl;
    cc->owned = owned;
    cc->value = value;
    cc->held = c;
    cc->AddChild(c);
    word_ = reinterpret_cast<uintptr_t>(cc) | 1;
}

void ArrayCtrl::CellSlot::SetDisplay(const Display& d)
{
    Free();
    // Only the address is kept, so the display must outlive its use by the slot.
    word_ = reinterpret_cast<uintptr_t>(&d);
}

void ArrayCtrl::CellSlot::Free()
{
    if (CellCtrl* cc = GetCtrl()) {
        // An owned control is deleted ahead of its holder, while a borrowed one is only taken out
        // of it and lives on with its real owner.
        if (Ctrl* c = cc->held.Get()) {
            if (cc->owned)
                delete c;
            else
                cc->RemoveChild(c);
        }
        delete cc;
    }
    word_ = 0;
}

void ArrayCtrl::CellSlot::Move(CellSlot& other)
{
    // Moving a slot onto itself would free its content and leave it empty.
    if (&other == this)
        return;
    Free();
    word_ = other.word_;
    // The holder now belongs to this slot alone; left in both, it would be deleted twice.
    other.word_ = 0;
}

// A press that reaches the holder itself hands the focus to the held control, provided that
// control wants it.
void ArrayCtrl::CellCtrl::LeftDown(Point, dword)
{
    if (Ctrl* c = held.Get())
        if (c->IsWantFocus())
            c->ForceFocus();
}

ArrayCtrl::Column& ArrayCtrl::Column::SetCtrlFactory(Callback2<int, One<Ctrl>&> f)
{
    factory = f;
    // Must be set before SyncAllCtrls, which returns at once while the flag is false.
    owner->hasCellCtrls_ = true;
    owner->SyncAllCtrls();
    owner->Refresh();
    owner->SyncInfoPopup();
    return *this;
}

ArrayCtrl::Column& ArrayCtrl::Column::SetCtrlFactory(Callback1<One<Ctrl>&> f)
{
    factoryWithoutRow = f;
    // The rowless factory goes through the same path as the other one. The callback is bound to
    // this column's address, so the column must stay where it is.
    return SetCtrlFactory(MakeCallback(this, &Column::MakeWithoutRow));
}

ArrayCtrl::CellCtrl* ArrayCtrl::CellCtrlAt(int i, int col) const
{
    // Slots grow on demand and can be fewer than the rows or columns, so an index past them means
    // no control rather than an error.
    if (i < 0 || i >= slots_.GetCount() || col < 0 || col >= slots_[i].GetCount())
        return nullptr;
    return slots_[i][col].GetCtrl();
}

bool ArrayCtrl::IsCellCtrl(int i, int col) const
{
    return CellCtrlAt(i, col) != nullptr;
}

ArrayCtrl::CellCtrl& ArrayCtrl::GetCellCtrlHolder(int i, int col) const
{
    // Not checked for null: call it only for a cell where IsCellCtrl is true.
    return *CellCtrlAt(i, col);
}

// The nearest cell control before (i, col) in row-major order: the focus chain runs through them.
Ctrl* ArrayCtrl::PreviousCellCtrl(int i, int col) const
{
    // From (2, 1) this looks at (2, 0), then at rows 1 and 0, each from its last slot back. With i
    // = 7 and three slot rows it starts at the end of row 2.
    for (int r = std::min(i, slots_.GetCount() - 1); r >= 0; r--) {
        int c = r == i ? col - 1 : slots_[r].GetCount() - 1;
        for (; c >= 0; c--)
            if (CellCtrl* cc = CellCtrlAt(r, c))
                return cc;
    }
    return nullptr;
}

static void FillCellWidth(Ctrl& c)
{
    // Only a control whose horizontal position is still unset is stretched over the cell; a layout
    // chosen by the caller stays.
    if (c.GetHorzPos() == Ctrl::AxisPos() || c.GetHorzPos() == Ctrl::AxisPos::Leading(0, 0)) {
        c.StretchHorz(0, 0);
        c.PlaceVertCenter(Ctrl::AxisPos::STDSIZE, 0);
    }
}

void ArrayCtrl::PlaceNewCellCtrl(int i, int col, Ctrl* c, bool owned, bool value)
{
    if (value)
        c->SetData(GetColumnValue(i, col));
    hasCellCtrls_ = true;
    RefreshRow(i);
    CellSlot& slot = slots_.AtGrowing(i).AtGrowing(col);
    slot.SetCtrl(c, owned, value);
    FillCellWidth(*c);
    // The search begins left of col, so the slot filled just above is not found as its own
    // predecessor.
    InsertChildAfter(slot.GetCtrl(), PreviousCellCtrl(i, col));
    SyncInfoPopup();
}

void ArrayCtrl::SetCtrl(int i, int col, Ctrl& c, bool value)
{
    if (i < 0 || col < 0 || col >= columns_.GetCount())
        return;
    // The list does not own c: freeing the slot detaches it without deleting it.
    PlaceNewCellCtrl(i, col, &c, false, value);
    SyncLineCtrls(i);
}

Ctrl* ArrayCtrl::GetCellCtrl(int i, int col)
{
    // Lets a column factory create the control first, so that asking for a cell not yet shown
    // still finds it.
    SyncLineCtrls(i);
    CellCtrl* cc = CellCtrlAt(i, col);
    return cc ? cc->held.Get() : nullptr;
}

// Returns the last cell control up to the end of row i, ready to be passed as previous for the
// next row. Without a previous it searches upward for one; if it meets a factory cell with no
// control, it syncs rows 0 to i in order instead, so that the focus chain has no gap.
Ctrl* ArrayCtrl::SyncLineCtrls(int i, Ctrl* previous)
{
    if (!hasCellCtrls_ || i < 0)
        return nullptr;
    if (!previous) {
        for (int r = i - 1; r >= 0 && !previous; r--) {
            for (int col = columns_.GetCount() - 1; col >= 0; col--) {
                if (CellCtrl* cc = CellCtrlAt(r, col)) {
                    previous = cc;
                    break;
                }
                // An empty cell under a factory: a control that should exist is missing.
                if (columns_[col].factory) {
                    Ctrl* p = nullptr;
                    for (int k = 0; k <= i; k++)
                        p = SyncLineCtrlsAfter(k, p);
                    return p;
                }
            }
        }
    }
    return SyncLineCtrlsAfter(i, previous);
}

// Creates and places row i's controls after previous, searching nothing: rows whose factories
// made no control leave no previous, and searching again from them would never end.
Ctrl* ArrayCtrl::SyncLineCtrlsAfter(int i, Ctrl* previous)
{
    bool visible = i >= visibleFirst_ && i <= visibleLast_;
    for (int col = 0; col < columns_.GetCount(); col++) {
        CellCtrl* cc = CellCtrlAt(i, col);
        if (!cc) {
            Column& column = columns_[col];
            if (!column.factory)
                continue;
            One<Ctrl> made;
            column.factory(i, made);
            // A factory that leaves the holder empty gives this cell no control.
            if (made.IsEmpty())
                continue;
            Ctrl* c = made.Detach();
            c->SetData(GetColumnValue(i, col));
            c->OnAction.Chain(CallbackProxy(OnCellCtrlAction));
            hasCellCtrls_ = true;
            slots_.AtGrowing(i).AtGrowing(col).SetCtrl(c, true, true);
            cc = CellCtrlAt(i, col);
            // Placed once its holder is its parent: a control without a parent is placed in the
            // work area, which asks the window server each time.
            FillCellWidth(*c);
        }
        bool inPlace = cc->GetParent() == this &&
                       (previous ? cc->GetPrev() == previous : GetFirstChild() == cc);
        // Moved only when out of order, and a child of the list that holds the focus stays put
        // even then.
        if (!inPlace && !(cc->HasFocusDeep() && cc->GetParent() == this))
            InsertChildAfter(cc, previous);
        // Rows outside the visible range get a null rectangle and are parked below without
        // computing their place.
        Rect r = visible ? GetCellContentRect(i, col) : Rect(Null);
        if (IsNull(r) || r.bottom < 0 || r.top > GetSize().cy) {
            if (!IsParked(*cc))
                cc->SetRect(PARKED);
        }
        else {
            cc->SetRect(r);
            // The range only widens here; SyncCtrls and SyncAllCtrls reset it before they place
            // rows anew.
            cellCtrlFirst_ = std::min(cellCtrlFirst_, i);
            cellCtrlLast_ = std::max(cellCtrlLast_, i);
        }
        previous = cc;
    }
    return previous;
}

// Runs twice over the rows: first over those that had controls in view last time, to park what has
// scrolled away, then over those visible now. Going from rows 10-20 to 15-25, the first pass parks
// 10-14 and the second places 15-25.
void ArrayCtrl::SyncCtrls()
{
    if (!hasCellCtrls_)
        return;
    Ctrl* p = nullptr;
    int n = GetCount();
    for (int i = std::max(cellCtrlFirst_, 0); i <= std::min(cellCtrlLast_, n - 1); i++)
        p = SyncLineCtrls(i, p);
    // First at the end and last at 0, so that the min and max in the next pass record just the
    // rows it places.
    cellCtrlFirst_ = n - 1;
    cellCtrlLast_ = 0;
    p = nullptr;
    for (int i = std::max(visibleFirst_, 0); i <= std::min(visibleLast_, n - 1); i++)
        p = SyncLineCtrls(i, p);
}

void ArrayCtrl::SyncAllCtrls()
{
    if (!hasCellCtrls_)
        return;
    int n = GetCount();
    cellCtrlFirst_ = n - 1;
    cellCtrlLast_ = 0;
    Ctrl* p = nullptr;
    // Starting at row 0 and handing p on, each row already knows its predecessor and no upward
    // search is needed.
    for (int i = 0; i < n; i++)
        p = SyncLineCtrlsAfter(i, p);
}

Point ArrayCtrl::FindCellCtrl(Ctrl* c) const
{
    if (!hasCellCtrls_ || !c)
        return Point(Null);
    for (int i = 0; i < slots_.GetCount(); i++)
        for (int col = 0; col < slots_[i].GetCount(); col++)
            if (CellCtrl* cc = slots_[i][col].GetCtrl()) {
                Ctrl* h = cc->held.Get();
                // Matches the holder, the held control or anything inside it, so a focused inner
                // part still leads to its cell. The result has the column in x and the row in y.
                if (cc == c || (h && (h == c || h->IsParentOf(c))))
                    return Point(col, i);
            }
    return Point(Null);
}

void ArrayCtrl::SetCellCtrlValue(int i, int ii, const Value& v)
{
    if (!hasCellCtrls_)
        return;
    for (int col = 0; col < columns_.GetCount(); col++) {
        CellCtrl* cc = CellCtrlAt(i, col);
        const Column& column = columns_[col];
        // Only a column's first reference counts, and the search ends at the first match, whether
        // or not that control takes the value.
        if (cc && column.references.GetCount() && Resolve(column.references[0]) == ii) {
            if (cc->KeepsValue())
                cc->held->SetData(v);
            return;
        }
    }
}

void ArrayCtrl::ChildGotFocus()
{
    RefreshRow(cursor_);
    // While focusGuard_ is nonzero, a focus change does not move the cursor. Otherwise the cursor
    // follows the focus to its row, or the row is just scrolled into view when the list has no
    // cursor.
    if (focusGuard_ == 0) {
        Point p = FindCellCtrl(FocusCtrl());
        if (!IsNull(p)) {
            if (noCursor_)
                ScrollInto(p.y);
            else
                SetCursor(p.y);
        }
    }
    Ctrl::ChildGotFocus();
}

void ArrayCtrl::ChildLostFocus()
{
    RefreshRow(cursor_);
    Ctrl::ChildLostFocus();
}

}
