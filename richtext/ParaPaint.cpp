// Painting a paragraph on the pages of a PageDraw: it lays itself out with Begin, as every query does,
// then paints its rule, the selection above it, its lines page by page within the paint's band, the
// end mark, the page-break mark and the selection of its end.
#include "ParaPaint.h"
#include "PageDraw.h"
#include "PaintBand.h"

#include "draw/PartToPaint.h"
#include "draw/RichTextImg.h"
#include "foundation/NumericHelpers.h"

#include <algorithm>

namespace Jov {

namespace {

void InvertBand(Draw& w, const RichLinePainter& lp, int64 top, int64 bottom)
{
    FillShown(w, Rect(lp.Z(lp.page.left), lp.Z(top), lp.Z(lp.page.right), lp.Z(bottom)), InvertColor());
}

int EndOfText(const RichParagraphLines& lines, const RichParagraphLine& line, const Rect& page)
{
    int64 x = int64(page.left) + line.x;
    for (int k = line.firstChar; k < line.firstChar + line.charCount; k++)
        x += lines.advances[k];
    return ClampToInt(double(x));
}

}

void RichParagraph::Paint(PageDraw& pw, const Rect& page, RichPlace pos, const RichPaintParams& pi,
                          const int counters[8], const BitSet& marks, int nextBefore, int nextHeight) const
{
    if (pw.tracer)
        pw.tracer->BeginPara(page, pos, *this);
    const PagePos start = pos;
    RichParagraphLines lines = Begin(page, pos, nextBefore, nextHeight);
    const RichParaFormat& f = format;
    RichLinePainter lp{ *this, lines, page, pi, counters, marks,
                        pi.highlight_pos >= 0 && pi.highlight_pos < lines.length };

    // The paragraph's top after the page decision: Begin saturates the place below its space before
    // and rule, from which this top cannot be taken back near the int range's ends.
    const int64 y0 = pos.page != start.page ? page.top : start.y;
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

    // A line is left out when its band, widened by how far what it paints reaches past it (its
    // glyphs, the first line's number label), misses the paint's band. The walk ends at the first
    // line that lies past the band's foot by more than any line reaches: the lines after it begin
    // lower still. Places run in 64 bits: a paragraph near the int range's end would wrap around it;
    // a line whose places pass the range is not painted (RichLinePainter::Placed).
    const PaintBand band(pi);
    const int farthest = PaintReach(lines);
    int64 y = pos.y;
    int pg = pos.page;
    int64 lastTop = y;
    bool lastPlaced = true;
    bool complete = true;
    for (int i = 0; i < lines.GetCount(); i++) {
        const RichParagraphLine& line = lines[i];
        int h = line.Height();
        if (BreaksPage(ClampToInt(double(y)), lines, i, page)) {
            if (pi.sel_start < line.firstPos && line.firstPos < pi.sel_end)
                InvertBand(pw.ForPage(pg), lp, y, page.bottom);
            y = page.top;
            pg++;
        }
        if (band.Past(pg, y - farthest)) {
            complete = false;
            break;
        }
        Draw& w = pw.ForPage(pg);
        const int reach = LineReach(lines, i);
        lastPlaced = lp.Placed(y - reach, y + h + reach);
        if (i == 0 && !f.labelText.IsEmpty() && pi.show_labels && lastPlaced)
            PutShown(w, int64(lp.Z(page.left)) - 12, lp.Z(y + (line.ascent - 7) / 2), RichTextImg::Label(),
                     pi.codes_color);
        if (lastPlaced && band.Meets(pg, y, y + h, reach) && lp.CanShow(w, i, y, reach))
            lp.PaintLine(w, i, y);
        lastTop = y;
        y += h;
    }

    if (complete && lastPlaced && !IsNull(pi.codes_color)) {
        const RichParagraphLine& last = lines[lines.GetCount() - 1];
        Image mark = RichTextImg::EndParaChar();
        if (mark.GetHeight() < lp.Z(last.ascent))
            PutShown(pw.ForPage(pg), lp.Z(EndOfText(lines, last, page)),
                     int64(lp.Z(lastTop + last.ascent)) - mark.GetHeight(), mark,
                     f.indexEntry.IsEmpty() ? pi.codes_color : pi.index_entry_color);
    }

    if (f.pageBreakBefore && !IsNull(pi.codes_color)) {
        // Dashes only where the target shows their row: the row spans the page however far it is.
        Draw& w = pw.ForPage(start.page);
        int step = w.IsPixelTarget() ? 8 : 50;
        int from = lp.Z(page.left);
        int to = lp.Z(page.right);
        int x = from;
        const int64 top = lp.Z(start.y);
        VisibleSpan(w, from, to);
        if (from > x)
            x += (from - x) / step * step;
        if (!PartToPaint(w, BandAcross(w, top, top + step / 8, 0)).IsEmpty())
            for (; x < to; x += step)
                FillShown(w, x, top, int64(x) + step / 2, top + step / 8, pi.codes_color);
    }

    if (pi.sel_start <= lines.length && lines.length < pi.sel_end && !band.Past(pg, y)) {
        int64 after = y + f.spaceAfter;
        InvertBand(pw.ForPage(pg), lp, y, std::min<int64>(after, page.bottom));
    }

    if (pw.tracer)
        pw.tracer->EndPara(PagePos(pg, ClampToInt(double(y))));
}

}
