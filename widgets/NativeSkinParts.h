// What the native skin's files share: the theme class numbers and properties they ask for, and the
// element queries through the skin's theme reader with the guards that theme data need as outside
// data (capped border sizes, crops only of images large enough).
#pragma once

#include "widgets/SkinTheme.h"

#include "draw/XpElement.h"

namespace Jov {

namespace Skin {

enum ThemeClass {
    BUTTON, SPIN, COMBOBOX, SCROLLBAR, WINDOW, EDIT, LISTVIEW, STATUS, HEADER, PROGRESS, TAB, TOOLBAR,
    MENU, REBAR, TRACKBAR,
};

enum ThemeProperty {
    BORDER_SIZE = 2403,
    TEXT_COLOR  = 3803,
    LINE_COLOR  = 3822,
    FLAG        = 2203,
};

// A border size becomes an image side of ten times its size: a theme could ask for any size.
enum { MAX_BORDER = 16 };

inline const SkinThemeReader& Theme()
{
    return GetSkinThemeReader();
}

inline Value Element(int widget, int part, int state, int clip = 0)
{
    return WrapAsValue(XpElement(widget, part, state, clip));
}

Image ElementImage(int widget, int part, int state, Color paper, Size size);
// At the element's own size, with alpha.
Image NaturalElementImage(int widget, int part, int state);
// The theme's border size within 0 .. MAX_BORDER, 0 for an unanswered query.
int   BorderSize(int widget, int part, int state);
// cx x cy from (x, y) of img, or img itself when img is smaller than the crop needs.
Image CropIfLarger(const Image& img, int x, int y, int cx, int cy);

// The combo-box, scroll-bar thumb and edge looks, taken from one rendered combo box per state.
void ApplyThemedEdges(bool aero);

}

}
