// TabCtrlStyle: the shared record a tab control paints from: the font and tab height, how far tabs
// and the selected tab reach, the page margins, and a face per tab position (single, first, last,
// middle) and state (0 normal, 1 hot, 2 selected, 3 disabled) over the body look of the page area.
#pragma once

#include "widgets/LookStyle.h"

#include "draw/Color.h"
#include "draw/Font.h"
#include "foundation/Rect.h"
#include "services/Value.h"

namespace Jov {

struct TabCtrlStyle : LookStyle<TabCtrlStyle> {
    Font  font;
    int   tabHeight = 0;
    // The first tab's left margin in the strip.
    int   margin = 0;
    // Every tab but the first paints this much further left, under its left neighbour.
    int   extendLeft = 0;
    // How far the selected tab grows to the left, top, right and bottom.
    Rect  selExtension;
    // The page area's margins inside the body.
    Rect  paneEdge;
    Value tabFaces[4];
    Value firstFaces[4];
    Value lastFaces[4];
    Value singleFaces[4];
    Value body;
    Color textColor[4];

    void Init();
};

}
