// RichText: a rich-text document, a body (RichTxt) with the paragraph styles its paragraphs refer to
// and two printing settings. It is what the QTF reader makes, what the QTF writer reads and what
// viewers, labels and printing take. The styles always hold the default style (the null Uuid,
// "Default"). Assignment transfers body and styles, like the body's; RichText(text, 0) copies
// deeply.
#pragma once

#include "richtext/PosInfo.h"
#include "richtext/RangeFormat.h"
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

    // Storing a style (DocumentSetStyle.cpp).
    //
    // Moves the paragraphs of one style to another, giving each a new serial (its look may have
    // changed); paragraphs of other styles are left alone.
    class StyleChangeOp : public RichTxt::ParaOp {
    public:
        StyleChangeOp(const Uuid& oldId, const Uuid& newId) : oldId(oldId), newId(newId) {}
        bool Apply(RichTxt::Para& para) override;

        Uuid oldId;
        Uuid newId;
    };
    // Stores a copy of the style under id (added or replaced in place), its format's style id set
    // to id, its language 0 and no page break; the paragraphs of that style take new serials.
    void SetStyle(const Uuid& id, const RichParaStyle& style);

    // Styles, editing, positions and range formats. Positions are document text positions; the
    // editing and format members work in the innermost body holding pos (a table cell's body inside
    // a cell), and a negative position or count is taken as 0.

    // The paragraphs of the style move to the default style; the style goes. The default style
    // itself is never removed.
    void RemoveStyle(const Uuid& id);
    // Replaces every style; paragraphs whose style the new map lacks move to the default style.
    void SetStyles(const RichStyles& now);
    // Installs now; each old style maps to itself when now holds its id, else (match_names) to the
    // first style of now with its name, else (add_missing) is stored again; paragraphs of an
    // unmapped style move to the default style. Every paragraph takes a new serial.
    void OverrideStyles(const RichStyles& now, bool match_names, bool add_missing);
    // Copies each style that other's paragraphs use and this document lacks; other stays as it is.
    void MergeStyles(const RichText& other);

    // The paragraph at pos takes the style: what it took from its old style now comes from the new.
    void SetParaStyle(int pos, const Uuid& id);
    // The paragraph at pos takes the style id but keeps its look.
    void SetParaStyleId(int pos, const Uuid& id);

    // The clip's text at pos: one paragraph goes into the paragraph at pos; more parts split it, the
    // first half taking the clip's first paragraph's format and the last its own.
    void     Paste(int pos, const RichText& clip);
    // Across paragraphs the joined paragraph takes the last one's style and format. A table the
    // range ends in is never removed: the range ends before it.
    void     RemoveText(int pos, int count);
    using RichTxt::CatPara;
    void     CatPara(const RichParagraph& para);
    // Appends copies of other's parts, its styles merged first.
    void     CatText(const RichText& other);
    // The range as a document with this document's styles; a table the range ends in is copied
    // whole, and a range reaching past the end of its body ends with one more empty paragraph.
    RichText Copy(int pos, int count) const;
    // Character attributes on the characters of the range, paragraph attributes and the style on
    // every paragraph it touches, the cells of tables included.
    using RichTxt::ApplyFormat;
    void     ApplyFormat(const RichRangeFormat& format, int pos, int count);

    // What the characters and paragraphs of the range have in common.
    using RichTxt::GetRangeFormat;
    RichRangeFormat    GetRangeFormat(int pos, int count) const;
    // What stands at pos, entering at most max_level tables.
    using RichTxt::GetPosInfo;
    RichPosInfo        GetPosInfo(int pos, int max_level) const;
    // The formatting of the paragraphs the range touches, and its return to the text from pos on.
    using RichTxt::SaveFormat;
    RichFormatSnapshot SaveFormat(int pos, int count) const;
    using RichTxt::RestoreFormat;
    void               RestoreFormat(int pos, const RichFormatSnapshot& snapshot);
    // pos moved into the body holding anchor and out of its tables, in the direction of the move.
    int                AdjustCursor(int anchor, int pos) const;

    // Styles, paragraphs and tables scaled by m/d.
    using RichTxt::ScaleFormats;
    void ScaleFormats(int m, int d);

    // Every paragraph takes a new serial; one whose style the map lacks moves to the default style.
    class SetStylesOp : public ParaOp {
    public:
        explicit SetStylesOp(const RichStyles& styles) : styles(&styles) {}
        bool Apply(Para& para) override;

        const RichStyles* styles;
    };

    // Every paragraph takes the style its old one maps to (the default style when unmapped) and a
    // new serial.
    class OverrideStylesOp : public ParaOp {
    public:
        explicit OverrideStylesOp(const HashMap<Uuid, Uuid>& map) : map(&map) {}
        bool Apply(Para& para) override;

        const HashMap<Uuid, Uuid>* map;
    };

    // Reads the paragraphs of source and adds their styles missing in target; changes no paragraph.
    class MergeStylesOp : public ParaOp {
    public:
        MergeStylesOp(RichText& target, const RichText& source) : target(&target), source(&source) {}
        bool Apply(Para& para) override;

        RichText*       target;
        const RichText* source;
    };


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

// Plain text as a document: a paragraph per line (LF ends one), tabs and characters from 32 up kept,
// other control characters dropped; its one style is the format (style id the format's) without
// the character-level marks a whole text should not share (baseline offset, link, index entry,
// label) and in English-US. A null text is an empty one.
RichText AsRichText(const wchar* text, const RichParaFormat& format);
// One paragraph in the default format holding the object.
RichText AsRichText(const RichEmbed& object);

}
