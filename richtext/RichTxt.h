// RichTxt: the body of rich text, an ordered list of parts, each one stored paragraph (RichTxt::Para,
// kept packed and unpacked only while it is read or changed) or one table (RichTable) whose cells hold
// bodies of their own. The body caches its text length and table count, and records which parts
// changed since a viewer last painted (the update state) so that the viewer repaints only those.
// Like the core's containers, assignment transfers the parts and leaves the source moved-from;
// RichTxt(body, 0) is the deep copy.
//
// Text positions: a paragraph counts its characters, a table its cells (see RichTable), and every
// boundary between two parts counts 1.
#pragma once

#include "richtext/LayoutContext.h"
#include "richtext/Paragraph.h"
#include "richtext/RichStyle.h"

#include "foundation/BitSet.h"
#include "foundation/Holders.h"

namespace Jov {

class RichTable;
struct RichRangeFormat;
struct RichPosInfo;
struct RichTableCellPos;

class PageDraw;
struct RichPaintParams;
struct RichCaretRect;
struct RichHotPos;

// The formatting of a range of paragraphs without their text, one entry per paragraph in document
// order (cells row by row, column by column): its style and its packed form, in which every run's
// text only counts the run's characters (RichTxt::SaveFormat).
struct RichFormatSnapshot {
    Vector<Uuid>   styles;
    Vector<String> content;
};

class RichTxt {
public:
    // One stored paragraph: its style, its packed content with the objects that content refers to,
    // and the line layout last made for it (mutable: layout is a const walk that fills it).
    struct Para : DeepCopyOption<Para> {
        Uuid                    style;
        int                     length;          // characters
        String                  content;         // RichParagraph::Pack against the style's format
        OwningVector<RichEmbed> objects;
        mutable byte            dirty;           // the layout below is stale
        uint64                  serial;          // every change takes a new one; caches key by it
        mutable int             cx;              // the width the layout was made for; -1 none
        mutable int             lines_height;
        mutable int             ruler;
        mutable int             before;
        mutable Vector<int>     line_heights;
        mutable int             after;
        mutable int             paint_reach;     // RichParagraph::PaintReach
        mutable int             tallest_line;
        mutable byte            new_page;
        mutable byte            keep;
        mutable byte            keep_next;
        mutable byte            orphan;
        int                     number_level;    // RichNumberFormat::GetLevel; -1 not numbered
        mutable BitSet          marks;           // from the paint parameters' marker hook
        mutable byte            marks_valid;
        byte                    has_values;      // RichParagraph::HasLabels
        One<RichNumberFormat>   number_format;   // when numbered or restarting the numbering

        Para();
        // Content, style and numbering; the copy has a new serial and no layout.
        Para(const Para& src, int);

        // The next serial of the process; the layout becomes stale.
        void NewSerial();
    };

    // An operation on every stored paragraph (UpdateParagraphs); true when it changed the paragraph.
    class ParaOp {
    public:
        virtual bool Apply(Para& para) = 0;
        virtual ~ParaOp() {}
    };

    // A visit of every paragraph, unpacked, with its text position (Update). The result's bits:
    // STOP ends the walk, STORE stores the paragraph back.
    class UpdateIterator {
    public:
        enum { STOP = 1, STORE = 2 };
        virtual int Visit(int pos, RichParagraph& para) = 0;
        virtual ~UpdateIterator() {}
    };

    // The update state: what changed since the last paint.
    enum { UPDATE_NONE = 0, UPDATE_PART = 2, UPDATE_FROM = 3, UPDATE_ALL = 4 };

    // Empty, length 0, everything to be painted.
    RichTxt();
    // A deep copy; everything to be painted.
    RichTxt(const RichTxt& src, int);
    RichTxt(RichTxt&& src);
    // Both take over the source's parts, caches and update state; the source is left moved-from.
    RichTxt& operator=(RichTxt&& src);
    RichTxt& operator=(const RichTxt& src);
    ~RichTxt();

    void Clear();

