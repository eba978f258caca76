// The logical side of the scroll bar: the position, page and total, the steps that move the
// position, and the keys an owner passes on. Sums and products of owner values run in 64 bits and
// are clamped back, so extreme totals and wheel deltas cannot wrap the position around.
#include "widgets/ScrollBar.h"

#include "services/CallbackBind.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace Jov {

namespace {

// Turns every request to scroll into a clamped position and a matching thumb. Arrow buttons, keys
// and the wheel each compute a target and hand it to MoveTo, which calls the one-argument Set and
// runs the action only if the position changed. Set itself places the thumb and invokes OnScroll
// on a change, so ScrollInto, which calls it directly, scrolls without the action. The
// three-argument Set stores page and total first, because the clamping and the thumb depend on
// them.
int ClampToInt(int64 v)
{
    return int(std::max<int64>(INT_MIN, std::min<int64>(INT_MAX, v)));
}

// K_CTRL is combined with the other codes in the tables below. FindKey compares whole values, so a
// key carrying an additional modifier bit matches no entry.
enum : dword {
    K_CTRL = 0x20000,
    K_PAGEUP = 0x10021, K_PAGEDOWN = 0x10022, K_END = 0x10023, K_HOME = 0x10024,
    K_LEFT = 0x10025, K_UP = 0x10026, K_RIGHT = 0x10027, K_DOWN = 0x10028,
};

struct StepKey {
    dword key;
    bool (ScrollBar::*step)();
};

const StepKey horzKeys[] = {
    { K_LEFT,           &ScrollBar::PrevLine },
    { K_RIGHT,          &ScrollBar::NextLine },
    { K_CTRL | K_LEFT,  &ScrollBar::PrevPage },
    { K_CTRL | K_RIGHT, &ScrollBar::NextPage },
    { K_HOME,           &ScrollBar::MoveToBegin },
    { K_END,            &ScrollBar::MoveToEnd },
};

const StepKey vertKeys[] = {
    { K_UP,                &ScrollBar::PrevLine },
    { K_DOWN,              &ScrollBar::NextLine },
    { K_PAGEUP,            &ScrollBar::PrevPage },
    { K_PAGEDOWN,          &ScrollBar::NextPage },
    { K_CTRL | K_HOME,     &ScrollBar::MoveToBegin },
    { K_CTRL | K_PAGEUP,   &ScrollBar::MoveToBegin },
    { K_CTRL | K_END,      &ScrollBar::MoveToEnd },
    { K_CTRL | K_PAGEDOWN, &ScrollBar::MoveToEnd },
};

// Home and End move the vertical bar only when its owner lets them (home_end).
const StepKey vertHomeEndKeys[] = {
    { K_HOME, &ScrollBar::MoveToBegin },
    { K_END,  &ScrollBar::MoveToEnd },
};

// zdelta x line x multiple / -120, truncated toward zero. Two ints multiply exactly in 64 bits; the
// third factor may not, and a step that large is clamped anyway.
int64 WheelStep(int zdelta, int line, int multiple)
{
    int64 a = int64(zdelta) * line;
    if (multiple == 0 || std::llabs(a) <= INT64_MAX / std::abs(int64(multiple)))
        return a * multiple / -120;
    // Dividing by -120 flips the sign, so a negative product is a forward step. Half the 64-bit
    // range leaves room for the caller to add the position without overflow.
    bool productNegative = (a < 0) != (multiple < 0);
    return productNegative ? INT64_MAX / 2 : INT64_MIN / 2;
}

template <size_t N>
const StepKey* FindKey(const StepKey (&table)[N], dword key)
{
    for (const StepKey& k : table)
        if (k.key == key)
            return &k;
    return nullptr;
}

}

