// RichParaFormat: everything a paragraph's look holds besides its runs: its numbering and its own
// character format (the two bases: the format of an empty paragraph and of its bullet or number
// label), alignment, spacing, margins, rule, tabs, page-break flags, label and style. Units are the
// document's (600 per inch at zoom 1:1). Unlike the containers it holds, copying it copies the
// tab-stop vector too.
#pragma once

#include "richtext/CharFormat.h"
#include "richtext/Numbering.h"

#include "foundation/Vector.h"
#include "services/Uuid.h"

namespace Jov {

struct RichTabStop : Moveable<RichTabStop> {
    enum { LEFT = 1, RIGHT = 2, CENTER = 3 };                         // alignment
    enum { NO_FILL = 0, DOT_FILL = 1, HYPHEN_FILL = 2, UNDERSCORE_FILL = 3 };   // fill
    // Set in position: the stop lies that far back from the right edge of the laid-out width.
    enum { FROM_RIGHT = 0x8000000 };

    int  position;    // from the paragraph's left edge; the int Null marks an empty entry
    byte alignment;
    byte fill;

    RichTabStop() : position(0), alignment(LEFT), fill(NO_FILL) {}
};

struct RichParaFormat : RichNumberFormat, RichCharFormat {
    enum { ALIGN_LEFT = 1, ALIGN_RIGHT = 2, ALIGN_CENTER = 3, ALIGN_JUSTIFY = 4 };
    enum { SPACING_SINGLE = 0, SPACING_ONE_AND_HALF = -1, SPACING_DOUBLE = -2 };
    // bulletKind: 0 none, 1-4 bullets drawn by the paint, 5 a text bullet.
    enum { BULLET_NONE = 0, BULLET_TEXT = 5 };

    int                 alignment;
    int                 ruleThickness;     // a horizontal rule above the paragraph; 0 none
    int                 spaceBefore;
    int                 leftMargin;
    int                 firstIndent;       // for bullets and numbers also the label's room on other lines
    int                 rightMargin;
    int                 spaceAfter;
    Color               ruleColor;
    int                 tabWidth;          // distance of the default tab positions
    int                 bulletKind;
    int                 lineSpacing;
    bool                pageBreakBefore;
    bool                keepTogether;
    bool                keepWithNext;
    bool                allowOrphans;      // switches the orphan and widow rule off
    Vector<RichTabStop> tabStops;
    String              labelText;         // a named position in the document
    Uuid                styleId;

    RichParaFormat();
    RichParaFormat(const RichParaFormat& f);
    RichParaFormat& operator=(const RichParaFormat& f);

    // The character part, the paragraph's own character format.
    RichCharFormat&       CharFormat()       { return *this; }
    const RichCharFormat& CharFormat() const { return *this; }

    // By position, equal positions by alignment, smaller first.
    void SortTabStops();
};

// Scales a paragraph format by m/d (each length through ZoomRatio::Apply, so 0 when d is 0): the
// character height rounded, spacing, margins with the first line's start kept, a rule of at least 1,
// the tab width and the tab positions (the from-right bit kept, empty entries left empty).
void ScaleParaFormat(RichParaFormat& f, int m, int d);

}
