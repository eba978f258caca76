/*
 * Sets every field of a button record except its looks, taking inks and font from the values
 * current at the call.
 */
#include "widgets/ButtonStyle.h"

#include "draw/ColorMix.h"
#include "draw/LookVars.h"

namespace Jov {

void ButtonStyle::Init()
{
    // One mix serves all four states, so mono images keep their ink when disabled.
    Color mono = BlendColors(BlendColors(LookHighlight(), LookShadow(), 128), LookLabelText(), 80);
    for (int i = 0; i < 4; i++) {
        monoColor[i] = mono;
        textColor[i] = i == 3 ? LookDisabledText() : LookLabelText();
    }
    pressOffset = Point(0, 0);
    focusMargin = 3;
    overpaint = 0;
    font = DefaultFont();
    okImage = Image();
    cancelImage = Image();
    exitImage = Image();
    transparent = true;
}

}
