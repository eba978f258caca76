/*
 * Paints one look over the status bar and its top strip, and places the bar along the bottom of
 * the control it frames. The bar is thus a control with frames of its own and also a frame of its
 * parent.
 */
#include "widgets/StatusBar.h"

#include "draw/DrawInterface.h"
#include "draw/Look.h"
#include "draw/LookVars.h"

#include <algorithm>

namespace Jov {

void StatusBarStyle::Init()
{
    look = LookFace();
}

const StatusBarStyle& StatusBar::DefaultStyle()
{
    static StatusBarStyle record, standard;
    return AccessLookStyle(record, standard, [] { DefaultStyle(); });
}

StatusBar::TopFrame::TopFrame()
    : style_(&StatusBar::DefaultStyle())
{
}

void StatusBar::TopFrame::FrameLayout(Rect& r)
{
    r.top += 2;
}

void StatusBar::TopFrame::FrameAddSize(Size& sz)
{
    sz.cy += 2;
}

void StatusBar::TopFrame::FramePaint(Draw& w, const Rect& r)
{
    PaintLook(w, r, style_->look);
}

// A font height of 13 gives the minimum of 21, one of 20 gives 25.
StatusBar::StatusBar()
    : height_(std::max(Draw::StandardFontHeight() + 5, 21))
{
    SetFrame(0, topFrame_);
    AddFrame(grip_);
}

void StatusBar::Paint(Draw& w)
{
    // This is the whole bar in view coordinates, so its top lies above 0 by the height of the top
    // strip.
    PaintLook(w, GetScreenRect() - GetScreenView().TopLeft(), topFrame_.GetStyle().look);
    InfoCtrl::Paint(w);
}

void StatusBar::FrameLayout(Rect& r)
{
    PlaceFrameBottom(r, this, height_ ? height_ : r.GetWidth());
}

void StatusBar::FrameAddSize(Size& sz)
{
    if (IsShown())
        sz.cy += height_;
}

StatusBar& StatusBar::SetHeight(int cy)
{
    height_ = cy;
    RelayoutParent();
    return *this;
}

}
