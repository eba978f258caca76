// MultiButtonStyle: the shared record a MultiButton paints from. Every array of four is indexed by
// the part state (0 normal, 1 hot, 2 pressed, 3 disabled). The control's own edge, the looks of its
// side buttons by position, the look of the one button of a trivial control, and the value area's
// margins all live here, so a skin restyles every MultiButton at once.
#pragma once

#include "widgets/LookStyle.h"

#include "draw/Color.h"
#include "foundation/Rect.h"

namespace Jov {

struct MultiButtonStyle : LookStyle<MultiButtonStyle> {
    // The control's own edge, painted over the whole control.
    Value edge[4];
    // The edge follows the value area's state; else look 0 always.
    bool  activeEdge = false;
    // Painted over the whole control behind a part when the style has no edge.
    Value whole[4];
    // The outermost left button, every further left one, and the same at the right.
    Value left[4];
    Value leftInner[4];
    Value right[4];
    Value rightInner[4];
    // Every button while the control has a frame of its owner's.
    Value framed[4];
    int   border = 0;
    // The single button of a trivial control, arrow included.
    Value trivial[4];
    int   trivialBorder = 0;
    // Mono images without an own edge, and with one.
    Color mono[4];
    Color edgeMono[4];
    Point pressOffset;
    // The lines at a button's left and right sides, leaving separatorInset pixels at top and bottom.
    Value firstSeparator;
    Value secondSeparator;
    int   separatorInset = 0;
    // A button without width and label.
    int   standardWidth = 0;
    // Separators and margins also for a trivial control.
    bool  trivialSeparators = false;
    // A trivial control's button painted with trivial[] and no content.
    bool  useTrivialLook = false;
    // Inset of the value area.
    Rect  margin = Rect(0, 0, 0, 0);
    int   overpaint = 0;
    // Horizontal shift of the content of the outermost left and right buttons.
    int   leftOffset = 0;
    int   rightOffset = 0;

    void Init();
};

}
