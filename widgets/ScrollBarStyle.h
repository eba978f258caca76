// ScrollBarStyle: the shared record a scroll bar paints and lays out from: its thickness, the arrow
// length, the thumb's minimum and overlap, three groups of four looks per orientation (page-before
// area, thumb, page-after area; each indexed normal, hot, pressed, disabled) and the arrow buttons'
// styles. ScrollBar::DefaultStyle is the record skins overwrite.
#pragma once

#include "widgets/ButtonStyle.h"

namespace Jov {

struct ScrollBarStyle : LookStyle<ScrollBarStyle> {
    int   barSize = 0;
    int   arrowSize = 0;
    int   thumbMin = 16;
    int   thumbOverlap = 0;
    // false: the page looks span the track only; true: the whole control.
    bool  looksAcross = false;
    Value vPageBefore[4];
    Value vThumb[4];
    Value vPageAfter[4];
    Value hPageBefore[4];
    Value hThumb[4];
    Value hPageAfter[4];
    ButtonStyle up, down, left, right;
    ButtonStyle up2, down2, left2, right2;
    bool  up2Shown = false;
    bool  down2Shown = false;
    bool  left2Shown = false;
    bool  right2Shown = false;

    void Init();
};

// The bar size of ScrollBar::DefaultStyle(): what other widgets reserve for a scroll bar.
int ScrollBarThickness();

}
