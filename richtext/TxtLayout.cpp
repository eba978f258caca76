// The body's layout on pages: paragraphs keep their line heights per width (Sync), and the walk
// over the parts (Advance) decides page breaks from those cached numbers alone, by the page rule
// the paragraphs' own placement uses (PageRule.h), so that every paragraph paints on the page where
// the body counts it. Sums run in 64 bits: heights and pages come from documents read from outside.
#include "RichTable.h"
#include "PageRule.h"
#include "ParagraphLines.h"

#include "foundation/NumericHelpers.h"

#include <algorithm>

namespace Jov {

namespace {

int PageWidth(const Rect& page)
{
    return ClampToInt(double(int64(page.right) - page.left));
}

const RichStyles& StylesOf(const RichLayoutContext& rc)
{
    static const RichStyles none;
    return rc.styles ? *rc.styles : none;
}

}

void RichTxt::Sync(int i, const RichLayoutContext& rc) const
{
    const Para& p = PartPara(i);
    if (p.cx != PageWidth(rc.page))
        p.dirty = true;
    if (p.dirty) {
        Sync0(p, i, rc);
        p.dirty = false;
    }
}

void RichTxt::Sync0(const Para& p, int i, const RichLayoutContext& rc) const
{
    p.cx = PageWidth(rc.page);
    RichParagraph para = GetPara(i, StylesOf(rc));
    RichParagraphLines lines = para.BreakLines(p.cx);
    const RichParaFormat& f = para.format;
    p.ruler = f.ruleThickness;
    p.before = f.spaceBefore;
    p.line_heights.Resize(lines.GetCount());
    int64 sum = 0;
    for (int k = 0; k < lines.GetCount(); k++) {
        p.line_heights[k] = lines[k].Height();
        sum += p.line_heights[k];
    }
    p.lines_height = ClampToInt(double(sum));
    p.after = f.spaceAfter;
    p.new_page = f.pageBreakBefore;
    p.keep = f.keepTogether;
    p.keep_next = f.keepWithNext;
    p.orphan = f.allowOrphans;
}

bool RichTxt::MustBreakPage(int y, const Para& p, int line, const Rect& page)
{
    int count = p.line_heights.GetCount();
    int next = line + 1 < count ? p.line_heights[line + 1] : 0;
    return LineMovesToNextPage(page, y, p.line_heights[line], next, line, count, p.orphan);
}

void RichTxt::NextStart(int i, const RichLayoutContext& rc, int& lead, int& first) const
{
    lead = first = 0;
    if (!PartPara(i).keep_next || i + 1 >= GetPartCount() || !IsPara(i + 1))
        return;
    Sync(i + 1, rc);
    const Para& next = PartPara(i + 1);
    lead = ClampToInt(double(int64(next.ruler) + next.before));
    first = next.line_heights[0];
}

PagePos RichTxt::Advance(int i, const RichLayoutContext& rc) const
{
    if (IsTable(i))
        return GetTable(i).GetHeight(rc);
    Sync(i, rc);
    const Para& p = PartPara(i);
    const Rect& page = rc.page;
    PagePos py = rc.py;
    int64 lead = int64(p.ruler) + p.before;
    if (!HasPageControl(page))
        return PagePos(py.page, ClampToInt(double(py.y + lead + p.lines_height + p.after)));

    ParagraphStart s;
    s.lead = ClampToInt(double(lead));
    s.firstHeight = p.line_heights[0];
    s.bodyHeight = p.lines_height;
    NextStart(i, rc, s.nextLead, s.nextFirst);
    s.newPage = p.new_page;
    s.keepTogether = p.keep;
    s.keepWithNext = p.keep_next;
    if (ParagraphStartsNextPage(page, py.y, s)) {
        py.page++;
        py.y = page.top;
    }
    int64 y = py.y + lead;
    if (y + p.lines_height < page.bottom)
        y += p.lines_height;
    else
        for (int k = 0; k < p.line_heights.GetCount(); k++) {
            if (MustBreakPage(ClampToInt(double(y)), p, k, page)) {
                py.page++;
                y = page.top;
            }
            y += p.line_heights[k];
        }
    y += p.after;
    // The space after never carries over to the next page.
    if (y > page.bottom)
        return PagePos(py.page + 1, page.top);
    return PagePos(py.page, ClampToInt(double(y)));
}

PagePos RichTxt::GetPartContext(int n, const RichLayoutContext& rc) const
{
    RichLayoutContext c = rc;
    for (int i = 0; i < n && i < GetPartCount(); i++)
        c.py = Advance(i, c);
    return c.py;
}

PagePos RichTxt::GetHeight(const RichLayoutContext& rc) const
{
    return GetPartContext(GetPartCount(), rc);
}

PagePos RichTxt::GetTop(const RichLayoutContext& rc) const
{
    if (GetPartCount() == 0)
        return rc.py;
    if (IsTable(0))
        return GetTable(0).GetTop(rc);
    Sync(0, rc);
    const Para& p = PartPara(0);
    int y = ClampToInt(double(int64(rc.py.y) + p.ruler + p.before));
    if (MustBreakPage(y, p, 0, rc.page))
        return PagePos(rc.py.page + 1, rc.page.top);
    return PagePos(rc.py.page, y);
}

int RichTxt::GetWidth(const RichStyles& styles) const
{
    int width = 0;
    for (int i = 0; i < GetPartCount(); i++) {
        if (IsTable(i))
            return 10000;
        RichParagraphLines lines = GetPara(i, styles, true).BreakLines(0x7FFFFFFF);
        int64 sum = 0;
        for (int a : lines.advances)
            sum += a;
        width = std::max(width, ClampToInt(double(sum)));
    }
    return width;
}

}
