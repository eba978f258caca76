// RichParagraph: one paragraph unpacked for editing, layout, painting or queries: a list of runs
// (RichRun: text in one character format, an embedded object, or a field that shows runs of its own)
// and one paragraph format. Stored paragraphs are kept packed (Pack/Unpack); a paragraph unpacked
// under its stored serial (cacheKey) goes back to an unpack cache when it is destroyed unchanged, so
// that layout, paint and caret queries in turn unpack it only once. Every edit clears the key.
// Text positions count each character and each object or field run as one. A paragraph breaks itself
// into lines (RichParagraphLines), places itself on pages, paints itself and answers caret and
// position queries there.
#pragma once

#include "richtext/PlaceMove.h"
#include "richtext/ParaFormat.h"
#include "richtext/RichObject.h"

#include "foundation/Maps.h"
#include "foundation/OwningVector.h"

namespace Jov {

class Stream;
class BitSet;
class PageDraw;
class RichParagraphLines;
struct RichParagraphLine;
struct RichPaintParams;
struct RichCaretRect;
struct RichPosInfo;

struct RichRun {
    RichEmbed               embed;       // data Null unless the run is an object
    WString                 text;
    RichCharFormat          format;
    int                     fieldId;     // an InternedId number; 0 = not a field
    String                  fieldParam;
    OwningVector<RichRun>   fieldRuns;   // what the field shows

    RichRun() : fieldId(0) {}
    // Deep: the field's runs are copied too.
    RichRun(const RichRun& r);
    RichRun& operator=(const RichRun& r);

    bool IsObject() const   { return !embed.data.IsNull(); }
    bool IsField() const    { return fieldId != 0 && embed.data.IsNull(); }
    bool IsNonText() const  { return IsObject() || fieldId != 0; }
    bool IsText() const     { return !IsNonText(); }
    // 1 for an object or field, the text's length otherwise.
    int  GetLength() const  { return IsNonText() ? 1 : text.GetLength(); }
};

// A kind of field: computes the runs that show a field's value from its parameter and the variables.
class RichFieldType {
public:
    virtual OwningVector<RichRun> Evaluate(const String& param, const HashMap<String, Value>& vars,
                                           const RichCharFormat& format) = 0;
    virtual ~RichFieldType() {}
};

// Field kinds by id, built on first use; the kinds are not owned.
HashMap<int, RichFieldType*>& RichFieldTypeRegistry();
// Enters a kind; when the id is taken, the first registration stays.
void RegisterRichFieldType(int id, RichFieldType& type);

class RichParagraph {
public:
    uint64                cacheKey;     // the stored paragraph's update serial; 0 = none
    bool                  cacheTaken;   // set: the destructor keeps the paragraph out of the unpack cache
    OwningVector<RichRun> runs;
    RichParaFormat        format;

    RichParagraph() : cacheKey(0), cacheTaken(false) {}
    // Copies format and runs (deep); the copy has no cache key.
    RichParagraph(const RichParagraph& p);
    // Takes over the runs (the source is left moved-from), format and cache fields.
    RichParagraph(RichParagraph&& p);
    ~RichParagraph();

    // Copies format and runs (deep); the target's cache fields stay.
    RichParagraph& operator=(const RichParagraph& p);
    // Takes over the runs (the source is left moved-from), copies format and cache fields.
    void Pick(RichParagraph& p);

    void SetCacheKey(int lo, int hi)  { cacheKey = uint64(unsigned(lo)) | uint64(unsigned(hi)) << 32; }

    int     GetLength() const;
    bool    IsEmpty() const           { return GetLength() == 0; }
    // The text runs' text, each object or field shown as character 127.
    WString GetText() const;
    // The run holding pos (pos left as the offset in it); the run count when pos lies at or past
    // the end, pos then reduced by the whole length.
    int     FindRun(int& pos) const;
    // A label on the paragraph or an index entry on one of its runs.
    bool    HasLabels() const;

    // Each appends one run (never merged with the one before) with a copy of the format.
    void AddText(const WString& text, const RichCharFormat& f);
    // The text in the current default charset.
    void AddText(const char* text, const RichCharFormat& f);
    void AddObject(const RichEmbed& object, const RichCharFormat& f);
    // A field of a registered kind is evaluated at once, with no variables.
    void AddField(int id, const String& param, const RichCharFormat& f);

    // Keep what lies from pos on; pos at or past the end removes everything.
    void TrimLeft(int pos);
    // Keep what lies before pos; pos at or past the end removes nothing.
    void TrimRight(int pos);

    // The paragraph takes a new style: formats that followed the old style (the first run's format,
    // else the paragraph's own) follow the new one, differences stay.
    void ApplyStyle(const RichParaFormat& style);
    // Scales the format (ScaleParaFormat), text heights and object sizes by m/d; objects get new
    // serials, fields are left as they are.
    void ApplyZoom(int m, int d);
    // Recomputes the runs of every field of a registered kind; true when any was.
    bool EvaluateFields(const HashMap<String, Value>& vars);

    // The packed form: differences from the style's format, then the runs; objects receives copies
    // of the paragraph's objects in order, fields included.
    String Pack(const RichParaFormat& style, OwningVector<RichEmbed>& objects) const;
    void   PackRuns(Stream& out, const RichCharFormat& styleChar, const OwningVector<RichRun>& runs,
                    RichCharFormat& current, OwningVector<RichEmbed>& objects) const;
    static void PackFormatChange(Stream& out, const RichCharFormat& current, const RichCharFormat& next,
                                 const RichCharFormat& styleChar);
    // Rebuilds runs and format from packed content, the objects it refers to and the style's format.
    // With a cache key, a cached copy of the same stored paragraph is taken instead when there is one.
    void   Unpack(const String& content, const OwningVector<RichEmbed>& objects, const RichParaFormat& style);
    void   UnpackRuns(Stream& in, const RichCharFormat& styleChar, OwningVector<RichRun>& runs,
                      const OwningVector<RichEmbed>& objects, int& nextObject);

