/*
 * A container that declares its whole area unpainted, so layered painting collects no buffer for
 * its view and goes on to the children.
 */
#include "ParentCtrl.h"
#include "RectHelpers.h"

#include "services/Null.h"

namespace Jov {

ParentCtrl::ParentCtrl() : minsize_(Null, Null)
{
    Transparent();
    WantFocus(false);
}

Size ParentCtrl::GetMinSize() const
{
    return IsNull(minsize_.cx) ? Ctrl::GetMinSize() : minsize_;
}

Size ParentCtrl::GetStdSize() const
{
    return GetMinSize();
}

Rect ParentCtrl::GetUnpaintedRect() const
{
    return SizeRect(GetSize());
}

}
