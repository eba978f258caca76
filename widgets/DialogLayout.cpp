/*
 * Lets two buttons trade places under a look that reverses them. All four axis positions are read
 * before either button is moved.
 */
#include "widgets/DialogLayout.h"

#include "draw/LookVars.h"

namespace Jov {

void OrderOkCancel(Ctrl& ok, Ctrl& cancel)
{
    if (!LookSwapOkCancel())
        return;
    Ctrl::AxisPos okh = ok.GetHorzPos(), okv = ok.GetVertPos();
    Ctrl::AxisPos cancelh = cancel.GetHorzPos(), cancelv = cancel.GetVertPos();
    if (okh.GetB() != cancelh.GetB() || okv.GetB() != cancelv.GetB())
        return;
    ok.SetPos(cancelh, cancelv);
    cancel.SetPos(okh, okv);
}

}
