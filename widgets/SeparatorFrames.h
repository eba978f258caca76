// Thin frames along one edge: the separator frames take 2 pixels for a shadow line and a light line,
// and the info frames are the sunken cells of status-bar fields, with a 2-pixel face strip on one side
// that keeps neighbouring fields apart. All are stateless, shared through the functions below.
#pragma once

#include "widgetcore/CtrlFrame.h"

namespace Jov {

// The top line paints look values (a skin may give it any look); the other three fill plain colours.
class TopSeparatorFrameCls : public CtrlFrame {
public:
    void FrameLayout(Rect& r) override;
    void FrameAddSize(Size& sz) override;
    void FramePaint(Draw& w, const Rect& r) override;
};

class LeftSeparatorFrameCls : public CtrlFrame {
public:
    void FrameLayout(Rect& r) override;
    void FrameAddSize(Size& sz) override;
    void FramePaint(Draw& w, const Rect& r) override;
};

class RightSeparatorFrameCls : public CtrlFrame {
public:
    void FrameLayout(Rect& r) override;
    void FrameAddSize(Size& sz) override;
    void FramePaint(Draw& w, const Rect& r) override;
};

class BottomSeparatorFrameCls : public CtrlFrame {
public:
    void FrameLayout(Rect& r) override;
    void FrameAddSize(Size& sz) override;
    void FramePaint(Draw& w, const Rect& r) override;
};

// The face strip on the right: the cell of a field laid out from the left.
class LeftInfoFrameCls : public CtrlFrame {
public:
    void FrameLayout(Rect& r) override;
    void FrameAddSize(Size& sz) override;
    void FramePaint(Draw& w, const Rect& r) override;
};

// The face strip on the left: the cell of a field laid out from the right.
class RightInfoFrameCls : public CtrlFrame {
public:
    void FrameLayout(Rect& r) override;
    void FrameAddSize(Size& sz) override;
    void FramePaint(Draw& w, const Rect& r) override;
};

CtrlFrame& TopSeparatorFrame();
CtrlFrame& LeftSeparatorFrame();
CtrlFrame& RightSeparatorFrame();
CtrlFrame& BottomSeparatorFrame();
CtrlFrame& LeftInfoFrame();
CtrlFrame& RightInfoFrame();

}
