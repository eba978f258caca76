// The header under the mouse: border drags resize, a press and release on a caption with a click
// action clicks it, a drag of a caption moves the column (when allowed), a right press opens the
// caption's menu. Every interaction ends through EndInteraction or CancelInteraction.
#include "widgets/HeaderCtrl.h"

#include "draw/CtrlsImg.h"

namespace Jov {

void HeaderCtrl::EndInteraction()
{
    pushedColumn_ = -1;
    borderColumn_ = -1;
    moveSource_ = -1;
    moveTarget_ = -1;
    pushed_ = false;
    moving_ = false;
}

void HeaderCtrl::CancelInteraction()
{
    EndInteraction();
    dragImage_ = Image();
    Refresh();
}

void HeaderCtrl::LeftDown(Point p, dword)
{
    int hit = HitBorder(p.x);
    if (IsNull(hit))
        return;
    SetCapture();
    if (hit >= 0) {
        borderColumn_ = hit;
        borderStartRect_ = ColumnRect(hit);
        return;
    }
    borderColumn_ = -1;
    moveSource_ = ~hit;
    if (columns_[moveSource_].OnClick) {
        pushedColumn_ = moveSource_;
        pushed_ = true;
        Refresh();
    }
}

void HeaderCtrl::MouseMove(Point p, dword)
{
    if (moving_) {
        int scroll = GetScroll();
        moveTarget_ = LastVisibleColumn() + 1;
        for (int i = 0; i < columns_.GetCount(); i++)
            if (columns_[i].visible && (columnRects_[i].left + columnRects_[i].right) / 2 - scroll > p.x) {
                moveTarget_ = i;
                break;
            }
        dragX_ = p.x;
        Refresh();
        return;
    }
    int hit = HitBorder(p.x);
    if (!IsNull(hit) && hit < 0 && !columns_[~hit].tip.IsEmpty())
        SetTip(columns_[~hit].tip);
    if (mode_ == FIXED_MODE)
        return;
    if (HotColumnAt(p) != hotColumn_)
        Refresh();
    if (HasCapture() && borderColumn_ >= 0)
        ResizeBy(p);
}

void HeaderCtrl::ResizeBy(Point p)
{
    int x = mode_ == ABSOLUTE_MODE ? p.x + GetScroll() : std::min(p.x, GetSize().cx);
    int cx = std::max(x - borderStartRect_.left, 0);
    if (cx == ColumnWidth(borderColumn_))
        return;
    ResizeColumn(borderColumn_, cx);
    Refresh();
    if (trackResize_) {
        FlushPaint();
        FireAction();
        OnLayout.Invoke();
    }
}

void HeaderCtrl::LeftDrag(Point p, dword)
{
    if (moveSource_ < 0 || !allowMove_ || VisibleColumnsFrom(0) < 2)
        return;
    pushed_ = false;
    moveTarget_ = moveSource_;
    pushedColumn_ = -1;
    Refresh();
    Rect r = ColumnRect(moveSource_);
    dragImage_ = MakeDragImage(moveSource_, r.GetSize());
    dragOffset_ = r.left - GetScroll() - p.x;
    dragX_ = p.x;
    moving_ = true;
}

void HeaderCtrl::LeftUp(Point, dword)
{
    bool resized = borderColumn_ >= 0;
    Callback click;
    int from = moveSource_, to = moveTarget_;
    bool move = moving_ && from >= 0 && to >= 0;
    if (!moving_ && pushed_ && pushedColumn_ >= 0)
        click = columns_[pushedColumn_].OnClick;
    EndInteraction();
    dragImage_ = Image();
    ReleaseCaptureIfHolder();
    Refresh();
    // The state is reset first: a click action may well rebuild the header.
    if (move)
        MoveColumn(from, to);
    click.Invoke();
    if (resized && !trackResize_) {
        FireAction();
        OnLayout.Invoke();
    }
}

void HeaderCtrl::RightDown(Point p, dword)
{
    int i = HotColumnAt(p);
    if (i < 0 || !columns_[i].OnMenu)
        return;
    // FIXME: run columns_[i].OnMenu as a context menu at the mouse (MenuBar::Execute of the menu
    // library) once the menus exist.
}

void HeaderCtrl::MouseLeave()
{
    Refresh();
}

Image HeaderCtrl::CursorImage(Point p, dword)
{
    if (mode_ == FIXED_MODE)
        return Image::ArrowCursor();
    if (HasCapture())
        return borderColumn_ >= 0 ? CtrlsImg::HorzPos() : Image::ArrowCursor();
    int hit = HitBorder(p.x);
    if (IsNull(hit) || hit < 0)
        return Image::ArrowCursor();
    return ColumnWidth(hit) > 3 ? CtrlsImg::HorzPos() : CtrlsImg::HorzSplit();
}

}
