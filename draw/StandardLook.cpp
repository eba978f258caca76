// The standard look function: the kinds of look value the drawing library knows, tested in this
// order. Images go to the image looks (ImageLook.cpp).
#include "ImageLook.h"
#include "Look.h"

namespace Jov {

namespace {

// The cast is unchecked: test the value with IsValueOfType for the same T first, as
// StandardLookFunction does.
template <class T>
const T& RawOf(const Value& v)
{
    return static_cast<const RawValueRep<T>*>(v.GetRep())->Get();
}

// Only painting involves the image, drawn last so that it lies over the look. Every other
// operation, margins and opacity included, is answered by x.look alone. The ink function comes
// before the fixed ink, and without either the image is drawn as it is.
Value LookWithImageOp(Draw& w, const Rect& r, const sChLookWith& x, int op)
{
    if (op != LookOpPaint)
        return LookOp(w, r, x.look, op);
    PaintLook(w, r, x.look);
    Point pos = r.CenterPos(x.image.GetSize()) + x.offset;
    if (x.inkFn)
        w.PutImage(pos.x, pos.y, x.image, x.inkFn(x.inkArg));
    else if (!IsNull(x.ink))
        w.PutImage(pos.x, pos.y, x.image, x.ink);
    else
        w.PutImage(pos.x, pos.y, x.image);
    return 1;
}

Value BorderOp(Draw& w, const Rect& r, const sChBorder& x, int op)
{
    // The ring count is the border's width on each side, and no rings means 0. With two rings the
    // face is painted in r deflated by 2 and the margins are 2 all round, so content starts where
    // the face does.
    int n = x.rings ? x.rings->count : 0;
    switch (op) {
    case LookOpPaint:
        PaintLook(w, r.Deflated(n), x.face);
        DrawBorderRings(w, r, x.rings);
        return 0;
    case LookOpPaintEdge:
        DrawBorderRings(w, r, x.rings);
        return 0;
    case LookOpMargins:
        return Rect(n, n, n, n);
    case LookOpOpaque:
    case LookOpBodyOpaque:
        return false;
    }
    return Value();
}

Value ColorOp(Draw& w, const Rect& r, Color c, int op)
{
    switch (op) {
    case LookOpPaint:
        w.FillRect(r, c);
        return 0;
    case LookOpPaintEdge:
        DrawOutline(w, r, c);
        return 0;
    case LookOpMargins:
        return Rect(1, 1, 1, 1);
    case LookOpOpaque:
    case LookOpBodyOpaque:
        // A Null colour is reported as not opaque.
        return !IsNull(c);
    }
    return Value();
}

}

Value StandardLookFunction(Draw& w, const Rect& r, const Value& look, int op)
{
    if (IsValueOfType<sChLookWith>(look))
        return LookWithImageOp(w, r, RawOf<sChLookWith>(look), op);
    if (IsValueOfType<sChBorder>(look))
        return BorderOp(w, r, RawOf<sChBorder>(look), op);
    switch (look.TypeNumber()) {
    case COLOR_VALUE:
        return ColorOp(w, r, Color(look), op);
    case IMAGE_VALUE:
        return ImageLookOp(w, r, Image(look), op);
    }
    // An empty Value tells the caller that this function does not know the look; the helpers
    // return it likewise for an operation they do not handle.
    return Value();
}

}
