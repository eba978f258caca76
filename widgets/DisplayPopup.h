// DisplayPopup: a frameless pop-up over a cell whose value does not fit it, showing the whole value
// through the cell's own display. Unlike a tool tip it is transparent to the user's intent: mouse
// events on it reach the owner as if they had happened on the cell, and it goes away as soon as the
// mouse leaves the cell, a drag starts or the owner's window loses the focus.
#pragma once

#include "widgetcore/Ctrl.h"

#include "draw/Display.h"
#include "foundation/IntrusiveLink.h"

namespace Jov {

class DisplayPopup : public Ctrl, public Link<DisplayPopup, 1> {
public:
    DisplayPopup();
    ~DisplayPopup() override;

    void Paint(Draw& w) override;
    void MouseMove(Point p, dword keyflags) override;
    void LeftDown(Point p, dword keyflags) override;
    void LeftDouble(Point p, dword keyflags) override;
    void LeftDrag(Point p, dword keyflags) override;
    void LeftUp(Point p, dword keyflags) override;
    void RightDown(Point p, dword keyflags) override;
    void MouseWheel(Point p, int zdelta, dword keyflags) override;
    void MouseLeave() override;

    // item is the cell in the owner's view; an unchanged call (the margin aside) only repaints.
    void Set(Ctrl* owner, const Rect& item, const Value& v, const Display* d, Color ink, Color paper,
             dword style, int margin = 0);
    void Cancel();
    bool IsOpen() const                  { return Ctrl::IsOpen(); }
    bool MouseOnSelfOrOwner() const;

    const Rect& GetItem() const          { return item_; }
    const Rect& GetScreenItem() const    { return screenItem_; }

    // Every pop-up follows a focus change: one whose owner's window lost the focus closes.
    static bool StateHook(Ctrl* ctrl, int reason);

private:
    WeakPtr<Ctrl>  owner_;
    Rect           item_;
    Rect           screenItem_;
    Value          value_;
    const Display* display_;
    Color          ink_;
    Color          paper_;
    dword          style_;
    int            margin_;

    void  Sync();
    bool  MayShow() const;
    Point ToOwnerPoint(Point p) const;
};

// The head of the list of every DisplayPopup alive.
Link<DisplayPopup, 1>& DisplayPopupList();

}
