// Page sinks: rich text is laid out on pages of one page rectangle, and the painters ask a PageDraw
// for the Draw of each page they reach instead of painting everything on one clipped target. On
// screen every page is the same Draw (SimplePageDraw: the document is one long strip); when printing
// only the printed page has a real Draw and every other page draws nothing and shows nothing
// (PrintPageDraw), so the painters, which ask the Draw of a part's page whether the part shows, skip
// content of other pages early.
#pragma once

#include "richtext/LayoutTracer.h"
#include "richtext/PagePos.h"
#include "richtext/Zoom.h"

#include "draw/NilDraw.h"

namespace Jov {

class PageDraw {
public:
    RichTextLayoutTracer* tracer = nullptr;   // not owned; told about every paragraph, table, row, cell

    // The Draw to paint page `page` (0-based) on.
    virtual Draw& ForPage(int page) = 0;
    virtual ~PageDraw() {}
};

// Every page on the same Draw.
class SimplePageDraw : public PageDraw {
public:
    explicit SimplePageDraw(Draw& w) : draw_(&w) {}

    Draw& ForPage(int /*page*/) override { return *draw_; }

private:
    Draw* draw_;
};

// Page `page` on the printer's Draw, every other page on a Draw that draws nothing. Changing the page
// allocates nothing.
class PrintPageDraw : public PageDraw {
public:
    int page = 0;

    explicit PrintPageDraw(Draw& printer) : draw_(&printer) {}

    Draw& ForPage(int i) override;

private:
    Draw*   draw_;
    NilDraw nil_;
};

}
