// EditFieldStyle: the shared look of edit fields: the papers and inks per state, the selection
// colours, and the four edge looks (normal, mouse over, focused, disabled) of the field's edge frame,
// which follow the state only when active edge is set.
#pragma once

#include "widgets/LookStyle.h"

#include "draw/Color.h"

namespace Jov {

struct EditFieldStyle : LookStyle<EditFieldStyle> {
    Color paper;
    Color disabledPaper;
    Color focusPaper;
    Color invalidPaper;
    Color text;
    Color disabledText;
    Color selectionPaper;
    Color selectionText;
    Value edge[4];
    bool  activeEdge = false;

    EditFieldStyle()
        : paper(Null), disabledPaper(Null), focusPaper(Null), invalidPaper(Null), text(Null),
          disabledText(Null), selectionPaper(Null), selectionText(Null)
    {
    }

    void Init();
};

}
