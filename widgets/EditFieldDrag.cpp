// Drag and drop of text: dragging the selection out (a move removes it afterwards), dropping text in
// (a drop on the field's own selection or a move within the field deletes the selection first and
// tells the source side not to remove it again), the drop caret while hovering, and scrolling near
// the edges during a drag.
#include "widgets/EditField.h"

#include "draw/Color.h"
#include "draw/ImageDraw.h"
#include "widgetcore/Clip.h"

#include <algorithm>

namespace Jov {

namespace {

const int SAMPLE_CX = 126;
const int SAMPLE_CY = 106;

} // namespace

// Black glyphs on a transparent ground: the alpha surface holds the same text in white. No more
// characters than the sample has pixel columns can show, so a huge selection is not drawn whole.
Image EditField::DragSample(const WString& text) const
{
    WString shown = text.Left(SAMPLE_CX);
    ImageDraw iw(SAMPLE_CX, SAMPLE_CY);
    iw.PutText(0, 0, shown, DefaultFont(), Black());
    Draw& alpha = iw.Alpha();
    alpha.PutText(0, 0, shown, DefaultFont(), Color(255, 255, 255));
    return iw;
}

void EditField::LeftDrag(Point p, dword)
{
    int start, end;
    if (IsPassword() || HasCapture() || !GetSelection(start, end))
        return;
    int c = ViewX(p);
    if (c < start || c > end)
        return;
    WString selection = text_.Mid(start, end - start);
    HashMap<String, ClipItem> data;
    AppendClipTextData(data, selection);
    if (DoDragAndDrop(data, DragSample(selection), 3) != ClipOffer::MOVE)
        return;
    CollapseSelection();
    RememberUndo();
    // The text may have changed during the drag's loop: only what is left of the range goes.
    int len = text_.GetLength();
    start = std::min(start, len);
    end = std::min(end, len);
    RemoveText(start, end - start);
    scroll_ = 0;
    AdjustView(true);
    FireAction();
}

void EditField::DragAndDrop(Point p, ClipOffer& d)
{
    if (!IsEditable())
        return;
    int c = ViewX(p);
    if (AcceptClipText(d)) {
        RememberUndo();
        bool fromhere = GetDragSource() == this;
        int start, end;
        if (GetSelection(start, end)) {
            if (c >= start && c < end) {
                DeleteSelection();
                c = start;
                if (fromhere)
                    d.SetAction(ClipOffer::COPY);
            }
            else if (d.GetAction() == ClipOffer::MOVE && fromhere) {
                if (c > start)
                    c -= end - start;
                DeleteSelection();
                d.SetAction(ClipOffer::COPY);
            }
        }
        int inserted = InsertText(c, GetClipWString(d));
        // Nothing received: the source must keep its text, so no move is reported.
        if (inserted == 0)
            d.SetAction(ClipOffer::NONE);
        ForceFocus();
        SetSelection(c, c + inserted);
        FireAction();
        return;
    }
    if (!d.IsAccepted())
        return;
    Size sz = GetSize();
    int fcy = font_.CellHeight();
    int ty = TextTop();
    int left = OffsetOf(c) - scroll_ + 2 - font_.RightBearing('o');
    Rect caret(left, ty, left + 1, ty + std::min(fcy, sz.cy - 2 * ty));
    if (caret != dropcaret_) {
        Refresh(dropcaret_);
        Refresh(caret);
        dropcaret_ = caret;
    }
}

void EditField::DragRepeat(Point p)
{
    if (!IsEditable())
        return;
    int cx = GetSize().cx;
    int border = std::min(cx / 6, 16);
    int step = p.x > cx - border ? 3 : p.x < border ? -3 : 0;
    int limit = std::max(OffsetOf(text_.GetLength()) + 2 - cx, 0);
    int scroll = Clamp(scroll_ + step, 0, limit);
    if (scroll == scroll_)
        return;
    scroll_ = scroll;
    Refresh();
    SyncCaret();
}

void EditField::DragLeave()
{
    Refresh(dropcaret_);
    dropcaret_ = Rect();
}

String EditField::GetSelectionData(const String& format) const
{
    int start, end;
    if (!GetSelection(start, end))
        return String();
    return TextAsClipFormat(text_.Mid(start, end - start), format);
}

}
