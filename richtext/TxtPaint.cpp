// Painting the body part by part on the pages of a PageDraw. Each part is placed where the body's
// advance puts it, whatever the part decides while painting, so paint and measure never drift
// apart. A part is left out only when the extent it paints misses the band the paint shows
// (PaintBand): a paragraph's extent is the band its own placement covers (Place), which a negative
// space before puts above its place and a rule may put below its lines; a table tests its rows and
// cells itself. Only paragraphs whose extent meets the band are unpacked, and only those of which the
// page draw can show something are painted. The walk stops at the first part beginning past the
// band only when no part after it may paint above its own place.
#include "ParaPaint.h"
#include "PaintBand.h"
#include "RichTable.h"
#include "PageDraw.h"
#include "PaintParams.h"

namespace Jov {

namespace {

// Told the band a paragraph covers on each page it reaches: whether any of it meets the paint's band
// (it is unpacked then) and whether any such span can show on its page's Draw (it is painted then).
class ParaShows : public RichTxt::PageSpans {
public:
    bool meets = false;
    bool shows = false;

    ParaShows(PageDraw& pw, const PaintBand& band) : pw_(pw), band_(band) {}

    void Span(int page, int64 top, int64 bottom, int reach) override
    {
        if (shows || !band_.Meets(page, top, bottom, reach))
            return;
        meets = true;
        shows = band_.Shows(pw_.ForPage(page), top, bottom, reach);
    }

private:
    PageDraw&        pw_;
    const PaintBand& band_;
};

}

bool RichTxt::Paint(PageDraw& pw, RichLayoutContext& rc, const RichPaintParams& pi) const
{
    static const RichStyles none;
    const RichStyles& styles = rc.styles ? *rc.styles : none;
    const PaintBand band(pi);
    // The copy's positions become relative to each part in turn.
    RichPaintParams wp = pi;
    int counters[8];
    ClearNumberCounters(counters);
    for (int i = 0; i < GetPartCount(); i++) {
        // A table's frame, at least a pixel wide, may stand above the table's place.
        const bool past = band.Past(rc.py.page, int64(rc.py.y) - (IsTable(i) ? GetTable(i).FrameReach(wp) : 0));
        if (past && i > LastPartReachingBack(styles))
            break;
        if (IsTable(i)) {
            const RichTable& t = GetTable(i);
            wp.table_sel--;
            if (!past || TableReachesBack(t, styles))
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
            ParaShows shows(pw, band);
            RichPlace next = Place(i, rc, &shows);
            if (shows.meets) {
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
