// The one page rule of paragraphs. The body's advance over its parts and the paragraph's own
// placement (RichParagraph::Begin and BreaksPage, which its paint, caret, position and label queries
// run) decide with these two tests, so that a paragraph is painted on the page where the body counts
// it and the text after it starts where the body says. They take numbers only: the body reads its
// cached line heights, the paragraph its fresh layout.
#pragma once

#include "foundation/Rect.h"

namespace Jov {

// Pages higher than this (continuous views, measuring) have no page control at all.
enum { PAGE_CONTROL_HEIGHT = 29999 };

// The page is low enough for page control.
bool HasPageControl(const Rect& page);

// What decides where a paragraph starts.
struct ParagraphStart {
    int  lead;           // rule thickness + space before
    int  firstHeight;    // the first line's height
    int  bodyHeight;     // the sum of the line heights
    int  nextLead;       // the next paragraph's lead; counted only with keepWithNext
    int  nextFirst;      // the next paragraph's first line height; counted only with keepWithNext
    bool newPage;        // pageBreakBefore
    bool keepTogether;
    bool keepWithNext;

    ParagraphStart()
        : lead(0), firstHeight(0), bodyHeight(0), nextLead(0), nextFirst(0), newPage(false),
          keepTogether(false), keepWithNext(false) {}
};

// Whether a paragraph that would begin at y (above its lead) begins at the top of the next page:
// always with newPage; otherwise when its lead and first line (all lines with keepTogether or
// keepWithNext, then also the next paragraph's lead and first line) cross the page bottom, unless
// lead and lines are as high as the page or higher. The space after never counts.
bool ParagraphStartsNextPage(const Rect& page, int y, const ParagraphStart& p);

// Whether line `line` of `count`, h high and starting at y, moves to the next page: a line as high as
// the page stays; a line crossing the bottom moves; without allowOrphans the first line does not stay
// alone at a page foot and the last does not go alone to the next page (nextHeight is the height of
// line + 1, 0 when there is none).
bool LineMovesToNextPage(const Rect& page, int y, int h, int nextHeight, int line, int count,
                         bool allowOrphans);

}
