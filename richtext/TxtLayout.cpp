// The body's layout on pages: paragraphs keep their line heights per width (Sync), and the walk
// over the parts (Advance) decides page breaks from those cached numbers alone, by the page rule
// the paragraphs' own placement uses (PageRule.h), so that every paragraph paints on the page where
// the body counts it. Sums run in 64 bits: heights and pages come from documents read from outside.
#include "RichTable.h"
#include "PageRule.h"
#include "ParaPaint.h"
#include "ParagraphLines.h"
#include "PlaceMove.h"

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
    p.tallest_line = 0;
    for (int k = 0; k < lines.GetCount(); k++) {
        p.line_heights[k] = lines[k].Height();
        sum += p.line_heights[k];
        p.tallest_line = std::max(p.tallest_line, p.line_heights[k]);
    }
    p.lines_height = ClampToInt(double(sum));
    p.after = f.spaceAfter;
    p.paint_reach = para.PaintReach(lines);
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

RichPlace RichTxt::Advance(int i, const RichLayoutContext& rc) const
{
    if (IsTable(i))
        return GetTable(i).GetHeight(rc);
    return Place(i, rc, nullptr);
}

namespace {

// The band a paragraph covers on the page it is on, handed to the spans when it leaves the page.
class Cover {
public:
    Cover(RichTxt::PageSpans* spans, const RichTxt::Para& p, PagePos start)
        : spans_(spans), reach_(std::max(p.tallest_line, p.paint_reach))
    {
        Start(start.page, start.y);
    }

    void Start(int page, int64 y)
    {
        page_ = page;
        top_ = bottom_ = y;
    }
    void Add(int64 y)
    {
        top_ = std::min(top_, y);
        bottom_ = std::max(bottom_, y);
    }
    // The rule, drawn from the paragraph's top y as high as its thickness, below its lines when a
    // negative space before puts them above it.
    void AddRule(int64 y, const RichTxt::Para& p)
    {
        Add(y + std::max(p.ruler, 0));
    }
    // The first line, whose top is y, with its number label and what else its paint reaches.
    void AddFirstLine(int64 y, const RichTxt::Para& p)
    {
        Add(y - p.paint_reach);
        Add(y + p.line_heights[0] + p.paint_reach);
    }
    void Leave()
    {
        if (spans_)
            spans_->Span(page_, top_, bottom_, reach_);
    }

private:
    RichTxt::PageSpans* spans_;
    int                 reach_;
    int                 page_;
    int64               top_, bottom_;
};

}

// A place is 12 bytes, more than Windows x64 returns in registers: Place hands it back through
// memory, written a field at a time, and a walk that copied it on read its page and y with one load
// across two of those stores, which the processor cannot serve from stores in flight: every part
// waited for them to reach the cache. Inlined into the walk, the place stays in registers.
[[gnu::always_inline]] inline RichPlace RichTxt::PlaceParaAt(int i, const RichLayoutContext& rc, RichPlace py,
                                                           PageSpans* spans) const
{
    Sync(i, rc);
    const Para& p = PartPara(i);
    const Rect& page = rc.page;
    int64 lead = int64(p.ruler) + p.before;
    Cover cover(spans, p, py);
    if (!HasPageControl(page)) {
        const int64 from = PlaceFrom(py, page);
        int64 end = from + lead + p.lines_height;
        cover.AddRule(from, p);
        cover.AddFirstLine(from + lead, p);
        cover.Add(end);
        cover.Add(std::min<int64>(end + p.after, page.bottom));
        cover.Leave();
        return PlaceAt(py.page, end + p.after);
    }

    ParagraphStart s;
    s.lead = ClampToInt(double(lead));
    s.firstHeight = p.line_heights[0];
    s.bodyHeight = p.lines_height;
    NextStart(i, rc, s.nextLead, s.nextFirst);
    s.newPage = p.new_page;
    s.keepTogether = p.keep;
    s.keepWithNext = p.keep_next;
    if (ParagraphStartsNextPage(page, py.y, s)) {
        cover.Add(page.bottom);
        cover.Leave();
        py = RichPlace(py.page + 1, page.top);
        cover.Start(py.page, py.y);
    }
    cover.AddRule(py.y, p);
    int64 y = py.y + lead;
    cover.Add(y);
    if (y + p.lines_height < page.bottom) {
        cover.AddFirstLine(y, p);
        y += p.lines_height;
    }
    else
        for (int k = 0; k < p.line_heights.GetCount(); k++) {
            if (MustBreakPage(ClampToInt(double(y)), p, k, page)) {
                cover.Add(page.bottom);
                cover.Leave();
                py.page++;
                y = page.top;
                cover.Start(py.page, y);
            }
            if (k == 0)
                cover.AddFirstLine(y, p);
            y += p.line_heights[k];
            cover.Add(y);
        }
    cover.Add(y);
    cover.Add(std::min<int64>(y + p.after, page.bottom));
    cover.Leave();
    y += p.after;
    // The space after never carries over to the next page.
    if (y > page.bottom)
        return PagePos(py.page + 1, page.top);
    return PlaceAt(py.page, y);
}

