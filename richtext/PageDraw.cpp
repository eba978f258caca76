#include "PageDraw.h"

namespace Jov {

Draw& PrintPageDraw::ForPage(int i)
{
    if (i == page)
        return *draw_;
    return nil_;
}

namespace {

bool StripVisible(PageDraw& pd, ZoomRatio zoom, const Rect& page, int p, int top, int bottom)
{
    Rect strip(zoom.Apply(page.left), zoom.Apply(top), zoom.Apply(page.right), zoom.Apply(bottom));
    return pd.ForPage(p).TestRectVisible(strip);
}

}

bool PageRangeVisible(PageDraw& pd, ZoomRatio zoom, const Rect& page, PagePos from, PagePos to)
{
    int y = from.y;
    for (int p = from.page; p < to.page; p++) {
        if (StripVisible(pd, zoom, page, p, y, page.bottom))
            return true;
        y = page.top;
    }
    return StripVisible(pd, zoom, page, to.page, y, to.y);
}

}
