// Visual-style themes: widgets that look like the themed Windows controls. Theme handles are opened
// lazily per control class and kept until ResetThemeHandles; themed parts are measured by rendering
// them into images (content margin, opacity, alpha), and the results are cached per element. Without
// uxtheme or a class's theme data every query fails softly (empty image, Null, false) and the skin
// keeps the classic look.
#pragma once

#include "draw/Image.h"
#include "draw/Look.h"
#include "draw/ThemeFunctions.h"
#include "draw/XpElement.h"
#include "foundation/Maps.h"

namespace Jov {

class Draw;

enum { THEME_CLASS_COUNT = 15 };

// The class names given to OpenThemeData, indexed by the widget number of every function here:
// "BUTTON", "SPIN", "COMBOBOX", "SCROLLBAR", "WINDOW", "EDIT", "LISTVIEW", "STATUS", "HEADER",
// "PROGRESS", "TAB", "TOOLBAR", "MENU", "REBAR", "TRACKBAR".
extern const char* const ThemeClassNames[THEME_CLASS_COUNT];

// The cached handle of the class, opened when it is null and uxtheme is loaded (a failed open is
// tried again on the next call); null for a widget number outside the classes.
HTHEME ThemeHandle(int widget);
// Forgets the handles without closing them and empties the element caches and the part images
// (ThemePartImages.h); the system look calls it each time it is applied, so that everything follows
// a changed Windows theme.
void   ResetThemeHandles();
// uxtheme is loaded and the class has a theme handle.
bool   ThemeClassAvailable(int widget);

// The measured elements; they grow until ResetThemeHandles.
struct ThemeElementCaches {
    HashMap<XpElement, int>  margins;
    HashMap<XpElement, bool> opaque;
};
ThemeElementCaches& GetThemeElementCaches();

// The part drawn by the theme into an image of size on paper. A Null size.cx asks the theme for the
// part's true size first and writes it to size (0 x 0 when the theme does not know the part). A Null
// paper renders on white and on black and recovers the alpha from the two. The empty image without a
// handle or for a side of 0 or below.
Image  RenderThemeElement(int widget, int part, int state, Color paper, Size& size);
// The image whose pixels, painted on white and on black, give w and b: per pixel alpha is
// 255 - (white red - black red) modulo 256, the colour the black rendering's divided by alpha (at most
// 255), premultiplied. The empty image when the sizes differ. Hot spots are not set.
Image  RecoverAlpha(const Image& w, const Image& b);
// From the cache, else the corner depth of a 30 x 30 rendering on white.
int    ThemeContentMargin(const XpElement& e);
// From the cache, else whether 30 x 30 renderings on black and on white are equal; an element that
// renders nothing is not opaque.
bool   IsThemeElementOpaque(const XpElement& e);

// Paints and measures XpElement looks (Null for any other look). Paint operations answer the int 1
// also when nothing could be painted: without a theme, or on a Draw that is not a SystemDraw.
// The body-opacity query is left to the standard function.
Value  ThemeLookFunction(Draw& w, const Rect& r, const Value& look, int op);
// looks[i] = XpElement {widget, part, state0 + i, no clip, content_margins} for i in [0, count).
void   SetThemeLooks(Value* looks, int count, int widget, int part, int state0, bool content_margins = false);
void   SetThemeLooks(Value& look, int widget, int part, int state, bool content_margins = false);

// The theme's colour, int and bool properties: Null (the Null colour, the int Null) without a handle
// or when the call fails.
Color  ThemeColor(int widget, int part, int state, int prop);
int    ThemeInt(int widget, int part, int state, int prop);
int    ThemeBool(int widget, int part, int state, int prop);
// False without a handle.
bool   ThemePartDefined(int widget, int part, int state);
// ThemeColor of the states state0 .. state0 + count - 1; each success goes to the next free place of
// out (a failure leaves no gap). Returns state0 + count.
int    ThemeColors(Color* out, int count, int widget, int part, int state0, int prop);
// Each of the count states rendered at its true size with alpha; each rendering that is not empty
// replaces CtrlsImg image index, and index moves on. Returns state0 + count.
int    SetImagesFromTheme(int index, int count, int widget, int part, int state0);
// A documentation property of the current theme ("ThemeName", "Author"...); the empty text without
// uxtheme or when the theme does not answer.
String ThemeDocumentationProperty(const wchar* name);

}
