// RichRangeFormat: the formats a selected range has in common, and a format to apply to a range.
// It is a paragraph format (with its character part) plus two masks with one bit per attribute: a
// bit stays set while every piece seen agrees on the attribute, and in a format to be applied it
// says that the attribute is to be applied. An attribute whose bit is clear is left alone.
#pragma once

#include "richtext/Paragraph.h"
#include "richtext/RichStyle.h"

namespace Jov {

struct RichRangeFormat : RichParaFormat {
    // char_valid
    enum : dword {
        CHAR_BOLD          = 0x0001,
        CHAR_ITALIC        = 0x0002,
        CHAR_UNDERLINE     = 0x0004,
        CHAR_FACE          = 0x0008,
        CHAR_HEIGHT        = 0x0010,
        CHAR_INK           = 0x0040,
        CHAR_PAPER         = 0x0080,
        CHAR_LINK          = 0x0100,
        CHAR_VERTICAL      = 0x0200,
        CHAR_SMALL_CAPS    = 0x0400,
        CHAR_STRIKEOUT     = 0x0800,
        CHAR_LANGUAGE      = 0x1000,
        CHAR_INDEX_ENTRY   = 0x2000,
        CHAR_DASHED        = 0x4000,
        CHAR_NON_AA        = 0x8000,
    };
    // para_valid
    enum : dword {
        PARA_ALIGNMENT     = 0x80000000,
        PARA_BEFORE        = 0x40000000,
        PARA_LEFT_MARGIN   = 0x20000000,
        PARA_FIRST_INDENT  = 0x10000000,
        PARA_RIGHT_MARGIN  = 0x08000000,
        PARA_AFTER         = 0x04000000,
        PARA_TAB_WIDTH     = 0x02000000,
        PARA_BULLET        = 0x01000000,
        PARA_NEW_PAGE      = 0x00800000,
        PARA_KEEP          = 0x00400000,
        PARA_TAB_STOPS     = 0x00200000,
        PARA_STYLE         = 0x00100000,
        PARA_LABEL         = 0x00080000,
        PARA_KEEP_NEXT     = 0x00040000,
        PARA_ORPHANS       = 0x00020000,
        PARA_NUMBERING     = 0x00010000,
        PARA_LINE_SPACING  = 0x00008000,
        PARA_RULE          = 0x00004000,
        PARA_RULE_COLOR    = 0x00002000,
    };

    dword char_valid;
    dword para_valid;

    // The default format, nothing valid.
    RichRangeFormat();

    // The first piece: its format, every bit of the mask (both masks for a paragraph) set.
    void SetChar(const RichCharFormat& f);
    void SetPara(const RichParaFormat& f);
    // A further piece: the bits of the attributes that differ are cleared. A differing character
    // attribute is also neutralised (flag off, 0, -1 for colours, empty texts; face and height
    // stay); a differing paragraph attribute keeps the value seen first, except tab stops, which
    // are emptied.
    void CombineChar(const RichCharFormat& f);
    void CombinePara(const RichParaFormat& f);

    // Copies the attributes whose bits are set.
    void ApplyChar(RichCharFormat& f) const;
    // ApplyChar on the character part, then the paragraph attributes, numbering and style id.
    void ApplyPara(RichParaFormat& f) const;
    // With the style bit set and the style defined, the paragraph takes the style
    // (RichParagraph::ApplyStyle) and its id.
    void ApplyStyle(const RichStyles& styles, RichParagraph& para) const;
};

}
