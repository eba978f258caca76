// ParentCtrl: a control whose only job is to hold children (a page, a group). It paints nothing of
// its own, takes no focus, and reports a minimum size that can be set.
#pragma once

#include "Ctrl.h"

namespace Jov {

class ParentCtrl : public Ctrl {
public:
    ParentCtrl();

    Size GetMinSize() const override;
    Size GetStdSize() const override;
    Rect GetUnpaintedRect() const override;

    // A Null width gives the base minimum size back.
    ParentCtrl& SetMinSize(Size sz)     { minsize_ = sz; return *this; }

private:
    Size minsize_;
};

}
