// RichCharFormat: the look of a run of rich text (font, colours, language, link, index entry and a
// few text effects). A plain copyable record; the font's flag bits carry bold, italic, underline,
// strikeout and non-antialiased, the other effects have fields of their own.
#pragma once

#include "draw/Color.h"
#include "draw/Font.h"
#include "foundation/WString.h"

namespace Jov {

struct RichCharFormat {
    enum { NORMAL = 0, SUPERSCRIPT = 1, SUBSCRIPT = 2 };   // verticalPosition

    Font    font;
    int     languageCode;
    Color   inkColor;
    Color   paperColor;          // Null paints nothing behind the text
    String  linkTarget;          // non-empty: the text is a link
    WString indexEntry;
    byte    verticalPosition : 2;
    byte    smallCaps;           // 0 or 1
    byte    dashedUnderline;     // 0 or 1

    // Face 2 at height 100, black ink, no paper, no effects.
    RichCharFormat();
};

// Gives f the attributes of neu where f agrees with old, attribute by attribute (each flag of the
// font, small capitals, dashed underline, vertical position, face, pixel height, ink and paper);
// where f differs from old it keeps its own. Language, link and index entry are never touched.
void RestyleCharFormat(RichCharFormat& f, const RichCharFormat& old, const RichCharFormat& neu);

}