    // Length and table count become unknown; every change of the text calls it.
    void InvalidateCaches();
    // Records that part i changed (the update state).
    void InvalidatePart(int i);
    // Records that everything from part i on changed.
    void InvalidateFrom(int i);
    void Invalidate()                          { InvalidateFrom(0); }
    // Frees the paint marks of every paragraph, cells included; each cell is reported as changed.
    void InvalidateLayoutCaches();

    int              GetPartCount() const      { return parts.IsMovedFrom() ? 0 : parts.GetCount(); }
    bool             IsPara(int i) const       { return parts[i].Is<Para>(); }
    bool             IsTable(int i) const      { return !IsPara(i); }
    const RichTable& GetTable(int i) const;
    Uuid             GetParaStyle(int i) const { return PartPara(i).style; }

    // Characters of a run list: text as its length, an object 1, a field its own runs, recursively.
    static int CountRunLength(const OwningVector<RichRun>& runs);

    int  GetPartLength(int i) const;
    // The parts' lengths plus one per boundary; 0 for a body without parts.
    int  GetLength() const;
    // No parts, or one part of length 0.
    bool IsEmpty() const;
    // Tables, nested ones included.
    int  GetTableCount() const;
    // The text position where part i begins.
    int  GetPartPos(int i) const;
    // The part holding pos, pos made relative to it; past the end the part count and pos 0.
    int  FindPart(int& pos) const;

    // Part i unpacked: against its own style, against another style (whose id the result takes), or
    // against an explicit style format. With cache, the unpack cache serves and keeps it.
    RichParagraph GetPara(int i, const RichStyles& styles, bool cache = false) const;
    RichParagraph GetPara(int i, const Uuid& style, const RichStyles& styles, bool cache = false) const;
    RichParagraph GetPara(int i, const RichParaFormat& style, bool cache = false) const;

    // Parts and, in tables, master cells separated by "\n" ("\r\n" with crlf); objects and fields
    // as character 127.
    WString        GetPlainText(bool crlf) const;
    // The language codes of every paragraph format and run, tables included, in order of first use.
    Vector<int>    GetLanguages() const;
    // The paragraph format with the character format in force at text position 0.
    RichParaFormat GetFirstFormat(const RichStyles& styles) const;

    // Tables are numbered from 1 in document order, a table before the tables nested in it. The
    // update forms invalidate every body on the way and report the parts and cells they pass as
    // changed; FindTableByNumberForUpdate gives the body holding the table and its part index.
    const RichTable& GetTableByNumber(int n) const;
    RichTable&       GetTableByNumberForUpdate(int n);
    RichTxt&         FindTableByNumberForUpdate(int n, int& part);

    // The innermost body holding pos, through tables and cells; pos made relative to it. The update
    // form invalidates each body on the way and reports the parts and cells it enters as changed.
    const RichTxt& GetTextAt(int& pos) const;
    RichTxt&       GetTextAtForUpdate(int& pos);

    // Stores the paragraph as part i against its style: past the end it is appended, over a table
    // it replaces the table.
    void SetPara(int i, const RichParagraph& para, const RichStyles& styles);
    void InsertPara(int i, const RichParagraph& para, const RichStyles& styles);
    void CatPara(const RichParagraph& para, const RichStyles& styles);
    // Normalises the table and takes it over (it is left moved-from) as part i, or at the end.
    void SetTable(int i, RichTable& table);
    void CatTable(RichTable& table);
    // The update state is left to the caller.
    void RemovePart(int i);
    void SetParaStyle(int i, const Uuid& style);
    // A paragraph before a leading table and after a trailing one, and one in an empty body, so that
    // a caret has a place on both sides of every table.
    void Normalize();

    // Applies op to every paragraph, cells included; true when any changed.
    bool UpdateParagraphs(ParaOp& op);
    // Visits every paragraph in document order, pos being the text position of the first; true when
    // the visitor stopped the walk.
    bool Update(UpdateIterator& iter, int pos, const RichStyles& styles);
    // Update with a callable (int pos, RichParagraph&) -> int of the same bits.
    template <class F>
    bool UpdateWith(F fn, int pos, const RichStyles& styles);

