// Look values: a plain Value that says how a part of a widget is painted (a Color, an Image cut by its
// hot spots, an image over another look, a ring border around one, or a theme element). Widgets never
// paint them themselves: they hand the value, a Draw and a rectangle to the chain of registered look
// functions, asked from the newest, until one understands it. The same chain answers how wide a
// look's edges are (its margins) and whether it paints opaque.
#pragma once

#include "draw/DrawFrames.h"

namespace Jov {

// The operations a look function is asked for.
enum {
    LookOpPaint      = 0,   // paint the whole look into the rectangle
    LookOpMargins    = 1,   // a Rect of the left, top, right and bottom edge widths; nothing painted
    LookOpPaintEdge  = 2,   // paint only the edge bands, never the centre
    LookOpOpaque     = 3,   // bool: every pixel painted is opaque
    LookOpBodyOpaque = 4,   // bool: the centre inside the margins is opaque
};

// Returns the Null Value for a look or operation it does not handle. Queries are asked on a NilDraw
// with the Null rectangle, so a function must not depend on either for them.
typedef Value (*LookFunction)(Draw& w, const Rect& r, const Value& look, int op);

// In the order of registration; never shrinks.
const Vector<LookFunction>& LookFunctions();
// Appends fn unless it is there already.
void  RegisterLookFunction(LookFunction fn);
// The first non-Null answer of the functions, newest first; Null for a Null look (nothing is asked)
// or when none answers.
Value LookOp(Draw& w, const Rect& r, const Value& look, int op);

void  PaintLook(Draw& w, const Rect& r, const Value& look);
void  PaintLook(Draw& w, int x, int y, int cx, int cy, const Value& look);
void  PaintLookEdge(Draw& w, const Rect& r, const Value& look);
void  PaintLookEdge(Draw& w, int x, int y, int cx, int cy, const Value& look);
// The look grown by its margins and clipped to r, so that only its body shows in r.
void  PaintLookBody(Draw& w, const Rect& r, const Value& look);
void  PaintLookBody(Draw& w, int x, int y, int cx, int cy, const Value& look);

// The Null rectangle when no function answers.
Rect  LookMargins(const Value& look);
// The margins, with top and bottom cut to (area height - standard text height) / 2 (not below 0) when
// they leave less than a text line's height in area.
Rect  LookMarginsFor(const Rect& area, const Value& look);
bool  IsLookWhollyOpaque(const Value& look);
bool  IsLookOpaque(const Value& look);
// r moved in (or out) by the margins on every side; the Size forms take off (or add) their sums. Null
// margins count as 0.
void  DeflateByLookMargins(Rect& r, const Value& look);
void  InflateByLookMargins(Rect& r, const Value& look);
void  DeflateByLookMargins(Size& sz, const Value& look);
void  InflateByLookMargins(Size& sz, const Value& look);

// A look with an image centred on it and moved by offset: as a mask in the colour inkFn(inkArg) asks
// at every paint when inkFn is set, else in ink when ink is not Null, else in its own colours. Its
// margins and opacity are those of the look under it.
struct sChLookWith {
    Value  look;
    Image  image;
    Color (*inkFn)(int) = nullptr;
    int    inkArg = 0;
    Color  ink;
    Point  offset;
};

// Rings of colours (DrawBorderRings) around a face look painted inside them. The table is static data
// and is held by its pointer.
struct sChBorder {
    const BorderColors* rings = nullptr;
    Value               face;
};

Value LookWithImage(const Value& look, const Image& image, Color ink, Point offset);
Value LookWithImage(const Value& look, const Image& image, Point offset);
Value LookWithImage(const Value& look, const Image& image, Color (*ink)(int), int ink_arg,
                    Point offset);
Value LookBorder(const BorderColors* rings, const Value& face);

// Paints and measures Colors, Images (ImageLook.h), sChLookWith and sChBorder; ResetLookVars
// registers it.
Value StandardLookFunction(Draw& w, const Rect& r, const Value& look, int op);

}
