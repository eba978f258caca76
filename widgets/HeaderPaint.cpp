/*
 * Draws the header strip and, during a column move, the dragged cell and drop mark over it. Paint
 * walks the visible columns left to right, handing each cell to Column::Paint, and the pass also
 * settles hotColumn_, which the mouse code compares against to decide on a repaint. MakeDragImage
 * runs the same cell painter into an image, so the picture matches the strip.
 */
#include "widgets/HeaderCtrl.h"

#include "draw/DrawFrames.h"
#include "draw/ImageDraw.h"
#include "draw/Look.h"
#include "draw/PixelBuffer.h"
#include "draw/Premultiply.h"

namespace Jov {

void DrawVertDropMark(Draw& w, int x, int y, int cy)
{
    Color c = LookHighlight();
    w.FillRect(x, y, 2, cy, c);
    w.FillRect(x - 2, y, 6, 1, c);
    w.FillRect(x - 2, y + cy - 1, 6, 1, c);
    w.FillRect(x - 1, y + 1, 4, 1, c);
    w.FillRect(x - 1, y + cy - 2, 4, 1, c);
}

// The caller keeps first across a whole pass: the opening cell gives up overlap pixels of width,
// and later cells shift left by as much. With an overlap of 2, a cell 100 wide at 0 ends at 98,
// where the next begins.
void HeaderCtrl::Column::Paint(bool& first, Draw& w, int x, int y, int cx, int cy, bool disabled,
                               bool push, bool hot)
{
    const HeaderCtrlStyle& st = header ? header->GetStyle() : HeaderCtrl::DefaultStyle();
    if (!first)
        x -= st.overlap;
    else if (cx >= -st.overlap) {
        cx = std::max(cx - st.overlap, 0);
        first = false;
    }
    if (!IsNull(paper))
        w.FillRect(x, y, cx, cy, paper);
    else
        PaintLook(w, x, y, cx, cy, st.faces[disabled ? 3 : push ? 2 : hot ? 1 : 0]);
    Rect r(Point(x + margin + 2, y + 1), Size(cx - 2 * margin - 4, cy - 4));
    if (r.IsEmpty())
        return;
    w.ClipTo(r);
    PaintLabel(w, r, disabled, push && st.pressShift, false);
    w.Restore();
}

int HeaderCtrl::HotColumnAt(Point p)
{
    // A hit of zero or more is a border; a caption comes as its complement, so -3 means column 2.
    int hit = HitBorder(p.x);
    return !IsNull(hit) && hit < 0 ? ~hit : -1;
}

void HeaderCtrl::Paint(Draw& w)
{
    Size sz = GetSize();
    w.FillRect(0, 0, sz.cx, sz.cy, LookFace());
    SyncRatios();
    Vector<int> edges = BorderEdges();
    int   scroll = GetScroll();
    int   x = -scroll;
    bool  first = true;
    bool  disabled = !IsShownEnabled();
    bool  mouse = HasMouse();
    // The pointer's place costs round trips to the window server; only a header under it needs it.
    Point mp = mouse ? GetMouseViewPos() : Point(Null);
    hotColumn_ = -1;
    for (int i = 0; i < columns_.GetCount() && x < sz.cx; i++) {
        Column& c = columns_[i];
        if (!c.visible)
            continue;
        int  right = edges[i] - scroll;
        Rect cell(x, 0, right, sz.cy);
        // The cell is narrowed by a pixel on both sides, so its edge columns don't light it.
        bool hot = mouse && cell.Deflated(1, 0).Contains(mp) && bool(c.OnClick) && !pushed_ && !moving_;
        if (hot)
            hotColumn_ = i;
        c.Paint(first, w, x, 0, right - x, sz.cy, disabled, pushed_ && pushedColumn_ == i, hot);
        x = right;
    }
    Column filler;
    filler.header = this;
    filler.Paint(first, w, x, 0, 999, sz.cy, disabled, false, false);
    if (!moving_)
        return;
    // dragOffset_ keeps the grip point: a cell at 40 pressed at 55 gives -15, so a pointer at 100
    // draws it at 85.
    w.PutImage(dragOffset_ + dragX_, 0, dragImage_);
    int mark = sz.cx - 2;
    if (moveTarget_ >= 0 && moveTarget_ < columns_.GetCount()) {
        int left = columnRects_[moveTarget_].left - scroll;
        mark = left ? left - 1 : 0;
    }
    DrawVertDropMark(w, mark, 0, sz.cy);
}

// The moved cell as a half-transparent picture with an outline, so what lies below stays readable.
Image HeaderCtrl::MakeDragImage(int i, Size sz)
{
    ImageDraw iw(sz);
    bool first = true;
    columns_[i].Paint(first, iw, 0, 0, sz.cx, sz.cy, false, false, false);
    DrawOutline(iw, 0, 0, sz.cx, sz.cy, LookText());
    Image m = iw;
    PixelBuffer b(m);
    int n = b.GetPixelCount();
    // Halving alpha alone would leave premultiplied colours too strong for it, so they are divided
    // out first and multiplied again afterwards.
    UnpremultiplyPixels(b, b, n);
    for (Pixel* p = b.Begin(); p != b.End(); p++)
        p->a >>= 1;
    b.SetKind(PremultiplyPixels(b, b, n));
    return Image(b);
}

}
