// SpinButtons: a frame of two small push buttons, increment and decrement, stacked at the right edge
// of a control or one at each side. The buttons never take the focus, so the control they frame keeps
// it while they are clicked; what a push does is the owner's (it binds the buttons' callbacks).
#pragma once

#include "widgets/Button.h"

#include "widgetcore/CtrlFrame.h"

namespace Jov {

struct SpinButtonsStyle : LookStyle<SpinButtonsStyle> {
    ButtonStyle inc;
    ButtonStyle dec;
    // The width of one button in pixels.
    int         width = 0;

    void Init();
};

class SpinButtons : public CtrlFrame {
public:
    SpinButtons();
    ~SpinButtons() override;

    void FrameLayout(Rect& r) override;
    void FrameAddSize(Size& sz) override;
    void FrameAdd(Ctrl& parent) override;
    void FrameRemove() override;

    SpinButtons& SetStyle(const SpinButtonsStyle& style);
    // Hidden buttons give their room back to the view; the size queries still count it.
    SpinButtons& Show(bool b = true);
    SpinButtons& SetSideBySide(bool b = true);

    bool IsShown() const                      { return shown_; }
    bool IsSideBySide() const                 { return sidebyside_; }
    const SpinButtonsStyle* GetStyle() const  { return style_; }

    static const SpinButtonsStyle& DefaultStyle();

private:
    void RelayoutOwner();

    bool                    shown_;
    bool                    sidebyside_;
    const SpinButtonsStyle* style_;

public:
    Button inc;
    Button dec;
};

}
