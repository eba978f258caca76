// ToolButtonStyle: the shared record tool buttons paint from, one entry per button state: 0 normal,
// 1 hot (mouse over), 2 pressed, 3 disabled, 4 checked, 5 checked and hot. Unlike a push button's
// record it has two checked states and per-state halo, contrast and offset of the image.
#pragma once

#include "widgets/LookStyle.h"

#include "draw/Color.h"
#include "draw/Font.h"
#include "foundation/Point.h"
#include "services/Value.h"

namespace Jov {

struct ToolButtonStyle : LookStyle<ToolButtonStyle> {
    Value look[6];
    Font  font;
    Color ink[6];
    // The image gets a halo in LookPaper in these states.
    bool  halo[6];
    // The contrast change of the image (0: unchanged).
    int   contrast[6];
    Point offset[6];

    // The default record: the tool-button images of the widget image list.
    void Init();
    // The solid record: the push button's looks, its pressed look for checked and its hot look for
    // checked and hot.
    void InitSolid();
};

}
