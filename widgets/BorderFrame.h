// Border frames: rings of look colours around a control, one ring per pixel, read from a static
// table of colour functions at every paint, so a change of the look recolours every border at once.
// The frames are stateless and shared: each function below returns one instance built on first use,
// which controls hold by pointer in their frame lists.
#pragma once

#include "draw/DrawFrames.h"
#include "widgetcore/CtrlFrame.h"

namespace Jov {

// The ring tables, outside ring first.
const BorderColors* DarkOutlineBorder();
const BorderColors* SunkenBorder();
const BorderColors* RaisedBorder();
const BorderColors* RaisedButtonBorder();
const BorderColors* ThinSunkenBorder();
const BorderColors* ThinRaisedBorder();
const BorderColors* FlatMenuBorder();
const BorderColors* OutlinedButtonBorder();
const BorderColors* OutlinedPressedBorder();
const BorderColors* SoftRaisedBorder();

// Takes n pixels on every side for its n rings. A control too small for the rings (either side below
// 2n) keeps its whole rectangle and gets no rings, yet its added size still counts them.
class BorderFrame : public CtrlFrame {
public:
    explicit BorderFrame(const BorderColors* border) : border_(border) {}

    void FrameLayout(Rect& r) override;
    void FrameAddSize(Size& sz) override;
    void FramePaint(Draw& w, const Rect& r) override;

private:
    const BorderColors* border_;

    bool Fits(const Rect& r) const;
};

CtrlFrame& DarkOutlineFrame();
CtrlFrame& SunkenFrame();
CtrlFrame& RaisedFrame();
CtrlFrame& RaisedButtonFrame();
CtrlFrame& ThinSunkenFrame();
CtrlFrame& ThinRaisedFrame();
CtrlFrame& FlatMenuFrame();

// The frame of pop-up menus for the current look: raised in the classic look, flat in the themed.
CtrlFrame& MenuPopupFrame();

}
