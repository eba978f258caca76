/*
 * Draws a line of two one-pixel looks whose direction follows the shape of the control. The
 * setters store a value and repaint only when it differs from the old one, and Paint works out
 * everything else from the current size. The looks are read through a pointer to a style record,
 * which must outlive the control.
 */
#include "widgets/SeparatorCtrl.h"

#include "draw/Look.h"
#include "draw/LookVars.h"

namespace Jov {

void SeparatorCtrlStyle::Init()
{
    l1 = LookShadow();
    l2 = Null;
}

const SeparatorCtrlStyle& SeparatorCtrl::DefaultStyle()
{
    static SeparatorCtrlStyle record, standard;
    return AccessLookStyle(record, standard, [] { DefaultStyle(); });
}

SeparatorCtrl::SeparatorCtrl()
    : style_(&DefaultStyle())
{
    Transparent();
    WantFocus(false);
    Disable();
}

SeparatorCtrl& SeparatorCtrl::SetMargins(int leading, int trailing)
{
    if (leading != leading_ || trailing != trailing_) {
        leading_ = leading;
        trailing_ = trailing;
        Refresh();
    }
    return *this;
}

SeparatorCtrl& SeparatorCtrl::SetSpace(int space)
{
    if (space != space_) {
        space_ = space;
        Refresh();
    }
    return *this;
}

SeparatorCtrl& SeparatorCtrl::SetStyle(const SeparatorCtrlStyle& s)
{
    if (&s != style_) {
        style_ = &s;
        Relayout();
        Refresh();
    }
    return *this;
}

void SeparatorCtrl::Paint(Draw& w)
{
    // A 40 by 7 control with margins of 2 gets a length of 36, with l1 on row 2 and l2 on row 3,
    // both starting at column 2. A square control counts as vertical.
    Size sz = GetSize();
    int length = (sz.cx > sz.cy ? sz.cx : sz.cy) - trailing_ - leading_;
    if (sz.cx > sz.cy) {
        PaintLook(w, leading_, sz.cy / 2 - 1, length, 1, style_->l1);
        PaintLook(w, leading_, sz.cy / 2, length, 1, style_->l2);
    }
    else {
        PaintLook(w, sz.cx / 2 - 1, leading_, 1, length, style_->l1);
        PaintLook(w, sz.cx / 2, leading_, 1, length, style_->l2);
    }
}

Size SeparatorCtrl::GetMinSize() const
{
    return Size(space_, space_);
}

}
