/*
 * Shows a cell's whole value over the cell and keeps that window in step with the mouse, drags and
 * the focus. Set stores the cell and its value, and Sync alone decides from the stored state
 * whether the window opens, moves or closes. Clearing display_ and calling Sync is therefore the
 * way to close it. Mouse input is translated to the owner's coordinates and passed on. The living
 * pop-ups form a circular list, which a shared state hook walks when the focus changes.
 */
#include "widgets/DisplayPopup.h"

#include "widgets/BorderFrame.h"

#include "draw/LookVars.h"

#include <algorithm>

namespace Jov {

namespace {

// The head is no DisplayPopup; the list code only ever compares and relinks through this pointer.
DisplayPopup* Head()
{
    return static_cast<DisplayPopup*>(&DisplayPopupList());
}

// Native window rectangles are 16-bit: a value too large for that is cut, never wrapped around.
int Clamp16(int64 v)
{
    return int(std::max<int64>(-32768, std::min<int64>(v, 32767)));
}

}

Link<DisplayPopup, 1>& DisplayPopupList()
{
    static Link<DisplayPopup, 1> head;
    return head;
}

DisplayPopup::DisplayPopup()
    : item_(Null), screenItem_(Null), display_(nullptr), ink_(Null), paper_(Null), style_(0),
      margin_(0)
{
    // The hook is installed once, with the first pop-up, and serves all later ones through the
    // list.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Ctrl::AddStateHook(&DisplayPopup::StateHook);
    }
    SetFrame(DarkOutlineFrame());
    LinkBefore(Head());
}

DisplayPopup::~DisplayPopup()
{
    Unlink();
}

void DisplayPopup::Set(Ctrl* owner, const Rect& item, const Value& v, const Display* d, Color ink,
                       Color paper, dword style, int margin)
{
    // After a Cancel or MouseLeave display_ is null, so the same call with a real display counts
    // as a change and can open the pop-up again.
    if (owner == owner_.Get() && item == item_ && v == value_ && d == display_ && ink == ink_ &&
        paper == paper_ && style == style_) {
        Refresh();
        return;
    }
    owner_ = owner;
    item_ = item;
    value_ = v;
    display_ = d;
    ink_ = ink;
    paper_ = paper;
    style_ = style;
    margin_ = margin;
    Sync();
}

void DisplayPopup::Cancel()
{
    display_ = nullptr;
    Sync();
}

bool DisplayPopup::MouseOnSelfOrOwner() const
{
    Ctrl* m = GetMouseCtrl();
    return m && (m == this || m == owner_.Get());
}

bool DisplayPopup::MayShow() const
{
    // The owner is held weakly: once it is gone this yields null and the pop-up may not show.
    Ctrl* owner = owner_.Get();
    if (!display_ || !owner)
        return false;
    Ctrl* target = GetDragTarget();
    return target != owner && target != this && owner->GetTopCtrl()->HasFocusDeep();
}

void DisplayPopup::Sync()
{
    if (MayShow()) {
        Ctrl* owner = owner_.Get();
        Size  s = display_->PreferredSize(value_);
        // The sum is made in 64 bits, so a huge preferred size plus the margins cannot overflow
        // before Clamp16 cuts it.
        int64 cx = int64(s.cx) + 2 * int64(margin_);
        if (item_.GetWidth() < cx || item_.GetHeight() < s.cy) {
            Point at = owner->GetScreenView().TopLeft();
            // The window never gets smaller than the cell, and goes one pixel beyond on each side.
            // With a cell from 10 to 60, a cx of 84 and the owner's view at 100, right is 94 and
            // the window spans 109 to 195.
            int64 right = std::max<int64>(item_.left + cx, item_.right);
            int64 bottom = std::max<int64>(int64(item_.top) + s.cy, item_.bottom);
            Rect r(Clamp16(int64(item_.left) - 1 + at.x), Clamp16(int64(item_.top) - 1 + at.y),
                   Clamp16(right + 1 + at.x), Clamp16(bottom + 1 + at.y));
            // This is the cell alone in screen coordinates, not the larger window; MouseMove tests
            // against it.
            screenItem_ = item_;
            screenItem_.Offset(at);
            SetRect(r);
            if (!IsOpen())
                OpenPopup(owner, true, false, false, false);
            Refresh();
            return;
        }
    }
    // Reached when showing is not allowed and also when the value fits its cell, so a pop-up left
    // from a longer value closes.
    if (IsOpen())
        Close();
}

void DisplayPopup::Paint(Draw& w)
{
    Rect r(Point(0, 0), GetSize());
    w.FillRect(r, LookPaper());
    if (!display_)
        return;
    display_->PaintPaper(w, r, value_, ink_, paper_, style_);
    r.left += margin_;
    display_->PaintValue(w, r, value_, ink_, paper_, style_);
}

Point DisplayPopup::ToOwnerPoint(Point p) const
{
    // The way leads through screen coordinates, since the two views have different origins.
    // Without an owner the point comes back unchanged.
    Ctrl* owner = owner_.Get();
    return owner ? p + GetScreenView().TopLeft() - owner->GetScreenView().TopLeft() : p;
}

void DisplayPopup::MouseMove(Point p, dword)
{
    // The window reaches beyond the cell, so being inside it is not enough: with a cell at 110 to
    // 160 on the screen, a mouse at 170 closes a pop-up that extends to 195.
    if (!screenItem_.Contains(p + GetScreenView().TopLeft()))
        MouseLeave();
}

void DisplayPopup::MouseLeave()
{
    display_ = nullptr;
    Sync();
}

void DisplayPopup::LeftDown(Point p, dword keyflags)
{
    if (Ctrl* owner = owner_.Get())
        owner->LeftDown(ToOwnerPoint(p), keyflags);
}

void DisplayPopup::LeftDouble(Point p, dword keyflags)
{
    if (Ctrl* owner = owner_.Get())
        owner->LeftDouble(ToOwnerPoint(p), keyflags);
}

void DisplayPopup::LeftUp(Point p, dword keyflags)
{
    if (Ctrl* owner = owner_.Get())
        owner->LeftUp(ToOwnerPoint(p), keyflags);
}

void DisplayPopup::RightDown(Point p, dword keyflags)
{
    if (Ctrl* owner = owner_.Get())
        owner->RightDown(ToOwnerPoint(p), keyflags);
}

void DisplayPopup::MouseWheel(Point p, int zdelta, dword keyflags)
{
    if (Ctrl* owner = owner_.Get())
        owner->MouseWheel(ToOwnerPoint(p), zdelta, keyflags);
}

// The point is taken while the pop-up still stands where the press happened.
void DisplayPopup::LeftDrag(Point p, dword keyflags)
{
    Point q = ToOwnerPoint(p);
    display_ = nullptr;
    Sync();
    if (Ctrl* owner = owner_.Get())
        owner->LeftDrag(q, keyflags);
}

bool DisplayPopup::StateHook(Ctrl*, int reason)
{
    const int FOCUS = 10;
    // Sync rather than a plain close: a pop-up whose owner's window holds the focus stays, or
    // opens again if its display is still set.
    if (reason == FOCUS)
        for (DisplayPopup* p = DisplayPopupList().GetNext(); p != Head(); p = p->Link<DisplayPopup, 1>::GetNext())
            p->Sync();
    return false;
}

}
