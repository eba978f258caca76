// ScrollBars: one frame holding a horizontal and a vertical scroll bar of a view and the box that
// fills the corner where they meet. The bars hide themselves when there is nothing to scroll
// (auto-hide), and the box shows by its mode: never, only when both bars show, or always.
#pragma once

#include "widgets/ScrollBar.h"
#include "widgets/SizeGrip.h"
#include "widgets/StaticRect.h"

namespace Jov {

class ScrollBars : public CtrlFrame {
public:
    ScrollBars();

    void FrameLayout(Rect& r) override;
    void FrameAddSize(Size& sz) override;
    void FramePaint(Draw& w, const Rect& r) override;
    void FrameAdd(Ctrl& parent) override;
    void FrameRemove() override;

    // True when either bar's position changed.
    bool Set(int x, int y);
    bool Set(Point p)                               { return Set(p.x, p.y); }
    void Set(Point position, Size page, Size total);
    void SetPage(int cx, int cy);
    void SetPage(Size page)                         { SetPage(page.cx, page.cy); }
    void SetTotal(int cx, int cy);
    void SetTotal(Size total)                       { SetTotal(total.cx, total.cy); }
    void SetLine(int x_line, int y_line);
    // True when either bar moved.
    bool ScrollInto(Point p, Size size);
    bool ScrollInto(Point p);
    bool Key(dword key);

    ScrollBars& SetAutoHide(bool b = true);
    ScrollBars& SetAutoDisable(bool b = true);
    ScrollBars& SetJump(bool b = true);
    ScrollBars& SetTrack(bool b = true);
    ScrollBars& SetNoBox()                          { return SetBoxMode(0); }
    ScrollBars& SetAutoBox()                        { return SetBoxMode(1); }
    ScrollBars& SetFixedBox()                       { return SetBoxMode(2); }
    // Takes box as the corner control, detaching the old one; a box that lives elsewhere joins the
    // bars' parent.
    ScrollBars& SetBox(Ctrl& box);

    Point GetPos() const                            { return Point(x.GetPos(), y.GetPos()); }
    int   GetBoxMode() const                        { return boxMode_; }
    Ctrl* GetBox() const                            { return box_; }
    Size  GetViewSize() const;
    Size  GetReducedViewSize() const;

private:
    ScrollBars& SetBoxMode(int mode);

    Ctrl*      box_;
    StaticRect boxCtrl_;
    int        boxMode_;

public:
    SizeGrip   grip;
    HScrollBar x;
    VScrollBar y;
    Callback   OnScroll;
    Callback   OnLeftClick;
};

}