ScrollBar::ScrollBar()
    : thumbPos_(0), thumbSize_(8), flags_(TRACK), dragOffset_(0), pushedPart_(-1), hotPart_(-1),
      position_(0), page_(0), total_(0), line_(1), minThumb_(16), options_(AUTODISABLE),
      style_(nullptr)
{
    WantFocus(false);
    Button* back[] = { &prev_, &prev2_ };
    Button* forward[] = { &next_, &next2_ };
    for (Button* b : back) {
        b->OnRepeat = MakeCallback(this, &ScrollBar::ArrowBack);
        b->OnPush = MakeCallback(this, &ScrollBar::ArrowBackPush);
    }
    for (Button* b : forward) {
        b->OnRepeat = MakeCallback(this, &ScrollBar::ArrowForward);
        b->OnPush = MakeCallback(this, &ScrollBar::ArrowForwardPush);
    }
    for (Button* b : { &prev_, &prev2_, &next_, &next2_ }) {
        AddChild(b);
        b->SetScrollStyle();
        b->WantFocus(false);
        b->Transparent();
    }
    // The layout and track calculations dereference style_, so it must be set before they run.
    style_ = &DefaultStyle();
    BackPaint(1);
}

void ScrollBar::ArrowBack()
{
    PrevLine();
}

void ScrollBar::ArrowForward()
{
    NextLine();
}

void ScrollBar::ArrowBackPush()
{
    PrevLine();
    OnLeftClick.Invoke();
}

void ScrollBar::ArrowForwardPush()
{
    NextLine();
    OnLeftClick.Invoke();
}

void ScrollBar::SetHorz()
{
    SetFlag(HORZ, true);
    Refresh();
    Relayout();
}

bool ScrollBar::Set(int position)
{
    int old = position_;
    // The last valid position is total less page, or 0 when everything fits: total 1000 and page
    // 100 allow 0 to 900.
    int64 top = std::max<int64>(int64(total_) - page_, 0);
    position_ = ClampToInt(std::max<int64>(std::min<int64>(position, top), 0));
    int L = TrackLength();
    int m = EffectiveMinThumb();
    double pos = 0, size = L;
    if (total_ > 0) {
        double ts = double(page_) * L / total_;
        // The thumb fills the track when the page covers the total. Past this test total_ exceeds
        // page_, so the division below cannot be by zero.
        if (ts >= L || ts < 0) {
            pos = 0;
            size = L;
        }
        else if (m >= ts) {
            // A thumb held at its minimum travels only L - m pixels. With total 10000, page 100,
            // track 200 and minimum 16, position 9900 gives 184, so the thumb still ends exactly
            // at the track's end.
            size = m;
            pos = double(position_) * (L - m) / (double(total_) - page_);
        }
        else {
            // With total 1000, page 100 and track 200 the thumb is 20 long, and position 450 puts
            // it at 90.
            size = ts;
            pos = double(position_) * L / total_;
        }
    }
    // Converting an out-of-range double to int is undefined, hence the limits.
    auto toInt = [](double v) {
        return v >= double(INT_MAX) ? INT_MAX : v <= double(INT_MIN) ? INT_MIN : int(v);
    };
    // Done before the unchanged-position return, since a new page, total or track length moves the
    // thumb even when the position stays.
    SetThumb(toInt(std::floor(pos)), toInt(std::ceil(size)));
    if (position_ == old)
        return false;
    RefreshTrack();
    OnScroll.Invoke();
    return true;
}

void ScrollBar::Set(int position, int page, int total)
{
    page_ = page;
    total_ = total;
    bool useful = total > page && page > 0;
    if (IsAutoHide() && useful != IsShown()) {
        Show(useful);
        OnVisibility.Invoke();
    }
    if (IsAutoDisable()) {
        if (prev_.IsEnabled() != useful)
            Refresh();
        for (Button* b : { &prev_, &prev2_, &next_, &next2_ })
            b->Enable(useful);
    }
    // Clamps the old position to the new limits: with page 100, cutting the total from 1000 to 300
    // moves position 450 to 200 and invokes OnScroll.
    Set(position);
}

bool ScrollBar::MoveTo(int position)
{
    if (!Set(position))
        return false;
    FireAction();
    return true;
}

