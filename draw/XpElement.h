// XpElement: a look value that names a part of a themed Windows control (a push-button face, a
// scroll-bar arrow, an edit-field border) by theme class, part and state, where an image look would
// hold pixels. It travels in a Value as a raw value and is painted by ThemeLookFunction (Theme.h).
// Two elements that differ only in their flags are the same element: equality and hash ignore them.
#pragma once

#include "foundation/Hash.h"
#include "foundation/Types.h"

namespace Jov {

struct XpElement : Moveable<XpElement> {
    XpElement() : widget(0), part(0), state(0), clip(0), contentMargins(0) {}
    XpElement(int widget, int part, int state, int clip = 0, int content_margins = 0)
        : widget(short(widget)), part(byte(part)), state(byte(state)), clip(byte(clip)),
          contentMargins(byte(content_margins)) {}

    short widget;          // index into ThemeClassNames
    byte  part;            // the theme's part id
    byte  state;           // the theme's state id
    // Set: drawn one pixel larger to the right, top and bottom, clipped to the target rectangle.
    byte  clip;
    // Set: the margins come from the theme's content rectangle rather than from a rendering.
    byte  contentMargins;
};

#if !defined(_WIN64)
static_assert(sizeof(XpElement) == 6, "a 16-bit class index and four bytes");
#endif

inline bool operator==(const XpElement& a, const XpElement& b)
{
    return a.widget == b.widget && a.part == b.part && a.state == b.state;
}

inline bool operator!=(const XpElement& a, const XpElement& b)
{
    return !(a == b);
}

inline unsigned HashOf(const XpElement& e)
{
    return unsigned(int(e.widget)) ^ e.part ^ e.state;
}

}
