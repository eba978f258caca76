// ScrollBar: a control that is also a frame of the view it scrolls, a strip along the view's bottom
// (horizontal) or right edge (vertical). It maps the owner's logical position, page and total onto
// a thumb in pixels and back; arrows, page clicks, thumb drags, keys and the wheel move the position.
// Unlike a native scroll bar it holds the position itself: the owner reads it in OnScroll (any
// change) or OnAction (a change the user made), and the bar never takes the focus.
#pragma once

#include "widgets/Button.h"
#include "widgets/ScrollBarStyle.h"

#include "widgetcore/FrameCtrl.h"

namespace Jov {

class ScrollBar : public FrameCtrl<Ctrl> {
public:
    ScrollBar();

    void  Paint(Draw& w) override;
    void  CancelInteraction() override;
    void  MouseEnter(Point p, dword keyflags) override;
    void  MouseMove(Point p, dword keyflags) override;
    void  LeftDown(Point p, dword keyflags) override;
    void  LeftRepeat(Point p, dword keyflags) override;
    void  LeftUp(Point p, dword keyflags) override;
    void  MouseLeave() override;
    void  Layout() override;
    Size  GetStdSize() const override;

    void  FrameLayout(Rect& r) override;
    void  FrameAddSize(Size& sz) override;

    // --- Logical side ---
    // Clamps the position to 0 .. max(total - page, 0) and moves the thumb; true when the position
    // changed (OnScroll ran). Never runs the action.
    bool  Set(int position);
    // The bar is useful when total > page > 0: auto-hide shows it only then, auto-disable enables
    // its arrows only then.
    void  Set(int position, int page, int total);
    void  SetPage(int page)             { Set(position_, page, total_); }
    void  SetTotal(int total)           { Set(position_, page_, total); }
    ScrollBar& SetLine(int line)        { line_ = line; return *this; }
    ScrollBar& SetMinThumb(int m)       { minThumb_ = m; return *this; }
    // Set, then the action when the position changed.
    bool  MoveTo(int position);
    bool  PrevLine();
    bool  NextLine();
    bool  PrevPage();
    bool  NextPage();
    bool  MoveToBegin();
    bool  MoveToEnd();
    // A notch of 120 moves back by multiple lines; negative deltas move forward.
    bool  Wheel(int zdelta, int multiple = 3);
    // Scrolls just enough to show pos .. pos + size; no action runs.
    void  ScrollInto(int pos, int size);
    void  ScrollInto(int pos)           { ScrollInto(pos, line_); }
    // The owner's keys; false (nothing done) unless the bar is visible, enabled and not empty.
    bool  HorzKey(dword key);
    bool  VertKey(dword key, bool home_end = true);

    ScrollBar& SetAutoHide(bool b = true);
    ScrollBar& SetAutoDisable(bool b = true);
    ScrollBar& SetJump(bool b = true)   { SetFlag(JUMP, b); return *this; }
    ScrollBar& SetTrack(bool b = true)  { SetFlag(TRACK, b); return *this; }
    ScrollBar& SetStyle(const ScrollBarStyle& s);

    int   GetPos() const                { return position_; }
    int   GetPage() const               { return page_; }
    int   GetTotal() const              { return total_; }
    int   GetLine() const               { return line_; }
    int   GetMinThumb() const           { return minThumb_; }
    bool  IsHorz() const                { return flags_ & HORZ; }
    bool  IsJump() const                { return flags_ & JUMP; }
    bool  IsTrack() const               { return flags_ & TRACK; }
    bool  IsAutoHide() const            { return options_ & AUTOHIDE; }
    bool  IsAutoDisable() const         { return options_ & AUTODISABLE; }
    const ScrollBarStyle& GetStyle() const { return *style_; }

    // The parent's view size as if the bar were hidden, respectively shown; (0, 0) unless the bar
    // lies in its parent's frame area.
    Size  GetViewSize() const;
    Size  GetReducedViewSize() const;
    int   HV(int h, int v) const        { return IsHorz() ? h : v; }

    // --- Thumb and parts ---
    int   GetThumbPos() const           { return thumbPos_; }
    int   GetThumbSize() const          { return thumbSize_; }
    // Stores the thumb clamped into the track; true (and a refresh) when it changed.
    bool  SetThumb(int pos, int size);
    // The position the thumb's pixels give, stored as is; then the action and OnScroll.
    void  ThumbToPosition();
    // Moves the thumb to the mouse less the drag offset.
    void  Drag(Point p);
    // The track between the arrows, and within it part 0 (page before), 1 (page after), 2 (thumb).
    Rect  GetSliderRect() const;
    Rect  GetPartRect(int part) const;
    // The part under the mouse, thumb first; -1 for none.
    int   GetMousePart() const;
    int   GetPushedPart() const         { return pushedPart_; }
    int   GetHotPart() const            { return hotPart_; }
    // The arrow length the layout gives: the style's, or 0 when the bar is too short for them.
    int   GetArrowLength() const;

    Button& PrevButton()                { return prev_; }
    Button& Prev2Button()               { return prev2_; }
    Button& NextButton()                { return next_; }
    Button& Next2Button()               { return next2_; }

    static const ScrollBarStyle& DefaultStyle();

protected:
    enum : byte { HORZ = 1, JUMP = 2, TRACK = 4 };
    enum : byte { AUTOHIDE = 1, AUTODISABLE = 2 };

    void  SetFlag(byte flag, bool b)    { flags_ = b ? flags_ | flag : flags_ & ~flag; }
    void  SetHorz();

private:
    int   TrackLength() const;
    int   EffectiveMinThumb() const;
    int   SecondArrowsShown() const;
    void  RefreshTrack();
    void  PaintPart(Draw& w, const Rect& area, int part, int pressed);
    void  ArrowBack();
    void  ArrowForward();
    void  ArrowBackPush();
    void  ArrowForwardPush();

    int                   thumbPos_;
    int                   thumbSize_;
    byte                  flags_;
    int                   dragOffset_;
    signed char           pushedPart_;
    signed char           hotPart_;
    Button                prev_, prev2_, next_, next2_;
    int                   position_;
    int                   page_;
    int                   total_;
    int                   line_;
    int                   minThumb_;
    byte                  options_;
    const ScrollBarStyle* style_;

public:
    Callback OnScroll;
    Callback OnVisibility;
    Callback OnLeftClick;
};

class HScrollBar : public ScrollBar {
public:
    HScrollBar()                        { SetHorz(); }
};

class VScrollBar : public ScrollBar {
};

}
