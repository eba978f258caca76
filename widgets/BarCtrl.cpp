/*
 * Turns the adder calls of a bar procedure into entries of an inner pane, and sizes that pane
 * either inside the bar's own view or along one edge of a parent's frame area. Sized controls are
 * wrapped in sizers; sizers and separators come from two pools, each with a counter of how many
 * the current build has taken. A rebuild must therefore run BeginReuse, then the adders, then
 * EndReuse. The adders don't arrange anything themselves; Layout or FrameLayout does so
 * afterwards. Help lines climb from an entry to the nearest bar above it, which passes on changes
 * only.
 */
#include "widgets/BarCtrl.h"

#include "draw/DrawInterface.h"

#include <climits>

namespace Jov {

Size BarCtrl::SizeCtrl::GetMinSize() const
{
    // Each axis is resolved on its own: an asked size of (0, 24) around a child whose standard
    // width is 60 answers (60, 24). INT_MAX passes through unchanged, and the pane reads it as a
    // wish to fill.
    return Size(size_.cx < 1 ? ChildStdSize(true) : size_.cx,
                size_.cy < 1 ? ChildStdSize(false) : size_.cy);
}

int BarCtrl::SizeCtrl::ChildStdSize(bool horizontal) const
{
    Ctrl* child = GetFirstChild();
    if (!child)
        return 8;
    Size sz = child->GetStdSize();
    return horizontal ? sz.cx : sz.cy;
}

BarCtrl::BarCtrl()
    : separator_style_(&SeparatorCtrl::DefaultStyle())
{
    WantFocus(false);
    AddChild(&pane_);
    pane_.FillParent();
    pane_.OnLeftClick = CallbackProxy(OnLeftClick);
}

void BarCtrl::Layout()
{
    if (!GetParent())
        return;
    // INT_MAX as the limit tells the pane not to wrap. The limit is measured along the entries, so
    // a vertical bar wraps at its view's height.
    bool wrap = wrap_ > 0 || (wrap_ == 0 && InFrame());
    Size view = GetView().GetSize();
    if (IsVertical())
        pane_.Arrange(false, wrap ? view.cy : INT_MAX);
    else
        pane_.Arrange(true, wrap ? view.cx : INT_MAX);
}

void BarCtrl::AddCtrlGap(Ctrl* ctrl, int gap)
{
    pane_.AddEntry(ctrl, gap);
}

void BarCtrl::AddCtrlSized(Ctrl& ctrl, Size size)
{
    // The pool grows only when every sizer in it is already taken: with three pooled and three
    // used, the next control gets a fourth.
    if (sizers_used_ >= sizers_.GetCount())
        sizers_.Add(new SizeCtrl);
    SizeCtrl& sizer = sizers_[sizers_used_++];
    // A position the control already has is kept. Otherwise INT_MAX stretches it over the sizer, 0
    // centers it at its minimum size, and another value centers it at that size: Size(120, 0)
    // gives a width of 120 and the minimum height.
    if (ctrl.GetHorzPos().IsEmpty())
        ctrl.SetHorzPos(size.cx == INT_MAX ? AxisPos::Stretch(0, 0)
                                           : AxisPos::Center(size.cx ? size.cx : AxisPos::MINSIZE, 0));
    if (ctrl.GetVertPos().IsEmpty())
        ctrl.SetVertPos(size.cy == INT_MAX ? AxisPos::Stretch(0, 0)
                                           : AxisPos::Center(size.cy ? size.cy : AxisPos::MINSIZE, 0));
    sizer.SetSize(size);
    // A pooled sizer may still hold the control of an earlier build: it holds one control only.
    for (Ctrl* c = sizer.GetFirstChild(); c;) {
        // The next sibling is fetched first, because removing c takes it out of the chain being
        // walked.
        Ctrl* next = c->GetNext();
        if (c != &ctrl)
            sizer.RemoveChild(c);
        c = next;
    }
    sizer.AddChild(&ctrl);
    // The pane ignores the gap of an entry that has a control, so Null doesn't mean a row break
    // here.
    AddCtrlGap(&sizer, Null);
}

bool BarCtrl::HasNoItems() const
{
    return pane_.IsEmpty();
}

void BarCtrl::AddSeparator()
{
    if (separators_used_ >= separators_.GetCount())
        separators_.Add(new SeparatorCtrl);
    SeparatorCtrl& s = separators_[separators_used_++];
    // A pooled separator may carry the settings of an earlier build, so all of them are applied
    // again.
    s.SetMargins(separator_margin_left_, separator_margin_right_);
    s.SetStyle(*separator_style_);
    s.Refresh();
    s.SetSpace(separator_size_);
    AddCtrlGap(&s, Null);
}

void BarCtrl::FrameLayout(Rect& r)
{
    // The pane is arranged first, within the full length of the edge, since the thickness it
    // answers is the room the bar needs. A left bar in a frame 300 high fills columns of up to 300
    // and takes their total width. TOP and unknown values share the default.
    switch (align_) {
    case LEFT:
        PlaceFrameLeft(r, this, pane_.Arrange(false, r.GetHeight()).cx);
        break;
    case RIGHT:
        PlaceFrameRight(r, this, pane_.Arrange(false, r.GetHeight()).cx);
        break;
    case BOTTOM:
        PlaceFrameBottom(r, this, pane_.Arrange(true, r.GetWidth()).cy);
        break;
    default:
        PlaceFrameTop(r, this, pane_.Arrange(true, r.GetWidth()).cy);
        break;
    }
}

void BarCtrl::FrameAddSize(Size& sz)
{
    // This must pick the same axis as FrameLayout, or the room counted and the room taken would
    // differ. Measure leaves the current placement alone.
    if (IsVertical())
        sz.cx += pane_.Measure(false, sz.cy).cx;
    else
        sz.cy += pane_.Measure(true, sz.cx).cy;
}

void BarCtrl::FrameAdd(Ctrl& parent)
{
    parent.AddChild(this);
}

void BarCtrl::FrameRemove()
{
    Detach();
}

Value BarCtrl::GetBackdrop() const
{
    return Value();
}

void BarCtrl::Clear()
{
    separators_.Clear();
    sizers_.Clear();
    // The counters index the pools, so they must return to zero when the pools are emptied.
    separators_used_ = sizers_used_ = 0;
    pane_.RemoveAll();
}

void BarCtrl::BeginReuse()
{
    separators_used_ = sizers_used_ = 0;
    pane_.ClearEntries();
}

void BarCtrl::EndReuse()
{
    // Runs after the last adder: with five separators pooled and three taken, the last two are
    // deleted.
    separators_.Truncate(separators_used_);
    sizers_.Truncate(sizers_used_);
}

void BarCtrl::SyncBarLayout()
{
    // A new arrangement can change the thickness of a bar in a frame, and only its parent can give
    // it different room.
    if (GetParent() && InFrame())
        GetParent()->SyncLayout();
    else
        Layout();
}

BarCtrl& BarCtrl::SetAlign(int align)
{
    align_ = align;
    SyncBarLayout();
    return *this;
}

BarCtrl& BarCtrl::SetSeparatorMargins(int left, int right)
{
    // Separators already added keep their margins; the new ones apply from the next AddSeparator
    // on.
    separator_margin_left_ = left;
    separator_margin_right_ = right;
    return *this;
}

BarCtrl& BarCtrl::SetSeparatorStyle(const SeparatorCtrlStyle& s)
{
    // Only the address is kept, so the style must outlive its use by this bar.
    separator_style_ = &s;
    return *this;
}

void BarCtrl::PaintBar(Draw& w, const SeparatorCtrlStyle& separator, const Value& look,
                       const Value& gutter_look, int gutter_width)
{
    Rect r = pane_.GetRect();
    // Moves the origin to the pane's corner, since the pane paints in its own coordinates; Restore
    // has to match it.
    w.ClipAndMove(r);
    pane_.PaintBar(w, separator, look, gutter_look, gutter_width);
    w.Restore();
}

BarCtrl* BarCtrl::FindBarCtrl(Ctrl* ctrl)
{
    for (Ctrl* c = ctrl; c; c = c->GetParent())
        if (BarCtrl* bar = dynamic_cast<BarCtrl*>(c))
            return bar;
    return nullptr;
}

void BarCtrl::SendHelpLine(Ctrl* ctrl)
{
    if (!ctrl)
        return;
    String text = ctrl->GetHelpLine();
    // An entry without a help line leaves the previous line showing.
    if (text.IsEmpty())
        return;
    if (BarCtrl* bar = FindBarCtrl(ctrl))
        bar->ShowHelp(text);
}

void BarCtrl::ClearHelpLine(Ctrl* ctrl)
{
    if (BarCtrl* bar = FindBarCtrl(ctrl))
        bar->ShowHelp(String());
}

// An entry entered by the mouse both takes the focus and reports its line; the receiver hears each
// change once.
void BarCtrl::ShowHelp(const String& text)
{
    if (text == last_help_)
        return;
    // Stored before the call, so a receiver that causes another report is compared with the new
    // text.
    last_help_ = text;
    Callback1<const String&>(OnHelp).Invoke(text);
}

}
