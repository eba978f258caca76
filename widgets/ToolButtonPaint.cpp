// The tool button's look: the state's look over the whole button, the image centred (moved aside to
// make room for a label), the label in the state's ink, and the image's contrast, disabled form and
// halo as the state says. The minimum size leaves 3 pixels around the image and the label.
#include "widgets/ToolButton.h"

#include "widgetcore/Mouse.h"

#include "draw/ImageMakers.h"
#include "draw/ImageTextHelpers.h"
#include "draw/Look.h"
#include "draw/LookVars.h"
#include "draw/TextMeasure.h"
#include "foundation/NumericHelpers.h"

namespace Jov {

int ToolButton::GetVisualState() const
{
    if (!IsShownEnabled())
        return 3;
    if (HasMouse())
        return IsLeftMouseDown() ? 2 : checked_ ? 5 : 1;
    return checked_ ? 4 : 0;
}

void ToolButton::Paint(Draw& w)
{
    painted_checked_ = checked_;
    painted_style_ = style_;
    int state = GetVisualState();
    const ToolButtonStyle& s = *style_;
    Size sz = GetSize();
    PaintLook(w, 0, 0, sz.cx, sz.cy, s.look[state]);

    Image img = GetImage();
    Size isz = img.GetSize();
    Point off = s.offset[state];
    Point ip = Point((sz.cx - isz.cx) / 2, (sz.cy - isz.cy) / 2) + off;
    if (label_placement_) {
        Size ls = MeasureText(label_, s.font);
        Point lp;
        if (label_placement_ == 2) {
            ip.y -= ls.cy / 2 + 1;
            lp = Point((sz.cx - ls.cx) / 2 + off.x, ip.y + off.y + isz.cy + 2);
        }
        else {
            ip.x -= ls.cx / 2 + 2;
            lp = Point(ip.x + off.x + isz.cx + 3, (sz.cy - ls.cy) / 2 + off.y);
        }
        w.PutText(lp.x, lp.y, label_, s.font, s.ink[state]);
    }

    bool enabled = IsShownEnabled();
    img = CachedContrast(img, s.contrast[state]);
    if (!enabled)
        img = ImageForState(img, true);
    if (enabled && s.halo[state])
        DrawHaloImage(w, ip.x, ip.y, img, true, true, LookPaper());
    else
        w.PutImage(ip.x, ip.y, img);
}

Size ToolButton::GetMinSize() const
{
    Size s = GetImage().GetSize();
    if (s.cx == 0 || s.cy == 0)
        s = Size(16, 16);
    s += Size(6, 6);
    if (!label_.IsEmpty()) {
        Size ls = MeasureText(label_, style_->font);
        if (label_placement_ == 2) {
            s.cy += ls.cy + 3;
            s.cx = Max(s.cx, ls.cx + 9);
        }
        else if (label_placement_ == 1) {
            s.cx += ls.cx + 6;
            s.cy = Max(s.cy, ls.cy + 6);
        }
    }
    return ComponentMax(s, min_size_);
}

}
