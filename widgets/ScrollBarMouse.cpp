// The scroll bar under the mouse: a press on the thumb starts a drag, a press beside it pages (and
// keeps paging while the button is held, also once the thumb has passed the pointer), or in jump
// mode centres the thumb on the pointer. The thumb's pixels become the position during the drag in
// track mode, else once at the release.
#include "widgets/ScrollBar.h"

#include <algorithm>
#include <climits>

namespace Jov {

void ScrollBar::LeftDown(Point p, dword)
{
    pushedPart_ = GetMousePart();
    if (pushedPart_ == 2)
        dragOffset_ = HV(p.x, p.y) - thumbPos_;
    else if (IsJump()) {
        // The offset counts from the bar's start, as a thumb press does, so the track's start is
        // part of it: the thumb's middle lands under the pointer.
        Rect track = GetSliderRect();
        dragOffset_ = HV(track.left, track.top) + thumbSize_ / 2;
        Drag(p);
    }
    else if (pushedPart_ == 0)
        PrevPage();
    else
        NextPage();
    SetCapture();
    Refresh();
    OnLeftClick.Invoke();
}

void ScrollBar::LeftRepeat(Point, dword)
{
    if (IsJump() || pushedPart_ < 0 || pushedPart_ == 2)
        return;
    if (pushedPart_ == 1)
        NextPage();
    else
        PrevPage();
    Refresh();
}

void ScrollBar::MouseMove(Point p, dword)
{
    if (HasCapture() && pushedPart_ == 2)
        Drag(p);
    else if (GetMousePart() != hotPart_)
        Refresh();
}

void ScrollBar::Drag(Point p)
{
    int64 at = std::max<int64>(int64(HV(p.x, p.y)) - dragOffset_, 0);
    if (SetThumb(int(std::min<int64>(at, INT_MAX)), thumbSize_) && IsTrack())
        ThumbToPosition();
}

// Without tracking the thumb's place is applied only when this press moved it: a drag of the thumb
// or a jump. A page click has set the position already (applying the thumb's pixels would snap it
// back and run the action again), and a release whose press began elsewhere (no pushed part)
// moves nothing. The part is read first: giving up the capture cancels the interaction.
void ScrollBar::LeftUp(Point, dword)
{
    int pushed = pushedPart_;
    ReleaseCaptureIfHolder();
    if (!IsTrack() && (pushed == 2 || (IsJump() && pushed >= 0)))
        ThumbToPosition();
    Refresh();
    pushedPart_ = -1;
}

void ScrollBar::MouseEnter(Point, dword)
{
    Refresh();
}

void ScrollBar::MouseLeave()
{
    Refresh();
}

void ScrollBar::CancelInteraction()
{
    pushedPart_ = -1;
    hotPart_ = -1;
}

}
