// Painting a paragraph on the pages of a PageDraw: it lays itself out with Begin, as every query does,
// then paints its rule, the selection above it, its lines page by page within the paint's band, the
// end mark, the page-break mark and the selection of its end.
#include "ParaPaint.h"
#include "PageDraw.h"
#include "PaintBand.h"

#include "draw/RichTextImg.h"
#include "foundation/NumericHelpers.h"

namespace Jov {

namespace {

void InvertBand(Draw& w, const RichLinePainter& lp, int top, int bottom)
{
    w.FillRect(Rect(lp.Z(lp.page.left), lp.Z(top), lp.Z(lp.page.right), lp.Z(bottom)), InvertColor());
}

int EndOfText(const RichParagraphLines& lines, const RichParagraphLine& line, const Rect& page)
{
    int64 x = int64(page.left) + line.x;
    for (int k = line.firstChar; k < line.firstChar + line.charCount; k++)
        x += lines.advances[k];
    return ClampToInt(double(x));
}

}

void RichParagraph::Paint(PageDraw& pw, const Rect& page, PagePos pos, const RichPaintParams& pi,
                          const int counters[8], const BitSet& marks, int nextBefore, int nextHeight) const
{
    if (pw.tracer)
        pw.tracer->BeginPara(page, pos, *this);
    const PagePos start = pos;
    RichParagraphLines lines = Begin(page, pos, nextBefore, nextHeight);
    const RichParaFormat& f = format;
    RichLinePainter lp{ *this, lines, page, pi, counters, marks,
                        pi.highlight_pos >= 0 && pi.highlight_pos < lines.length };

    const int64 y0 = int64(pos.y) - f.spaceBefore - f.ruleThickness;
    if (y0 >= 0 && f.ruleThickness && y0 + f.ruleThickness < page.bottom) {
        const int64 left = lp.Z(int64(page.left) + f.leftMargin);
        const int64 width = int64(lp.Z(page.right)) - lp.Z(page.left) - lp.Z(f.rightMargin) - lp.Z(f.leftMargin);
        const int64 top = lp.Z(y0);
        FillShown(pw.ForPage(pos.page), Rect(ClampToInt(double(left)), ClampToInt(double(top)),
                                             ClampToInt(double(left + width)),
                                             ClampToInt(double(top + Max(lp.Z(f.ruleThickness), 1)))),
                  f.ruleColor);
    }

    if (pi.sel_start < 0 && 0 < pi.sel_end)
        for (int p = start.page; p <= pos.page; p++)
            InvertBand(pw.ForPage(p), lp, p == start.page ? start.y : page.top, p == pos.page ? pos.y : page.bottom);

    // A line is left out when its band, the first line's widened by its number label, misses the
    // paint's band; the lines after one past the band's foot begin lower still.
    const PaintBand band(pi);
    const int label = LabelReach(lines);
    int y = pos.y;
    int pg = pos.page;
    int lastTop = y;
    bool complete = true;
    for (int i = 0; i < lines.GetCount(); i++) {
        const RichParagraphLine& line = lines[i];
        int h = line.Height();
        if (BreaksPage(y, lines, i, page)) {
            if (pi.sel_start < line.firstPos && line.firstPos < pi.sel_end)
                InvertBand(pw.ForPage(pg), lp, y, page.bottom);
            y = page.top;
            pg++;
        }
        const int reach = i == 0 ? label : 0;
        if (band.Past(pg, int64(y) - reach)) {
            complete = false;
            break;
        }
        Draw& w = pw.ForPage(pg);
        if (i == 0 && !f.labelText.IsEmpty() && !IsNull(pi.codes_color) && pi.show_labels)
            w.PutImage(lp.Z(page.left) - 12, lp.Z(y + (line.ascent - 7) / 2), RichTextImg::Label(), pi.codes_color);
        if (band.Meets(pg, y, int64(y) + h, reach) && lp.CanShow(w, i, y))
            lp.PaintLine(w, i, y);
        lastTop = y;
        y += h;
    }

    if (complete && !IsNull(pi.codes_color)) {
        const RichParagraphLine& last = lines[lines.GetCount() - 1];
        Image mark = RichTextImg::EndParaChar();
        if (mark.GetHeight() < lp.Z(last.ascent))
            pw.ForPage(pg).PutImage(lp.Z(EndOfText(lines, last, page)), lp.Z(lastTop + last.ascent) - mark.GetHeight(),
                                    mark, f.indexEntry.IsEmpty() ? pi.codes_color : pi.index_entry_color);
    }

    if (f.pageBreakBefore && !IsNull(pi.codes_color)) {
        Draw& w = pw.ForPage(start.page);
        int step = w.IsPixelTarget() ? 8 : 50;
        int from = lp.Z(page.left);
        int to = lp.Z(page.right);
        int x = from;
        VisibleSpan(w, from, to);
        if (from > x)
            x += (from - x) / step * step;
        for (; x < to; x += step)
            w.FillRect(x, lp.Z(start.y), step / 2, step / 8, pi.codes_color);
    }

    if (pi.sel_start <= lines.length && lines.length < pi.sel_end && !band.Past(pg, y)) {
        int64 after = int64(y) + f.spaceAfter;
        InvertBand(pw.ForPage(pg), lp, y, after < page.bottom ? int(after) : page.bottom);
    }

    if (pw.tracer)
        pw.tracer->EndPara(PagePos(pg, y));
}

}