    // Line layout (ParaBreak.cpp, ParaBegin.cpp). Widths and positions are document units; x counts
    // from the left edge of the layout width. With a cache key, a layout of the same stored paragraph
    // released at the same width is taken from the line layout cache.

    // The lines for a width: no page placement, no justification.
    RichParagraphLines BreakLines(int width) const;
    // The lines for the page's width, justified; pos moves to the next page's top when the paragraph
    // must start there (ParagraphStartsNextPage), then down by the space before and the rule. With
    // keepWithNext, nextBefore and nextHeight are the next paragraph's lead and first line height.
    RichParagraphLines Begin(const Rect& page, RichPlace& pos, int nextBefore, int nextHeight) const;
    // Whether the line, starting at y, moves to the next page (LineMovesToNextPage).
    bool BreaksPage(int y, const RichParagraphLines& lines, int line, const Rect& page) const;
    // The tab after x for a line of the width: the nearest stop beyond x (a from-right stop measured
    // back from width), the text-bullet indent when nearer, else the next multiple of tabWidth (0 when
    // tabWidth is not positive). Fills other than 0-3 read as 0.
    RichTabStop NextTab(int x, int width) const;

    // Painting and queries on laid-out pages (ParaPaint.cpp, ParaCaret.cpp, ParaLabels.cpp). page is
    // the page (or cell column) rectangle, start where the paragraph begins (above its space before);
    // each lays the paragraph out with Begin first, so all see the lines and pages the paint sees.

    // Paints the lines that reach from pi.top to pi.bottom on the pages of pw: paper, selection,
    // rule, bullets or the number label of counters (8 of them; null counts all 0), objects, marks
    // from marks, formatting marks and the tracer's calls.
    void Paint(PageDraw& pw, const Rect& page, RichPlace start, const RichPaintParams& pi, const int counters[8],
               const BitSet& marks, int nextBefore, int nextHeight) const;
    // How far past the band of the first line its number label may reach, up or down: the label is
    // drawn in the font of the line's first character, which an object there leaves out of the
    // line's height. The height of that font when the paragraph has a label (not a drawn bullet), 0
    // otherwise.
    int  LabelReach(const RichParagraphLines& lines) const;
    // How far past the band of line i what the paint draws for it may reach, up or down: its text
    // (RichParagraphLine::reach) and, on the first line, its number label.
    int  LineReach(const RichParagraphLines& lines, int i) const;
    // The farthest LineReach of the lines.
    int  PaintReach(const RichParagraphLines& lines) const;
    // Whether a line may paint past its band, told without laying the paragraph out: it has a number
    // label, or a tab, which takes the metrics of the paragraph's own font but is drawn in its run's.
    bool MayPaintPastLines() const;
    // The caret of text position pos; past the last character it reaches to page.right.
    RichCaretRect GetCaret(int pos, const Rect& page, RichPlace start, int nextBefore, int nextHeight) const;
    // The text position at x in the line that reaches below target (the last line when none does).
    int  GetPos(int x, PagePos target, const Rect& page, RichPlace start, int nextBefore, int nextHeight) const;
    // The text position of the character whose right edge first passes x, or of the first character
    // after the line (a wrapped line's trailing space included) when x lies beyond.
    int  PosInLine(int x, const Rect& page, const RichParagraphLines& lines, int line) const;
    // The position one line up (dir < 0) or down at x, in lines broken for the page width alone;
    // pos < 0 enters from outside (the last line going up, the first going down). -1 past the ends.
    int  GetVertMove(int pos, int x, const Rect& page, int dir) const;
    // The paragraph format with the character format at pos, and the character there (chr).
    void GetRichPos(RichPosInfo& out, int pos) const;
    // Appends the paragraph's label at its first line; pos is the paragraph's text position.
    void GatherLabels(Vector<RichValPos>& out, const Rect& page, RichPlace start, int pos, int nextBefore,
                      int nextHeight) const;
    // Appends an entry where each non-empty index entry begins, at the line holding it.
    void GatherIndexEntries(Vector<RichValPos>& out, const Rect& page, RichPlace start, int pos,
                            int nextBefore, int nextHeight) const;

private:
    void ClearCacheKey()                 { cacheKey = 0; }
    RichRun& AddRun(const RichCharFormat& f);
    // false: the reading of the paragraph ends here (a field nested too deep or without a kind).
    bool UnpackRunsAt(Stream& in, const RichCharFormat& styleChar, OwningVector<RichRun>& runs,
                      const OwningVector<RichEmbed>& objects, int& nextObject, int depth);
    // A layout for the width: from the cache when one of this paragraph's key and width is there
    // (only an unjustified one unless justifiedToo), else computed.
    RichParagraphLines LayOut(int width, bool justifiedToo) const;
    void GatherLines(RichParagraphLines& lines) const;
    void BreakIntoLines(RichParagraphLines& lines) const;
    // Finishes a line whose width still holds its indent: metrics, line spacing, x and alignment.
    void LineMetrics(RichParagraphLines& lines, RichParagraphLine& line, bool first) const;
};

// Recently released paragraphs, newest first, that Unpack takes back by key; destroyed at exit.
// Entries are stored with cacheTaken set, so that cutting the cache never re-enters them.
OwningVector<RichParagraph>& UnpackedParagraphCache();

}
