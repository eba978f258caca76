// Where the scroll bar's pieces lie: the arrows at both ends (collapsed to nothing when the bar is
// too short for them), the track between them, and inside the track the thumb with the two page
// areas meeting under its middle. The thumb's pixels come from the position in Set and go back to
// a position in ThumbToPosition.
#include "widgets/ScrollBar.h"

#include "draw/DrawInterface.h"

#include <algorithm>
#include <climits>

namespace Jov {

int ScrollBar::SecondArrowsShown() const
{
    return IsHorz() ? style_->left2Shown + style_->right2Shown
                    : style_->up2Shown + style_->down2Shown;
}

int ScrollBar::GetArrowLength() const
{
    Size sz = GetSize();
    int a = style_->arrowSize;
    return int64(a) * (SecondArrowsShown() + 3) < HV(sz.cx, sz.cy) ? a : 0;
}

int ScrollBar::EffectiveMinThumb() const
{
    return std::max(style_->thumbMin, minThumb_);
}

int ScrollBar::TrackLength() const
{
    Rect r = GetSliderRect();
    return HV(r.GetWidth(), r.GetHeight());
}

Rect ScrollBar::GetSliderRect() const
{
    Size sz = GetSize();
    int b = GetArrowLength();
    int start = b;
    int end = HV(sz.cx, sz.cy) - b;
    if (IsHorz() ? style_->left2Shown : style_->up2Shown)
        end -= b;
    if (IsHorz() ? style_->right2Shown : style_->down2Shown)
        start += b;
    end = std::max(start, end);
    return IsHorz() ? Rect(start, 0, end, sz.cy) : Rect(0, start, sz.cx, end);
}

Rect ScrollBar::GetPartRect(int part) const
{
    Rect r = GetSliderRect();
    int off = HV(r.left, r.top);
    int o = style_->thumbOverlap;
    int t = thumbSize_ < style_->thumbMin ? 0 : thumbSize_;
    int64 at = int64(off) + thumbPos_;
    int64 from = HV(r.left, r.top);
    int64 to = HV(r.right, r.bottom);
    switch (part) {
    case 0: to = at - o + t / 2; break;
    case 1: from = at + o + t / 2; break;
    default: from = at - o; to = at + t + o; break;
    }
    int a = int(std::max<int64>(INT_MIN / 2, std::min<int64>(INT_MAX / 2, from)));
    int b = int(std::max<int64>(INT_MIN / 2, std::min<int64>(INT_MAX / 2, to)));
    return IsHorz() ? Rect(a, r.top, b, r.bottom) : Rect(r.left, a, r.right, b);
}

int ScrollBar::GetMousePart() const
{
    for (int part : { 2, 1, 0 })
        if (HasMouseIn(GetPartRect(part)))
            return part;
    return -1;
}

bool ScrollBar::SetThumb(int pos, int size)
{
    int L = TrackLength();
    int oldPos = thumbPos_, oldSize = thumbSize_;
    thumbSize_ = std::min(size, L);
    thumbPos_ = std::max(std::min(pos, L - thumbSize_), 0);
    if (thumbPos_ == oldPos && thumbSize_ == oldSize)
        return false;
    RefreshTrack();
    return true;
}

// A moved thumb changes the pixels of the track and of the thumb's overlap past its ends only: the
// arrows, which the theme may paint at some cost, are not painted again for it.
void ScrollBar::RefreshTrack()
{
    Rect r = GetSliderRect();
    int o = std::max(style_->thumbOverlap, 0);
    Refresh(IsHorz() ? r.Inflated(o, 0) : r.Inflated(0, o));
}

void ScrollBar::ThumbToPosition()
{
    int L = TrackLength();
    int m = EffectiveMinThumb();
    int p = thumbPos_, t = thumbSize_;
    int64 range = int64(total_) - page_;
    int64 pos;
    if (L < m || L <= 0 || total_ <= page_)
        pos = 0;
    else if (p == L - t)
        pos = range;
    else if (t == m)
        pos = int64(p) * range / (L - t);
    else
        pos = int64(p) * total_ / L;
    position_ = int(std::max<int64>(INT_MIN, std::min<int64>(INT_MAX, pos)));
    FireAction();
    OnScroll.Invoke();
}

void ScrollBar::Layout()
{
    Size sz = GetSize();
    int b = GetArrowLength();
    const ScrollBarStyle& s = *style_;
    if (IsHorz()) {
        prev_.SetStyle(s.left).SetRect(0, 0, b, sz.cy);
        next_.SetStyle(s.right).SetRect(sz.cx - b, 0, b, sz.cy);
        prev2_.SetStyle(s.left2).SetRect(sz.cx - 2 * b, 0, b, sz.cy);
        next2_.SetStyle(s.right2).SetRect(b, 0, b, sz.cy);
        prev2_.Show(s.left2Shown);
        next2_.Show(s.right2Shown);
    }
    else {
        prev_.SetStyle(s.up).SetRect(0, 0, sz.cx, b);
        next_.SetStyle(s.down).SetRect(0, sz.cy - b, sz.cx, b);
        prev2_.SetStyle(s.up2).SetRect(0, sz.cy - 2 * b, sz.cx, b);
        next2_.SetStyle(s.down2).SetRect(0, b, sz.cx, b);
        prev2_.Show(s.up2Shown);
        next2_.Show(s.down2Shown);
    }
    Set(position_);
    Refresh();
}

Size ScrollBar::GetStdSize() const
{
    int n = Draw::StandardFontHeight() + 4;
    return Size(n, n);
}

void ScrollBar::FrameLayout(Rect& r)
{
    if (IsHorz())
        PlaceFrameBottom(r, this, style_->barSize);
    else
        PlaceFrameRight(r, this, style_->barSize);
}

void ScrollBar::FrameAddSize(Size& sz)
{
    (IsHorz() ? sz.cy : sz.cx) += style_->barSize;
}

}