    // The range format on the paragraphs of parts [from, to), every cell of tables among them.
    void ApplyFormat(const RichRangeFormat& format, int from, int to, const RichStyles& styles);
    // Re-evaluates every field with vars; true when any paragraph changed.
    bool EvaluateFields(const RichStyles& styles, const HashMap<String, Value>& vars);
    // Scales every paragraph by m/d, unpacked against old and stored against now; tables too.
    void ScaleFormats(int m, int d, const RichStyles& old, const RichStyles& now);

    // What stands at pos: the walk enters tables (level, table fields, cell) while out.level is
    // below max_level and ends in a paragraph, which fills the paragraph fields, format and character.
    // table_base counts the tables before this body in document order.
    void GetPosInfo(int pos, RichPosInfo& out, int table_base, int max_level, const RichStyles& styles) const;
    // Where the cell (column, row) of table table_number (1-based, document order) begins; a record
    // with level 0 when there is no such table. A covered cell answers for its master.
    RichTableCellPos GetTablePos(int table_number, Point cell) const;
    // Combines the formats of the paragraphs of parts [from, to), every master cell of tables among
    // them; the first paragraph seen, while first is set, sets the format instead and clears first.
    void GetRangeFormat(RichRangeFormat& format, int from, int to, bool& first, const RichStyles& styles) const;

    // Appends the formatting of parts [from, to], to included, tables recursively.
    void SaveFormat(RichFormatSnapshot& snapshot, int from, int to, const RichStyles& styles) const;
    // Gives the paragraphs from part from on the snapshot's formats, starting at entry index, while
    // entries remain; index is left after the last entry used.
    void RestoreFormat(int from, const RichFormatSnapshot& snapshot, int& index, const RichStyles& styles);

    // Layout on pages, paint and the queries on laid-out text (TxtLayout.cpp, TxtPaint.cpp,
    // TxtQuery.cpp). rc says on which page rectangle and where the body begins. Paragraphs keep their
    // line heights per width in their Para record, so a walk reads cached numbers and lays out again
    // only what changed; tables keep their layout per page rectangle and start.

    // Lays paragraph i out again when its layout was made for another width or went stale.
    void    Sync(int i, const RichLayoutContext& rc) const;
    // Breaks the paragraph into lines for the page width and keeps the heights and page flags.
    void    Sync0(const Para& para, int i, const RichLayoutContext& rc) const;
    // Whether line `line` of the paragraph, starting at y, moves to the next page.
    static bool MustBreakPage(int y, const Para& para, int line, const Rect& page);
    // Where the part after part i begins when part i begins at rc.py.
    RichPlace Advance(int i, const RichLayoutContext& rc) const;
    // Told the band a paragraph covers on each page it reaches (Place).
    class PageSpans {
    public:
        // From top to bottom (top <= bottom) of page `page`, in document units; what the
        // paragraph paints there may stand up to reach further (its glyphs up to its tallest
        // line's height, or as far as its number label and tabs drawn in a taller font than their
        // lines' stand past their bands: RichParagraph::PaintReach).
        virtual void Span(int page, int64 top, int64 bottom, int reach) = 0;
        virtual ~PageSpans() {}
    };
    // Advance of paragraph i that tells spans, page by page, the band the paragraph paints as its
    // own placement lays it there: from where it begins (its rule, drawn from there as high as its
    // thickness, and its space before, which may be negative, then its lines, the first with its
    // number label) down to where its lines end, a line higher than the page past the page's foot,
    // and to the end of its space after on its last page (at most the page's foot) or the foot of
    // every page it leaves. Where the next part begins does not tell it: a negative space puts lines
    // above the paragraph's place and its rule below them, or the next part above its last lines.
    RichPlace Place(int i, const RichLayoutContext& rc, PageSpans* spans) const;
    // The last part that may put what it paints above the place where the body begins it, or the
    // parts after it above that place: a paragraph whose rule and space before or whose space after
    // is negative, whose rule a negative space before puts below its lines (below the end of a table
    // cell's text), or whose lines paint past their bands (a number label, a tab drawn in a taller font
    // than its line's: RichParagraph::PaintReach), a table with a negative space, frame, grid, cell
    // margin or cell border, or whose cells hold such a part (TableReachesBack); -1 none. Past it the
    // body's places only grow and no part paints above its own. Kept until the text changes
    // (InvalidateCaches).
    int     LastPartReachingBack(const RichStyles& styles) const;
    // rc.py advanced over the parts before part n.
    RichPlace GetPartContext(int n, const RichLayoutContext& rc) const;
    // The end of the text.
    RichPlace GetHeight(const RichLayoutContext& rc) const;
    // Where the body's first line lands.
    PagePos GetTop(const RichLayoutContext& rc) const;
    // Paints the parts whose extent meets the band from pi.top to pi.bottom (PaintBand.h), moving
    // rc.py past each part; false when the walk stopped at pi.bottom.
    bool    Paint(PageDraw& pw, RichLayoutContext& rc, const RichPaintParams& pi) const;
    // The text position nearest to the point; past the end the body's length (-1 for no parts).
    int     GetPos(int x, PagePos p, const RichLayoutContext& rc) const;
    // The caret of pos, clamped to the body; bodyRect is the page rectangle of the innermost body.
    RichCaretRect GetCaret(int pos, const RichLayoutContext& rc) const;
    // The position one line up (dir < 0) or down from pos at x = gx; pos -1 enters the body from
    // outside; -1 when the move leaves the body.
    int     GetVertMove(int pos, int gx, const RichLayoutContext& rc, int dir) const;
    // The table border under the point.
    RichHotPos GetHotPos(int x, PagePos p, int tolerance, const RichLayoutContext& rc) const;
    // Appends the paragraph labels (kind 0) or the index entries (other kinds) with their lines; pos
    // is the body's text position in the document.
    void    GatherValuePositions(Vector<RichValPos>& out, const RichLayoutContext& rc, int pos, int kind) const;
    // The widest paragraph laid out on one line, margins and indents not counted; 10000 once a
    // table is met.
    int     GetWidth(const RichStyles& styles) const;

