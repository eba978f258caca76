// ButtonStyle: the shared record a push button paints from, one look and two inks per visual state
// (0 normal, 1 hot, 2 pressed, 3 disabled). Buttons hold a pointer to a record; the defaults are the
// statics behind Button::NormalStyle and its siblings, which skins overwrite.
#pragma once

#include "widgets/LookStyle.h"

#include "draw/Color.h"
#include "draw/Font.h"
#include "draw/Image.h"

namespace Jov {

struct ButtonStyle : LookStyle<ButtonStyle> {
    Value look[4];
    // The ink of an image drawn as a mask (Button::SetMonoImage).
    Color monoColor[4];
    Color textColor[4];
    // How far the label moves while the button is pushed.
    Point pressOffset;
    int   focusMargin = 0;
    // Pixels the look paints beyond the control's rectangle.
    int   overpaint = 0;
    // The label font of buttons whose own font is Null.
    Font  font;
    // Given to a button that becomes ok, cancel or exit while it has no image.
    Image okImage;
    Image cancelImage;
    Image exitImage;
    // Copied into the button's transparent flag by its Layout.
    bool  transparent = false;

    // The values all default records share; each default record then sets its looks.
    void Init();
};

}
