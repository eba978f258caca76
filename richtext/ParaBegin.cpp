// Page placement of a paragraph: its start and its lines go to the next page by the shared page rule
// (PageRule.h), the same rule the body's advance applies, so both agree on every page.
#include "Paragraph.h"
#include "PageRule.h"
#include "ParagraphLines.h"
#include "PlaceMove.h"

#include "foundation/NumericHelpers.h"

namespace Jov {

RichParagraphLines RichParagraph::Begin(const Rect& page, RichPlace& pos, int nextBefore, int nextHeight) const
{
    RichParagraphLines lines = LayOut(ClampToInt(double(int64(page.right) - page.left)), true);
    ParagraphStart s;
    s.lead = ClampToInt(double(int64(format.spaceBefore) + format.ruleThickness));
    s.firstHeight = lines[0].Height();
    s.bodyHeight = lines.BodyHeight();
    s.nextLead = nextBefore;
    s.nextFirst = nextHeight;
    s.newPage = format.pageBreakBefore;
    s.keepTogether = format.keepTogether;
    s.keepWithNext = format.keepWithNext;
    if (ParagraphStartsNextPage(page, pos.y, s))
        pos = RichPlace(pos.page + 1, page.top);
    // Saturated: a paragraph placed near the int range's end, or after text past it, stays there.
    pos = MovePlace(pos, s.lead, page);
    lines.Justify(format);
    return lines;
}

bool RichParagraph::BreaksPage(int y, const RichParagraphLines& lines, int line, const Rect& page) const
{
    int next = line + 1 < lines.GetCount() ? lines[line + 1].Height() : 0;
    return LineMovesToNextPage(page, y, lines[line].Height(), next, line, lines.GetCount(),
                               format.allowOrphans);
}

}
