// Painting the body part by part on the pages of a PageDraw. Each part is placed where the body's
// advance puts it, whatever the part decides while painting, so paint and measure never drift
// apart. Only paragraphs that reach into the band from pi.top to pi.bottom are unpacked, and only
// those of which the page draw can show something there are painted. What a paragraph covers is
// taken from its own placement, not from where it and the next part begin: a negative space before
// puts its lines above its place, a negative space after puts the next part above its last lines.
// So the walk stops at the first part beginning at or after pi.bottom only when no part after it
// may reach back above it.
#include "ParaPaint.h"
#include "RichTable.h"
#include "PageDraw.h"
#include "PaintParams.h"

#include "draw/RichTextImg.h"
#include "foundation/NumericHelpers.h"

#include <algorithm>
#include <cstdlib>

namespace Jov {

namespace {

// How far, in pixels, a paragraph's formatting marks reach past the band of its lines: the label
// beside its first line stands from half of 7 dots above that line's top (a line without ascent)
// and is as high as its image; the page-break dashes at its start are 50/8 high at most.
int MarksReach(const RichPaintParams& pi)
{
    if (IsNull(pi.codes_color))
        return 0;
    return std::max(RichTextImg::Label().GetHeight(), 50 / 8) + std::abs(pi.zoom.Apply(7)) + 1;
}

// Told the band a paragraph covers on each page it reaches: where the first of it begins, where the
// last of it ends, and whether any of it that reaches into the paint's band from pi.top to
// pi.bottom can show there (only that is asked of the target).
class ParaShows : public RichTxt::PageSpans {
public:
    bool    shows = false;
    bool    first = true;
    PagePos begin, end;

    ParaShows(PageDraw& pw, const RichPaintParams& pi) : pw_(pw), pi_(pi), marks_(MarksReach(pi)) {}

    void Span(int page, int64 top, int64 bottom, int reach) override
    {
        const PagePos from(page, ClampToInt(double(top)));
        const PagePos to(page, ClampToInt(double(bottom)));
        if (first)
            begin = from;
        first = false;
        end = to;
        if (shows || to < pi_.top || !(from < pi_.bottom))
            return;
        const Draw& w = pw_.ForPage(page);
        const ZoomRatio z = pi_.zoom;
        const int64 a = z.Apply(ClampToInt(double(top)));
        const int64 b = z.Apply(ClampToInt(double(bottom)));
        shows = w.IsVisible(BandAcross(w, a, b, std::abs(int64(z.Apply(reach))) + SMALLEST_TEXT_REACH + marks_));
    }

private:
    PageDraw&              pw_;
    const RichPaintParams& pi_;
    int                    marks_;
};

}

bool RichTxt::Paint(PageDraw& pw, RichLayoutContext& rc, const RichPaintParams& pi) const
{
    static const RichStyles none;
    const RichStyles& styles = rc.styles ? *rc.styles : none;
    // The copy's positions become relative to each part in turn.
    RichPaintParams wp = pi;
    int counters[8];
    ClearNumberCounters(counters);
    for (int i = 0; i < GetPartCount(); i++) {
        const bool below = !(rc.py < pi.bottom);
        if (below && i > LastPartReachingBack(styles))
            break;
        if (IsTable(i)) {
            const RichTable& t = GetTable(i);
            wp.table_sel--;
            if (!below || TableReachesBack(t, styles))
                t.Paint(pw, rc, wp);
            rc.py = t.GetHeight(rc);
            wp.table_sel -= t.GetTableCount();
        }
        else {
            const Para& p = PartPara(i);
            // Numbering counts every paragraph, painted or not.
            if (!p.number_format.IsEmpty()) {
                RestartNumberCounters(counters, *p.number_format);
                AdvanceNumberCounters(counters, *p.number_format);
            }
            ParaShows shows(pw, wp);
            PagePos next = Place(i, rc, &shows);
            if ((next >= pi.top || shows.end >= pi.top) && shows.begin < pi.bottom) {
                int lead, first;
                NextStart(i, rc, lead, first);
                RichParagraph para = GetPara(i, styles, true);
                if (!wp.marker_hook) {
                    p.marks.Clear();
                    p.marks_valid = false;
                }
                else if (!p.marks_valid) {
                    p.marks = wp.marker_hook(para);
                    p.marks_valid = true;
                }
                if (shows.shows)
                    para.Paint(pw, rc.page, rc.py, wp, counters, p.marks, lead, first);
            }
            rc.py = next;
        }
        int l = GetPartLength(i) + 1;
        wp.sel_start -= l;
        wp.sel_end -= l;
        wp.highlight_pos -= l;
    }
    return rc.py < pi.bottom;
}

}
