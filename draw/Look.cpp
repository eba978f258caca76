// The look-function chain and the painting and measuring built on it.
#include "Look.h"
#include "NilDraw.h"
#include "StandardFont.h"

namespace Jov {

namespace {

// Built on the first call, so a look function registered from another file's static initialiser
// finds the list ready.
Vector<LookFunction>& Functions()
{
    static Vector<LookFunction> functions;
    return functions;
}

const Rect& NullRect()
{
    static const Rect null(Null, Null, Null, Null);
    return null;
}

Value Query(const Value& look, int op)
{
    NilDraw w;
    return LookOp(w, NullRect(), look, op);
}

// Null margins (no function answered) take nothing off a rectangle.
Rect UsableMargins(const Value& look)
{
    Rect m = LookMargins(look);
    return IsNull(m) ? Rect(0, 0, 0, 0) : m;
}

Rect RectOf(int x, int y, int cx, int cy)
{
    return Rect(x, y, x + cx, y + cy);
}

}

const Vector<LookFunction>& LookFunctions()
{
    return Functions();
}

void RegisterLookFunction(LookFunction fn)
{
    Vector<LookFunction>& functions = Functions();
    // A repeated registration keeps the old place in the chain and does not make fn the newest
    // again.
    for (LookFunction f : functions)
        if (f == fn)
            return;
    functions.Add(fn);
}

// By index: a function may register another while the chain runs.
Value LookOp(Draw& w, const Rect& r, const Value& look, int op)
{
    Value result;
    if (look.IsNull())
        return result;
    // The list is fetched anew at each step because an Add during a call may move its storage. A
    // function added that way sits above i and is first asked in the next LookOp.
    for (int i = Functions().GetCount() - 1; i >= 0; i--) {
        result = Functions()[i](w, r, look, op);
        if (!result.IsNull())
            break;
    }
    return result;
}

void PaintLook(Draw& w, const Rect& r, const Value& look)
{
    LookOp(w, r, look, LookOpPaint);
}

void PaintLook(Draw& w, int x, int y, int cx, int cy, const Value& look)
{
    PaintLook(w, RectOf(x, y, cx, cy), look);
}

void PaintLookEdge(Draw& w, const Rect& r, const Value& look)
{
    LookOp(w, r, look, LookOpPaintEdge);
}

void PaintLookEdge(Draw& w, int x, int y, int cx, int cy, const Value& look)
{
    PaintLookEdge(w, RectOf(x, y, cx, cy), look);
}

void PaintLookBody(Draw& w, const Rect& r, const Value& look)
{
    Rect m = UsableMargins(look);
    // The clip must be set before the painting and undone after it. With r (10, 10, 50, 30) and
    // margins of 2 the look is painted into (8, 8, 52, 32), and the clip hides the 2-pixel edges.
    w.ClipTo(r);
    PaintLook(w, Rect(r.left - m.left, r.top - m.top, r.right + m.right, r.bottom + m.bottom), look);
    w.Restore();
}

void PaintLookBody(Draw& w, int x, int y, int cx, int cy, const Value& look)
{
    PaintLookBody(w, RectOf(x, y, cx, cy), look);
}

Rect LookMargins(const Value& look)
{
    return Rect(Query(look, LookOpMargins));
}

Rect LookMarginsFor(const Rect& area, const Value& look)
{
    Rect m = UsableMargins(look);
    int h = StandardTextHeight();
    int avail = area.bottom - area.top;
    if (avail >= h + m.top + m.bottom)
        return m;
    // With a text height of 13 and margins of 3, an area 16 high is short of the 19 needed, so top
    // and bottom become (16 - 13) / 2 = 1; an area 10 high gives -1 and so 0. Left and right stay
    // as they are.
    int half = (avail - h) / 2;
    m.top = m.bottom = half < 0 ? 0 : half;
    return m;
}

bool IsLookWhollyOpaque(const Value& look)
{
    return Query(look, LookOpOpaque).ToBool();
}

bool IsLookOpaque(const Value& look)
{
    return Query(look, LookOpBodyOpaque).ToBool();
}

void DeflateByLookMargins(Rect& r, const Value& look)
{
    r.Deflate(UsableMargins(look));
}

void InflateByLookMargins(Rect& r, const Value& look)
{
    Rect m = UsableMargins(look);
    // Negative deflation pushes the sides out: a left margin of 3 moves r.left from 10 to 7.
    r.Deflate(-m.left, -m.top, -m.right, -m.bottom);
}

void DeflateByLookMargins(Size& sz, const Value& look)
{
    Rect m = UsableMargins(look);
    // The sums are not clamped: a width of 3 with side margins of 2 and 2 becomes -1.
    sz.cx -= m.left + m.right;
    sz.cy -= m.top + m.bottom;
}

void InflateByLookMargins(Size& sz, const Value& look)
{
    Rect m = UsableMargins(look);
    sz.cx += m.left + m.right;
    sz.cy += m.top + m.bottom;
}

Value LookWithImage(const Value& look, const Image& image, Color ink, Point offset)
{
    sChLookWith x;
    x.look = look;
    x.image = image;
    x.ink = ink;
    x.offset = offset;
    return WrapAsValue(x);
}

Value LookWithImage(const Value& look, const Image& image, Point offset)
{
    return LookWithImage(look, image, Color(), offset);
}

Value LookWithImage(const Value& look, const Image& image, Color (*ink)(int), int ink_arg, Point offset)
{
    sChLookWith x;
    x.look = look;
    x.image = image;
    // The function is kept, not the colour it gives now, so the image follows later colour changes
    // without a new look value.
    x.inkFn = ink;
    x.inkArg = ink_arg;
    x.offset = offset;
    return WrapAsValue(x);
}

Value LookBorder(const BorderColors* rings, const Value& face)
{
    sChBorder x;
    x.rings = rings;
    x.face = face;
    return WrapAsValue(x);
}

}
