/*
 * Lays out and paints a strip of fields from left to right, with a temporary item that replaces
 * them all while its display is set. The setters store into tabs_ and request a repaint; positions
 * aren't stored but worked out from the widths and the current size on each paint or query. A
 * timer, or a direct call, ends the temporary item and brings the untouched fields back.
 */
#include "widgets/InfoCtrl.h"
#include "widgets/BorderFrame.h"
#include "widgets/SeparatorFrames.h"

#include "draw/LookVars.h"
#include "draw/ValueDisplays.h"
#include "services/CallbackBind.h"
#include "services/Translate.h"

#include <algorithm>
#include <climits>

namespace Jov {

namespace {

// Fields start two pixels in, clear of the frame's edge.
const int FIRST_FIELD_X = 2;

}

InfoCtrl::InfoCtrl()
    : right_(false), defaultText_(Translate("Ready"))
{
    SetFrame(ThinSunkenFrame());
    Transparent();
    // A null value selects the default text, so a new control starts with one field across its
    // width.
    Set(Value());
}

InfoCtrl::~InfoCtrl()
{
    // The timer's callback is bound to this object, so a pending one must not outlive it.
    StopTimedCallbacks(&timer_);
}

// In a control 300 wide, a field at 100 with width -50 ends at 250, and INT_MAX ends at 300. A
// negative width whose end would fall before x gives an empty field.
int InfoCtrl::FieldEnd(int x, int width, int cx)
{
    if (width >= 0)
        return int(std::min<int64>(int64(x) + width, cx));
    return int(std::max<int64>(int64(cx) + width, x));
}

void InfoCtrl::Paint(Draw& w)
{
    Size sz = GetSize();
    if (temporary_.display) {
        temporary_.Paint(w, Rect(FIRST_FIELD_X, 0, sz.cx, sz.cy), LookText(), LookPaper(), 0);
        return;
    }
    int x = FIRST_FIELD_X;
    for (const Tab& t : tabs_) {
        if (x >= sz.cx)
            break;
        int end = FieldEnd(x, t.width, sz.cx);
        t.info.Paint(w, Rect(x, 0, end, sz.cy), LookText(), LookPaper(), 0);
        x = end;
    }
}

int InfoCtrl::GetTabsEnd() const
{
    int cx = GetSize().cx;
    int x = FIRST_FIELD_X;
    // This walk must stay in step with the one in Paint, or the reported end won't match what is
    // drawn.
    for (const Tab& t : tabs_) {
        if (x >= cx)
            break;
        x = FieldEnd(x, t.width, cx);
    }
    return x;
}

// A field with positive width that passes the edge leaves no start for the asked one: x is 0 then,
// and the span is measured from the control's left edge.
int InfoCtrl::GetTabSpan(int count, int width) const
{
    int cx = GetSize().cx;
    int64 x = FIRST_FIELD_X;
    for (int i = 0; i < count && i < tabs_.GetCount(); i++) {
        int w = tabs_[i].width;
        if (w >= 0 && x + w > cx) {
            x = 0;
            break;
        }
        x = w >= 0 ? x + w : std::max<int64>(int64(cx) + w, x);
    }
    // With 300 pixels and x at 102, a width of -50 gives 148 and INT_MAX gives 198.
    if (width < 0)
        return int(std::max<int64>(x, int64(cx) + width) - x);
    return int(std::min<int64>(width, cx - x));
}

void InfoCtrl::FrameLayout(Rect& r)
{
    // A width of zero makes the frame as wide as the space is high.
    int cx = GetWidth() ? GetWidth() : r.GetHeight();
    if (right_)
        PlaceFrameRight(r, this, cx);
    else
        PlaceFrameLeft(r, this, cx);
}

void InfoCtrl::SetTab(int index, const PaintItem& info, int width)
{
    if (index < 0)
        return;
    // Fields added to fill a gap keep width 0 and take no room until they are set.
    while (tabs_.GetCount() <= index)
        tabs_.AddNew();
    tabs_[index].info = info;
    tabs_[index].width = width;
    Refresh();
}

void InfoCtrl::SetTabValue(int index, const Value& value, int width)
{
    SetTab(index, PaintItem(GetVCenterDisplay(), value), width);
}

void InfoCtrl::SetItem(const PaintItem& info)
{
    tabs_.Clear();
    SetTab(0, info, INT_MAX);
}

void InfoCtrl::Set(const Value& value)
{
    tabs_.Clear();
    SetTabValue(0, FirstNonNull(value, Value(defaultText_)), INT_MAX);
}

void InfoCtrl::ShowTemporary(const PaintItem& info, int delay)
{
    timer_.KillSet(delay, MakeCallback(this, &InfoCtrl::EndTemporary));
    temporary_ = info;
    Refresh();
}

void InfoCtrl::ShowTemporaryValue(const Value& value, int delay)
{
    ShowTemporary(PaintItem(GetVCenterDisplay(), value), delay);
}

void InfoCtrl::EndTemporary()
{
    // Stopping the timer matters when the call comes early: the pending callback could otherwise
    // end a later temporary item.
    StopTimedCallbacks(&timer_);
    temporary_.display = nullptr;
    Refresh();
}

InfoCtrl& InfoCtrl::SetSide(bool right, int width)
{
    // FrameLayout reads both side and width, so they are stored before the parent lays out again.
    right_ = right;
    SetWidth(width);
    RelayoutParent();
    SetFrame(right ? RightInfoFrame() : LeftInfoFrame());
    return *this;
}

InfoCtrl& InfoCtrl::SetLeft(int width)
{
    return SetSide(false, width);
}

InfoCtrl& InfoCtrl::SetRight(int width)
{
    return SetSide(true, width);
}

}
