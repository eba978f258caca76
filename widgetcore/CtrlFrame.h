// Frames: objects that take room around a control's view and paint it (a border, an edge, or a
// whole control such as a scroll bar placed at an edge). A control lists its frames outermost
// first and owns none of them: they are shared singletons or members of the widget that installs
// them. Unlike a window's non-client area, frames stack and each may be a control itself.
#pragma once

#include "foundation/Rect.h"

namespace Jov {

class Ctrl;
class Draw;

class CtrlFrame {
public:
    // Shrinks r by the room the frame takes (placing frame controls in that room).
    virtual void FrameLayout(Rect& r) = 0;
    // Grows sz by the room the frame takes.
    virtual void FrameAddSize(Size& sz) = 0;
    // Paints the frame inside r, the rectangle it was given by FrameLayout.
    virtual void FramePaint(Draw& w, const Rect& r);
    virtual void FrameAdd(Ctrl& parent);
    virtual void FrameRemove();
    // Pixels the frame paints beyond the control's rectangle.
    virtual int  FramePaintOverflow() const;
    virtual ~CtrlFrame() {}
};

// Takes no room and paints nothing; every new control starts with it as frame 0.
class NullFrameClass : public CtrlFrame {
public:
    void FrameLayout(Rect&) override {}
    void FrameAddSize(Size&) override {}
    void FramePaint(Draw&, const Rect&) override {}
};

// The one process-wide NullFrameClass, built on first use.
CtrlFrame& NullFrame();

// Place a frame control along an edge of the free rectangle r and take its room from r. A null c
// does nothing; a control whose own visible flag is clear is placed with zero thickness.
void PlaceFrameTop(Rect& r, Ctrl* c, int cy);
void PlaceFrameBottom(Rect& r, Ctrl* c, int cy);
void PlaceFrameLeft(Rect& r, Ctrl* c, int cx);
void PlaceFrameRight(Rect& r, Ctrl* c, int cx);

}
