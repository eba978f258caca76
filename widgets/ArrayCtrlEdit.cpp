/*
 * Runs the edit cycle of the cursor row and the user commands that insert, duplicate, remove and
 * move rows. BeginEdit sets editing_ and FinishEdit clears it, and PlaceEditCtrls shows or hides
 * the column editors to match. CommitRow lets the controls accept their input, then asks the row
 * gate, and stores last, so a refusal on the way stores nothing. insertedRow_ marks a row the user
 * has just added: CancelEdit takes such a row out again, while a commit keeps it.
 */
#include "widgets/ArrayCtrl.h"

#include "widgets/Prompt.h"
#include "services/Translate.h"
#include "services/ValueArray.h"

namespace Jov {

bool ArrayCtrl::HasEditCtrls() const
{
    for (const Column& c : columns_)
        if (c.edit)
            return true;
    return false;
}

// Gives -1 while editing too, if the focus is not inside a column editor but, say, in a bound
// control.
int ArrayCtrl::GetEditingColumn() const
{
    if (!editing_)
        return -1;
    for (int col = 0; col < columns_.GetCount(); col++)
        if (columns_[col].edit && columns_[col].edit->HasFocusDeep())
            return col;
    return -1;
}

void ArrayCtrl::PlaceEditCtrls()
{
    for (int col = 0; col < columns_.GetCount(); col++) {
        Column& c = columns_[col];
        if (!c.edit)
            continue;
        int j = HeaderPos(col);
        // The order of the tests matters: j must be a real header position before GetColumn(j) is
        // asked.
        bool show = editing_ && cursor_ >= 0 && j >= 0 && header_.GetColumn(j).IsVisible();
        c.edit->Show(show);
        if (show)
            c.edit->SetRect(GetCellContentRect(cursor_, col));
    }
}

bool ArrayCtrl::BeginEdit(int col)
{
    if (!IsEditable() || !HasEditCtrls() || cursor_ < 0)
        return false;
    editing_ = true;
    // The editors have to be visible before the loop below offers them the focus.
    PlaceEditCtrls();
    int n = columns_.GetCount();
    for (int k = 0; k < n; k++) {
        // The double modulo keeps the index in range even for a negative col. With n = 3, col = 2
        // tries columns 2, 0, 1, and col = -1 gives the same order.
        Column& c = columns_[((col + k) % n + n) % n];
        if (c.edit && (c.edit->SetFocus() || c.edit->FocusNextIn(nullptr, false, false, false)))
            break;
    }
    WantFocus(false);
    RefreshRow(cursor_);
    OnEditStarted();
    SyncInfoPopup();
    return true;
}

void ArrayCtrl::EditCursorRow()
{
    if (IsEditable() && !editing_ && cursor_ >= 0)
        BeginEdit(0);
}

void ArrayCtrl::FinishEdit()
{
    if (!HasEditCtrls())
        return;
    // Read before the editors are hidden, since hiding the focused one could change the answer.
    bool focus = HasFocusDeep();
    editing_ = false;
    insertedRow_ = false;
    PlaceEditCtrls();
    WantFocus();
    if (focus)
        SetFocus();
    SyncInfoPopup();
}

// Needs a cursor row; Accept and ClickRow test cursor_ before they call it. On false the row stays
// in edit with its values unstored.
bool ArrayCtrl::CommitRow()
{
    for (int col = 0; col < columns_.GetCount(); col++) {
        Column& c = columns_[col];
        if (c.edit && !c.edit->Accept())
            return false;
        CellCtrl* cc = CellCtrlAt(cursor_, col);
        if (cc && cc->held) {
            focusGuard_++;
            bool ok = cc->held->Accept();
            // Lowered before the result is tested, so the failing return does not leave the
            // counter raised.
            focusGuard_--;
            if (!ok)
                return false;
        }
    }
    for (BoundCtrl& b : bound_)
        if (!b.ctrl->Accept())
            return false;
    focusGuard_++;
    // StoreEditors returns true even if nothing changed, so the outcome rests on the gate, and a
    // refusing gate skips the store.
    bool ok = RowAcceptGate.Invoke() && StoreEditors();
    focusGuard_--;
    if (!ok) {
        FocusCursorCellCtrl();
        return false;
    }
    // FinishEdit clears editing_, so the state is kept for the event below.
    bool wasEditing = editing_;
    FinishEdit();
    // Reloads the controls from the stored row; the modified flags are cleared after that so they
    // describe the reloaded values.
    UpdateEditors();
    ClearModified();
    if (wasEditing)
        OnEditAccepted();
    return true;
}

bool ArrayCtrl::StoreInto(int ii, const Value& v)
{
    // Compares with StoredAt because Get would read the new value back from the editor itself.
    if (ii < 0 || cursor_ < 0 || StoredAt(cursor_, ii) == v)
        return false;
    StoreValue(cursor_, ii, v);
    return true;
}

bool ArrayCtrl::StoreEditors()
{
    bool changed = false;
    for (Column& c : columns_) {
        if (!c.edit || !c.edit->IsModified())
            continue;
        Value v = c.edit->GetData();
        // A column without references shows the row number; n is 0 and nothing is stored.
        int n = c.references.GetCount();
        if (n == 1)
            changed |= StoreInto(Resolve(c.references[0]), v);
        else if (n > 1 && IsValueContainer(v)) {
            // A value shorter than the references leaves the rest as stored.
            ValueArray a(v);
            for (int k = 0; k < n && k < a.GetCount(); k++)
                changed |= StoreInto(Resolve(c.references[k]), a[k]);
        }
    }
    for (BoundCtrl& b : bound_)
        if (!IsNull(b.reference) && b.ctrl->IsModified())
            changed |= StoreInto(Resolve(b.reference), b.ctrl->GetData());
    if (changed) {
        InvalidateRowCache(cursor_);
        RefreshRow(cursor_);
        OnUserChange();
    }
    OnRowStored();
    return true;
}

// Rejects the controls' input and, for a row the user has just inserted, removes the row as well
// and leaves no cursor.
void ArrayCtrl::CancelEdit()
{
    bool removed = false;
    if (cursor_ >= 0) {
        for (Column& c : columns_)
            if (c.edit)
                c.edit->Reject();
        for (BoundCtrl& b : bound_)
            b.ctrl->Reject();
        if (insertedRow_) {
            RemoveLineData(cursor_);
            ClearBoundCtrls();
            cursor_ = -1;
            removed = true;
        }
        else
            RefreshRow(cursor_);
    }
    FinishEdit();
    // FinishEdit returns early in a list without edit controls, so the flag is cleared here too.
    insertedRow_ = false;
    OnUserChange();
    // The events wait until the edit state is reset, so their handlers do not see a half-cancelled
    // row.
    if (removed) {
        OnCursorMoved();
        OnSelectChange();
    }
    SyncInfoPopup();
}

bool ArrayCtrl::CommitEdit()
{
    if (!editing_)
        return true;
    // Accept ends in FinishEdit, which clears insertedRow_.
    bool inserted = insertedRow_;
    if (!Accept())
        return false;
    // A newly inserted last row hands over to the append line: with 5 rows and cursor 4 the cursor
    // is removed, and the next Enter can append another row.
    if (cursor_ >= 0 && cursor_ == rows_.GetCount() - 1 && (inserting_ || IsAppending()) &&
        appendLine_ && inserted && !keepCursorAfterInsert_) {
        RemoveCursor();
        ScrollToEnd();
    }
    return true;
}

void ArrayCtrl::FocusCursorCellCtrl()
{
    if (editing_ || cursor_ < 0 || !hasCellCtrls_)
        return;
    for (int col = 0; col < columns_.GetCount(); col++) {
        CellCtrl* cc = CellCtrlAt(cursor_, col);
        if (cc && cc->held && cc->held->SetFocus())
            return;
    }
}

bool ArrayCtrl::Accept()
{
    return cursor_ < 0 || CommitRow();
}

void ArrayCtrl::Reject()
{
    CancelEdit();
}

void ArrayCtrl::Serialize(Stream&)
{
}

void ArrayCtrl::InsertByUser(int i)
{
    if (!IsEditable())
        return;
    Insert(i);
    // The second test catches a move that reports success but ends on another row.
    if (!SetCursor(i) || cursor_ != i) {
        // The old row refused its commit: the new row goes again, and nothing is edited.
        RemoveLineData(i);
        // Undoes the shift made by Insert: cursor 3 became 4 when row 3 was inserted and goes back
        // to 3.
        if (cursor_ > i)
            cursor_--;
        return;
    }
    insertedRow_ = true;
    EditCursorRow();
    // If no editing began, the row must count as an ordinary one, or a later CancelEdit would
    // remove it.
    if (!editing_)
        insertedRow_ = false;
    OnUserChange();
}

void ArrayCtrl::InsertBeforeByUser()
{
    InsertByUser(cursor_ >= 0 ? cursor_ : rows_.GetCount());
}

void ArrayCtrl::InsertAfterByUser()
{
    InsertByUser(cursor_ >= 0 ? cursor_ + 1 : rows_.GetCount());
}

void ArrayCtrl::AppendByUser()
{
    InsertByUser(rows_.GetCount());
}

void ArrayCtrl::DuplicateByUser()
{
    if (!IsEditable() || cursor_ < 0)
        return;
    int c = cursor_;
    if (!RemoveCursor())
        return;
    // With the cursor off row c, GetLine reads stored values instead of the editors.
    Vector<Value> line = GetLine(c);
    // From row 2 of 6 the copy goes to index 3, or to 6 in an appending list.
    int t = IsAppending() ? rows_.GetCount() : c + 1;
    Insert(t, line);
    SetCursor(t);
    EditCursorRow();
    OnUserChange();
}

bool ArrayCtrl::RemoveByUser()
{
    if (!IsEditable() || cursor_ < 0)
        return false;
    // Only OK removes: Cancel, the close box and an ended session all keep the rows.
    if (askRemove_ && MessageOkCancel(FormatRowText(Translate("Do you really want to delete the "
                                                              "selected %s ?"))) != 1)
        return false;
    if (multiSelect_) {
        // Goes downwards so that a removal does not shift the rows still to be visited.
        for (int i = rows_.GetCount() - 1; i >= 0; i--)
            if (rows_[i].IsSelected())
                Remove(i);
    }
    else
        Remove(cursor_);
    OnUserChange();
    return true;
}

// Swaps the values of two rows; flags and heights stay at their positions. A target outside the
// list makes it do nothing.
void ArrayCtrl::MoveCursorRow(int d)
{
    int n = GetCount();
    if (cursor_ < 0 || cursor_ >= n || cursor_ + d < 0 || cursor_ + d >= n)
        return;
    int c = cursor_;
    Vector<Value> here = GetLine(c);
    // Both rows are copied before either is written, as the first Set overwrites one of them.
    Vector<Value> there = GetLine(c + d);
    Set(c + d, here);
    Set(c, there);
    SetCursor(c + d);
    OnUserChange();
}

}
