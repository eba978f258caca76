#include "widgets/ArrayCtrl.h"

namespace Jov {

bool ArrayCtrl::PlaceCursor(int i, bool select)
{
    int n = GetCount();
    if (noCursor_ || n == 0)
        return false;
    // Clamped first: a row past the end must not bring the cursor onto a disabled last row.
    i = std::clamp(i, 0, n - 1);
    if (!IsLineEnabled(i))
        return false;
    bool changed = false;
    if (i != cursor_) {
        RefreshRow(cursor_);
        if (cursor_ >= 0 && !ReleaseCursor())
            return false;
        cursor_ = i;
        ScrollIntoCursor();
        RefreshRow(cursor_);
        UpdateEditors();
        Point focused = FindCellCtrl(FocusCtrl());
        if (IsNull(focused) || focused.y != cursor_)
            FocusCursorCellCtrl();
        ClearModified();
        FireAction();
        OnRowEntered();
        OnCursorMoved();
        changed = true;
    }
    if (select && multiSelect_) {
        ClearSelection();
        anchor_ = cursor_;
        Select(cursor_);
        OnSelectChange();
    }
    else if (changed)
        OnSelectChange();
    SyncInfoPopup();
    return true;
}

bool ArrayCtrl::ReleaseCursor()
{
    if (cursor_ < 0)
        return true;
    if (!CommitRow())
        return false;
    int c = cursor_;
    ClearBoundCtrls();
    OnRowLeft();
    cursor_ = -1;
    RefreshRow(c);
    return true;
}

bool ArrayCtrl::RemoveCursor()
{
    if (!ReleaseCursor())
        return false;
    OnCursorMoved();
    OnSelectChange();
    SyncInfoPopup();
    return true;
}

void ArrayCtrl::CancelCursor()
{
    CancelEdit();
    ClearBoundCtrls();
    anchor_ = -1;
    cursor_ = -1;
    OnCursorMoved();
    OnSelectChange();
    SyncInfoPopup();
}

void ArrayCtrl::ScrollIntoCursor()
{
    if (cursor_ >= 0)
        ScrollInto(cursor_);
}

void ArrayCtrl::CenterCursor()
{
    if (cursor_ >= 0)
        ScrollCursorToY((GetSize().cy - GetLineCy(cursor_)) / 2);
}

void ArrayCtrl::ScrollCursorToY(int y)
{
    if (cursor_ >= 0)
        ScrollToY(GetLineY(cursor_) - std::max(y, 0));
}

int ArrayCtrl::GetCursorViewY() const
{
    return cursor_ < 0 ? 0 : GetLineY(cursor_) - GetScrollTop();
}

int ArrayCtrl::FindEnabledLine(int i, int step) const
{
    int n = GetCount();
    for (; i >= 0 && i < n; i += step)
        if (IsLineEnabled(i))
            return i;
    return -1;
}

void ArrayCtrl::GoBegin()
{
    if (noCursor_) {
        scrollBar_.MoveToBegin();
        return;
    }
    int i = FindEnabledLine(0, 1);
    if (i >= 0)
        SetCursor(i);
}

void ArrayCtrl::GoEnd()
{
    if (noCursor_) {
        scrollBar_.MoveToEnd();
        return;
    }
    int i = FindEnabledLine(GetCount() - 1, -1);
    if (i >= 0)
        SetCursor(i);
}

void ArrayCtrl::PageMove(int direction)
{
    int pitch = Pitch();
    int page = std::max(GetSize().cy - pitch, pitch);
    int d = direction * page;
    if (cursor_ < 0) {
        if (d <= 0)
            scrollBar_.PrevPage();
        else
            scrollBar_.NextPage();
        return;
    }
    int y = GetCursorViewY();
    // Clamped into the rows: from within a page of either end the search must still find a row.
    int start = std::clamp(cursor_ + d / pitch, 0, GetCount() - 1);
    int t = FindEnabledLine(start, d < 0 ? -1 : 1);
    if (t >= 0 && SetCursor(t))
        ScrollCursorToY(y);
}

bool ArrayCtrl::IsSelected(int i) const
{
    return i >= 0 && i < rows_.GetCount() && rows_[i].IsSelected();
}

bool ArrayCtrl::IsInSelection(int i) const
{
    return multiSelect_ ? IsSelected(i) : i >= 0 && i == cursor_;
}

void ArrayCtrl::Select(int i, bool sel)
{
    if (i < 0)
        return;
    Line& l = GrowTo(i);
    l.flags = sel ? l.flags | 1 : l.flags & ~1;
    selectionDirty_ = true;
    RefreshRow(i);
    OnSelectionChanged();
    OnSelectChange();
    SyncInfoPopup();
}

void ArrayCtrl::SelectRange(int i, int count, bool sel)
{
    if (i < 0 || count <= 0)
        return;
    GrowTo(i + count - 1);
    for (int k = i; k < i + count; k++) {
        Line& l = rows_[k];
        l.flags = sel ? l.flags | 1 : l.flags & ~1;
    }
    // One repaint of the rows in view stands for a repaint of each.
    Refresh();
    selectionDirty_ = true;
    OnSelectionChanged();
    OnSelectChange();
    SyncInfoPopup();
}

void ArrayCtrl::ClearSelection()
{
    if (GetSelectionCount() == 0)
        return;
    for (int i = 0; i < rows_.GetCount(); i++)
        if (rows_[i].IsSelected()) {
            rows_[i].flags &= ~1;
            RefreshRow(i);
        }
    selectionCount_ = 0;
    selectionDirty_ = false;
    OnSelectionChanged();
    OnSelectChange();
    SyncInfoPopup();
}

int ArrayCtrl::GetSelectionCount() const
{
    if (selectionDirty_) {
        selectionCount_ = 0;
        for (const Line& l : rows_)
            selectionCount_ += l.IsSelected();
        selectionDirty_ = false;
    }
    return selectionCount_;
}

void ArrayCtrl::SelectAll()
{
    SelectRange(0, GetCount());
}

// Moves the elements that stay down over those that go, in one pass; those that go are destroyed
// as they are met, in ascending order, as removing each would. Builds no list of what goes: for a
// large selection that list alone would cost a fresh block of memory. Returns how many went.
template <class T, class Goes>
static int RemoveEach(Vector<T>& v, Goes goes)
{
    int n = v.GetCount(), kept = 0;
    for (int i = 0; i < n; i++) {
        if (goes(i))
            v[i] = T();
        else {
            if (kept != i)
                v[kept] = std::move(v[i]);
            kept++;
        }
    }
    v.Truncate(kept);
    return n - kept;
}

void ArrayCtrl::RemoveSelection()
{
    if (!multiSelect_) {
        if (cursor_ >= 0)
            Remove(cursor_);
        RemoveCursor();
        return;
    }
    // Each of the rows, their cell controls and their own heights loses the selected rows in one
    // pass, which stands for removing each selected row from the last down: removed one by one,
    // every later row would move each time. The cursor ends removed either way; a selected cursor
    // row is cancelled, not committed, as its removal would do.
    if (cursor_ >= 0 && IsSelected(cursor_))
        CancelCursor();
    int n = rows_.GetCount(), goneBeforeCursor = 0;
    auto selected = [&](int i) { return i < n && rows_[i].IsSelected(); };
    RemoveEach(slots_, selected);
    bool heightsGone = RemoveEach(heights_, selected) > 0;
    int gone = RemoveEach(rows_, [&](int i) {
        bool s = rows_[i].IsSelected();
        goneBeforeCursor += s && i < cursor_;
        return s;
    });
    if (gone > 0) {
        cursor_ -= goneBeforeCursor;
        ClearCaches();
        if (heightsGone)
            RecountRecords();
        if (virtualCount_ > 0)
            virtualCount_ = std::max(virtualCount_ - gone, 0);
        selectionDirty_ = true;
        anchor_ = -1;
        PlaceEditCtrls();
        SyncScrollBar();
        Refresh();
    }
    RemoveCursor();
}

void ArrayCtrl::ExtendSelection(int savedAnchor, dword keyflags)
{
    if (!multiSelect_)
        return;
    ClearSelection();
    if (keyflags & 0x40000) {
        anchor_ = savedAnchor;
        if (anchor_ >= 0 && cursor_ >= 0)
            SelectRange(std::min(anchor_, cursor_), std::abs(anchor_ - cursor_) + 1);
    }
    else if (cursor_ >= 0) {
        anchor_ = cursor_;
        Select(cursor_);
    }
}

void ArrayCtrl::SelectByClick(dword keyflags)
{
    if (cursor_ < 0 || !multiSelect_)
        return;
    if (keyflags & 0x20000) {
        Select(cursor_, !IsSelected(cursor_));
        anchor_ = cursor_;
    }
    else {
        ClearSelection();
        if ((keyflags & 0x40000) && anchor_ >= 0)
            SelectRange(std::min(anchor_, cursor_), std::abs(anchor_ - cursor_) + 1);
        else {
            anchor_ = cursor_;
            Select(cursor_);
        }
    }
    FireAction();
}

}
