// Painting the progress bar: the filled stretch (or the moving chunk) in the classic or the themed
// look, horizontal when the bar is wider than high, and the percentage in two inks split where the
// filled stretch ends.
#include "widgets/ProgressIndicator.h"

#include "draw/DrawInterface.h"
#include "draw/Look.h"
#include "draw/LookVars.h"
#include "draw/TextMeasure.h"
#include "services/Format.h"

#include <algorithm>

namespace Jov {

void ProgressIndicator::Paint(Draw& w)
{
    Size s = BarSize();
    int p0 = 0;
    int p = drawnPos;
    // Here drawnPos is a phase, the chunk's leading end. With a length of 200 the chunk is 50
    // long: phase 0 puts it at -50, just outside, and phase 249 at 199 with 1 pixel left to show.
    if (total <= 0) {
        int l = std::max(s.cx, s.cy);
        int k = (l & ~7) / 4;
        p0 = drawnPos - k;
        p = std::min(k, l - p0);
        // At phase 10 the chunk of 50 starts at -40; bound to the bar it becomes a stretch of 10
        // from 0, growing as it enters.
        if (style->boundChunk && p0 < 0) {
            p += p0;
            p0 = 0;
        }
    }
    // A negative length (a position below 0) fills nothing.
    p = std::max(p, 0);
    if (IsClassic())
        PaintClassic(w, p0, p);
    else
        PaintThemed(w, p0, p);
}

void ProgressIndicator::PaintClassic(Draw& w, int p0, int p)
{
    Size sz = GetSize();
    const Value& edge = EdgeLook();
    PaintLookBody(w, Rect(0, 0, sz.cx, sz.cy), edge);
    Rect m = LookMargins(edge);
    Rect r(m.left, m.top, sz.cx - m.right, sz.cy - m.bottom);
    w.ClipTo(r);
    Color fill = IsNull(color) ? LookHighlight() : color;
    Rect done;
    if (r.GetWidth() > r.GetHeight()) {
        // p0 is negative while a chunk enters, so this rectangle can begin before r; the clip set
        // above cuts off that part.
        done = Rect(r.left + p0, r.top, r.left + p0 + std::min(p, r.GetWidth()), r.bottom);
        w.FillRect(r.left, r.top, done.left - r.left, r.GetHeight(), LookPaper());
        w.FillRect(done, fill);
        w.FillRect(done.right, r.top, r.right - done.right, r.GetHeight(), LookPaper());
    }
    else {
        // A vertical bar fills upwards, so both p0 and p are measured from the bottom edge.
        int bottom = r.bottom - p0;
        done = Rect(r.left, bottom - std::min(p, r.GetHeight()), r.right, bottom);
        w.FillRect(r.left, r.top, r.GetWidth(), done.top - r.top, LookPaper());
        w.FillRect(done, fill);
        w.FillRect(r.left, done.bottom, r.GetWidth(), r.bottom - done.bottom, LookPaper());
    }
    if (showPercent) {
        // The product is taken in 64 bits because a position above 21474836 times 100 overflows an
        // int; the least divisor of 1 covers a total of 0.
        String text = Format("%d %%", int(int64(pos) * 100 / std::max(total, 1)));
        Font font = DefaultFont();
        Size ts = MeasureText(text, font);
        int tx = (r.GetWidth() - ts.cx) / 2 + 2;
        int ty = (r.GetHeight() - ts.cy) / 2 + 2;
        // The same text is drawn twice at one place under two clips that meet at done.right, so a
        // character lying across that edge changes ink in the middle. Each clip is popped before
        // the next, since nested clips would intersect.
        w.ClipTo(r.left, r.top, done.right - r.left, r.GetHeight());
        w.PutText(tx, ty, text, font, LookLight());
        w.PopState();
        w.ClipTo(done.right, r.top, r.right - done.right, r.GetHeight());
        w.PutText(tx, ty, text, font, LookText());
        w.PopState();
    }
    w.PopState();
}

void ProgressIndicator::PaintThemed(Draw& w, int p0, int p)
{
    Size sz = GetSize();
    bool vertical = sz.cy > sz.cx;
    const Value& face = vertical ? style->vertFace : style->horzFace;
    PaintLook(w, Rect(0, 0, sz.cx, sz.cy), face);
    Rect m = LookMargins(face);
    // Confines the chunk to the inside of the face. An entering chunk keeps its full size and is
    // cut here: at p0 = -40 and p = 50 only 10 pixels show.
    w.ClipTo(m.left, m.top, sz.cx - m.left - m.right, sz.cy - m.top - m.bottom);
    if (p > 0) {
        // The vertical chunk is placed by its top edge: with a height of 104, a bottom margin of
        // 2, p = 50 and p0 = 0 it starts at 52 and ends at 102.
        if (vertical)
            PaintLook(w, m.left, sz.cy - m.bottom - p - p0, sz.cx - m.left - m.right, p,
                      style->vertChunk);
        else
            PaintLook(w, m.left + p0, m.top, p, sz.cy - m.top - m.bottom, style->horzChunk);
    }
    w.PopState();
}

}
