// RichCaretRect: where the caret of a text position is drawn and how high: the caret's rectangle on
// its page, the metrics of its line and of the character at the position, and the rectangle of the
// body (page or table cell column) that holds it. The paragraph fills all but bodyRect; the body,
// which knows which page rectangle it passed, sets that last.
#pragma once

#include "richtext/PagePos.h"

namespace Jov {

struct RichCaretRect : PageRect {
    int  lineAscent;
    int  caretAscent;
    int  caretDescent;
    int  charAscent;     // the character's ascent + its baseline offset
    int  charOffset;     // the character's baseline offset (objects below the baseline)
    int  lineIndex;
    Rect bodyRect;

    RichCaretRect()
        : lineAscent(0), caretAscent(0), caretDescent(0), charAscent(0), charOffset(0), lineIndex(0) {}
};

}
