// FrameCtrl<T>: a control that is at the same time a frame of its parent. Attached as a frame it
// becomes a child of that control and places itself in the frame area from its FrameLayout
// (PlaceFrameTop and the like); detached, it leaves the control.
#pragma once

#include "Ctrl.h"
#include "CtrlFrame.h"

namespace Jov {

template <class T>
class FrameCtrl : public T, public CtrlFrame {
public:
    using T::T;

    void FrameAdd(Ctrl& parent) override { parent.AddChild(this); }
    void FrameRemove() override          { this->Ctrl::Detach(); }
};

}