    // The record that layout, painting and the QTF writer read. Change it through the members above:
    // they keep the caches and the update state right.
    Vector<Any> parts;             // each holds one Para or one RichTable
    mutable int length;            // -1 unknown
    mutable int table_count;       // -1 unknown
    mutable int reach_back_part;   // LastPartReachingBack; -2 unknown
    int         update_kind;       // UPDATE_*
    int         update_first;      // the first part changed
    int         saved_cx;          // the single changed paragraph's metrics before the change
    int         saved_height;
    byte        saved_keep;
    byte        saved_keep_next;
    byte        saved_new_page;

private:
    const Para& PartPara(int i) const          { return parts[i].Get<Para>(); }
    Para&       PartPara(int i)                { return parts[i].Get<Para>(); }
    RichTable&  PartTable(int i);
    void        CopyCounts(const RichTxt& src);
    RichTable*  FindTableByNumber(int n, int* part);
    RichTxt*    FindTableBodyForUpdate(int n, int& part);
    bool        UpdateWalk(UpdateIterator& iter, int& pos, const RichStyles& styles, bool& stored);
    void        SavePart(RichFormatSnapshot& snapshot, int i, const RichStyles& styles) const;

    // Layout: the next paragraph's lead and first line height that a paragraph with keep-with-next
    // adds to its own, 0 otherwise.
    void        NextStart(int i, const RichLayoutContext& rc, int& lead, int& first) const;
    // Place of paragraph i begun at py instead of rc.py. The walk over the parts (GetPartContext) has
    // it inlined, so that the place it carries from one part to the next stays in registers.
    RichPlace   PlaceParaAt(int i, const RichLayoutContext& rc, RichPlace py, PageSpans* spans) const;
    static bool TableReachesBack(const RichTable& table, const RichStyles& styles);
};

// Wraps a callable (int pos, RichParagraph&) -> int as an update iterator.
template <class F>
struct sIter__ : RichTxt::UpdateIterator {
    F& fn;

    explicit sIter__(F& fn) : fn(fn) {}
    int Visit(int pos, RichParagraph& para) override { return fn(pos, para); }
};

template <class F>
bool RichTxt::UpdateWith(F fn, int pos, const RichStyles& styles)
{
    sIter__<F> iter(fn);
    return Update(iter, pos, styles);
}

}
