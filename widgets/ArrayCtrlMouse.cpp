/*
 * Turns mouse and focus events into cursor moves, selection, editing and drags. Event points are
 * relative to the view, so GetScrollTop is added before a row is looked up. LeftDown either
 * handles a press at once through HandleClick or sets pendingClick_ and leaves it to LeftUp.
 * clickRow_ and clickColumn_ keep the place of the last press, and ClickColumn relies on clickRow_
 * being set first.
 */
#include "widgets/ArrayCtrl.h"
#include "widgets/MenuBar.h"
#include "draw/CtrlsImg.h"

namespace Jov {

namespace {

const dword CTRL_OR_SHIFT = 0x20000 | 0x40000;

}

int ArrayCtrl::ColumnAtPoint(int i, Point p) const
{
    for (int col = 0; col < columns_.GetCount(); col++)
        if (GetCellRect(i, col).Contains(p))
            return col;
    return Null;
}

void ArrayCtrl::ClickColumn(Point p)
{
    clickColumn_ = Null;
    if (clickRow_ >= 0)
        clickColumn_ = ColumnAtPoint(clickRow_, p);
}

void ArrayCtrl::ClickRow(Point p, bool select)
{
    int y = GetScrollTop() + p.y;
    // A press below the last row means the append line, which is shown by having no cursor.
    if (y >= GetTotalCy() && appendLine_)
        RemoveCursor();
    clickRow_ = GetLineAt(y);
    if (clickRow_ >= 0)
        PlaceCursor(clickRow_, select);
    else if (cursor_ >= 0)
        CommitRow();
    if (!HasFocusDeep())
        SetFocus();
}

void ArrayCtrl::HandleClick(Point p, dword keyflags)
{
    // The cursor and focus are noted before ClickRow changes them. Editing starts only on a plain
    // click in a clickEdit column of the row that was already the cursor row in a focused list, so
    // the first click merely selects.
    int c = cursor_;
    bool h = HasFocus();
    bool plain = !(keyflags & CTRL_OR_SHIFT);
    ClickRow(p, plain);
    ClickColumn(p);
    if (!IsNull(clickColumn_) && cursor_ == c && c >= 0 && h && columns_[clickColumn_].clickEdit && plain)
        BeginEdit(clickColumn_);
    else
        SelectByClick(keyflags);
    OnClick();
}

void ArrayCtrl::LeftDown(Point p, dword keyflags)
{
    if (!IsEditable())
        return;
    // A border drag comes first, before the press can touch the cursor or the selection.
    int border = header_.HitBorder(p.x);
    if (!IsNull(border) && border >= 0) {
        header_.BeginBorderDrag(border);
        return;
    }
    clickRow_ = GetLineAt(GetScrollTop() + p.y);
    ClickColumn(p);
    pendingClick_ = false;
    // A press on a selected row waits for the release: the press may start dragging the selection.
    if (clickRow_ >= 0 && clickRow_ < GetCount() && IsInSelection(clickRow_) && !(keyflags & CTRL_OR_SHIFT)) {
        pendingClick_ = true;
        return;
    }
    HandleClick(p, keyflags);
}

void ArrayCtrl::LeftUp(Point p, dword keyflags)
{
    if (pendingClick_)
        HandleClick(p, keyflags);
    // Cleared whether or not a click was pending, so that a later release cannot replay an old
    // one.
    pendingClick_ = false;
}

void ArrayCtrl::LeftDouble(Point p, dword keyflags)
{
    if (!IsEditable())
        return;
    ClickRow(p, !(keyflags & CTRL_OR_SHIFT));
    ClickColumn(p);
    SelectByClick(keyflags);
    // ClickRow has removed the cursor if the double click fell on the append line, so this adds a
    // row there.
    if ((inserting_ || IsAppending()) && appendLine_ && cursor_ < 0)
        AppendByUser();
    if (!(multiSelect_ && (keyflags & CTRL_OR_SHIFT)))
        OnDoubleClick();
}

void ArrayCtrl::LeftDrag(Point p, dword)
{
    int i = GetLineAt(GetScrollTop() + p.y);
    if (i >= 0 && IsInSelection(i))
        OnDragStart();
}

void ArrayCtrl::RightDown(Point p, dword keyflags)
{
    if (!(keyflags & CTRL_OR_SHIFT)) {
        // Passing false leaves the selection alone for the test below.
        ClickRow(p, false);
        ClickColumn(p);
        if (cursor_ >= 0 && multiSelect_) {
            // A row outside the selection becomes the whole selection; a row inside keeps it, so
            // that the menu can act on the selected group.
            if (!IsSelected(cursor_)) {
                ClearSelection();
                anchor_ = cursor_;
                Select(cursor_);
            }
            FireAction();
        }
    }
    MenuBar::RunProcedureAtMouse(OnMenu);
}

void ArrayCtrl::MouseMove(Point p, dword)
{
    if (OnHover) {
        int row = GetLineAt(GetScrollTop() + p.y);
        // The point carries the column in x and the row in y; Null in both means no row is under
        // the mouse.
        OnHover(IsNull(row) ? Point(Null, Null) : Point(ColumnAtPoint(row, p), row));
    }
    if (mouseMoveCursor_ && IsEditable()) {
        int row = GetLineAt(GetScrollTop() + p.y);
        if (row >= 0)
            SetCursor(row);
    }
    SyncInfoPopup();
}

void ArrayCtrl::MouseLeave()
{
    OnHover(Point(Null, Null));
}

void ArrayCtrl::MouseWheel(Point, int zdelta, dword)
{
    // One notch of 120 scrolls three lines: with a line of 20 pixels, 120 * 20 * 3 / -120 moves
    // the position by -60, which is upwards. Dividing last keeps finer steps, as a delta of 40
    // still gives -20.
    scrollBar_.MoveTo(scrollBar_.GetPos() + zdelta * scrollBar_.GetLine() * 3 / -120);
}

Image ArrayCtrl::CursorImage(Point p, dword)
{
    int border = header_.HitBorder(p.x);
    // The resize cursor is held back in fixed mode, where the borders are not meant to be dragged.
    if (!IsNull(border) && border >= 0 && header_.GetMode() != HeaderCtrl::FIXED_MODE)
        return CtrlsImg::HorzPos();
    return Image::ArrowCursor();
}

void ArrayCtrl::CancelInteraction()
{
    dragHover_ = false;
    pendingClick_ = false;
    dropRow_ = dropColumn_ = -1;
    info_.Cancel();
}

void ArrayCtrl::GotFocus()
{
    // With fewer than two selected rows repainting the cursor row is enough; a larger selection
    // changes colour with the focus across many rows, so the whole list is repainted.
    if (GetSelectionCount() < 2) {
        if (cursor_ >= 0)
            RefreshRow(cursor_);
        else if (cursorOnFocus_)
            GoBegin();
    }
    else
        Refresh();
    FocusCursorCellCtrl();
    SyncInfoPopup();
}

void ArrayCtrl::LostFocus()
{
    if (GetSelectionCount() < 2) {
        if (cursor_ >= 0)
            RefreshRow(cursor_);
    }
    else
        Refresh();
    SyncInfoPopup();
}

}