RichPlace RichTxt::Place(int i, const RichLayoutContext& rc, PageSpans* spans) const
{
    return PlaceParaAt(i, rc, rc.py, spans);
}

namespace {

// A negative lead puts the lines above the paragraph's place, a negative space after the next part
// above its last lines; a number label stands in its own font's height from the first line's
// baseline, above the line when an object there keeps the line low, and a tab drawn in a font
// taller than its line's stands above the line (RichParagraph::PaintReach). A rule that a negative
// space before puts below the lines may stand below where the paragraph ends: the text of a table
// cell then paints below the cell.
bool ReachesBack(int ruler, int before, int after, bool pastLines)
{
    return int64(ruler) + before < 0 || after < 0 || pastLines || (ruler > 0 && before < 0);
}

}

bool RichTxt::TableReachesBack(const RichTable& t, const RichStyles& styles)
{
    const RichTableFormat& f = t.format;
    return f.before < 0 || f.after < 0 || f.frame < 0 || f.grid < 0 || t.LastRowReachingBack(styles) >= 0;
}

int RichTxt::LastPartReachingBack(const RichStyles& styles) const
{
    if (reach_back_part != -2)
        return reach_back_part;
    auto reachesBack = [&](int i) {
        if (IsTable(i))
            return TableReachesBack(GetTable(i), styles);
        const Para& p = PartPara(i);
        if (p.cx >= 0 && !p.dirty)
            return ReachesBack(p.ruler, p.before, p.after, p.paint_reach > 0);
        // A paragraph not laid out since it changed tells its spaces, label and tabs by its content.
        const RichParagraph para = GetPara(i, styles);
        const RichParaFormat& f = para.format;
        return ReachesBack(f.ruleThickness, f.spaceBefore, f.spaceAfter, para.MayPaintPastLines());
    };
    int last = GetPartCount() - 1;
    while (last >= 0 && !reachesBack(last))
        last--;
    reach_back_part = last;
    return last;
}

RichPlace RichTxt::GetPartContext(int n, const RichLayoutContext& rc) const
{
    RichLayoutContext c = rc;
    RichPlace py = rc.py;
    for (int i = 0; i < n && i < GetPartCount(); i++) {
        if (IsTable(i)) {
            c.py = py;
            py = GetTable(i).GetHeight(c);
        }
        else
            py = PlaceParaAt(i, rc, py, nullptr);
    }
    return py;
}

RichPlace RichTxt::GetHeight(const RichLayoutContext& rc) const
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
    const RichPlace top = MovePlace(rc.py, int64(p.ruler) + p.before, rc.page);
    if (MustBreakPage(top.y, p, 0, rc.page))
        return PagePos(rc.py.page + 1, rc.page.top);
    return top;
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
