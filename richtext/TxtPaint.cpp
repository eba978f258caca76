// Painting the body part by part on the pages of a PageDraw. Each part is placed where the body's
// advance puts it, whatever the part decides while painting, so paint and measure never drift
// apart. Only paragraphs that reach the band from pi.top on are unpacked, and only those the page
// draw can show are painted; the walk stops at the first part beginning at or after pi.bottom.
#include "RichTable.h"
#include "PageDraw.h"
#include "PaintParams.h"

namespace Jov {

bool RichTxt::Paint(PageDraw& pw, RichLayoutContext& rc, const RichPaintParams& pi) const
{
    static const RichStyles none;
    const RichStyles& styles = rc.styles ? *rc.styles : none;
    // The copy's positions become relative to each part in turn.
    RichPaintParams wp = pi;
    int counters[8];
    ClearNumberCounters(counters);
    for (int i = 0; i < GetPartCount() && rc.py < pi.bottom; i++) {
        if (IsTable(i)) {
            const RichTable& t = GetTable(i);
            wp.table_sel--;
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
            PagePos next = Advance(i, rc);
            if (next >= pi.top) {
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
                if (PageRangeVisible(pw, wp.zoom, rc.page, rc.py, next))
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
