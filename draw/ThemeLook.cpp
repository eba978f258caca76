// XpElement looks: painted on a GDI target from the part's image (ThemePartImages.h), or by uxtheme
// straight into the device context where the image cannot stand in for it; measured by the theme's
// content rectangle or by renderings (Theme.h).
#include "SystemDraw.h"
#include "Theme.h"
#include "ThemePartImages.h"

namespace Jov {

namespace {

const XpElement& ElementOf(const Value& look)
{
    return static_cast<const RawValueRep<XpElement>*>(look.GetRep())->Get();
}

Rect Margins(const XpElement& e, HTHEME theme)
{
    // The content rectangle of a 100 x 100 part gives the four edge widths.
    RECT bounds = { 0, 0, 100, 100 };
    RECT c;
    if (e.contentMargins && theme &&
        SUCCEEDED(GetThemeFunctions().GetThemeBackgroundContentRect(theme, nullptr, e.part, e.state, &bounds, &c)))
        return Rect(c.left, c.top, 100 - c.right, 100 - c.bottom);
    int m = ThemeContentMargin(e);
    return Rect(m, m, m, m);
}

void Paint(Draw& w, const Rect& r, const XpElement& e, HTHEME theme, bool edge)
{
    Rect q = r;
    int saved = 0;
    if (edge) {
        int m = ThemeContentMargin(e);
        w.Save();
        saved++;
        w.ExcludeRect(r.left + m, r.top + m, r.GetWidth() - 2 * m, r.GetHeight() - 2 * m);
    }
    if (e.clip) {
        w.ClipTo(r);
        saved++;
        q.right++;
        q.top--;
        q.bottom++;
    }
    SystemDraw* gdi = dynamic_cast<SystemDraw*>(&w);
    // On a target of dots the theme stretches the part over the rectangle; the image would not.
    Image img = theme && gdi && !(gdi->GetTargetFlags() & TargetDots) ? ThemePartImage(e, q.GetSize()) : Image();
    if (!img.IsEmpty())
        w.PutImage(q.left, q.top, img, Rect(Point(0, 0), q.GetSize()));
    else if (theme && gdi) {
        RECT rect = { q.left, q.top, q.right, q.bottom };
        HDC hdc = gdi->BeginGdiAccess();
        GetThemeFunctions().DrawThemeBackground(theme, hdc, e.part, e.state, &rect, nullptr);
        gdi->EndGdiAccess();
    }
    while (saved--)
        w.Restore();
}

}

Value ThemeLookFunction(Draw& w, const Rect& r, const Value& look, int op)
{
    if (!IsRawValueOf<XpElement>(look))
        return Value();
    const XpElement& e = ElementOf(look);
    switch (op) {
    case LookOpMargins:
        return Margins(e, ThemeHandle(e.widget));
    case LookOpOpaque:
        return IsThemeElementOpaque(e);
    case LookOpPaint:
    case LookOpPaintEdge:
        Paint(w, r, e, ThemeHandle(e.widget), op == LookOpPaintEdge);
        return 1;
    }
    return Value();
}

void SetThemeLooks(Value* looks, int count, int widget, int part, int state0, bool content_margins)
{
    for (int i = 0; i < count; i++)
        looks[i] = WrapAsValue(XpElement(widget, part, state0 + i, 0, content_margins));
}

void SetThemeLooks(Value& look, int widget, int part, int state, bool content_margins)
{
    SetThemeLooks(&look, 1, widget, part, state, content_margins);
}

}
