// The viewer's selection, clipboard, mouse and keys.
#include "widgets/RichTextView.h"

#include "widgets/MenuBar.h"

#include "draw/CtrlImg.h"
#include "services/Translate.h"
#include "widgetcore/Clip.h"

#include <algorithm>

namespace Jov {

// Maps view pixels to document positions and builds links, selection and copying on that.
// PositionAt removes the margins, adds the scroll offset scaled to pixels and divides by the zoom,
// since scrollBar_ counts in unzoomed document units. LeftDown sets cursor_ and anchor_ and takes
// the capture; while it is held, ExtendSelectionTo moves cursor_ alone. RefreshSelection then
// derives selLow_ and selHigh_, the widened bounds that Copy reads.
int RichTextView::PositionAt(Point p) const
{
    ZoomRatio zoom = EffectiveZoom();
    p -= Point(margins_.left, margins_.top);
    p.y += zoom.Apply(scrollBar_.GetPos());
    return document_.GetPos(DivideByZoom(p.x, zoom), PagePos(0, DivideByZoom(p.y, zoom)), PageRect());
}

String RichTextView::LinkAt(int pos, Point p) const
{
    if (pos < 0)
        return String();
    RichPosInfo info = document_.GetPosInfo(pos, INT_MAX);
    // An object's own link wins over the text format's. It is looked up with the point relative to
    // the object's top-left corner, in document units.
    if (info.chr == RichPosInfo::OBJECT && info.object) {
        ZoomRatio zoom = EffectiveZoom();
        Point d(DivideByZoom(p.x - margins_.left, zoom),
                DivideByZoom(p.y - margins_.top + zoom.Apply(scrollBar_.GetPos()), zoom));
        RichCaretRect caret = document_.GetCaret(pos, PageRect());
        String link = info.object.GetLink(d - caret.TopLeft(), caret.GetSize());
        if (!link.IsEmpty())
            return link;
    }
    return info.format.linkTarget;
}

void RichTextView::RefreshRange(int a, int b)
{
    int lo = std::min(a, b), hi = std::max(a, b);
    ZoomRatio zoom = EffectiveZoom();
    Rect page = PageRect();
    RichCaretRect top = document_.GetCaret(lo, page);
    RichCaretRect bottom = document_.GetCaret(hi, page);
    int y0 = zoom.Apply(top.top - scrollBar_.GetPos()) + margins_.top;
    int y1 = zoom.Apply(bottom.bottom - scrollBar_.GetPos()) + margins_.top;
    Refresh(Rect(0, y0, GetSize().cx, y1 + 1));
}

void RichTextView::RefreshSelection()
{
    int lo = std::min(cursor_, anchor_);
    int hi = std::max(cursor_, anchor_);
    int length = document_.GetLength();
    if (lo != hi) {
        // A selection that starts or ends inside a table covers the whole table.
        for (;;) {
            RichPosInfo info = document_.GetPosInfo(lo, INT_MAX);
            if (info.level == 0 || lo < 0)
                break;
            // Lands just before the table and loops, as that place may lie in an outer table: lo
            // 20 with table_pos 4 becomes 15.
            lo = lo - info.table_pos - 1;
        }
        for (;;) {
            RichPosInfo info = document_.GetPosInfo(hi, INT_MAX);
            if (info.level == 0 || hi >= length)
                break;
            // With hi 20, table_pos 4 and table_length 10 this gives 27, past the table's last
            // position.
            hi = hi + info.table_length - info.table_pos + 1;
        }
        lo = std::max(lo, 0);
        hi = std::min(hi, length);
    }
    // When the selection was and stays empty, the stored bounds are left as they were.
    if ((lo == selLow_ && hi == selHigh_) || (lo == hi && selLow_ == selHigh_))
        return;
    auto context = [&](int pos) {
        RichPosInfo info = document_.GetPosInfo(std::min(std::max(pos, 0), length), INT_MAX);
        return info.level ? info.table_number : 0;
    };
    // While both ends keep their context, only the stretches between old and new ends need
    // repainting: going from 10..20 to 10..35 repaints 20 to 35.
    if (context(lo) == context(selLow_) && context(hi) == context(selHigh_)) {
        RefreshRange(lo, selLow_);
        RefreshRange(hi, selHigh_);
    }
    else
        Refresh();
    selLow_ = lo;
    selHigh_ = hi;
}

void RichTextView::Copy()
{
    WString text;
    if (cursor_ == anchor_)
        text = document_.GetPlainText(true);
    else {
        // Brings selLow_ and selHigh_ in line with cursor_ and anchor_ before they are read.
        RefreshSelection();
        text = document_.Copy(selLow_, selHigh_ - selLow_).GetPlainText(true);
    }
    WriteClipboardWText(text);
}

void RichTextView::ScrollToLabel(const String& label, bool highlight)
{
    // Cleared before the search, so a label that is not found still removes the earlier highlight.
    highlightPara_ = -1;
    WString wanted = label.ToWide();
    for (const RichValPos& v : document_.ListValuePositions(PageRect(), 0))
        if (v.text == wanted) {
            scrollBar_.Set(v.py.y);
            if (highlight)
                highlightPara_ = v.pos;
            break;
        }
    Refresh();
}

void RichTextView::LeftDown(Point p, dword keyflags)
{
    int pos = PositionAt(p);
    if (pos < 0) {
        cursor_ = anchor_ = 0;
        return;
    }
    String link = LinkAt(pos, p);
    if (!link.IsEmpty()) {
        OnLink(link);
        return;
    }
    cursor_ = pos;
    // With bit 0x40000 set the anchor stays, so the press extends the selection.
    if (!(keyflags & 0x40000))
        anchor_ = pos;
    RefreshSelection();
    ForceFocus();
    SetCapture();
}

void RichTextView::ExtendSelectionTo(Point p)
{
    int pos = PositionAt(p);
    OnMousePos(pos);
    if (!HasCapture() || pos < 0)
        return;
    cursor_ = pos;
    RichCaretRect caret = document_.GetCaret(pos, PageRect());
    // The caret rectangle is in document units, as is the bar's position, so no zoom is applied.
    scrollBar_.ScrollInto(caret.top, caret.GetHeight());
    RefreshSelection();
}

void RichTextView::MouseMove(Point p, dword)   { ExtendSelectionTo(p); }
void RichTextView::LeftRepeat(Point p, dword)  { ExtendSelectionTo(p); }

void RichTextView::MouseWheel(Point, int zdelta, dword)
{
    // A delta of 120 with a line of 16 gives -48, toward the start; MoveTo clamps the target.
    scrollBar_.MoveTo(scrollBar_.GetPos() + zdelta * scrollBar_.GetLine() * 3 / -120);
}

Image RichTextView::CursorImage(Point p, dword)
{
    if (OnLink && !LinkAt(PositionAt(p), p).IsEmpty())
        return CtrlImg::HandCursor();
    if (HasCapture())
        return CtrlImg::ibeam0();
    return Image::ArrowCursor();
}

bool RichTextView::Key(dword key, int)
{
    if (key == 0x30043 || key == 0x5002D) {
        Copy();
        return true;
    }
    // Passing true lets plain Home and End scroll as well.
    return scrollBar_.VertKey(key, true);
}

void RichTextView::ContextMenu(Bar& bar)
{
    bar.Add(Translate("Copy"), Image(), MakeCallback(this, &RichTextView::Copy)).SetKey(0x30043);
}

void RichTextView::RightDown(Point, dword)
{
    MenuBar::RunProcedureAtMouse(MakeCallback(this, &RichTextView::ContextMenu));
}

}
