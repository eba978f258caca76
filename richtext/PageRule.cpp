// Sums run in 64 bits: page rectangles and heights come from documents read from outside.
#include "PageRule.h"

namespace Jov {

namespace {

int64 PageHeight(const Rect& page)
{
    return int64(page.bottom) - page.top;
}

}

bool HasPageControl(const Rect& page)
{
    return PageHeight(page) <= PAGE_CONTROL_HEIGHT;
}

bool ParagraphStartsNextPage(const Rect& page, int y, const ParagraphStart& p)
{
    if (!HasPageControl(page))
        return false;
    if (p.newPage)
        return true;
    // Either keep flag makes the whole body count, not just the first line.
    int64 first = p.keepTogether || p.keepWithNext ? p.bodyHeight : p.firstHeight;
    int64 next = p.keepWithNext ? int64(p.nextLead) + p.nextFirst : 0;
    int64 own = int64(p.lead) + first;
    return y + own + next > page.bottom && own < PageHeight(page);
}

bool LineMovesToNextPage(const Rect& page, int y, int h, int nextHeight, int line, int count,
                         bool allowOrphans)
{
    if (!HasPageControl(page) || h >= PageHeight(page))
        return false;
    int64 bottom = int64(y) + h;
    if (bottom > page.bottom)
        return true;
    if (allowOrphans || count < 2 || (line != 0 && line != count - 2))
        return false;
    return bottom + nextHeight > page.bottom;
}

}