bool ScrollBar::PrevLine()    { return MoveTo(ClampToInt(int64(position_) - line_)); }
bool ScrollBar::NextLine()    { return MoveTo(ClampToInt(int64(position_) + line_)); }
bool ScrollBar::MoveToBegin() { return MoveTo(0); }
bool ScrollBar::MoveToEnd()   { return MoveTo(ClampToInt(std::max<int64>(int64(total_) - page_, 0))); }

bool ScrollBar::PrevPage()
{
    return MoveTo(ClampToInt(int64(position_) - std::max<int64>(int64(page_) - line_, 1)));
}

bool ScrollBar::NextPage()
{
    return MoveTo(ClampToInt(int64(position_) + std::max<int64>(int64(page_) - line_, 1)));
}

bool ScrollBar::Wheel(int zdelta, int multiple)
{
    return MoveTo(ClampToInt(int64(position_) + WheelStep(zdelta, line_, multiple)));
}

void ScrollBar::ScrollInto(int pos, int size)
{
    int64 p = position_;
    // With position 0 and page 100, an item at 150 of size 20 scrolls to 70, its end at the page's
    // end.
    if (p + page_ - size < pos)
        p = int64(pos) + size - page_;
    // The minimum lets the item's start win when it lies before the view or the item is longer
    // than the page.
    Set(ClampToInt(std::min<int64>(pos, p)));
}

bool ScrollBar::HorzKey(dword key)
{
    if (!IsVisible() || !IsEnabled() || GetSize().cx <= 0 || GetSize().cy <= 0)
        return false;
    const StepKey* k = FindKey(horzKeys, key);
    if (k)
        (this->*k->step)();
    // True means the key is known, even if the bar was already at its limit and did not move.
    return k;
}

bool ScrollBar::VertKey(dword key, bool home_end)
{
    if (!IsVisible() || !IsEnabled() || GetSize().cx <= 0 || GetSize().cy <= 0)
        return false;
    const StepKey* k = FindKey(vertKeys, key);
    if (!k && home_end)
        k = FindKey(vertHomeEndKeys, key);
    if (k)
        (this->*k->step)();
    return k;
}

ScrollBar& ScrollBar::SetAutoHide(bool b)
{
    options_ = b ? options_ | AUTOHIDE : options_ & ~AUTOHIDE;
    if (b)
        Set(position_, page_, total_);
    else
        Show();
    // Runs whether or not the visibility changed.
    OnVisibility.Invoke();
    return *this;
}

ScrollBar& ScrollBar::SetAutoDisable(bool b)
{
    options_ = b ? options_ | AUTODISABLE : options_ & ~AUTODISABLE;
    if (!b) {
        if (!prev_.IsEnabled())
            Refresh();
        for (Button* btn : { &prev_, &prev2_, &next_, &next2_ })
            btn->Enable();
    }
    return *this;
}

ScrollBar& ScrollBar::SetStyle(const ScrollBarStyle& s)
{
    if (style_ != &s) {
        // Only the address is kept, so the style object must outlive its use by the bar.
        style_ = &s;
        Relayout();
        Refresh();
    }
    return *this;
}

Size ScrollBar::GetViewSize() const
{
    const Ctrl* parent = GetParent();
    if (!parent || !InFrame())
        return Size(0, 0);
    Size sz = parent->GetSize();
    // A shown vertical bar of 16 beside a 300 x 200 view gives 316 x 200; a hidden one adds
    // nothing.
    int add = IsShown() ? style_->barSize : 0;
    (IsHorz() ? sz.cy : sz.cx) += add;
    return sz;
}

Size ScrollBar::GetReducedViewSize() const
{
    const Ctrl* parent = GetParent();
    if (!parent || !InFrame())
        return Size(0, 0);
    Size sz = parent->GetSize();
    // The reverse case: a hidden vertical bar of 16 turns 300 x 200 into 284 x 200, while a shown
    // one has already taken its space.
    int cut = IsShown() ? 0 : style_->barSize;
    (IsHorz() ? sz.cy : sz.cx) -= cut;
    return sz;
}

}
