// Painting of push buttons: the style's look of the visual state, then the label inside a margin of
// 3 pixels, shifted by the style's press offset while pushed, and the focus dots inside the style's
// focus margin.
#include "widgets/Button.h"
#include "widgets/LabelPainter.h"

#include "draw/DrawInterface.h"
#include "draw/ImageTextHelpers.h"
#include "draw/Look.h"
#include "draw/LookVars.h"

namespace Jov {

void Button::Paint(Draw& w)
{
    Size sz = GetSize();
    const ButtonStyle& st = PickStyle();
    int i = GetVisualState();
    String label = GetLabel();
    LabelPainter lp;
    lp.text = label;
    lp.font = IsNull(GetFont()) ? st.font : GetFont();
    lp.left_image = image_;
    lp.disabled = !IsShownEnabled();
    lp.left_spacing = !label.IsEmpty() && !image_.IsEmpty() ? 4 : 0;
    // A QTF label lays out its own paragraphs from the left.
    if (*label.Begin() == 1)
        lp.align = ALIGN_LEFT;
    // The key is asked first: whether keys show reads the keyboard state, a slow call.
    if (GetAccessKey() && AccessKeysVisible())
        lp.accesskey = GetAccessKey();
    PaintLook(w, Rect(0, 0, sz.cx, sz.cy), st.look[i]);
    lp.ink = st.textColor[i];
    if (monoimage_)
        lp.left_image_color = st.monoColor[i];
    // The painter's own pushed flag stays off: the style's press offset is the only shift.
    int p = IsPushed();
    lp.Paint(w, 3 + p * st.pressOffset.x, 3 + p * st.pressOffset.y, sz.cx - 6, sz.cy - 6, true);
    if (HasFocus())
        DrawFocusDots(w, Rect(0, 0, sz.cx, sz.cy).Deflated(st.focusMargin), LookText());
}

}
