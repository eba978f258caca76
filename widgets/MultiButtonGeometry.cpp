// Where a MultiButton's parts lie: the edge, the buttons placed from both ends in list order, the
// part under the mouse, each part's visual state, and the value rectangle left between the buttons.
#include "widgets/MultiButton.h"

#include "draw/StandardFont.h"
#include "draw/TextMeasure.h"

#include <algorithm>

namespace Jov {

namespace {

// A button wider than this is clamped to it, so that adding up the widths of many buttons (whose
// labels may be long) stays far from the int range.
const int MAX_BUTTON_WIDTH = 1 << 20;

}

bool MultiButton::IsTrivial() const
{
    return buttons_.GetCount() == 1 && buttons_[0].image_.IsEmpty() && !OnPush && !OnClick;
}

bool MultiButton::HasForeignFrame() const
{
    const Ctrl* c = IsFrame() ? GetParent() : this;
    return c && c->GetFrameCount() > 0 && &c->GetFrame(0) != &MultiButtonNullFrame();
}

bool MultiButton::EdgeMetricsFor(int cx, int& border, int& left, int& right) const
{
    border = IsTrivial() ? style_->trivialBorder : style_->border;
    left = 0;
    right = cx;
    if (!HasForeignFrame() && !IsNull(style_->edge[0])) {
        left += border;
        right -= border;
        return true;
    }
    border = 0;
    return false;
}

bool MultiButton::EdgeMetrics(int& border, int& left, int& right) const
{
    return EdgeMetricsFor(GetSize().cx, border, left, right);
}

bool MultiButton::PlaceButton(const SideButton& b, int& left, int& right, int& x, int& cx, int px) const
{
    int64 w = b.width_;
    if (b.width_ == INT_MIN) {
        w = int64(MeasureText(b.label_, DefaultFont()).cx) + style_->standardWidth;
        if (!b.label_.IsEmpty() && !b.image_.IsEmpty())
            w += 15;
    }
    cx = int(std::max<int64>(std::min<int64>(w, MAX_BUTTON_WIDTH), 0));
    if (b.left_) {
        x = left;
        left += cx;
        return px >= 0 && px < left;
    }
    right -= cx;
    x = right;
    return px >= 0 && px >= right;
}

void MultiButton::ButtonSpan(int i, int& x, int& cx) const
{
    int border, left, right;
    EdgeMetrics(border, left, right);
    x = cx = 0;
    for (int j = 0; j <= i && j < buttons_.GetCount(); j++)
        PlaceButton(buttons_[j], left, right, x, cx);
}

int MultiButton::HitButton(int px) const
{
    if (!IsEditable())
        return INT_MIN;
    if (IsTrivial() && !IsFrame())
        return buttons_[0].enabled_ ? 0 : INT_MIN;
    int border, left, right;
    EdgeMetrics(border, left, right);
    for (int i = 0; i < buttons_.GetCount(); i++) {
        int x, cx;
        if (PlaceButton(buttons_[i], left, right, x, cx, px))
            return buttons_[i].enabled_ ? i : INT_MIN;
    }
    if (OnPush || OnClick)
        return -1;
    if (!display_)
        return INT_MIN;
    for (int i = 0; i < buttons_.GetCount(); i++)
        if (buttons_[i].main_)
            return i;
    return INT_MIN;
}

int MultiButton::PartState(int i) const
{
    if (i == -1 && IsFrame() && style_->activeEdge) {
        const Ctrl* c = GetParent();
        if (!c)
            return 0;
        if (!c->IsEnabled() || !IsEnabled())
            return 3;
        if (c->HasFocus() || pushed_)
            return 2;
        if (c->HasMouse() || hot_ >= 0)
            return 1;
        return 0;
    }
    if (IsTrivial() && !IsFrame())
        i = 0;
    if (!IsShownEnabled() || (IsButtonIndex(i) && !buttons_[i].enabled_))
        return 3;
    if (i == hot_)
        return pushed_ ? 2 : 1;
    return 0;
}

Rect MultiButton::ValueMarginsFor(int cy) const
{
    Rect m = style_->margin;
    int h = StandardTextHeight();
    if (cy < h + m.top + m.bottom)
        m.top = m.bottom = std::max((cy - h) / 2, 0);
    return m;
}

Rect MultiButton::ValueMargins() const
{
    return ValueMarginsFor(GetSize().cy);
}

// The buttons are placed over r's own width, so that the size queries, which ask with a model
// rectangle, get the room the buttons take whatever the control's size is now.
void MultiButton::ValueRect(Rect& r) const
{
    int border, left, right;
    bool ownedge = EdgeMetricsFor(r.GetWidth(), border, left, right);
    bool hasleft = false, hasright = false;
    for (int i = 0; i < buttons_.GetCount(); i++) {
        int x, cx;
        PlaceButton(buttons_[i], left, right, x, cx);
        (buttons_[i].left_ ? hasleft : hasright) = true;
    }
    if (HasForeignFrame()) {
        r.right = r.left + right;
        r.left += left;
    }
    else {
        Rect m = ownedge ? ValueMarginsFor(r.GetHeight()) : style_->margin;
        int x0 = r.left;
        r.left += std::max(m.left, left);
        r.top += m.top;
        r.right = std::min(x0 + right, r.right - m.right);
        r.bottom -= m.bottom;
        if (!ownedge && (!IsTrivial() || style_->trivialSeparators)) {
            r.left += hasleft;
            r.right -= hasright;
        }
    }
    if (!IsNull(valueheight_)) {
        r.top += (r.GetHeight() - valueheight_) / 2;
        r.bottom = r.top + valueheight_;
    }
}

}
