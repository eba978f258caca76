/*
 * Sets two buttons into the frame of a control and takes their room from its view. The setters
 * store a value and ask the control, found as the parent of inc, for a new layout; FrameLayout
 * then shows, hides and places the buttons from the stored values. Before FrameAdd there is no
 * parent, so the setters only store.
 */
#include "widgets/SpinButtons.h"

#include "draw/CtrlsImg.h"
#include "draw/Look.h"

#include <algorithm>

namespace Jov {

namespace {

// The edge-button looks of the four states with the arrow drawn over each in the state's mono colour.
void SetArrowLooks(ButtonStyle& st, const Image& arrow)
{
    const Image edge[4] = {CtrlsImg::EB(), CtrlsImg::EBh(), CtrlsImg::EBp(), CtrlsImg::EBd()};
    for (int i = 0; i < 4; i++)
        st.look[i] = LookWithImage(Value(edge[i]), arrow, st.monoColor[i], Point(0, 0));
}

}

void SpinButtonsStyle::Init()
{
    // The copies come first because SetArrowLooks takes its inks from the copied monoColor and
    // replaces the copied looks.
    CopyLookStyle(inc, Button::NormalStyle());
    CopyLookStyle(dec, Button::NormalStyle());
    SetArrowLooks(inc, CtrlsImg::SpU());
    SetArrowLooks(dec, CtrlsImg::SpD());
    width = 12;
}

const SpinButtonsStyle& SpinButtons::DefaultStyle()
{
    static SpinButtonsStyle record, standard;
    return AccessLookStyle(record, standard, [] { DefaultStyle(); });
}

// style_ starts as null so that the address test in SetStyle cannot return early and the buttons
// receive their first styles.
SpinButtons::SpinButtons()
    : shown_(true), sidebyside_(false), style_(nullptr)
{
    inc.WantFocus(false);
    dec.WantFocus(false);
    SetStyle(DefaultStyle());
}

SpinButtons::~SpinButtons() {}

SpinButtons& SpinButtons::SetStyle(const SpinButtonsStyle& style)
{
    if (style_ == &style)
        return *this;
    style_ = &style;
    inc.SetStyle(style.inc);
    dec.SetStyle(style.dec);
    RelayoutOwner();
    return *this;
}

SpinButtons& SpinButtons::Show(bool b)
{
    shown_ = b;
    RelayoutOwner();
    return *this;
}

SpinButtons& SpinButtons::SetSideBySide(bool b)
{
    sidebyside_ = b;
    RelayoutOwner();
    return *this;
}

void SpinButtons::RelayoutOwner()
{
    if (Ctrl* owner = inc.GetParent())
        owner->Relayout();
}

void SpinButtons::FrameAdd(Ctrl& parent)
{
    parent.AddChild(&inc);
    parent.AddChild(&dec);
}

void SpinButtons::FrameRemove()
{
    inc.Detach();
    dec.Detach();
}

void SpinButtons::FrameLayout(Rect& r)
{
    // Returning before r is touched leaves the whole rectangle to the view.
    if (!shown_) {
        inc.Hide();
        dec.Hide();
        return;
    }
    inc.Show();
    dec.Show();
    int h = r.GetHeight();
    // The half-width limit keeps two buttons side by side from overlapping: with a style width of
    // 12, a control 20 wide gets buttons of 10.
    int w = std::min(style_->width, r.GetWidth() / 2);
    if (sidebyside_) {
        dec.SetFrameRect(r.left, r.top, w, h);
        inc.SetFrameRect(r.right - w, r.top, w, h);
        r.left += w;
        r.right -= w;
    }
    else {
        inc.SetFrameRect(r.right - w, r.top, w, h / 2);
        // dec takes the odd pixel: a height of 21 is split into 10 for inc and 11 for dec.
        dec.SetFrameRect(r.right - w, r.top + h / 2, w, h - h / 2);
        r.right -= w;
    }
}

void SpinButtons::FrameAddSize(Size& sz)
{
    // The bool counts as 0 or 1, so a width of 100 with 12-pixel buttons grows to 112 stacked and
    // 124 side by side.
    sz.cx += (1 + sidebyside_) * std::min(style_->width, sz.cx / 2);
}

}
