// RichText: a rich-text document, a body (RichTxt) with the paragraph styles its paragraphs refer to
// and two printing settings. It is what the QTF reader makes, what the QTF writer reads and what
// viewers, labels and printing take. The styles always hold the default style (the null Uuid,
// "Default"). Assignment transfers body and styles, like the body's; RichText(text, 0) copies
// deeply.
#pragma once

#include "richtext/RichTable.h"
#include "richtext/CaretRect.h"
#include "richtext/HotPos.h"
#include "richtext/PageDraw.h"
#include "richtext/PaintParams.h"

namespace Jov {

class RichText : public RichTxt, public DeepCopyOption<RichText> {
public:
    // An empty body with the default style.
    RichText();
    // Takes both over; nothing is added to the styles.
    RichText(RichTxt&& body, RichStyles&& styles);
    // Body and styles copied deeply, no_link_color copied; the footer is not.
    RichText(const RichText& src, int);
    RichText(RichText&& src);
    // Both take over body and styles (the source is left moved-from) and copy footer and
    // no_link_color.
    RichText& operator=(RichText&& src);
    RichText& operator=(const RichText& src);
    ~RichText();

    // Everything to be painted again, the default style found or added and named "Default",
    // no_link_color off.
    void ResetDefaultStyle();
    // No parts, only the default style.
    void Clear();

    const RichStyles&    GetStyles() const            { return styles; }
    // The style with that id, or one shared default style (nothing is added).
    const RichParaStyle& GetStyle(const Uuid& id) const;
    // The id of the first style of that name in map order; the null Uuid when none.
    Uuid                 GetStyleId(const String& name) const;

    // Paint and measure (DocumentPaint.cpp, DocumentQuery.cpp). Page rectangles are in document
    // units; pages are numbered from 0 and the text begins at the top of the first.

    // The styles, the page and py = (0, page.top).
    RichLayoutContext MakeContext(const Rect& page) const;
    void    Paint(PageDraw& pw, const Rect& page, const RichPaintParams& pi) const;
    void    Paint(PageDraw& pw, PagePos from, const Rect& page, const RichPaintParams& pi) const;
    // One endless page on w at (x, y), cx wide in w's units: pi's zoom and selection, every part
    // painted, objects through the image cache, no highlight.
    void    Paint(Draw& w, int x, int y, int cx, const RichPaintParams& pi) const;
    // The same with default parameters at zoom z, or at 1/1.
    void    Paint(ZoomRatio z, Draw& w, int x, int y, int cx) const;
    void    Paint(Draw& w, int x, int y, int cx) const;
    // Where the text ends.
    PagePos GetHeight(const Rect& page) const;
    PagePos GetHeight(PagePos from, const Rect& page) const;
    // The height on one endless page cx wide: in document units, or cx and the result in the units
    // of zoom z.
    int     GetHeight(int cx) const;
    int     GetHeight(ZoomRatio z, int cx) const;
    // The widest paragraph on one line; 10000 when the text holds a table.
    int     GetWidth() const;
    int           GetPos(int x, PagePos p, const Rect& page) const;
    RichCaretRect GetCaret(int pos, const Rect& page) const;
    int           GetVertMove(int pos, int gx, const Rect& page, int dir) const;
    // The table border under the point; table 0 when there is none.
    RichHotPos    GetHotPos(int x, PagePos p, int tolerance, const Rect& page) const;
    // The paragraph labels (kind 0) or index entries (other kinds) with their lines.
    Vector<RichValPos> ListValuePositions(const Rect& page, int kind) const;
    // The band from top to bottom that a viewer must paint again after the edits since the last
    // ResetUpdateState and a move of the selection from old to new; false: nothing.
    bool    GetInvalid(PagePos& top, PagePos& bottom, const Rect& page, int sel_start, int sel_end,
                       int old_sel_start, int old_sel_end) const;
    // Everything painted: no change pending here and in the tables of the top body.
    void    ResetUpdateState();

    RichStyles styles;
    String     footer;          // printed under each page with the page number and count; empty none
    byte       no_link_color;   // links print as ordinary text
};

}
