// Painting of button options: the look of the visual state, or the pressed look while on, and the
// label with the on or off image inside a margin of 3 pixels.
#include "widgets/ButtonOption.h"
#include "widgets/LabelPainter.h"

#include "draw/DrawInterface.h"
#include "draw/ImageMakers.h"
#include "draw/ImageTextHelpers.h"
#include "draw/Look.h"
#include "draw/LookVars.h"

namespace Jov {

void ButtonOption::Paint(Draw& w)
{
    Size sz = GetSize();
    const ButtonOptionStyle& st = *style_;
    int j = value_ ? 2 : GetVisualState();
    LabelPainter lp;
    lp.text = label_;
    lp.font = DefaultFont();
    lp.left_image = ImageForState(value_ && !onimage_.IsEmpty() ? onimage_ : image_, !IsEnabled());
    lp.disabled = !IsShownEnabled();
    lp.left_spacing = !label_.IsEmpty() && !image_.IsEmpty() ? 4 : 0;
    if (*label_.Begin() == 1)
        lp.align = ALIGN_LEFT;
    if (accesskey_ && IsEnabled() && AccessKeysVisible())
        lp.accesskey = accesskey_;
    PaintLook(w, Rect(0, 0, sz.cx, sz.cy), st.look[j]);
    lp.ink = st.textColor[j];
    lp.Paint(w, 3, 3, sz.cx - 6, sz.cy - 6, true);
    if (HasFocus() && st.drawFocus)
        DrawFocusDots(w, Rect(0, 0, sz.cx, sz.cy).Deflated(3), LookText());
}

}
