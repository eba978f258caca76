// Painting of push buttons: the style's look of the visual state, then the label inside a margin of
// 3 pixels, shifted by the style's press offset while pushed.
#include "widgets/Button.h"

#include "draw/DrawInterface.h"
#include "draw/Look.h"

namespace Jov {

void Button::Paint(Draw& w)
{
    Size sz = GetSize();
    const ButtonStyle& st = PickStyle();
    int i = GetVisualState();
    PaintLook(w, Rect(0, 0, sz.cx, sz.cy), st.look[i]);
    // FIXME: the label (LabelPainter, with the image, the ink st.textColor[i] and the press offset)
    // and the focus dots (DrawFocusDots) wait for the caption painter and the focus-dot helper.
}

}
