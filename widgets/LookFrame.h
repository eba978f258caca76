// LookFrame: a frame painted by a look value (a colour, an image with hot-spot margins, a themed
// element), taking the look's margins as its room and painting the look's edge bands there. The look
// is either stored or asked from a function at every use, so a shared instance follows a look
// variable that skins replace.
#pragma once

#include "services/Value.h"
#include "widgetcore/CtrlFrame.h"

namespace Jov {

class LookFrame : public CtrlFrame {
public:
    LookFrame() {}
    explicit LookFrame(Value (*look)()) : look_function_(look) {}

    // Stores the look and forgets the look function.
    void  Set(const Value& look);
    Value GetLook() const;

    void FrameLayout(Rect& r) override;
    void FrameAddSize(Size& sz) override;
    void FramePaint(Draw& w, const Rect& r) override;

private:
    Value (*look_function_)() = nullptr;
    Value look_;
};

// The edge of list views and the rich-text viewer: the look variable LookViewEdge.
CtrlFrame& ViewEdgeFrame();

}
