// Controls as frame strips: FrameLR and FrameTB make a control T a frame of another control that
// takes a strip of a set thickness at one side (0: as thick as the area is high, or wide, a square
// end). FrameRight and FrameBottom place the strip at the right and bottom edges. A hidden strip takes
// no room. The strip is a child of the framed control while attached, never a focus stop by default.
#pragma once

#include "draw/LookVars.h"
#include "widgetcore/FrameCtrl.h"

namespace Jov {

template <class T>
class FrameLR : public FrameCtrl<T> {
public:
    FrameLR() { this->WantFocus(false); }

    // A changed width lays the framed control out again.
    FrameLR& SetWidth(int cx)
    {
        if (cx != cx_) {
            cx_ = cx;
            this->RelayoutParent();
        }
        return *this;
    }
    int GetWidth() const { return cx_; }

    void FrameAddSize(Size& sz) override
    {
        if (this->IsShown())
            sz.cx += cx_ ? cx_ : sz.cy;
    }

private:
    int cx_ = 0;
};

// At width 0 the strip asks for a square end in FrameAddSize but takes the edge-button width when
// laid out, the width of a scroll bar's arrows.
template <class T>
class FrameRight : public FrameLR<T> {
public:
    void FrameLayout(Rect& r) override
    {
        int cx = this->GetWidth();
        PlaceFrameRight(r, this, cx ? cx : LookEdgeButtonWidth());
    }
};

template <class T>
class FrameTB : public FrameCtrl<T> {
public:
    FrameTB() { this->WantFocus(false); }

    // A changed height lays the framed control out again.
    FrameTB& SetHeight(int cy)
    {
        if (cy != cy_) {
            cy_ = cy;
            this->RelayoutParent();
        }
        return *this;
    }
    int GetHeight() const { return cy_; }

    void FrameAddSize(Size& sz) override
    {
        if (this->IsShown())
            sz.cy += cy_ ? cy_ : sz.cx;
    }

private:
    int cy_ = 0;
};

template <class T>
class FrameBottom : public FrameTB<T> {
public:
    void FrameLayout(Rect& r) override
    {
        int cy = this->GetHeight();
        PlaceFrameBottom(r, this, cy ? cy : r.GetWidth());
    }
};

}
