// Field frames: the sunken edge around value-entry controls. ActiveEdgeFrame follows the state of
// the control it frames (normal, mouse over, focused, disabled) through four looks the control owns;
// the XP frames are the flat outlines of the themed look; DefaultFieldFrame picks the frame of value
// fields for the current look at each call, so controls keep the frame they got until they ask again.
#pragma once

#include "services/Value.h"
#include "widgetcore/CtrlFrame.h"

namespace Jov {

class ActiveEdgeFrame : public CtrlFrame {
public:
    // edge: four looks (normal, mouse over, focused, disabled), not owned. Without active the frame
    // keeps no control and always paints the normal look.
    void Set(Ctrl& control, const Value* edge, bool active);
    // Set by the owning control as the mouse enters and leaves it.
    void SetMouseOver(bool b)       { mouseover_ = b; }

    // 0 without a control; else 3 disabled, 2 focused, 1 mouse over, 0 normal, the first that holds.
    int  GetLookIndex() const;

    void FrameLayout(Rect& r) override;
    void FrameAddSize(Size& sz) override;
    void FramePaint(Draw& w, const Rect& r) override;

private:
    const Value* edge_ = nullptr;
    Ctrl*        ctrl_ = nullptr;
    bool         mouseover_ = false;

    Value NormalLook() const;
};

// An outline in LookFieldFrame with a paper-coloured ring inside it: 2 pixels on every side.
class XPFieldFrameCls : public CtrlFrame {
public:
    void FrameLayout(Rect& r) override;
    void FrameAddSize(Size& sz) override;
    void FramePaint(Draw& w, const Rect& r) override;
};

// A single outline in LookFieldFrame: 1 pixel on every side.
class XPEditFieldFrameCls : public CtrlFrame {
public:
    void FrameLayout(Rect& r) override;
    void FrameAddSize(Size& sz) override;
    void FramePaint(Draw& w, const Rect& r) override;
};

CtrlFrame& XPFieldFrame();
CtrlFrame& XPEditFieldFrame();

// SunkenFrame in the classic look (LookGuiStyle below 2), XPFieldFrame in the themed look.
CtrlFrame& DefaultFieldFrame();

}
