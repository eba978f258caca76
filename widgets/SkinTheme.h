// The skin's one way to the Windows theme: six questions (is a class themed, an element as an image,
// an int, a bool and a colour property, the theme's name). The native skin asks only these, so a test
// can answer them itself, with odd or damaged answers, where the real theme answers only sensibly.
#pragma once

#include "draw/Color.h"
#include "draw/Image.h"

namespace Jov {

struct SkinThemeReader {
    bool   (*classAvailable)(int widget);
    // The element on paper (Null: with alpha, on nothing); a Null size.cx asks for the element's
    // own size. The empty image when the theme cannot draw it.
    Image  (*elementImage)(int widget, int part, int state, Color paper, Size size);
    int    (*themeInt)(int widget, int part, int state, int prop);
    int    (*themeBool)(int widget, int part, int state, int prop);
    Color  (*themeColor)(int widget, int part, int state, int prop);
    // The theme's documentation property "ThemeName".
    String (*themeName)();
};

// The reader in use: the running theme's unless a test set another.
const SkinThemeReader& GetSkinThemeReader();
// Null restores the running theme's reader; the reader given must outlive its use.
void SetSkinThemeReader(const SkinThemeReader* reader);
// The running theme's reader.
const SkinThemeReader& RunningThemeReader();

// A test switch: while on, the native skin takes its branch for the "Aero" theme on whatever theme
// runs (Wine's own theme has no name, so that branch is otherwise never taken here).
void SetSkinAeroForced(bool on);
bool IsSkinAeroForced();

}
