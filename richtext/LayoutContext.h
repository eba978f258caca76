// RichLayoutContext: what a layout walk over rich text carries down through bodies, tables and
// cells: the document's styles, the page rectangle (inside a table the cell's column) and where the
// next part begins. A small value copied freely: every query works on its own copy, so a walk never
// disturbs its caller's position.
#pragma once

#include "richtext/PlaceMove.h"
#include "richtext/RichStyle.h"

namespace Jov {

struct RichLayoutContext {
    const RichStyles* styles = nullptr;   // the document's; null reads as no styles at all
    Rect              page;               // document units
    RichPlace         py;                 // where the next part begins
};

}
