// The document's paint and measure: the body's walks from the top of the first page with the
// document's styles, and the forms that paint or measure the text as one endless page (labels,
// tool tips and viewers that scroll), where page control never moves anything.
#include "Document.h"

namespace Jov {

namespace {

// Higher than any page with page control: measuring never breaks a page.
const int ENDLESS = 0x0FFFFFFF;

}

RichLayoutContext RichText::MakeContext(const Rect& page) const
{
    RichLayoutContext rc;
    rc.styles = &styles;
    rc.page = page;
    rc.py = PagePos(0, page.top);
    return rc;
}

void RichText::Paint(PageDraw& pw, const Rect& page, const RichPaintParams& pi) const
{
    RichLayoutContext rc = MakeContext(page);
    RichTxt::Paint(pw, rc, pi);
}

void RichText::Paint(PageDraw& pw, PagePos from, const Rect& page, const RichPaintParams& pi) const
{
    RichLayoutContext rc = MakeContext(page);
    rc.py = from;
    RichTxt::Paint(pw, rc, pi);
}

void RichText::Paint(Draw& w, int x, int y, int cx, const RichPaintParams& pi) const
{
    RichPaintParams p = pi;
    p.top = PagePos(0, 0);
    p.bottom = PagePos(0, 0x7FFFFFFF);
    p.cache_objects = true;
    p.objects_as_boxes = false;
    p.highlight_color = Null;
    w.MoveOrigin(x, y);
    SimplePageDraw pw(w);
    Paint(pw, Rect(0, 0, DivideByZoom(cx, pi.zoom), 0x7FFFFFFF), p);
    w.Restore();
}

void RichText::Paint(ZoomRatio z, Draw& w, int x, int y, int cx) const
{
    RichPaintParams pi;
    pi.zoom = z;
    pi.highlight_pos = 0;
    Paint(w, x, y, cx, pi);
}

void RichText::Paint(Draw& w, int x, int y, int cx) const
{
    Paint(ZoomRatio(1, 1), w, x, y, cx);
}

PagePos RichText::GetHeight(const Rect& page) const
{
    return RichTxt::GetHeight(MakeContext(page));
}

PagePos RichText::GetHeight(PagePos from, const Rect& page) const
{
    RichLayoutContext rc = MakeContext(page);
    rc.py = from;
    return RichTxt::GetHeight(rc);
}

int RichText::GetHeight(int cx) const
{
    return GetHeight(Rect(0, 0, cx, ENDLESS)).y;
}

int RichText::GetHeight(ZoomRatio z, int cx) const
{
    return z.Apply(GetHeight(Rect(0, 0, DivideByZoom(cx, z), ENDLESS)).y);
}

int RichText::GetWidth() const
{
    return RichTxt::GetWidth(styles);
}

}
