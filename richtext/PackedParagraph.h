// The packed paragraph form, shared by its writer (ParaPack.cpp) and reader (ParaUnpack.cpp). It
// lives only in memory: a 32-bit mask of the paragraph fields that differ from the style, their
// values in bit order, then the runs: UTF-8 text, codes 0-30 that change the character format, 3 for
// a field, 31 for the next object of the paragraph's object array.
#pragma once

#include "richtext/Paragraph.h"

#include "services/Stream.h"

namespace Jov {

namespace PackedParagraph {

// Header mask bits, in the order their values follow the mask.
enum : dword {
    ALIGNMENT        = 0x1,
    SPACE_BEFORE     = 0x2,
    LEFT_MARGIN      = 0x4,
    FIRST_INDENT     = 0x8,
    RIGHT_MARGIN     = 0x10,
    SPACE_AFTER      = 0x20,
    BULLET_KIND      = 0x40,
    KEEP_TOGETHER    = 0x80,
    PAGE_BREAK       = 0x100,
    TAB_WIDTH        = 0x200,
    LABEL            = 0x400,
    KEEP_WITH_NEXT   = 0x800,
    ALLOW_ORPHANS    = 0x1000,
    NUMBERING        = 0x2000,
    LINE_SPACING     = 0x4000,
    TAB_STOPS        = 0x8000,
    RULE_THICKNESS   = 0x10000,
    RULE_COLOR       = 0x20000,
};

// Run codes. Code 1 (never a format change) carries one 16-bit character that would otherwise read
// back as a code or as another character: a control character, or a raw-byte escape (NeedsCharacterCode).
enum {
    NOTHING          = 0,
    CHARACTER        = 1,
    INDEX_ENTRY      = 2,
    FIELD            = 3,
    FACE             = 4,
    HEIGHT           = 5,
    LANGUAGE         = 6,
    INK              = 7,
    PAPER            = 8,
    TAB              = 9,
    LINK             = 10,
    VERTICAL         = 11,
    BOLD_OFF         = 12,   // + 1 on, + 2 the style's
    ITALIC_OFF       = 15,
    UNDERLINE_OFF    = 18,
    SMALL_CAPS_OFF   = 21,
    STRIKEOUT_OFF    = 24,
    DASHED_OFF       = 27,
    NON_ANTIALIASED  = 30,   // then a byte: 1 off, 2 on, 3 the style's
    OBJECT           = 31,
};

// The operand of codes 4 and 5 that stands for the style's value.
const int STYLE_VALUE = 0xFFFF;
// Fields nested deeper than this end the reading of the paragraph.
const int MAX_FIELD_DEPTH = 32;

// The 16-bit header values: -32767..32767 in two bytes, anything else as 0x8000 and 32 bits.
const int WIDE_VALUE = 0x8000;

inline void PutShortValue(Stream& out, int v)
{
    if (v >= -32767 && v <= 32767) {
        out.Put16LE(v);
        return;
    }
    out.Put16LE(WIDE_VALUE);
    out.Put32LE(v);
}

inline int GetShortValue(Stream& in)
{
    int v = in.Get16LE();
    if (v == WIDE_VALUE)
        return in.Get32LE();
    return int16_t(v);
}

// A character that a text run cannot hold as UTF-8: a control character other than the tab, which
// would read back as a code, and a raw-byte escape whose byte, written alone, would not read back as
// it: a byte below 0x80 is a character (or a code) of its own, and a lead byte (0xC2 to 0xEF) takes
// the bytes after it into its sequence, also across the code of a character between them. FromUtf8
// takes the bytes 0x80 to 0xC1 and 0xF0 up alone wherever they stand, so their escapes stay bytes.
inline bool NeedsCharacterCode(int c)
{
    if (c < 0x20)
        return c != TAB;
    int b = c - 0xEE00;
    return b >= 0 && b <= 0xFF && (b < 0x80 || (b >= 0xC2 && b <= 0xEF));
}

}

}
