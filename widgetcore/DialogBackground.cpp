// The dialog face display.
#include "DialogBackground.h"

#include "draw/LookVars.h"

namespace Jov {

void DialogBackground::PaintValue(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword style) const
{
    // The style is ignored too: only r and the current look decide the fill.
    w.FillRect(r, LookFace());
}

}
