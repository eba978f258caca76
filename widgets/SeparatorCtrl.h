// SeparatorCtrl: a thin line across the longer side of the control, between margins at its two ends,
// drawn as two one-pixel looks side by side (the second Null by default, so one shadow line). It is
// created disabled and never takes the focus; bars set its margins and space as they lay it out.
#pragma once

#include "widgets/LookStyle.h"
#include "widgetcore/Ctrl.h"

namespace Jov {

struct SeparatorCtrlStyle : LookStyle<SeparatorCtrlStyle> {
    Value l1;   // the first line: the upper one, or the left one when vertical
    Value l2;   // the second line, beside the first

    void Init();
};

class SeparatorCtrl : public Ctrl {
public:
    SeparatorCtrl();

    static const SeparatorCtrlStyle& DefaultStyle();

    SeparatorCtrl& SetMargins(int leading, int trailing);
    SeparatorCtrl& SetSpace(int space);
    // A different record relayouts and repaints; the records are shared, never owned.
    SeparatorCtrl& SetStyle(const SeparatorCtrlStyle& s);

    void Paint(Draw& w) override;
    Size GetMinSize() const override;

private:
    int                       leading_ = 2;
    int                       trailing_ = 2;
    int                       space_ = 7;
    const SeparatorCtrlStyle* style_;
};

}
