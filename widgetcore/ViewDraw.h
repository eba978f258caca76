// ViewDraw: drawing on a control's view outside WM_PAINT, straight onto its window, for feedback that
// cannot wait for the next paint (a tracking line, a drag mark). Unlike the painting of a control it
// is not clipped by anything over the control, and what it draws lasts only until the area is next
// painted.
#pragma once

#include "widgetcore/Ctrl.h"

#include "draw/SystemDraw.h"

namespace Jov {

class ViewDraw : public SystemDraw {
public:
    // The origin at the view's top-left corner, clipped to the part of the view its ancestors leave
    // visible. Without a window it draws nowhere.
    explicit ViewDraw(Ctrl* c);
    ~ViewDraw() override;

private:
    HWND hwnd_;
};

}
